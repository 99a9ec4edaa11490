/*
 * Checks that the last announced milestone, with its name, time and short text, goes into a
 * "State" section of the ini text and reads back from that text, and that a missing section or an
 * unreadable time gives a default or partly filled milestone.
 */
#include "settings/programstate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/inifile.h"

namespace ashtally {
namespace {

TEST(ProgramState, TheLastAnnouncedMilestoneSurvivesTheFileBesideTheOtherSections) {
    // A name and a text with everything a line of the file cannot hold as it is.
    const AnnouncedMilestone odd{"Ζωή = \"Z\"\r\n[x] 50%", 46367.375 + 0.123456, "a|b\nc"};
    // The sections written before, with CRLF line ends; the state must keep them and their values
    // and come after them.
    IniFile ini = IniFile::FromText("[Options]\r\nedDays=x\r\n[Placement]\r\nGeometry=y\r\n");
    WriteProgramState(ini, ProgramState{odd});
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Options", "Placement", "State"}));
    EXPECT_EQ(ini.ReadString("Options", "edDays"), "x");

    // The milestone is read from text parsed again from ini.Text(), so the check covers what the
    // file text holds and not only the in-memory object.
    const AnnouncedMilestone read = ReadProgramState(IniFile::FromText(ini.Text())).LastAnnounced;
    EXPECT_EQ(read.Who, odd.Who);
    EXPECT_EQ(read.ShortText, odd.ShortText);
    EXPECT_NEAR(read.When, odd.When, 1e-9);
}

TEST(ProgramState, WhatIsMissingOrDoesNotReadIsNobodysMilestone) {
    EXPECT_EQ(ReadProgramState(IniFile::FromText("")).LastAnnounced, AnnouncedMilestone{});
    // Text that is no number, an empty value, a number too large for a double and a comma list
    // each leave When at 0, while Who still reads and ShortText stays empty.
    for (const char* when : {"soon", "", "1e999", "12,5,3"}) {
        const AnnouncedMilestone read =
            ReadProgramState(IniFile::FromText(std::string("[State]\r\nLastAnnouncedWho=Alex\r\n"
                                                           "LastAnnouncedWhen=") +
                                               when + "\r\n"))
                .LastAnnounced;
        EXPECT_EQ(read, (AnnouncedMilestone{"Alex", 0, ""})) << when;
    }
}

} // namespace
} // namespace ashtally
