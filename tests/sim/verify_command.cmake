# vornhaze-sim --verify as a shell uses it: a file that is not there or not
# a file is one line on standard error naming it, and status 2.
foreach(path "${SCRATCH}/none.vhr" "${SCRATCH}")
  file(MAKE_DIRECTORY ${SCRATCH})
  execute_process(COMMAND ${SIM} --verify ${path} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "vornhaze-sim --verify ${path}: status ${rc}, not 2\n${out}${err}")
  endif()
  string(REPLACE "+" "\\+" pattern "${path}")
  if(NOT err MATCHES "^vornhaze-sim: ${pattern}: [^\n]+\n$" OR NOT out STREQUAL "")
    message(FATAL_ERROR "vornhaze-sim --verify ${path}: not one line naming the file:\n${out}${err}")
  endif()
endforeach()
