# Runs ashtally-cli to draw a share card and checks the file it wrote:
#   cmake -DCLI=<program> -DCARD=<file> -P card_check.cmake -- <word>...
# The program must end with status 0 and print nothing; the file must be a PNG picture of
# 1200 x 630 pixels and not a flat one (a few kilobytes at least).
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

file(REMOVE ${CARD})
execute_process(COMMAND ${CLI} ${words}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "status ${status}\nstdout: [${output}]\nstderr: [${errors}]")
endif()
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
