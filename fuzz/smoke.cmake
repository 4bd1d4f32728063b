# Runs each fuzzer of a clang build (tests/clang_build.cmake makes one) for
# a few seconds from the committed corpus. New inputs go to a scratch
# folder, never into the corpus; a crash, a broken check, a hang or a single
# allocation far beyond what a small input needs (a reader trusting a count
# its file claims) fails.
#   -DSOURCE=<project> -DBINARY=<clang build folder> -DSECONDS=<per fuzzer>
include(${SOURCE}/tests/run_or_fail.cmake)

set(fuzzers settings link_search game replay)
foreach(f IN LISTS fuzzers)
  set(scratch ${BINARY}/fuzz-scratch/${f})
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  message(STATUS "${f}_fuzz for ${SECONDS} s")
  run(${BINARY}/fuzz/${f}_fuzz -max_total_time=${SECONDS} -timeout=25 -malloc_limit_mb=32 -print_final_stats=1
      ${scratch} ${SOURCE}/fuzz/corpus/${f})
endforeach()
