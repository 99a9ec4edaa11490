#include "settings/linkstext.h"

#include <algorithm>
#include <vector>

#include "settings/textlines.h"

namespace ashtally {

std::array<Link, kLinkCount> ParseLinks(std::string_view text) {
    std::vector<std::string> lines = SplitTextLines(text);
    // The lines of a data file lose a leading byte order mark; a typed links text keeps it, as
    // part of the first caption.
    if (text.starts_with(kByteOrderMark)) {
        if (lines.empty()) {
            lines.emplace_back();
        }
        lines.front().insert(0, kByteOrderMark);
    }
    std::array<Link, kLinkCount> links;
    for (std::size_t i = 0; i < std::min(lines.size(), links.size()); ++i) {
        const std::string& line = lines[i];
        const std::size_t comma = line.find(',');
        if (comma != std::string::npos) {
            links[i] = {line.substr(0, comma), line.substr(comma + 1)};
        }
    }
    return links;
}

} // namespace ashtally
