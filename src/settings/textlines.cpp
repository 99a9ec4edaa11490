/*
 * Splits a data file's text into lines and joins lines back with CR LF, dropping a leading byte
 * order mark on reading and putting back the one a first line starts with.
 */
#include "settings/textlines.h"

namespace ashtally {

std::vector<std::string> SplitTextLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A lone CR ends a line just as LF does, so "a\r\rb" gives "a", "", "b".
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // The LF of a CR LF pair is skipped so that the pair ends only one line. The loop stops
        // once start reaches the end, so a final break adds no empty line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string text;
    // The extra mark is the one SplitTextLines drops, so the line's own mark survives a round
    // trip.
    if (!lines.empty() && lines.front().starts_with(kByteOrderMark)) {
        text = kByteOrderMark;
    }
    for (const std::string& line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

} // namespace ashtally
