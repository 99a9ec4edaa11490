#include "util/utf8.h"

namespace ashtally {

namespace {

// The byte offset after skipping `count` characters (or the whole text).
std::size_t SkipChars(std::string_view text, std::int64_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        offset += Utf8CharLength(text, offset);
    }
    return offset;
}

} // namespace

namespace utf8detail {

std::size_t SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range of the second byte, narrower after some lead bytes: that is where overlong
    // forms, surrogates and values past U+10FFFF are refused.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 1; // ASCII, a continuation byte, or a byte that never occurs in UTF-8
    }
    if (text.size() - pos < length || byte(1) < low || byte(1) > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 1;
        }
    }
    return length;
}

} // namespace utf8detail

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        offset += Utf8CharLength(text, offset);
    }
    return count;
}

std::string_view FirstChar(std::string_view text) {
    return text.empty() ? text : text.substr(0, Utf8CharLength(text, 0));
}

std::string_view Utf8Left(std::string_view text, std::int64_t count) {
    return text.substr(0, SkipChars(text, count));
}

std::string_view Utf8Right(std::string_view text, std::int64_t count) {
    if (count <= 0) {
        return {};
    }
    const auto length = static_cast<std::int64_t>(Utf8Length(text));
    return count >= length ? text : text.substr(SkipChars(text, length - count));
}

std::string_view Utf8Substr(std::string_view text, std::int64_t start, std::int64_t count) {
    if (count < 1) {
        return {};
    }
    const std::size_t from = SkipChars(text, start < 1 ? 0 : start - 1);
    const std::string_view rest = text.substr(from);
    return rest.substr(0, SkipChars(rest, count));
}

} // namespace ashtally
