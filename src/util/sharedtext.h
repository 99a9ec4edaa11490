#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ashtally {

// A text that never changes once made, shared by everyone who holds it: copying one copies a
// pointer. The milestone rows of a quitter share the quitter's name and e-mail this way, and the
// formula evaluator's text variables share the texts they are given, so a long text held in
// many places is held in memory once.
class SharedText {
public:
    SharedText() = default;
    // Implicit on purpose: wherever a shared text is kept, a plain text may be given.
    SharedText(std::string text)
        : m_text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}
    // A text already made elsewhere; its deleter may account for the bytes it held.
    explicit SharedText(std::shared_ptr<const std::string> text) : m_text(std::move(text)) {}

    const std::string& Str() const { return m_text ? *m_text : Empty(); }
    operator const std::string&() const { return Str(); }
    std::string_view View() const { return Str(); }

    std::size_t size() const { return m_text ? m_text->size() : 0; }
    bool empty() const { return size() == 0; }
    const char* c_str() const { return Str().c_str(); }

    // Whether the two hold the very same text in memory, not merely equal ones.
    bool SharesWith(const SharedText& other) const { return m_text == other.m_text; }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.View() == b.View();
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.View() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.View() == b; }
    friend std::strong_ordering operator<=>(const SharedText& a, const SharedText& b) {
        return a.View() <=> b.View();
    }

    friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

private:
    static const std::string& Empty();

    std::shared_ptr<const std::string> m_text;
};

} // namespace ashtally
