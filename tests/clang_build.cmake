# Builds the whole project with clang in a build folder of its own: the
# game, the window, the simulator, the tests, the benchmarks, the tools and
# the fuzzers, with warnings as errors as under g++. The fuzzers' smoke test
# runs what this builds. Neither optimised nor with debug information, and
# each target's files compiled in batches, for speed: it is here for the
# compiler's verdict (the g++ build compiles the game's files one by one, so
# a file that misses an include still fails there). Its test programs are
# not run to list their tests, since no test runs from this build.
#   -DSOURCE=<project> -DBINARY=<scratch build folder>
find_program(CLANGXX clang++)
find_program(CLANG clang)
if(NOT CLANGXX OR NOT CLANG)
  message(FATAL_ERROR "clang is missing: scripts/setup installs it")
endif()

set(ENV{CC} ${CLANG})
set(ENV{CXX} ${CLANGXX})
include(${CMAKE_CURRENT_LIST_DIR}/scratch_build.cmake)
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=
    -DVORNHAZE_FUZZ=ON -DVORNHAZE_TESTS=ON -DVORNHAZE_BENCH=ON -DCMAKE_UNITY_BUILD=ON
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST ${launcher})
run(${CMAKE_COMMAND} --build ${BINARY} -j${cores})
