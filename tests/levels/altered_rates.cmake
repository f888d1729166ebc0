# `quintaro-levels check` on small tables of one level that `rate` wrote, as they stand and then with the row of one
# series altered: the check must reproduce each row, and fail naming the altered table alone. Run with
# -DTOOL=<quintaro-levels> -DSOURCE=<the repository> -DWORK=<a folder of its own>.

# A short level, and rows of few games, so that the test takes seconds.
set(level 15)
set(games 20)
set(tables level-win-rates.txt level-win-rates-second.txt level-win-rates-held-out.txt)
set(flags "" --second --held-out)

function(run)
    execute_process(COMMAND ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result ERROR_VARIABLE said)
    set(result ${result} PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/docs)
# The tool reads the levels and its plan from below the folder it runs in, and writes its tables to docs/ there.
file(CREATE_LINK ${SOURCE}/assets ${WORK}/assets SYMBOLIC)
file(CREATE_LINK ${SOURCE}/tools ${WORK}/tools SYMBOLIC)

foreach(flag IN LISTS flags)
    run(rate ${level} --games ${games} ${flag})
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "rate ${flag} failed:\n${said}")
    endif()
endforeach()
run(check ${level})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "check failed on the rows that rate has just written:\n${said}")
endif()

foreach(altered IN LISTS tables)
    file(READ ${WORK}/docs/${altered} written)
    # One more win with three stars, the eighth number after the level's: the bot's win rate stays as it was. CMake's
    # expressions know no counted repeats.
    set(number "[0-9]+ ")
    string(REGEX MATCH "\n${level} ${number}${number}${number}${number}${number}${number}${number}([0-9]+)" row
        "${written}")
    if(NOT row)
        message(FATAL_ERROR "${altered} has no row for level ${level}")
    endif()
    math(EXPR three "${CMAKE_MATCH_1} + 1")
    string(REGEX REPLACE "[0-9]+$" "${three}" changed "${row}")
    string(REPLACE "${row}" "${changed}" text "${written}")
    file(WRITE ${WORK}/docs/${altered} "${text}")

    run(check ${level})
    file(WRITE ${WORK}/docs/${altered} "${written}")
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
