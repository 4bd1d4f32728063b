# What the tests that build the project again, in a folder of their own,
# share: run() (see run_or_fail.cmake); a developer's ccache, where there is
# one, makes the second run quick (${launcher}); the build uses every core
# (${cores}).
include(${CMAKE_CURRENT_LIST_DIR}/run_or_fail.cmake)

find_program(CCACHE ccache)
set(launcher)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
