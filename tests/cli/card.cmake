# ashtally-cli card: the user's share card drawn offscreen into the one file given.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(data ${CMAKE_CURRENT_LIST_DIR}/data)
set(card_check ${data}/card_check.cmake)
set(cards ${CMAKE_CURRENT_BINARY_DIR}/cards)
file(MAKE_DIRECTORY ${cards})

# card_check.cmake runs the program and checks that FILE is a PNG of 1200 x 630 with more in it
# than one colour would need.
function(ashtally_add_card_test name file)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:ashtally-cli> -DCARD=${file}
                     -P ${card_check} -- ${ARGN} --out ${file})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ASHTALLY_TEST_ENVIRONMENT}")
endfunction()

ashtally_add_card_test(cli_card_of_the_user ${cards}/ann.png
    card --data-dir ${data}/quit --at 2024-07-20T14:45:10)
# No display is needed, whatever DISPLAY says: the card is drawn offscreen.
ashtally_add_card_test(cli_card_without_a_display ${cards}/first-start.png
    card --data-dir ${data}/no-such-folder --at 2024-07-20T14:45:10)
set_tests_properties(cli_card_without_a_display PROPERTIES
    ENVIRONMENT "${ASHTALLY_TEST_ENVIRONMENT};DISPLAY=:97;QT_QPA_PLATFORM=xcb")
ashtally_add_card_test(cli_card_in_greek ${cards}/ann-el.png
    card --data-dir ${data}/quit --at 2024-07-20T14:45:10)
set_tests_properties(cli_card_in_greek PROPERTIES
    ENVIRONMENT "${ASHTALLY_TEST_ENVIRONMENT};LC_ALL=el_GR.UTF-8;LANG=el_GR.UTF-8")

ashtally_add_cli_test(cli_card_needs_a_file
    ARGS card --data-dir ${data}/quit
    STATUS 2 ERROR "^error: card needs --out\nusage: ashtally-cli card \\[--data-dir DIR\\] \\[--at MOMENT\\] --out FILE\\.png\n$")
# The data folder is only read: a card is never written over one of its files. A copy, so that
# a fault here could not harm the test data.
file(COPY ${data}/quit/buddies.csv DESTINATION ${cards}/data)
ashtally_add_cli_test(cli_card_never_over_a_data_file
    ARGS card --data-dir ${cards}/data --out ${cards}/data/buddies.csv
    STATUS 1 ERROR "^error: will not write the card over the data file [^\n]*/buddies\\.csv\n$")
ashtally_add_cli_test(cli_card_unwritable_file
    ARGS card --data-dir ${data}/quit --out ${cards}/no-such-folder/card.png
    STATUS 1 ERROR "^error: Cannot create file \"[^\"]*/no-such-folder/card\\.png\"")
