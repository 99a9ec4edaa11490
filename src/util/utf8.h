#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ashtally {

// What one character of a text is. Texts are UTF-8, and everything that counts, cuts or steps
// over characters (the text functions of the formulas, the abbreviated unit words, the "?" of
// the wildcard patterns and file masks) asks these functions, so all of them agree:
//   - a well-formed UTF-8 sequence is one character: no overlong form, no surrogate, nothing
//     past U+10FFFF;
//   - every other byte is a character of its own, one byte long: a stray continuation byte, a
//     byte that starts no sequence, the first byte of a sequence that is cut off or broken (the
//     bytes after it are then looked at again as characters of their own).
// So walking a text always advances, never reads past its end, never cuts a well-formed
// character in half and never glues bytes together that do not form one.

namespace utf8detail {
std::size_t SequenceLength(std::string_view text, std::size_t pos);
} // namespace utf8detail

// The byte length, 1 to 4, of the character that starts at text[pos] (pos < text.size()).
inline std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    // ASCII is by far the most common case and needs no look at the bytes after it.
    return static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : utf8detail::SequenceLength(text, pos);
}

// The number of characters of the text.
std::size_t Utf8Length(std::string_view text);

// The first character of the text (empty for an empty text).
std::string_view FirstChar(std::string_view text);

// The first `count` characters (all of them when there are fewer; none for a count below 1).
std::string_view Utf8Left(std::string_view text, std::int64_t count);

// The last `count` characters (all of them when there are fewer; none for a count below 1).
std::string_view Utf8Right(std::string_view text, std::int64_t count);

// `count` characters from the 1-based position `start`; a start below 1 counts as 1, a start
// past the end or a count below 1 gives nothing, a count running past the end stops there.
std::string_view Utf8Substr(std::string_view text, std::int64_t start, std::int64_t count);

} // namespace ashtally
