# `quintaro-levels check` on a copy of the tables with one row of one series altered: the check must replay that row,
# name that table alone, and fail. Run with -DTOOL=<quintaro-levels> -DSOURCE=<the repository> -DWORK=<an empty folder>.

# A short level, so that replaying its rows takes seconds.
set(level 15)
set(tables level-win-rates.txt level-win-rates-second.txt level-win-rates-held-out.txt)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/docs)
# The tool reads the levels and its plan from below the folder it runs in.
file(CREATE_LINK ${SOURCE}/assets ${WORK}/assets SYMBOLIC)
file(CREATE_LINK ${SOURCE}/tools ${WORK}/tools SYMBOLIC)

foreach(altered IN LISTS tables)
    foreach(table IN LISTS tables)
        file(READ ${SOURCE}/docs/${table} text)
        if(table STREQUAL altered)
            # One more win with three stars: the bot's win rate stays as it was.
            # The eighth number after the level's: CMake's expressions know no counted repeats.
            set(number "[0-9]+ ")
            string(REGEX MATCH "\n${level} ${number}${number}${number}${number}${number}${number}${number}([0-9]+)"
                row "${text}")
            if(NOT row)
                message(FATAL_ERROR "${table} has no row for level ${level}")
            endif()
            math(EXPR three "${CMAKE_MATCH_1} + 1")
            string(REGEX REPLACE "[0-9]+$" "${three}" changed "${row}")
            string(REPLACE "${row}" "${changed}" text "${text}")
        endif()
        file(WRITE ${WORK}/docs/${table} "${text}")
    endforeach()

    execute_process(COMMAND ${TOOL} check ${level} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result
        ERROR_VARIABLE said)
    if(result EQUAL 0)
        message(FATAL_ERROR "check passed with level ${level}'s row altered in ${altered}")
    endif()
    foreach(table IN LISTS tables)
        string(FIND "${said}" "level ${level}: docs/${table} has" found)
        if(table STREQUAL altered AND found EQUAL -1)
            message(FATAL_ERROR "check did not name ${table}, where the row was altered:\n${said}")
        elseif(NOT table STREQUAL altered AND NOT found EQUAL -1)
            message(FATAL_ERROR "check named ${table}, which was not altered:\n${said}")
        endif()
    endforeach()
endforeach()
