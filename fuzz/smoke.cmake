# Builds the fuzzers with clang in a build folder of their own and runs each
# for a few seconds from the committed corpus. New inputs go to a scratch
# folder, never into the corpus; a crash, a broken check or a hang fails.
#   -DSOURCE=<project> -DBINARY=<scratch build folder> -DSECONDS=<per fuzzer>
find_program(CLANGXX clang++)
find_program(CLANG clang)
if(NOT CLANGXX OR NOT CLANG)
  message(FATAL_ERROR "clang is missing: scripts/setup installs it")
endif()

set(ENV{CC} ${CLANG})
set(ENV{CXX} ${CLANGXX})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNHAZE_FUZZ=ON
    -DVORNHAZE_TESTS=OFF -DVORNHAZE_BENCH=OFF)
set(fuzzers settings link_search game)
set(targets)
foreach(f IN LISTS fuzzers)
  list(APPEND targets ${f}_fuzz)
endforeach()
run(${CMAKE_COMMAND} --build ${BINARY} -j2 --target ${targets})

foreach(f IN LISTS fuzzers)
  set(scratch ${BINARY}/fuzz-scratch/${f})
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  message(STATUS "${f}_fuzz for ${SECONDS} s")
  run(${BINARY}/fuzz/${f}_fuzz -max_total_time=${SECONDS} -timeout=25 -print_final_stats=1
      ${scratch} ${SOURCE}/fuzz/corpus/${f})
endforeach()
