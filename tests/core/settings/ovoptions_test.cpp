/*
 * Tests the options store. TOptions holds the program's options in indexed slots, each declared
 * with an ini key and a type, and starts from defaults taken from a StringSource and the folder it
 * is given. LoadFromIni reads the Options section and converts each value with the ValueTo
 * functions, reporting through the message handler any value that does not convert. SaveToIni
 * writes Version and every option, keeping unchanged lines and anything it does not understand as
 * they stand. The escaping functions keep line breaks and ini-special characters inside one value,
 * and Assign copies options between sets that share keys.
 */
#include "settings/ovoptions.h"

#include <gtest/gtest.h>

#include <limits>

#include "settings/inifile.h"
#include "settings/options.h"
#include "support/tempfolder.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

using testing::TempFolder;

// Short default texts, so that a whole file can be written out in a test; the Today text keeps
// its line breaks to show their escaping.
class ShortStrings : public StringSource {
public:
    // Message ids return their English text so that reports can be compared. The stats id returns
    // a short text with line breaks, and every other id returns "text " and the id, which lets
    // each default be recognised in saved text.
    std::string Get(int id) const override {
        if (id == sDefaultStats) {
            return "Hi <name>\r\n\r\nbye\r\n";
        }
        if (id == sSettingProblem || id == sSettingFileLine || id == sSettingLine) {
            return EnglishString(id); // where a message points
        }
        return "text " + std::to_string(id);
    }
};

// An option set with the program's options, whose messages are kept for the test to read.
class OptionsTest : public ::testing::Test {
protected:
    // The folder given here ends up in the default link to the help file, as the expected link
    // defaults show.
    OptionsTest() : options(strings, "/opt/ashtally") {
        // Messages are collected rather than shown, so each test can compare them.
        options.SetMessageHandler([this](const std::string& m) { messages.push_back(m); });
    }

    void Load(const std::string& text) {
        IniFile ini = IniFile::FromText(text);
        options.LoadFromIni(ini);
    }

    // Saves into an ini built from the given text, so a test can check what an existing file
    // keeps.
    std::string Saved(const std::string& text = "") {
        IniFile ini = IniFile::FromText(text);
        options.SaveToIni(ini);
        return ini.Text();
    }

    ShortStrings strings;
    TOptions options;
    std::vector<std::string> messages;
};

TEST(OptionEscapingTest, EscapesAndReadsBack) {
    struct Case {
        std::string Plain;
        std::string Escaped;
    };
    // Only '=', square brackets, '%' and control bytes such as tab, NUL and 0x1F are escaped, each
    // as '%' and two upper-case hex digits. Quotes, semicolons, leading blanks, DEL and non-ASCII
    // bytes stay as they are.
    const std::vector<Case> cases = {
        {"a=b [x] 50%", "a%3Db %5Bx%5D 50%25"},
        {"first\r\nsecond\r\n", "first%0D%0Asecond%0D%0A"},
        {"tab\there\x1F", "tab%09here%1F"},
        {std::string("nul\0end", 7), "nul%00end"},
        {"\"quoted\"; semicolon", "\"quoted\"; semicolon"},
        {"   leading blanks", "   leading blanks"},
        {";starts like a comment", ";starts like a comment"},
        {"Ζωή <name>|~\x7F", "Ζωή <name>|~\x7F"},
        {"", ""},
    };
    // Every case must also unescape back to exactly the plain text.
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeOptionText(c.Plain), c.Escaped);
        EXPECT_EQ(UnescapeOptionText(c.Escaped), c.Plain);
    }
}

