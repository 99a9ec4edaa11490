/*
 * Keeps option values in a vector of variant slots indexed by declared option index, converts
 * between the variant's alternatives, and reads and writes the options as key=value lines of one
 * INI section. LoadFromIni passes each line of the section to LoadLine, which parses the text by
 * the declared type and stores it through StoreOption. It then records in m_loaded the line as it
 * stood, together with the value it left behind. SaveToIni writes that recorded line back
 * unchanged while the option still holds that value, and otherwise writes the key with the current
 * value's text. A value that will not convert is reported through the message handler during
 * loading, while the typed getters throw EConvertError. The "Version" declaration, added by the
 * constructor, maps to the Version member rather than to a slot.
 */
#include "settings/ovoptions.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "settings/inifile.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/money.h"
#include "util/numberedstrings.h"
#include "util/numconv.h"
#include "util/textutils.h"

namespace ashtally {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Control bytes, '%' itself and the characters '=', '[' and ']' become %XX; escaping '%' is what
// lets UnescapeOptionText tell an escape from literal text.
bool NeedsEscape(unsigned char c) {
    return c < 32 || c == '%' || c == '=' || c == '[' || c == ']';
}

// The names follow the order of OptionValue's alternatives (empty, bool, int32, double, string),
// so index() picks the matching name; reordering the variant means reordering this list.
const char* TypeName(const OptionValue& value) {
    static constexpr const char* names[] = {"Empty", "Boolean", "Integer", "Real", "String"};
    return names[value.index()];
}

[[noreturn]] void ThrowCannotConvert(const OptionValue& value, const char* target) {
    throw EConvertError(std::string("Could not convert a value of type (") + TypeName(value) +
                        ") into type (" + target + ")");
}

// The nearest integer, halves to even, or nullopt outside the signed 32-bit range.
std::optional<std::int32_t> RoundToInt32(double x) {
    // The 4.0e9 bound rejects values far outside the 32-bit range before RoundHalfEven produces a
    // 64-bit result; the exact range check follows, so 2147483647.6 rounds to 2147483648 and is
    // refused.
    if (!std::isfinite(x) || std::fabs(x) > 4.0e9) {
        return std::nullopt;
    }
    const std::int64_t rounded = RoundHalfEven(x);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

// The parser's exception becomes nullopt, so text that is not a number counts as a failed
// conversion instead of propagating.
std::optional<double> TextToReal(const std::string& text, std::string_view decimalSeparator) {
    try {
        return StrToFloat(text, decimalSeparator);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

// Empty gives 0, a Boolean 1 or 0, a real rounds half to even, and text is read as a real with the
// given separator and then rounded, so "2,5" with separator "," gives 2 and "3,5" gives 4.
std::optional<std::int32_t> ValueToInteger(const OptionValue& value,
                                           std::string_view decimalSeparator) {
    return std::visit(
        [&](const auto& v) -> std::optional<std::int32_t> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? 1 : 0;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                return RoundToInt32(v);
            } else {
                const std::optional<double> number = TextToReal(v, decimalSeparator);
                return number ? RoundToInt32(*number) : std::nullopt;
            }
        },
        value);
}

// Any nonzero number is true; text must match "True" or "False" under SameKey, and any other text
// yields nullopt.
std::optional<bool> ValueToBoolean(const OptionValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<bool> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>) {
                return v != 0;
            } else {
                if (SameKey(v, "True")) {
                    return true;
                }
                if (SameKey(v, "False")) {
                    return false;
                }
                return std::nullopt;
            }
        },
        value);
}

std::optional<double> ValueToReal(const OptionValue& value, std::string_view decimalSeparator) {
    return std::visit(
        [&](const auto& v) -> std::optional<double> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0.0;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? 1.0 : 0.0;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<T, double>) {
                // Infinities and NaN are refused, so a Real option never hands out a non-finite
                // number.
                return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
            } else {
                return TextToReal(v, decimalSeparator);
            }
        },
        value);
}

std::optional<std::int64_t> ValueToMoney(const OptionValue& value,
                                         std::string_view decimalSeparator) {
    const std::optional<double> amount = ValueToReal(value, decimalSeparator);
    return amount ? MoneyFromDouble(*amount) : std::nullopt;
}

