#include "settings/options.h"

namespace ashtally {

namespace {

constexpr bool KeysAreUnique() {
    for (std::size_t i = 0; i < kOptionTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kOptionTable.size(); ++j) {
            if (kOptionTable[i].Key == kOptionTable[j].Key) {
                return false;
            }
        }
    }
    return true;
}

// A text default belongs to a String option, a literal to any other.
constexpr bool DefaultsFitTheirTypes() {
    for (const OptionSpec& option : kOptionTable) {
        const bool literal = option.Default.From == OptionDefault::Source::Literal;
        if (literal == (option.Type == OptionType::String)) {
            return false;
        }
    }
    return true;
}

static_assert(KeysAreUnique(), "two options of the table share a key");
static_assert(DefaultsFitTheirTypes(), "an option's default does not fit its type");

} // namespace

TOptions::TOptions(const StringSource& strings, std::string helpFolder)
    : m_strings(&strings), m_helpFolder(std::move(helpFolder)) {
    SetStrings(strings);
    if (!m_helpFolder.empty() && m_helpFolder.back() != '/') {
        m_helpFolder += '/';
    }
    for (std::size_t index = 0; index < kOptionTable.size(); ++index) {
        const OptionSpec& option = kOptionTable[index];
        DeclareOption(std::string(option.Key), static_cast<int>(index), option.Type);
    }
    SetDefaults();
}

OptionValue TOptions::DefaultValue(const OptionSpec& option) const {
    switch (option.Default.From) {
    case OptionDefault::Source::Literal:
        break;
    case OptionDefault::Source::NumberedString:
        return m_strings->Get(option.Default.Text);
    case OptionDefault::Source::HelpLinkThenString:
        // The help file's line is not translated: it names a file, not a thing to read.
        return "Ashtally Help file (offline)," + m_helpFolder + "Ashtally.html\r\n" +
               m_strings->Get(option.Default.Text);
    }
    switch (option.Type) {
    case OptionType::Boolean:
        return option.Default.Number != 0;
    case OptionType::Integer:
        return static_cast<std::int32_t>(option.Default.Number);
    case OptionType::Real:
    case OptionType::String:
        break;
    }
    return option.Default.Number;
}

void TOptions::SetDefaults() {
    // The highest index first, so the slots have their full length at once.
    for (std::size_t index = kOptionTable.size(); index-- > 0;) {
        SetValue(static_cast<int>(index), DefaultValue(kOptionTable[index]));
    }
}

} // namespace ashtally
