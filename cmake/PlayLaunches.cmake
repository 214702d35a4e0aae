# Plays the scenarios of one folder in the order of their names, each as a launch of its own on one data folder.
# Arguments: PLAYTEST, FOLDER, DATA.
file(REMOVE_RECURSE ${DATA})
file(GLOB launches ${FOLDER}/*.play)
list(SORT launches)
foreach(launch ${launches})
    message(STATUS "Launch ${launch}")
    execute_process(COMMAND ${PLAYTEST} --data-dir ${DATA} script ${launch} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${launch} ended with ${result}")
    endif()
endforeach()