// Every alternative has a text form, so the result is never nullopt and callers dereference it
// unchecked; Booleans give "True" and "False", which ValueToBoolean reads back.
std::optional<std::string> ValueToText(const OptionValue& value,
                                       std::string_view decimalSeparator) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return FloatToStr(v, decimalSeparator);
            } else {
                return v;
            }
        },
        value);
}

// Each CR LF, lone CR and lone LF becomes CR LF, so "a\nb\rc" becomes "a\r\nb\r\nc".
std::optional<std::string> ValueToMemoText(const OptionValue& value,
                                           std::string_view decimalSeparator) {
    const std::string text = *ValueToText(value, decimalSeparator);
    std::string memo;
    memo.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            memo += "\r\n";
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            memo += "\r\n";
        } else {
            memo += text[i];
        }
    }
    return memo;
}

// Each escaped byte becomes '%' and two uppercase hex digits, so "50%=" becomes "50%25%3D".
std::string EscapeOptionText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (NeedsEscape(code)) {
            escaped += '%';
            escaped += kHexDigits[code >> 4];
            escaped += kHexDigits[code & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeOptionText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' not followed by two hex digits is copied as it stands, so "%4G" stays "%4G".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexDigitValue(text[i + 1]);
            const int low = HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                plain += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

TOVOptions::TOVOptions() {
    // "Version" is always the first declaration, so a key matching it is found before any later
    // declaration with the same key.
    m_declarations.push_back(OptionDeclaration{"Version", kVersionIndex, OptionType::Integer});
}

// Duplicate keys are not rejected here; FindOption returns the first declaration that matches.
void TOVOptions::DeclareOption(std::string key, int index, OptionType type) {
    if (index < 0) {
        throw EListError(index);
    }
    m_declarations.push_back(OptionDeclaration{std::move(key), index, type});
}

const OptionDeclaration* TOVOptions::FindOption(std::string_view key) const {
    for (const OptionDeclaration& option : m_declarations) {
        if (SameKey(option.Key, key)) {
            return &option;
        }
    }
    return nullptr;
}

OptionValue TOVOptions::GetValue(int index) const {
    // A slot never set reads as Empty, which converts to 0, false or an empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) {
        return {};
    }
    return m_values[static_cast<std::size_t>(index)];
}

void TOVOptions::SetValue(int index, OptionValue value) {
    if (index < 0) {
        throw EListError(index);
    }
    const auto slot = static_cast<std::size_t>(index);
    // Setting a slot past the end grows the vector, and the slots in between become Empty.
    if (slot >= m_values.size()) {
        m_values.resize(slot + 1);
    }
    m_values[slot] = std::move(value);
}

bool TOVOptions::GetBool(int index) const {
    const OptionValue value = GetValue(index);
    const std::optional<bool> result = ValueToBoolean(value);
    if (!result) {
        // Only text other than "True" or "False" reaches this throw; every other alternative
        // converts.
        ThrowCannotConvert(value, "Boolean");
    }
    return *result;
}

void TOVOptions::SetBool(int index, bool value) {
    SetValue(index, value);
}

std::string TOVOptions::GetStr(int index) const {
    // Conversion to text cannot fail, so GetStr never throws.
    return *ValueToText(GetValue(index), m_decimalSeparator);
}

void TOVOptions::SetStr(int index, std::string value) {
    SetValue(index, std::move(value));
}

std::int32_t TOVOptions::GetInt(int index) const {
    const OptionValue value = GetValue(index);
    const std::optional<std::int32_t> result = ValueToInteger(value, m_decimalSeparator);
    if (!result) {
        ThrowCannotConvert(value, "Integer");
    }
    return *result;
}

void TOVOptions::SetInt(int index, std::int32_t value) {
    SetValue(index, value);
}

double TOVOptions::GetReal(int index) const {
    const OptionValue value = GetValue(index);
    const std::optional<double> result = ValueToReal(value, m_decimalSeparator);
    if (!result) {
        ThrowCannotConvert(value, "Real");
    }
    return *result;
}

void TOVOptions::SetReal(int index, double value) {
    SetValue(index, value);
}

OptionValue TOVOptions::OptionValueOf(const OptionDeclaration& option) const {
    // For other options the value is read back through the typed getter, so it arrives in the
    // declared type; SaveToIni relies on this to compare like with like. A getter can throw
    // EConvertError when a slot holds text of the wrong form.
    if (option.Index == kVersionIndex) {
        return Version;
    }
    switch (option.Type) {
    case OptionType::Boolean:
        return GetBool(option.Index);
    case OptionType::Integer:
        return GetInt(option.Index);
    case OptionType::Real:
        return GetReal(option.Index);
    case OptionType::String:
        break;
    }
    return GetStr(option.Index);
}

bool TOVOptions::StoreOption(const OptionDeclaration& option, const OptionValue& value) {
    return StoreOption(option, value, {});
}

// A String option always stores. For the other types a failed conversion leaves the old value in
// place, reports "P5" with the key (and the place where one is given), and returns false.
bool TOVOptions::StoreOption(const OptionDeclaration& option, const OptionValue& value,
                             const std::string& where) {
    switch (option.Type) {
    case OptionType::Boolean:
        if (const std::optional<bool> b = ValueToBoolean(value)) {
            SetBool(option.Index, *b);
            return true;
        }
        break;
    case OptionType::Integer:
        if (const std::optional<std::int32_t> n = ValueToInteger(value, m_decimalSeparator)) {
            if (option.Index == kVersionIndex) {
                Version = *n;
            } else {
                SetInt(option.Index, *n);
            }
            return true;
        }
        break;
    case OptionType::Real:
        if (const std::optional<double> x = ValueToReal(value, m_decimalSeparator)) {
            SetReal(option.Index, *x);
            return true;
        }
        break;
    case OptionType::String:
        SetStr(option.Index, *ValueToText(value, m_decimalSeparator));
        return true;
    }
    Report(where.empty() ? "P5 " + option.Key : WithWhere("P5 " + option.Key, where));
    return false;
}

void TOVOptions::Report(const std::string& message) const {
    // With no handler set, the message is dropped.
    if (m_messageHandler) {
        m_messageHandler(message);
    }
}

void TOVOptions::LoadFromFile(const std::string& fileName) {
    IniFile ini(fileName);
    LoadFromIni(ini);
}

void TOVOptions::LoadFromIni(IniFile& ini) {
    // One empty record per declaration, so nothing from an earlier load survives and a key absent
    // from the file is later written from its current value.
    m_loaded.assign(m_declarations.size(), std::nullopt);
    const std::string file = ini.DisplayName();
    // Without a string source, the English strings word the location message.
    const StringSource& strings = m_strings != nullptr ? *m_strings : EnglishStrings();
    for (const IniFile::NumberedLine& line : ini.SectionLines(m_section)) {
        // Where a message about the line points: the file and the line's number.
        const std::string number = std::to_string(line.Number);
        LoadLine(line.Text, file.empty()
                                ? FillMarkers(strings.Get(sSettingLine), {number})
                                : FillMarkers(strings.Get(sSettingFileLine), {file, number}));
    }
    AfterLoad(ini);
}

std::string TOVOptions::WithWhere(const std::string& message, const std::string& where) const {
    const StringSource& strings = m_strings != nullptr ? *m_strings : EnglishStrings();
    return FillMarkers(strings.Get(sSettingProblem), {message, where});
}

// line = key "=" value ; nothing is trimmed, so "cbDo72 = False" has the key "cbDo72 ".
void TOVOptions::LoadLine(const std::string& line, const std::string& where) {
    // A line without '=' or with an unknown key is skipped silently and leaves no record in
    // m_loaded.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return;
    }
    const std::string_view key = std::string_view(line).substr(0, equals);
    const OptionDeclaration* option = FindOption(key);
    if (!option) {
        return;
    }
    const std::string_view text = std::string_view(line).substr(equals + 1);
    // Messages point at the file line and at the start of the value text as read.
    const std::string at = where + ": \"" + ShortPrefix(text) + "\"";
    // Whatever becomes of the value, the line is remembered as it stood.
    struct Remember {
        TOVOptions& Options;
        const OptionDeclaration& Option;
        LoadedLine Line;
        // The destructor runs on every way out of LoadLine (a parse failure, a refused store or
        // success), so the line is recorded each time, with Read true only after a successful
        // store. Exceptions are swallowed so the destructor itself never throws.
        ~Remember() {
            try {
                // The record's position is the declaration's offset in m_declarations, which
                // matches m_loaded because LoadFromIni sized it to the declarations.
                std::optional<LoadedLine>& slot = Options.m_loaded[static_cast<std::size_t>(
                    &Option - Options.m_declarations.data())];
                // A line of the key listed twice that does not read leaves the value of the one
                // before it, which is then the line to write back: written back, the line that
                // does not read would lose that value.
                if (!Line.Read && slot && slot->Read) {
                    return;
                }
                // After a failure this is the unchanged earlier value, so the unread line is
                // written back only while nothing changes that value.
                Line.Value = Options.OptionValueOf(Option);
                slot = std::move(Line);
            } catch (const std::exception&) {
            }
        }
    } remember{*this, *option, {std::string(key), std::string(text), {}}};
    // The outer handler catches any other exception from parsing or storing and reports it with a
    // general message instead of ending the load.
    try {
        OptionValue value;
        try {
            switch (option->Type) {
            case OptionType::String:
                value = UnescapeOptionText(text);
                break;
            case OptionType::Boolean:
                // Only "False" switches an option off; any other text leaves it on.
                value = !SameKey(text, "False");
                break;
            case OptionType::Integer:
                value = StrToInt(text);
                break;
            case OptionType::Real:
                value = StrToFloat(text, m_decimalSeparator);
                break;
            }
        } catch (const EConvertError&) {
            // Returning here leaves Read false; the Remember destructor still records the line.
            Report(WithWhere("P5 " + option->Key, at));
            return;
        }
        // StoreOption has already reported the failure, so nothing more is said here.
        if (!StoreOption(*option, value, at)) {
            return;
        }
        remember.Line.Read = true;
    } catch (const std::exception&) {
        Report(WithWhere("Cannot load setting for option \"" + option->Key + "\"", at));
    }
}

