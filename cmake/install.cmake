# The program lives in a folder of its own with its catalogs and help page
# (whose rules are help/'s), since it finds them beside its real file. The same rules serve a per-user
# install and the Debian package, which moves the folders to Debian's places
# for games.
include(GNUInstallDirs)
set(KUBRIN_INSTALL_DIR lib/kubrin CACHE STRING "The program's own folder, below the prefix")
set(KUBRIN_LAUNCHER_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "The launcher's folder, below the prefix")

install(TARGETS kubrin RUNTIME DESTINATION ${KUBRIN_INSTALL_DIR})
install(DIRECTORY ${KUBRIN_GAME_DIR}/locale DESTINATION ${KUBRIN_INSTALL_DIR})

# The launcher is a link; the program resolves it to find its folder. It is
# added to the install manifest so that uninstalling removes it too.
file(RELATIVE_PATH launcher_target /prefix/${KUBRIN_LAUNCHER_DIR} /prefix/${KUBRIN_INSTALL_DIR}/kubrin)
install(CODE "
    set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KUBRIN_LAUNCHER_DIR}/kubrin\")
    get_filename_component(folder \"\${launcher}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK ${launcher_target} \"\${launcher}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${launcher}\")
    message(STATUS \"Installing: \${launcher} -> ${launcher_target}\")
")

set(app_id ${KUBRIN_APP_ID})
install(FILES ${KUBRIN_DESKTOP_DIR}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KUBRIN_DESKTOP_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/pictures/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${app_id}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/pictures/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${app_id}.svg)

# cmake --build build --target uninstall: removes what the last install put
# there, and the pictures the game wrote beside its program.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
            -DPROGRAM_DIR=${KUBRIN_INSTALL_DIR} "-DPIECE_FILES=${KUBRIN_PIECE_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
    VERBATIM)
