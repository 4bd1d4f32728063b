# A number the simulator cannot take exactly is refused in one line with
# status 2: never clamped, wrapped or read in part.
foreach(args
    "--seed;18446744073709551616" "--seed; -5" "--seed;-5" "--seed;+5" "--seed;5 " "--seed;0x10" "--seed;"
    "--games;99999999999999999999" "--games;1e3" "--game;0" "--seed;7;--game"
    )
  execute_process(COMMAND ${SIM} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "vornhaze-sim ${args}: status ${rc}, not 2\n${out}${err}")
  endif()
  if(NOT err MATCHES "^vornhaze-sim: --[a-z]+ takes a whole number from [0-9]+ to [0-9]+[^\n]*\n$")
    message(FATAL_ERROR "vornhaze-sim ${args}: not one line naming the option:\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "vornhaze-sim ${args} played:\n${out}")
  endif()
endforeach()
# The largest seed is a seed like any other.
execute_process(COMMAND ${SIM} --seed 18446744073709551615 --games 1 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vornhaze-sim --seed 18446744073709551615 --games 1: status ${rc}")
endif()