std::string TOVOptions::OptionText(const OptionDeclaration& option) const {
    const OptionValue value = OptionValueOf(option);
    if (option.Type == OptionType::String) {
        // OptionValueOf of a String option goes through GetStr, so the value holds a string here.
        return EscapeOptionText(std::get<std::string>(value));
    }
    return *ValueToText(value, m_decimalSeparator);
}

void TOVOptions::SaveToFile(const std::string& fileName) {
    IniFile ini(fileName);
    SaveToIni(ini);
    // The section is filled first and only then saved as a whole.
    ini.Save();
}

void TOVOptions::SaveToIni(IniFile& ini) {
    // Version takes the current version before writing, so a file loaded with an older version
    // number gets the current one.
    Version = m_currentVersion;
    for (std::size_t i = 0; i < m_declarations.size(); ++i) {
        const OptionDeclaration& option = m_declarations[i];
        const std::optional<LoadedLine>& loaded = i < m_loaded.size() ? m_loaded[i] : std::nullopt;
        // While the value is unchanged, the stored key and text are written exactly as read: a
        // Real read from "100.0" is written back as "100.0", not as the number's own text.
        if (loaded && loaded->Value == OptionValueOf(option)) {
            ini.WriteString(m_section, loaded->Key, loaded->Text);
        } else {
            ini.WriteString(m_section, option.Key, OptionText(option));
        }
    }
    AfterSave(ini);
}

void TOVOptions::Assign(const TOVOptions& source) {
    if (&source == this) {
        return;
    }
    // Options are matched by key and converted to the target's declared types. Keys the target
    // does not declare are skipped, and a failed conversion is reported without a place. Version
    // is copied too, through its declaration.
    for (const OptionDeclaration& option : source.Declarations()) {
        if (const OptionDeclaration* target = FindOption(option.Key)) {
            StoreOption(*target, source.OptionValueOf(option));
        }
    }
}

// Hooks for derived sets, called after all lines are loaded and after all options are written;
// both do nothing here.
void TOVOptions::AfterLoad(IniFile& /*ini*/) {}

void TOVOptions::AfterSave(IniFile& /*ini*/) {}

} // namespace ashtally
