# The program lives in a folder of its own with its catalogs and help page,
# since it finds them, and writes its picture folder, beside its real file.
include(GNUInstallDirs)
set(KUBRIN_INSTALL_DIR lib/kubrin)

install(TARGETS kubrin RUNTIME DESTINATION ${KUBRIN_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/help/kubrin.html DESTINATION ${KUBRIN_INSTALL_DIR})
install(DIRECTORY ${KUBRIN_GAME_DIR}/help DESTINATION ${KUBRIN_INSTALL_DIR})
install(DIRECTORY ${KUBRIN_GAME_DIR}/locale DESTINATION ${KUBRIN_INSTALL_DIR})

# The launcher in bin/ is a link; the program resolves it to find its folder.
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${KUBRIN_INSTALL_DIR}/kubrin \"\${bin}/kubrin\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/kubrin -> ../${KUBRIN_INSTALL_DIR}/kubrin\")
")

set(app_id io.github.kubrin.Kubrin)
install(FILES ${KUBRIN_DESKTOP_DIR}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KUBRIN_DESKTOP_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 256)
    install(FILES ${PROJECT_SOURCE_DIR}/pictures/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${app_id}.png)
endforeach()