TEST(OptionEscapingTest, ReadsHandEditedPercentSignsAsTheyStand) {
    struct Case {
        const char* Stored;
        const char* Read;
    };
    // A '%' not followed by two hex digits is read as a literal, and hex digits of either case
    // decode. So "%4g%41" keeps "%4g" and decodes "%41" to "A", and in "%%41" the first sign
    // stays. Decoded bytes join into multi-byte UTF-8 text.
    const std::vector<Case> cases = {
        {"50%", "50%"},     {"50%4", "50%4"},   {"%", "%"},   {"%zz", "%zz"},
        {"%4g%41", "%4gA"}, {"%%41", "%A"},     {"%3d", "="}, {"%e2%82%ac", "€"},
        {"100%%", "100%%"}, {"%0D%0A", "\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnescapeOptionText(c.Stored), c.Read) << c.Stored;
    }
}

TEST(OptionValueTest, ConvertsBetweenTypes) {
    // Halves round to the even integer: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
    EXPECT_EQ(ValueToInteger(12.5), 12);
    EXPECT_EQ(ValueToInteger(13.5), 14);
    EXPECT_EQ(ValueToInteger(-2.5), -2);
    EXPECT_EQ(ValueToInteger(std::string("13.5")), 14);
    EXPECT_EQ(ValueToInteger(std::string(" 7 ")), 7);
    // Text is trimmed and may carry a fraction, but a word gives no value.
    EXPECT_EQ(ValueToInteger(std::string("abc")), std::nullopt);
    // 3.0e9 is beyond the 32-bit range and gives no value, while the lowest 32-bit value still
    // converts.
    EXPECT_EQ(ValueToInteger(3.0e9), std::nullopt);
    EXPECT_EQ(ValueToInteger(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(ValueToInteger(true), 1);
    // An empty value reads as 0.
    EXPECT_EQ(ValueToInteger(OptionValue{}), 0);

    // Boolean text is compared without regard to case and accepts only true and false, while any
    // nonzero number is true.
    EXPECT_EQ(ValueToBoolean(std::string("true")), true);
    EXPECT_EQ(ValueToBoolean(std::string("FALSE")), false);
    EXPECT_EQ(ValueToBoolean(std::string("yes")), std::nullopt);
    EXPECT_EQ(ValueToBoolean(std::string("")), std::nullopt);
    EXPECT_EQ(ValueToBoolean(std::int32_t{2}), true);

    // Text reals accept a comma or a point as the decimal separator, whichever separator is
    // passed.
    EXPECT_EQ(ValueToReal(std::string("2,5")), 2.5);
    EXPECT_EQ(ValueToReal(std::string("2.5"), ","), 2.5);
    EXPECT_EQ(ValueToReal(std::string("x")), std::nullopt);
    EXPECT_EQ(ValueToReal(std::int32_t{-3}), -3.0);

    // Money is held in ten-thousandths: 3.5 gives 35000 and 1.2345 gives 12345. 1.0e15 would scale
    // to 1.0e19 and is refused, as is NaN.
    EXPECT_EQ(ValueToMoney(3.5), 35000);
    EXPECT_EQ(ValueToMoney(std::string("1.2345")), 12345);
    EXPECT_EQ(ValueToMoney(1.0e15), std::nullopt);
    EXPECT_EQ(ValueToMoney(std::numeric_limits<double>::quiet_NaN()), std::nullopt);

    // Booleans become True or False, whole reals lose their fraction, and the separator passed is
    // the one written.
    EXPECT_EQ(ValueToText(true), "True");
    EXPECT_EQ(ValueToText(std::int32_t{-30}), "-30");
    EXPECT_EQ(ValueToText(100.0), "100");
    EXPECT_EQ(ValueToText(2.5, ","), "2,5");
    EXPECT_EQ(ValueToText(OptionValue{}), "");

    // Each lone CR, lone LF and CRLF becomes CRLF, and LF followed by CR counts as two breaks, so
    // "d\n\r" ends in two CRLFs.
    EXPECT_EQ(ValueToMemoText(std::string("a\rb\nc\r\nd\n\r")), "a\r\nb\r\nc\r\nd\r\n\r\n");
}

TEST_F(OptionsTest, HoldsEveryDefaultFromConstruction) {
    // Alternative 0 of the value variant is the empty one, so every declared slot must hold a
    // typed default.
    for (int index = 0; index < kOptionCount; ++index) {
        EXPECT_NE(options.GetValue(index).index(), 0u) << "slot " << index << " is empty";
    }
    for (const int index :
         {ocbDo72, ocbDoCigs, ocbMoney, ocbLife, ocbDays, ocbMonths, ocbYear, ocbHealth}) {
        EXPECT_TRUE(options.GetBool(index)) << index;
    }
    EXPECT_EQ(options.GetInt(oedCigsNum), 500);
    EXPECT_EQ(options.GetReal(oedMoneyCount), 100.0);
    EXPECT_EQ(options.GetReal(oedInterest), 3.0);
    EXPECT_EQ(options.GetInt(oedLifeNum), 1);
    EXPECT_EQ(options.GetReal(oedMinCig), 5.0);
    EXPECT_EQ(options.GetInt(oedDaysNum), 100);
    EXPECT_EQ(options.GetInt(oedMonthNum), 1);
    EXPECT_EQ(options.GetInt(oUpdateTimer), 30000);
    EXPECT_FALSE(options.GetBool(ocbMailCard));
    // String defaults come from the string source, which here yields "text " and an id.
    EXPECT_EQ(options.GetStr(oedDo72), "text 65168");
    EXPECT_EQ(options.GetStr(omemQuitReasons), "text 65175");
    // The link list starts with the help file entry under the constructor's folder, followed by
    // the source's link text, joined by CRLF.
    EXPECT_EQ(options.GetStr(omemLinks),
              "Ashtally Help file (offline),/opt/ashtally/Ashtally.html\r\ntext 65177");
    // Version stays 0 until a save or a load sets it.
    EXPECT_EQ(options.Version, 0);
    EXPECT_EQ(options.Declarations().size(), 29u);
}

TEST(OptionsDefaultsTest, TheEnglishLinksListTheHelpFileFirst) {
    const TOptions options(EnglishStrings(), "/usr/lib/ashtally/");
    const std::string links = options.GetStr(omemLinks);
    EXPECT_EQ(links, "Ashtally Help file (offline),/usr/lib/ashtally/Ashtally.html\r\n" +
                         std::string(EnglishString(sDefaultLinks)));
    EXPECT_EQ(options.GetStr(omemStats), EnglishString(sDefaultStats));
}

TEST_F(OptionsTest, ReadsBeyondTheSlotsAsEmptyAndGrowsOnWrite) {
    // Indexes past the slots and negative ones read as empty values of each type rather than
    // failing.
    EXPECT_EQ(options.GetInt(40), 0);
    EXPECT_EQ(options.GetStr(40), "");
    EXPECT_FALSE(options.GetBool(40));
    EXPECT_EQ(options.GetReal(40), 0.0);
    EXPECT_EQ(options.GetValue(-1).index(), 0u);

    options.SetInt(40, 7);
    EXPECT_EQ(options.GetInt(40), 7);
    // Writing past the end grows the slots, and the slots grown over stay empty.
    EXPECT_EQ(options.GetValue(39).index(), 0u) << "the slots grown over stay empty";
    EXPECT_EQ(options.GetStr(39), "");

    options.SetStr(39, "abc");
    // Text that is no number throws EConvertError on GetInt; only empty or missing slots read as
    // 0.
    EXPECT_THROW(options.GetInt(39), EConvertError);
}

TEST_F(OptionsTest, LoadsWhatItCanAndReportsTheRest) {
    struct Case {
        const char* Name;
        const char* Text;
        std::vector<std::string> Messages;
        std::function<bool(const TOptions&)> Holds;
    };
    // Only the words true and false, in any case, set a Boolean; any other word leaves it on
    // without a message. A number or Version that does not convert keeps its old value, and its
    // key, line and value are reported. A key is matched without trimming, so blanks around '='
    // give an unknown key.
    const std::vector<Case> cases = {
        {"a number that is not one keeps the default",
         "[Options]\r\nedCigsNum=abc\r\n",
         {"P5 edCigsNum (line 2: \"abc\")"},
         [](const TOptions& o) { return o.GetInt(oedCigsNum) == 500; }},
        {"only False switches off",
         "[Options]\r\ncbDo72=maybe\r\ncbDoCigs=false\r\n",
         {},
         [](const TOptions& o) { return o.GetBool(ocbDo72) && !o.GetBool(ocbDoCigs); }},
        {"section and key in any case",
         "[OPTIONS]\r\nCBDO72=False\r\n",
         {},
         [](const TOptions& o) { return !o.GetBool(ocbDo72); }},
        {"blanks around = make another key",
         "[Options]\r\ncbDo72 = False\r\n",
         {},
         [](const TOptions& o) { return o.GetBool(ocbDo72); }},
        {"unknown keys, lines without =, other sections",
         "[Options]\r\nFoo=1\r\ncbDo72\r\n"
         "[Other]\r\ncbDo72=False\r\n",
         {},
         [](const TOptions& o) { return o.GetBool(ocbDo72); }},
        {"values kept as written, escapes decoded",
         "[Options]\r\nmemStats= a%0D%0Ab \r\nedDo72=\r\n",
         {},
         [](const TOptions& o) {
             return o.GetStr(omemStats) == " a\r\nb " && o.GetStr(oedDo72).empty();
         }},
        {"numbers with either separator",
         "[Options]\r\nedMinCig=2,5\r\nedInterest=0.25\r\n",
         {},
         [](const TOptions& o) {
             return o.GetReal(oedMinCig) == 2.5 && o.GetReal(oedInterest) == 0.25;
         }},
        {"one bad value does not stop the others",
         "[Options]\r\nedInterest=lots\r\nUpdateTimer=99999999999\r\nedDaysNum=7\r\n",
         {"P5 edInterest (line 2: \"lots\")", "P5 UpdateTimer (line 3: \"99999999999\")"},
         [](const TOptions& o) {
             return o.GetReal(oedInterest) == 3.0 && o.GetInt(oUpdateTimer) == 30000 &&
                    o.GetInt(oedDaysNum) == 7;
         }},
        {"the last of two lines wins",
         "[Options]\r\nedDaysNum=1\r\nEDDAYSNUM=2\r\n",
         {},
         [](const TOptions& o) { return o.GetInt(oedDaysNum) == 2; }},
        {"Version is read into its field",
         "[Options]\r\nVersion=7\r\n",
         {},
         [](const TOptions& o) { return o.Version == 7; }},
        {"a Version that is no number",
         "[Options]\r\nVersion=one\r\n",
         {"P5 Version (line 2: \"one\")"},
         [](const TOptions& o) { return o.Version == 0; }},
        {"no section",
         "[Placement]\r\nedCigsNum=1\r\n",
         {},
         [](const TOptions& o) { return o.GetInt(oedCigsNum) == 500; }},
    };
    // Each case uses a fresh set, so values cannot leak from one case to the next.
    for (const Case& c : cases) {
        TOptions fresh(strings, "/opt/ashtally");
        std::vector<std::string> reported;
        fresh.SetMessageHandler([&](const std::string& m) { reported.push_back(m); });
        IniFile ini = IniFile::FromText(c.Text);
        fresh.LoadFromIni(ini);
        EXPECT_EQ(reported, c.Messages) << c.Name;
        EXPECT_TRUE(c.Holds(fresh)) << c.Name;
        // Loading only reads, so the ini must not be marked as modified.
        EXPECT_FALSE(ini.Modified()) << c.Name;
    }
}

// A Boolean word other than false reads as true, so loading "maybe" turns an option that was set
// false back on.
TEST_F(OptionsTest, MaybeSwitchesAnOptionBackOn) {
    options.SetBool(ocbDo72, false);
    Load("[Options]\r\ncbDo72=maybe\r\n");
    EXPECT_TRUE(options.GetBool(ocbDo72));
}

TEST_F(OptionsTest, ANewFileListsVersionThenEveryOptionInIndexOrder) {
    // Into an empty text the save writes the section, then Version=1, then each key in index order
    // with its value converted and escaped, and a closing empty line.
    EXPECT_EQ(Saved(), "[Options]\r\n"
                       "Version=1\r\n"
                       "cbDo72=True\r\n"
                       "edDo72=text 65168\r\n"
                       "cbDoCigs=True\r\n"
                       "edCigsNum=500\r\n"
                       "edDoCigs=text 65169\r\n"
                       "cbMoney=True\r\n"
                       "edMoneyCount=100\r\n"
                       "edInterest=3\r\n"
                       "edMoney=text 65170\r\n"
                       "cbLife=True\r\n"
                       "edLifeNum=1\r\n"
                       "edMinCig=5\r\n"
                       "edLife=text 65171\r\n"
                       "cbDays=True\r\n"
                       "edDaysNum=100\r\n"
                       "edDays=text 65172\r\n"
                       "cbMonths=True\r\n"
                       "edMonthNum=1\r\n"
                       "edMonths=text 65173\r\n"
                       "cbYear=True\r\n"
                       "edYear=text 65174\r\n"
                       "memStats=Hi <name>%0D%0A%0D%0Abye%0D%0A\r\n"
                       "memLinks=Ashtally Help file (offline),/opt/ashtally/Ashtally.html"
                       "%0D%0Atext 65177\r\n"
                       "memClip=text 65178\r\n"
                       "UpdateTimer=30000\r\n"
                       "memQuitReasons=text 65175\r\n"
                       "cbHealth=True\r\n"
                       "cbMailCard=False\r\n"
                       "\r\n");
    // Saving sets Version to 1.
    EXPECT_EQ(options.Version, 1);
}

TEST_F(OptionsTest, SavingKeepsTheRestOfTheFileAndTheOrderOfItsKeys) {
    // Existing keys are matched regardless of case and rewritten in place under the program's
    // spelling, while the section name keeps its own case. Unknown keys and comments stay where
    // they are, and the missing keys, Version first, are appended at the end of the section before
    // the next one.
    const std::string saved = Saved("; written by hand\r\n"
                                    "[Placement]\r\nLeft=10\r\nmaximized=1\r\n"
                                    "[options]\r\nmemQuitReasons=old\r\nOldKey=kept\r\n"
                                    "UPDATETIMER=60000\r\n; a comment\r\n"
                                    "[After]\r\nx=1\r\n");
    const std::string expectedStart = "; written by hand\r\n"
                                      "[Placement]\r\nLeft=10\r\nmaximized=1\r\n"
                                      "[options]\r\nmemQuitReasons=text 65175\r\nOldKey=kept\r\n"
                                      "UpdateTimer=30000\r\n; a comment\r\nVersion=1\r\n"
                                      "cbDo72=True\r\n";
    EXPECT_EQ(saved.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = "memLinks=Ashtally Help file (offline),/opt/ashtally/"
                                    "Ashtally.html%0D%0Atext 65177\r\nmemClip=text 65178\r\n"
                                    "cbHealth=True\r\ncbMailCard=False\r\n"
                                    "[After]\r\nx=1\r\n";
    EXPECT_EQ(saved.substr(saved.size() - expectedEnd.size()), expectedEnd);
}

// Saving keeps what the program does not understand: an option whose value is still what it
// was right after loading keeps its line as the file has it (a number no control takes, a
// text as written by hand, bytes that are no UTF-8, a value that did not read), and so do
// comments, empty lines, lines before the first section, unknown keys and sections.
TEST_F(OptionsTest, SavingKeepsWhatItDoesNotUnderstand) {
    struct Case {
        const char* Name;
        std::string Text;
        std::function<void(TOptions&)> Change; // what the user changed, if anything
        std::string Head; // the text saved before the keys the file lacked; empty: Text
        std::string Tail; // the text saved after them
    };
    // Each value either did not read or would be written differently by the program; while its
    // option is unchanged since loading, the line must come back as written.
    const std::vector<Case> cases{
        {"a number beyond every control", "[Options]\r\nedCigsNum=99999999999\r\n", {}, {}, {}},
        {"a number that is no number", "[Options]\r\nedCigsNum=many\r\n", {}, {}, {}},
        {"a number written another way",
         "[Options]\r\nedMinCig=05,50\r\nedDaysNum=+7\r\n",
         {},
         {},
         {}},
        {"a Boolean of another word", "[Options]\r\ncbDo72=maybe\r\nCBYEAR=false\r\n", {}, {}, {}},
        {"texts no UTF-8 and escapes not the program's",
         "[Options]\r\nmemStats=caf\xE9 \xFF\xFE 50%\r\nedDo72=%zz%4\r\n",
         {},
         {},
         {}},
        {"comments, empty lines, what comes before the first section, unknown keys and "
         "sections",
         "\xEF\xBB\xBF; mine\r\nloose=1\r\n\r\n[Options]\r\n; about the texts\r\n"
         "noSuchKey=1\r\n\r\n[Mine]\r\na=b\r\n",
         {},
         "\xEF\xBB\xBF; mine\r\nloose=1\r\n\r\n[Options]\r\n; about the texts\r\n"
         "noSuchKey=1\r\n",
         "\r\n[Mine]\r\na=b\r\n"},
        {"a changed value is written the program's way, the rest stays",
         "[Options]\r\n; count\r\nedCigsNum=99999999999\r\nedDaysNum=+7\r\n",
         [](TOptions& o) { o.SetInt(oedCigsNum, 250); },
         "[Options]\r\n; count\r\nedCigsNum=250\r\nedDaysNum=+7\r\n",
         {}},
        {"a value put back as it was is no change",
         "[Options]\r\nedMinCig=05,50\r\n",
         [](TOptions& o) {
             // Setting another value and then the loaded one again counts as no change, so the
             // hand-written form stays.
             o.SetReal(oedMinCig, 6);
             o.SetReal(oedMinCig, 5.5);
         },
         {},
         {}},
    };
    // The saved text must begin with the file as it was, or with Head, continue with the missing
    // keys from Version on, and end with the last option followed by Tail.
    for (const Case& c : cases) {
        TOptions loaded(strings, "/opt/ashtally");
        loaded.SetMessageHandler([](const std::string&) {});
        IniFile ini = IniFile::FromText(c.Text);
        loaded.LoadFromIni(ini);
        if (c.Change) {
            c.Change(loaded);
        }
        loaded.SaveToIni(ini);
        const std::string saved = ini.Text();
        const std::string head = c.Head.empty() ? c.Text : c.Head;
        EXPECT_EQ(saved.substr(0, head.size()), head) << c.Name;
        EXPECT_TRUE(saved.substr(head.size()).starts_with("Version=1\r\n")) << c.Name;
        EXPECT_TRUE(saved.ends_with("cbMailCard=False\r\n" + c.Tail)) << c.Name;
    }
}

TEST_F(OptionsTest, RealsFollowTheLocaleAndReadBack) {
    const TempFolder folder;
    const std::string path = folder.File("options.ini");
    for (const std::string separator : {".", ","}) {
        options.SetDecimalSeparator(separator);
        options.SetReal(oedMinCig, 2.5);
        // 0.1 + 0.2 is not exactly 0.3 as a double, yet it is written as 0.3 or 0,3 and reads back
        // only approximately, hence the double comparison below.
        options.SetReal(oedInterest, 0.1 + 0.2);
        options.SaveToFile(path);
        const std::string text = ReadFileBytes(path);
        EXPECT_NE(text.find("edMinCig=2" + separator + "5\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("edInterest=0" + separator + "3\r\n"), std::string::npos) << text;

        TOptions loaded(strings, "/");
        loaded.SetDecimalSeparator(separator);
        loaded.LoadFromFile(path);
        EXPECT_EQ(loaded.GetReal(oedMinCig), 2.5);
        EXPECT_DOUBLE_EQ(loaded.GetReal(oedInterest), 0.3);
    }
}

TEST_F(OptionsTest, EveryValueSurvivesAFile) {
    const TempFolder folder;
    const std::string path = folder.File("options.ini");
    // The values are chosen against the format: a negative count, a fraction, text holding '=',
    // '%', brackets and line breaks, leading blanks, quotes and a semicolon, and an empty link
    // list.
    options.SetBool(ocbMonths, false);
    options.SetInt(oedCigsNum, -250);
    options.SetReal(oedMoneyCount, 12.75);
    options.SetStr(omemQuitReasons, "My kids.\r\nMy lungs = 50% better [really]\r\n");
    options.SetStr(omemStats, "  \"Ζωή\"; ώρες\t\r\n");
    options.SetStr(omemLinks, "");
    options.SaveToFile(path);

    // Another folder gives another link default, so the empty link list must be stored and read
    // back as empty rather than falling back to a default.
    TOptions loaded(strings, "/elsewhere");
    loaded.LoadFromFile(path);
    for (const OptionDeclaration& option : options.Declarations()) {
        EXPECT_EQ(loaded.OptionValueOf(option), options.OptionValueOf(option)) << option.Key;
    }
}

TEST_F(OptionsTest, LoadingAMissingFileKeepsTheDefaultsAndWritesNothing) {
    const TempFolder folder;
    const std::string path = folder.File("options.ini");
    // A missing file is not created and gives no message.
    options.LoadFromFile(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(options.GetInt(oedCigsNum), 500);

    // Lines ending in a bare LF and a comment are read, and loading leaves the file's bytes
    // unchanged.
    const std::string handWritten = "[Options]\nedCigsNum=42\n;note\n";
    folder.Write("options.ini", handWritten);
    options.LoadFromFile(path);
    EXPECT_EQ(options.GetInt(oedCigsNum), 42);
    EXPECT_EQ(ReadFileBytes(path), handWritten);
}

TEST_F(OptionsTest, SavingWhereNoFileCanBeWrittenRaisesAFileError) {
    const TempFolder folder;
    // A path in a missing folder and an empty file name both throw EFileError.
    EXPECT_THROW(options.SaveToFile(folder.File("missing/options.ini")), EFileError);
    EXPECT_THROW(options.SaveToFile(folder.File("")), EFileError);
}

TEST_F(OptionsTest, AChangeSurvivesAKeyListedTwiceByHand) {
    const TempFolder folder;
    const std::string path =
        folder.Write("options.ini", "[Options]\r\nedCigsNum=100\r\nedCigsNum=200\r\n");
    options.LoadFromFile(path);
    // Of two lines with the same key the later one is read, so the save must change that line, or
    // the new value would be hidden again by the one that stayed.
    EXPECT_EQ(options.GetInt(oedCigsNum), 200) << "the line added last is the one meant";

    options.SetInt(oedCigsNum, 300);
    options.SaveToFile(path);
    TOptions loaded(strings, "/");
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.GetInt(oedCigsNum), 300);
}

// A key listed twice whose second line does not read (no number, beyond the controls) keeps
// the first line's value, and a save keeps that value rather than the line that did not read.
TEST_F(OptionsTest, ALineThatDoesNotReadAfterOneThatDidLosesNothingOnSaving) {
    // The second line of each key does not read, so each keeps the first line's value, and after
    // the save a fresh load must still find 100 and 7.
    IniFile ini = IniFile::FromText("[Options]\r\nedCigsNum=100\r\nedCigsNum=abc\r\n"
                                    "edDaysNum=7\r\nedDaysNum=99999999999\r\n");
    options.LoadFromIni(ini);
    options.SaveToIni(ini);
    TOptions loaded(strings, "/");
    loaded.LoadFromIni(ini);
    EXPECT_EQ(loaded.GetInt(oedCigsNum), 100);
    EXPECT_EQ(loaded.GetInt(oedDaysNum), 7);
}

// A set that shares some keys with the program's, under other types.
class OtherOptions : public TOVOptions {
public:
    // The keys differ in case from the program's and the types differ, to test matching and
    // conversion in Assign.
    OtherOptions() {
        DeclareOption("EDCIGSNUM", 0, OptionType::String);
        DeclareOption("cbDo72", 1, OptionType::String);
        DeclareOption("edMinCig", 2, OptionType::Integer);
        DeclareOption("Unrelated", 3, OptionType::Real);
        SetDefaults();
    }
    void SetDefaults() override {
        SetStr(0, "42");
        SetStr(1, "nope");
        SetInt(2, 3);
        SetReal(3, 1.5);
    }
};

TEST_F(OptionsTest, AssignCopiesOptionsOfTheSameKeyConvertingThem) {
    OtherOptions other;
    other.Version = 9;
    // Assign matches keys without regard to case and converts. The text "42" becomes an integer,
    // and "nope" is no Boolean and is reported while True is kept. The integer 3 becomes the real
    // 3.0, and Version is copied.
    options.Assign(other);
    EXPECT_EQ(options.GetInt(oedCigsNum), 42);
    EXPECT_TRUE(options.GetBool(ocbDo72)) << "a text that is no Boolean leaves the option";
    EXPECT_EQ(options.GetReal(oedMinCig), 3.0);
    EXPECT_EQ(options.Version, 9);
    EXPECT_EQ(messages, std::vector<std::string>{"P5 cbDo72"});

    options.SetReal(oedMinCig, 12.5);
    options.SetBool(ocbDo72, false);
    // Going back the other way, 12.5 rounds to the even 12, false becomes the text False,
    // edCigsNum returns as the text "42", and Unrelated, with no counterpart, keeps 1.5.
    other.Assign(options);
    EXPECT_EQ(other.GetInt(2), 12);
    EXPECT_EQ(other.GetStr(1), "False");
    EXPECT_EQ(other.GetStr(0), "42");
    EXPECT_EQ(other.GetReal(3), 1.5);

    TOptions copy(EnglishStrings(), "/");
    // A set with another string source still takes the assigned text, so Assign copies current
    // values and not defaults.
    copy.Assign(options);
    EXPECT_EQ(copy.GetStr(oedDo72), "text 65168");
}

} // namespace
} // namespace ashtally
