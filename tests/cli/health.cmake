# ashtally-cli health: the body's recovery of one quitter at a moment, and the health rows among
# the milestones, read from a data folder as the program reads it at start.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(data ${CMAKE_CURRENT_LIST_DIR}/data/health)
set(at --at 2024-07-20T12:00:00)

# The user quit 100 days ago: the first weeks reached, less coughing under way, the years ahead.
ashtally_add_cli_test(cli_health_the_user
    ARGS health --data-dir ${data}/quitters ${at}
    EXPECT_FILE ${data}/expected/ann.txt)
# A buddy who quits in a week: every item ahead.
ashtally_add_cli_test(cli_health_a_buddy_not_quit_yet
    ARGS health --data-dir ${data}/quitters ${at} --who Cy
    EXPECT_FILE ${data}/expected/cy.txt)
# A quit in the calendar's last year: the moments past 9999 are "-", never reached.
ashtally_add_cli_test(cli_health_the_end_of_the_calendar
    ARGS health --data-dir ${data}/quitters ${at} --who Max
    EXPECT_FILE ${data}/expected/max.txt)
# Twenty minutes after a quit at 23:39:59.6 on the calendar's last day: its last second, not a
# day past the calendar.
ashtally_add_cli_test(cli_health_the_last_second_of_the_calendar
    ARGS health --data-dir ${data}/quitters ${at} --who Mo
    EXPECT_FILE ${data}/expected/mo.txt)
ashtally_add_cli_test(cli_health_no_such_quitter
    ARGS health --data-dir ${data}/quitters ${at} --who ann
    STATUS 1 ERROR "^error: there is no quitter named \"ann\"\n$")
ashtally_add_cli_test(cli_health_unknown_option
    ARGS health --data-dir ${data}/quitters --name Ann
    STATUS 2 ERROR "^error: unknown option --name\nusage: ashtally-cli health \\[--data-dir DIR\\] \\[--at MOMENT\\] \\[--who NAME\\]\n$")

# The other rules off: the milestones are the health rows of those who have quit, and nothing
# once the health milestones are off too.
ashtally_add_cli_test(cli_milestones_health_rows
    ARGS milestones --data-dir ${data}/only ${at}
    EXPECT_FILE ${data}/expected/only.txt)
ashtally_add_cli_test(cli_milestones_health_off
    ARGS milestones --data-dir ${data}/off ${at})

# In Greek: the titles and the sources' names as the Greek module gives them (ΠΟΥ for WHO); the
# states stay the words scripts match.
ashtally_add_cli_test(cli_health_in_greek
    ENV LC_ALL=el_GR.UTF-8 LANG=el_GR.UTF-8
    ARGS health --data-dir ${data}/quitters ${at}
    EXPECT_FILE ${data}/expected/ann_el.txt)
