# vornhaze-sim --links from a shell: boards on standard input, one answer a
# line on standard output; a malformed line is named on stderr with status 1.
#   -DSIM=<vornhaze-sim> -DSCRATCH=<folder>
set(empty ".....|.....|.....|.....|.....|.....|.....|.....|.....")
set(linked "${empty}|vvvvv")
set(loose "${empty}|vvvv.")
file(MAKE_DIRECTORY ${SCRATCH})

function(solve name input status out err)
  file(WRITE ${SCRATCH}/${name}.txt "${input}")
  execute_process(COMMAND ${SIM} --links INPUT_FILE ${SCRATCH}/${name}.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc STREQUAL status OR NOT stdout STREQUAL out OR NOT stderr MATCHES "${err}")
    message(FATAL_ERROR "${name}: status ${rc}, stdout:\n${stdout}stderr:\n${stderr}")
  endif()
endfunction()

solve(boards "${linked}\n${loose}\n" 0 "${linked}\nnone\n" "^$")
solve(malformed "${loose}\n${linked}|.....\n${linked}\n" 1 "none\n" "^vornhaze-sim: line 2: [^\n]+\n$")
