#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ashtally {

// One link of the Links page: the caption shown and the target the desktop opens.
struct Link {
    std::string Caption;
    std::string Target;
};

inline constexpr std::size_t kLinkCount = 6;

// The links of the links text (option memLinks), one per line:
//   line = caption "," target
// The caption is everything before the first comma and the target everything after it, spaces
// included, so a target may hold commas and a caption never does. A line ends at CR LF, CR or
// LF, and a break at the very end adds no empty line. Only the first six lines count; a line
// without a comma still takes its place and leaves that link empty, as do missing lines.
std::array<Link, kLinkCount> ParseLinks(std::string_view text);

} // namespace ashtally
