# Two commands for a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, check the core with clang-tidy, run every test
#               (GUI ones headless), then the core suite again under AddressSanitizer and UBSan,
#               then build the Debian package and check it (lintian, and its programs run from
#               it unpacked)
# More: make build | make tidy | make package | make bench | make fuzz | make clean

JOBS ?= $(shell nproc)

.PHONY: run test deps build build-asan tidy package bench fuzz clean

run: build
	./build/bin/ashtally

test: build tidy build-asan package
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	sh packaging/check-package.sh build-package/ashtally_*.deb

deps:
	@sh packaging/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The checks of .clang-tidy on the plain C++ core, with the compile commands of the release
# configuration (the core needs nothing generated); any finding fails. The release build compiles
# with GCC, whose warning options clang may not know.
tidy: deps
	cmake --preset release
	run-clang-tidy-14 -p build -quiet -j $(JOBS) -extra-arg=-Wno-unknown-warning-option \
		'$(CURDIR)/src/(util|formula|settings|stats)/'

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# The Debian package ashtally_<version>_<arch>.deb, built in build-package/ and copied here.
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	rm -f build-package/ashtally_*.deb
	cpack --preset package
	cp build-package/ashtally_*.deb .

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build-bench/bin/ashtally-bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build build-debug build-asan build-bench build-fuzz build-package ashtally_*.deb
