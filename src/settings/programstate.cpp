#include "settings/programstate.h"

#include "settings/inifile.h"
#include "settings/ovoptions.h"
#include "util/errors.h"
#include "util/numconv.h"

namespace ashtally {

namespace {

constexpr const char* kSection = "State";
constexpr const char* kWhoKey = "LastAnnouncedWho";
constexpr const char* kWhenKey = "LastAnnouncedWhen";
constexpr const char* kTextKey = "LastAnnouncedText";

} // namespace

ProgramState ReadProgramState(const IniFile& ini) {
    ProgramState state;
    AnnouncedMilestone& last = state.LastAnnounced;
    if (const auto who = ini.ReadString(kSection, kWhoKey)) {
        last.Who = UnescapeOptionText(*who);
    }
    if (const auto text = ini.ReadString(kSection, kTextKey)) {
        last.ShortText = UnescapeOptionText(*text);
    }
    if (const auto when = ini.ReadString(kSection, kWhenKey)) {
        try {
            last.When = StrToFloat(*when);
        } catch (const Exception&) {
            last.When = 0;
        }
    }
    return state;
}

void WriteProgramState(IniFile& ini, const ProgramState& state) {
    const AnnouncedMilestone& last = state.LastAnnounced;
    // Names and texts may hold line breaks and "=", which the options' escaping keeps on one
    // line; the moment is written with the point, whatever the locale, to the microsecond.
    ini.WriteString(kSection, kWhoKey, EscapeOptionText(last.Who));
    ini.WriteString(kSection, kWhenKey, FloatToStr(last.When));
    ini.WriteString(kSection, kTextKey, EscapeOptionText(last.ShortText));
}

} // namespace ashtally
