# ASHTALLY_DEBIAN_BUILD_FLAGS (on in the package preset) builds with the flags Debian builds its
# own packages with, as dpkg-buildflags gives them, every hardening feature on: stack
# protection, fortified functions, read-only relocations bound at start. The optimisation and
# debug flags stay those of the build type, so that the package holds what the tests ran.
option(ASHTALLY_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(ASHTALLY_DEBIAN_BUILD_FLAGS)
    find_program(ASHTALLY_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    set(ashtally_buildflags_env
        DEB_BUILD_MAINT_OPTIONS=hardening=+all
        "DEB_CXXFLAGS_MAINT_STRIP=-g -O2")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${ashtally_buildflags_env}
                    ${ASHTALLY_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
