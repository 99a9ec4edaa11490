cmake_minimum_required(VERSION 3.25)
# The manual of ashtally-cli against what the program shows:
#   cmake -DCLI=<ashtally-cli> -DMANUAL=<built ashtally-cli.1> -P manual_mentions_options.cmake
# Every subcommand that --help lists has its section in the manual (".SS NAME"), and every
# option its usage shows is mentioned in that section; every option of --help's own list is
# mentioned under OPTIONS. A section for a subcommand the program no longer has fails too.

execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} --help ended with status ${status}")
endif()
# Brackets and semicolons would make CMake's lists misread the texts; the options do without
# them.
string(REGEX REPLACE "[][;]" " " help "${help}")

file(READ ${MANUAL} manual)
# The manual's text as a reader sees it: "\-" is a dash, and the font changes go.
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX REPLACE "\\\\f[BIRP]" "" manual "${manual}")
string(REGEX REPLACE "[][;]" " " manual "${manual}")

set(problems "")

# The text of the manual from the line "heading" to the next section or subsection heading.
function(manual_part heading out)
    string(FIND "${manual}" "\n${heading}\n" start)
    if(start EQUAL -1)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${manual}" ${start} -1 rest)
    string(LENGTH "${heading}" skip)
    string(SUBSTRING "${rest}" ${skip} -1 body)
    set(end -1)
    foreach(next "\n.SH " "\n.SS ")
        string(FIND "${body}" "${next}" at)
        if(at GREATER -1 AND (end EQUAL -1 OR at LESS end))
            set(end ${at})
        endif()
    endforeach()
    string(SUBSTRING "${body}" 0 ${end} part)
    set(${out} "${heading}${part}" PARENT_SCOPE)
endfunction()

# Appends to problems every option of the list that the part does not mention.
function(check_mentions where part options)
    foreach(option IN LISTS options)
        if(NOT part MATCHES "(^|[^-a-z0-9])${option}([^-a-z0-9]|$)")
            string(APPEND problems "  ${where} does not mention ${option}\n")
        endif()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# A subcommand's usage is its line of --help and the lines indented under it.
string(REGEX MATCHALL "\n  ashtally-cli [^\n]*(\n    [^\n]*)*" usages "${help}")
if(NOT usages)
    message(FATAL_ERROR "--help lists no subcommand:\n${help}")
endif()
set(commands "")
foreach(usage IN LISTS usages)
    string(REGEX MATCH "ashtally-cli ([^ \n]+)" ignored "${usage}")
    set(name ${CMAKE_MATCH_1})
    list(APPEND commands ${name})
    string(REGEX MATCHALL "--[a-z0-9][-a-z0-9]*" options "${usage}")
    manual_part(".SS ${name}" part)
    if(part STREQUAL "")
        string(APPEND problems "  no section \".SS ${name}\" for the subcommand ${name} "
                               "(add packaging/man/ashtally-cli/NN-${name}.roff)\n")
    else()
        check_mentions("the section of ${name}" "${part}" "${options}")
    endif()
endforeach()

string(FIND "${help}" "\nOptions:\n" start)
string(SUBSTRING "${help}" ${start} -1 global)
string(REGEX MATCHALL "\n  --[a-z0-9][-a-z0-9]*" global_options "${global}")
string(REPLACE "\n  " "" global_options "${global_options}")
manual_part(".SH OPTIONS" part)
check_mentions("OPTIONS" "${part}" "${global_options}")

string(REGEX MATCHALL "\n\\.SS [^\n]*" sections "${manual}")
foreach(section IN LISTS sections)
    string(REPLACE "\n.SS " "" name "${section}")
    if(NOT name IN_LIST commands)
        string(APPEND problems "  the section \"${name}\" is for no subcommand of --help\n")
    endif()
endforeach()

foreach(heading "EXIT STATUS" "ENVIRONMENT" "FILES")
    manual_part(".SH ${heading}" part)
    if(part STREQUAL "")
        string(APPEND problems "  no section ${heading}\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "${MANUAL} and ${CLI} --help disagree:\n${problems}")
endif()
list(LENGTH commands count)
message(STATUS "the manual covers the ${count} subcommands of --help and their options")
