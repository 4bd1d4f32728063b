# Builds the Debian package from this build and checks what it holds and
# what it depends on. Run with -DBUILD=<build dir> -DSCRATCH=<dir>.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND cpack -G DEB -B "${SCRATCH}" --config "${BUILD}/CPackConfig.cmake"
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB deb "${SCRATCH}/vornhaze_*.deb")
if(NOT deb)
  message(FATAL_ERROR "no package was made:\n${out}")
endif()

execute_process(COMMAND dpkg-deb -f "${deb}" Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depends}")
# Worked out from the program, plus the font the captions need.
foreach(needed libqt6widgets6 libqt6multimedia6 libc6 fonts-noto-cjk)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents)
foreach(file ./usr/games/vornhaze ./usr/share/vornhaze/WAVE/CLICK.WAV ./usr/share/applications/vornhaze.desktop
        ./usr/share/metainfo/vornhaze.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/vornhaze.png)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()
