#include "support/tempfolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "util/fileio.h"

namespace ashtally::testing {

namespace {

namespace fs = std::filesystem;

// Gives the owner every right on the folder and the folders in it, so that a test that took
// some away (to make a write fail) does not keep its folder from being removed.
void MakeRemovable(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator it(folder, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            MakeRemovable(it->path());
        }
    }
}

} // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "ashtally-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " +
                                 std::generic_category().message(errno));
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    MakeRemovable(m_path);
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::File(std::string_view name) const {
    std::string path = m_path;
    path += '/';
    path += name;
    return path;
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    WriteFileAtomically(path, std::string(bytes));
    return path;
}

} // namespace ashtally::testing
