# Builds TARGET in BUILD and passes only when the build fails because
# HEADER cannot be found.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" --target "${TARGET}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} built, but it includes ${HEADER} from a layer below it")
endif()
string(FIND "${out}" "${HEADER}: No such file" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TARGET} failed to build, but not for want of ${HEADER}:\n${out}")
endif()
