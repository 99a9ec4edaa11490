# ashtally-cli series: a quitter's figures over time as CSV, each line what the Today text
# shows at that moment.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(data ${CMAKE_CURRENT_LIST_DIR}/data)
set(expected ${data}/series)
set(usage "\nusage: ashtally-cli series \\[--data-dir DIR\\] \\[--who NAME\\] \\[--from MOMENT\\] \\[--to MOMENT\\] \\[--step day\\|week\\|month\\]\n$")

# From the user's quit (2023-05-15 08:30, 20 a day, a pack of 20 at 5, 3% interest) day by
# day: 5.00 and 20 cigarettes after one day, both ends included.
ashtally_add_cli_test(cli_series_days_from_the_quit
    ARGS series --data-dir ${data}/quit --to 2023-05-20T08:30:00
    EXPECT_FILE ${expected}/ann-days.txt)
# A year in weeks, with the interest: 1847.50 after 52 weeks (1820.00 without).
ashtally_add_cli_test(cli_series_weeks_of_a_year
    ARGS series --data-dir ${data}/quit --from 2023-05-15T08:30:00 --to 2024-05-13T08:30:00
         --step week
    EXPECT_FILE ${expected}/ann-weeks.txt)
# Months on the calendar from the 31st: the last day of the shorter months, the 31st again.
ashtally_add_cli_test(cli_series_months_of_a_buddy
    ARGS series --data-dir ${data}/quit --who Bob --from 2024-01-31T12:00:00
         --to 2024-05-31T12:00:00 --step month
    EXPECT_FILE ${expected}/bob-months.txt)
# Before the quit nothing is saved yet; an end between two steps is not a step.
ashtally_add_cli_test(cli_series_before_the_quit
    ARGS series --data-dir ${data}/quit --who Bob --from 2023-12-30T00:00:00
         --to 2024-01-02T18:00:00
    EXPECT_FILE ${expected}/bob-before.txt)
# A start after the end (now, without --to): the header alone.
ashtally_add_cli_test(cli_series_nothing_to_show
    ARGS series --data-dir ${data}/quit --from 9000-01-01T00:00:00
    EXPECT "moment,money_saved,cigarettes_not_smoked,life_regained_minutes")
ashtally_add_cli_test(cli_series_unknown_step
    ARGS series --data-dir ${data}/quit --step year
    STATUS 2 ERROR "^error: --step expects day, week or month, not \"year\"${usage}")
ashtally_add_cli_test(cli_series_takes_no_moment
    ARGS series --data-dir ${data}/quit --at 2024-07-20T14:45:10
    STATUS 2 ERROR "^error: unknown option --at${usage}")
ashtally_add_cli_test(cli_series_bad_moment
    ARGS series --data-dir ${data}/quit --to 2024-02-30T00:00:00
    STATUS 1 ERROR "^error: '2024-02-30T00:00:00' is not a valid moment \\(YYYY-MM-DDTHH:MM:SS\\)\n$")
ashtally_add_cli_test(cli_series_no_such_quitter
    ARGS series --data-dir ${data}/quit --who bob
    STATUS 1 ERROR "^error: there is no quitter named \"bob\"\n$")
# An amount the money type cannot hold is an error, not a wrong number.
ashtally_add_cli_test(cli_series_beyond_the_money_range
    ARGS series --data-dir ${data}/quit --from 9999-12-31T00:00:00 --to 9999-12-31T00:00:00
    STATUS 1 ERROR "^error: Invalid floating point operation\n$")
