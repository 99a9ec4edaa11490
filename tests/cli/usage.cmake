# The usage mistakes of every subcommand: the mistake on one line, then the usage line, and
# status 2. eval words its mistakes in its own way.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

set(today_usage "\nusage: ashtally-cli today \\[--data-dir DIR\\] \\[--at MOMENT\\]\n$")
ashtally_add_cli_test(cli_usage_needs_a_value
    ARGS today --data-dir
    STATUS 2 ERROR "^error: --data-dir needs a value${today_usage}")
ashtally_add_cli_test(cli_usage_unexpected_argument
    ARGS today extra
    STATUS 2 ERROR "^error: unexpected argument extra${today_usage}")
ashtally_add_cli_test(cli_usage_no_end_of_options_without_words
    ARGS today --
    STATUS 2 ERROR "^error: unknown option --${today_usage}")
ashtally_add_cli_test(cli_usage_one_template
    ARGS expand --at 2024-07-20T14:45:10 -- a --
    STATUS 2 ERROR "^error: expand takes one template; quote it as one argument\nusage: ashtally-cli expand \\[--at MOMENT\\] [^\n]* \\[--interest X\\] TEMPLATE\n$")

set(eval_usage "\nusage: ashtally-cli eval \\[--var NAME=NUMBER\\]\\.\\.\\. \\[--text\\] FORMULA\\.\\.\\.\n$")
ashtally_add_cli_test(cli_usage_eval_unknown_option
    ARGS eval --text=1 1
    STATUS 2 ERROR "^ashtally-cli eval: unknown option \"--text=1\"${eval_usage}")
ashtally_add_cli_test(cli_usage_eval_needs_a_variable
    ARGS eval --var
    STATUS 2 ERROR "^ashtally-cli eval: --var needs NAME=NUMBER${eval_usage}")
# A bad --var is told before a later mistake.
ashtally_add_cli_test(cli_usage_eval_bad_variable_first
    ARGS eval --var 1x=2 --foo
    STATUS 2 ERROR "^ashtally-cli eval: --var expects NAME=NUMBER \\(a \"\\.\" decimal point\\), not \"1x=2\"${eval_usage}")
# After the first formula every word is a formula.
ashtally_add_cli_test(cli_usage_eval_options_end_at_the_first_formula
    ARGS eval --var=X=2 X --text
    STATUS 1 EXPECT "2\nerror: Unknown function or variable \"TEXT\".")

# --help lists every subcommand in its order, long usages broken under their first word.
ashtally_add_cli_test(cli_help
    ARGS --help
    EXPECT_FILE ${CMAKE_CURRENT_LIST_DIR}/data/expected/help.txt)
