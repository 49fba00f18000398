# `cmake --install build/release --prefix DIR` gives a game that runs from anywhere: the program finds its content
# beside its own file, so both live in one folder, and bin/ holds a link to it.
include(GNUInstallDirs)
set(VETORA_HOME ${CMAKE_INSTALL_LIBDIR}/vetora)

install(TARGETS vetora RUNTIME DESTINATION ${VETORA_HOME})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${VETORA_HOME}/content)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${VETORA_HOME}/vetora \"\${bin}/vetora\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/vetora\")")

set(icon ${PROJECT_BINARY_DIR}/vetora.png)
add_custom_command(OUTPUT ${icon}
    COMMAND rsvg-convert --width 256 --height 256 ${PROJECT_SOURCE_DIR}/packaging/vetora.svg --output ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/vetora.svg)
add_custom_target(icon ALL DEPENDS ${icon})

install(FILES packaging/vetora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES packaging/vetora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
