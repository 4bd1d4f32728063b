# Installs the build into a scratch prefix, afresh, and checks that exactly
# the files of an installed game are there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(id ${APP_ID})
string(REPLACE "," ";" modules "${MODULES}")
set(expected
  games/vornhaze
  ${modules}
  share/applications/${id}.desktop
  share/doc/vornhaze/changelog.gz
  share/doc/vornhaze/copyright
  share/icons/hicolor/128x128/apps/${id}.png
  share/icons/hicolor/256x256/apps/${id}.png
  share/icons/hicolor/32x32/apps/${id}.png
  share/icons/hicolor/64x64/apps/${id}.png
  share/man/man6/vornhaze.6.gz
  share/metainfo/${id}.metainfo.xml
  share/vornhaze/WAVE/BONUS.WAV
  share/vornhaze/WAVE/CHANGE.WAV
  share/vornhaze/WAVE/CLICK.WAV
  share/vornhaze/WAVE/COMPLETE.WAV
  share/vornhaze/WAVE/GAMEOVER.WAV
  share/vornhaze/WAVE/MOVE.WAV
)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  message(FATAL_ERROR "the installed tree is not the expected one; it holds:\n  ${got}")
endif()
foreach(name BONUS CHANGE CLICK COMPLETE GAMEOVER MOVE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PREFIX}/share/vornhaze/WAVE/${name}.WAV"
                          "${SOURCE}/assets/WAVE/${name}.WAV" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the installed ${name}.WAV is not the game's sound")
  endif()
endforeach()
# SDL is the modules' alone: the program starts without it.
execute_process(COMMAND ldd "${PREFIX}/games/vornhaze" OUTPUT_VARIABLE program_needs)
if(program_needs MATCHES "libSDL2")
  message(FATAL_ERROR "SDL belongs to the modules alone; the program needs:\n${program_needs}")
endif()
foreach(module IN LISTS modules)
  execute_process(COMMAND ldd "${PREFIX}/${module}" OUTPUT_VARIABLE module_needs)
  if(NOT module_needs MATCHES "libSDL2")
    message(FATAL_ERROR "${module} needs no SDL:\n${module_needs}")
  endif()
endforeach()
string(REPLACE ";" "\n  " tree "${installed}")
message(STATUS "installed into ${PREFIX}:\n  ${tree}")
