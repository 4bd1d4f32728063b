# Builds the Debian package as a maintainer would, from an optimised build of
# its own, and checks what it holds, what it depends on, and that Debian's
# checker finds nothing to say, pedantic remarks included. Run with
# -DSOURCE=<project> -DSCRATCH=<dir> -DAPP_ID=<id> -DMODULES=<the modules'
# paths under the prefix, separated by commas>.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
include(${CMAKE_CURRENT_LIST_DIR}/../scratch_build.cmake)
# The files are compiled in batches, for speed.
run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${SCRATCH}/build" -DCMAKE_BUILD_TYPE=Release -DVORNHAZE_TESTS=OFF
    -DVORNHAZE_BENCH=OFF -DCMAKE_UNITY_BUILD=ON ${launcher})
run(${CMAKE_COMMAND} --build "${SCRATCH}/build" -j${cores})
run(cpack -G DEB -B "${SCRATCH}" --config "${SCRATCH}/build/CPackConfig.cmake")
file(GLOB deb "${SCRATCH}/vornhaze_*.deb")
if(NOT deb)
  message(FATAL_ERROR "no package was made in ${SCRATCH}")
endif()

execute_process(COMMAND dpkg-deb -f "${deb}" Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depends}")
# Worked out from the program and its modules, plus the font the captions need, Qt's
# Wayland platform and Qt's own catalogues.
foreach(needed libqt6widgets6 libsdl2-2.0-0 libc6 fonts-noto-cjk qt6-wayland qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

# The sanitizers' run-time libraries belong to test builds only.
if(depends MATCHES "lib(a|ub|t|l)san")
  message(FATAL_ERROR "the package depends on a sanitizer library: ${depends}")
endif()

execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents)
string(REPLACE "," ";" modules "${MODULES}")
list(TRANSFORM modules PREPEND "./usr/")
foreach(file ./usr/games/vornhaze ${modules} ./usr/share/vornhaze/WAVE/CLICK.WAV ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
        ./usr/share/man/man6/vornhaze.6.gz ./usr/share/doc/vornhaze/copyright ./usr/share/doc/vornhaze/changelog.gz)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()

# Debian's own checker, pedantic: not a remark of any kind (hardening,
# stripped binaries, the manual page, the changelog).
execute_process(COMMAND lintian --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 "${deb}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
message(STATUS "lintian: ${said}")
if(failed)
  message(FATAL_ERROR "lintian rejects the package:\n${said}")
endif()
