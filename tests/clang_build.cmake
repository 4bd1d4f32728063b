# Builds with clang, in a build folder of its own, what only clang checks:
# the program (the game, the window, the simulator, the tools) with clang's
# warnings as errors, and the fuzzers, which the fuzzers' smoke test runs.
# The tests and benchmarks, which g++ builds and runs with its own warnings
# as errors, are left out: they were two thirds of this build's time.
# Neither optimised nor with debug information, and each target's files
# compiled in batches, for speed: it is here for the compiler's verdict (the
# g++ build compiles the game's files one by one, so a file that misses an
# include still fails there).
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
    -DVORNHAZE_FUZZ=ON -DVORNHAZE_TESTS=OFF -DVORNHAZE_BENCH=OFF -DVORNHAZE_WERROR=ON -DCMAKE_UNITY_BUILD=ON
    ${launcher})
run(${CMAKE_COMMAND} --build ${BINARY} -j${cores})
