# Runs ashtally-cli and compares what it prints with what is expected. Used two ways:
#
# Included by the tests/cli/*.cmake files, it defines
#   ashtally_add_cli_test(<test name> [EXPECT <one line> | EXPECT_FILE <file>]
#                         [STATUS <exit status, default 0>] [ERROR <regex for stderr>]
#                         [CARD <file>] [ENV <VAR=value>...] ARGS <word>...)
# which registers a test running the real program with the words. With CARD, the program must
# also have written a share card into the file: a PNG picture of 1200 x 630 pixels with more in
# it than a flat picture would need (the file is removed first).
#
# Run as a script, it is that test:
#   cmake -DCLI=<program> [-DEXPECTED=<line> | -DEXPECTED_FILE=<file>] [-DEXPECTED_STATUS=<n>]
#         [-DEXPECTED_ERROR=<regex>] [-DCARD=<file>] -P cli_check.cmake -- <word>...
# A line is expected to be printed followed by one line break; a file holds the exact bytes.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    include_guard(GLOBAL)
    set(ASHTALLY_CLI_CHECK ${CMAKE_CURRENT_LIST_FILE})

    function(ashtally_add_cli_test name)
        cmake_parse_arguments(PARSE_ARGV 1 T "" "EXPECT;EXPECT_FILE;STATUS;ERROR;CARD" "ENV;ARGS")
        set(defines -DCLI=$<TARGET_FILE:ashtally-cli>)
        if(DEFINED T_EXPECT)
            list(APPEND defines "-DEXPECTED=${T_EXPECT}")
        endif()
        if(DEFINED T_EXPECT_FILE)
            list(APPEND defines "-DEXPECTED_FILE=${T_EXPECT_FILE}")
        endif()
        if(DEFINED T_STATUS)
            list(APPEND defines "-DEXPECTED_STATUS=${T_STATUS}")
        endif()
        if(DEFINED T_ERROR)
            list(APPEND defines "-DEXPECTED_ERROR=${T_ERROR}")
        endif()
        if(DEFINED T_CARD)
            list(APPEND defines "-DCARD=${T_CARD}")
        endif()
        add_test(NAME ${name}
                 COMMAND ${CMAKE_COMMAND} ${defines} -P ${ASHTALLY_CLI_CHECK} -- ${T_ARGS})
        # The settings given last win over the common ones.
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${ASHTALLY_TEST_ENVIRONMENT};${T_ENV}")
    endfunction()
    return()
endif()

set(words)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        list(APPEND words "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()

if(DEFINED CARD)
    file(REMOVE ${CARD})
endif()
execute_process(COMMAND ${CLI} ${words}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)

if(NOT DEFINED EXPECTED_STATUS)
    set(EXPECTED_STATUS 0)
endif()
if(NOT "${status}" STREQUAL "${EXPECTED_STATUS}")
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\n"
                        "stdout: [${output}]\nstderr: [${errors}]")
endif()

if(DEFINED EXPECTED_FILE)
    file(READ ${EXPECTED_FILE} expected)
elseif(DEFINED EXPECTED)
    set(expected "${EXPECTED}\n")
else()
    set(expected "")
endif()
if(NOT "${output}" STREQUAL "${expected}")
    message(FATAL_ERROR "stdout differs\nexpected: [${expected}]\nprinted:  [${output}]\n"
                        "stderr: [${errors}]")
endif()

if(DEFINED EXPECTED_ERROR)
    if(NOT "${errors}" MATCHES "${EXPECTED_ERROR}")
        message(FATAL_ERROR "stderr [${errors}] does not match [${EXPECTED_ERROR}]")
    endif()
elseif(NOT "${errors}" STREQUAL "")
    message(FATAL_ERROR "unexpected stderr: [${errors}]")
endif()

if(DEFINED CARD)
    if(NOT EXISTS ${CARD})
        message(FATAL_ERROR "${CARD} was not written")
    endif()
    # The signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
    file(READ ${CARD} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${CARD} is not a PNG picture (it begins ${signature})")
    endif()
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL 1200 OR NOT height EQUAL 630)
        message(FATAL_ERROR "${CARD} is ${width} x ${height}, not 1200 x 630")
    endif()
    file(SIZE ${CARD} size)
    if(size LESS 20000)
        message(FATAL_ERROR "${CARD} holds only ${size} bytes: a card of one colour?")
    endif()
endif()
