# Run at every build with VERSION, SOURCE_FOLDER and OUTPUT set: tells the service kit which build it is part of.
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${SOURCE_FOLDER}
    OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failure ERROR_QUIET)
if(failure)
    set(revision unknown)
endif()
string(SUBSTRING ${revision} 0 7 shortRevision)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "{\"Id\": \"${VERSION}-${shortRevision}\", \"GitRef\": \"${revision}\"}\n")
