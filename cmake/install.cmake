# The game finds its assets beside itself, so all of it goes into one folder, and bin/ gets a link.

configure_file(packaging/launch ${PROJECT_BINARY_DIR}/launch @ONLY)

install(TARGETS pockmire pockmire-server DESTINATION lib/pockmire)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launch DESTINATION lib/pockmire)
install(DIRECTORY ${ASSET_DIR} DESTINATION lib/pockmire MESSAGE_NEVER)
install(FILES ${ASSET_DIR}/pictures/window_icon.0.0.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME pockmire.png)

# The prefix may be given as late as `cmake --install --prefix`, so these two are made then.
install(CODE "set(entry \"${PROJECT_SOURCE_DIR}/packaging/pockmire.desktop.in\")")
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${prefix}/bin")
    file(CREATE_LINK ../lib/pockmire/launch "$ENV{DESTDIR}${prefix}/bin/pockmire" SYMBOLIC)
    configure_file("${entry}" "$ENV{DESTDIR}${prefix}/share/applications/pockmire.desktop" @ONLY)
]])
