# ashtally-cli journal: the journal's entries, one a line; and the journal's figures in the
# templates of today, clipboard and expand.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(data ${CMAKE_CURRENT_LIST_DIR}/data)
set(journal ${data}/journal)
set(unread_warning "^warning: Some lines of journal\\.csv could not be read and will be kept as they are:\n line 15: 'mood' is not a kind of journal entry\n$")

# A week of entries of Alex, one of Ann and one under the name of a buddy since removed, oldest
# first; entries of one moment in the order they were logged. The line a later program might
# have written is told, and left out.
ashtally_add_cli_test(cli_journal_every_entry
    ARGS journal --data-dir ${journal}
    EXPECT_FILE ${journal}/expected/all.txt
    ERROR "${unread_warning}")
ashtally_add_cli_test(cli_journal_of_one_quitter_and_kind
    ARGS journal --data-dir ${journal} --who Alex --kind slip
    EXPECT_FILE ${journal}/expected/alex-slips.txt
    ERROR "${unread_warning}")
# No journal yet: nothing to print.
ashtally_add_cli_test(cli_journal_without_a_journal
    ARGS journal --data-dir ${data}/quit
    EXPECT_FILE ${journal}/expected/none.txt)
ashtally_add_cli_test(cli_journal_unknown_kind
    ARGS journal --data-dir ${journal} --kind mood
    STATUS 2 ERROR "^error: --kind expects craving, slip or attempt, not \"mood\"\nusage: ashtally-cli journal \\[--data-dir DIR\\] \\[--who NAME\\] \\[--kind KIND\\]\n$")
ashtally_add_cli_test(cli_journal_takes_no_moment
    ARGS journal --data-dir ${journal} --at 2026-12-12T15:30:00
    STATUS 2 ERROR "^error: unknown option --at\n")
# A journal that is there but cannot be read is an error, for every subcommand that reads it.
ashtally_add_cli_test(cli_journal_unreadable
    ARGS journal --data-dir ${data}/unreadable-journal
    STATUS 1 ERROR "^error: Cannot read file \"[^\"]*/unreadable-journal/journal\\.csv\"[^\n]*\n$")
ashtally_add_cli_test(cli_today_unreadable_journal
    ARGS today --data-dir ${data}/unreadable-journal --at 2026-12-12T15:30:00
    STATUS 1 ERROR "^error: Cannot read file \"[^\"]*/unreadable-journal/journal\\.csv\"[^\n]*\n$")

# The journal's figures in the user's texts: cravings beaten of all logged, the cigarettes of
# the slips since the quit, the attempts before this one and the longest of all.
ashtally_add_cli_test(cli_today_journal_variables
    ARGS today --data-dir ${journal} --at 2026-12-12T15:30:00
    EXPECT "Alex: 10 of 11 cravings beaten, 2 smoked in slips, 2 attempts before, longest 75 days"
    ERROR "${unread_warning}")
ashtally_add_cli_test(cli_clipboard_journal_variables
    ARGS clipboard --data-dir ${journal} --at 2026-12-12T15:30:00
    EXPECT "10 cravings beaten in 22 days"
    ERROR "${unread_warning}")
# Before the last two cravings were logged.
ashtally_add_cli_test(cli_today_journal_variables_at_an_earlier_moment
    ARGS today --data-dir ${journal} --at 2026-12-10T12:00:00
    EXPECT "Alex: 8 of 9 cravings beaten, 2 smoked in slips, 2 attempts before, longest 75 days"
    ERROR "${unread_warning}")
# expand has no journal: nothing logged, and the current attempt is the longest.
ashtally_add_cli_test(cli_expand_journal_variables
    ARGS expand --quit 2026-12-01T00:00:00 --at 2026-12-11T00:00:00
         "<Cravings> <CravingsResisted> <SlipCigs> <Attempts> <LongestDays>"
    EXPECT "0 0 0 0 10")
