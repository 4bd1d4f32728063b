# Builds the Debian package from this build and checks what it holds, what it
# depends on, and that Debian's checker finds nothing to warn about. Run with
# -DBUILD=<build dir> -DSCRATCH=<dir> -DAPP_ID=<id> -DSANITIZED=<ON|OFF>
# -DMODULE=<the sound module's path under the prefix>.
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
# Worked out from the program and its sound module, plus the font the captions need and Qt's
# Wayland platform.
foreach(needed libqt6widgets6 libsdl2-2.0-0 libc6 fonts-noto-cjk qt6-wayland)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

# The sanitizers' run-time libraries belong to test builds only.
if(NOT SANITIZED AND depends MATCHES "lib(a|ub|t|l)san")
  message(FATAL_ERROR "a package built without sanitizers depends on a sanitizer library: ${depends}")
endif()

execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents)
foreach(file ./usr/games/vornhaze ./usr/${MODULE} ./usr/share/vornhaze/WAVE/CLICK.WAV ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
        ./usr/share/man/man6/vornhaze.6.gz ./usr/share/doc/vornhaze/copyright ./usr/share/doc/vornhaze/changelog.gz)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()

# Debian's own checker: no error and no warning (its notes and hints pass).
execute_process(COMMAND lintian --fail-on error,warning --tag-display-limit 0 "${deb}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
message(STATUS "lintian: ${said}")
if(failed)
  message(FATAL_ERROR "lintian rejects the package:\n${said}")
endif()
