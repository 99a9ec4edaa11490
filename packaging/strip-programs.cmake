# Run by CPack on the staged installation before it is packed: strips the programs as Debian's
# dh_strip does, the symbols and the .comment and .note sections that nothing reads at run time.
find_program(strip NAMES strip REQUIRED)
foreach(program ashtally ashtally-cli)
    set(file ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/${program})
    execute_process(COMMAND ${strip} --remove-section=.comment --remove-section=.note ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
