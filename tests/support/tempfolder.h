#pragma once

#include <string>
#include <string_view>

namespace ashtally::testing {

// A folder of its own for one test under the system's temporary folder, removed with everything
// in it when the object goes, whatever permissions the test left on what it made.
class TempFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a separator at the end.
    const std::string& Path() const { return m_path; }
    // The path of a file or folder in it.
    std::string File(std::string_view name) const;
    // Writes the bytes to that file as the program writes its data files; returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

} // namespace ashtally::testing
