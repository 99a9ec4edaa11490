# ashtally-cli card: the user's share card drawn offscreen into the one file given.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(data ${CMAKE_CURRENT_LIST_DIR}/data)
set(cards ${CMAKE_CURRENT_BINARY_DIR}/cards)
file(MAKE_DIRECTORY ${cards})
set(at --at 2024-07-20T14:45:10)

# Nothing printed; the card, 1200 x 630, in the file.
ashtally_add_cli_test(cli_card_of_the_user
    CARD ${cards}/ann.png
    ARGS card --data-dir ${data}/quit ${at} --out ${cards}/ann.png)
# No display is needed, whatever the environment names: the card is drawn offscreen.
ashtally_add_cli_test(cli_card_without_a_display
    CARD ${cards}/first-start.png
    ENV DISPLAY=:97 QT_QPA_PLATFORM=xcb
    ARGS card --data-dir ${data}/no-such-folder ${at} --out ${cards}/first-start.png)
ashtally_add_cli_test(cli_card_in_greek
    CARD ${cards}/ann-el.png
    ENV LC_ALL=el_GR.UTF-8 LANG=el_GR.UTF-8
    ARGS card --data-dir ${data}/quit ${at} --out ${cards}/ann-el.png)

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
