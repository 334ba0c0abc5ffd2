# On Linux the game finds its assets beside itself, so all of it goes into one folder, and bin/ gets
# a link; `cpack` makes a .deb of it. On Windows the folder is the package: `cpack` zips it.

set(CPACK_PACKAGE_NAME pockmire)
set(CPACK_PACKAGE_VENDOR "Pockmire")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade game: dodge a giant goddess's boot and collect chests")
set(CPACK_PACKAGE_CONTACT "Pockmire")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    install(TARGETS pockmire DESTINATION .)
    if(POCKMIRE_STAND_IN_PORT)
        install(TARGETS pockmire-server DESTINATION server)
    endif()
    install(FILES ${POCKMIRE_RUNTIME_DLLS} DESTINATION .)
    install(DIRECTORY ${ASSET_DIR} DESTINATION . MESSAGE_NEVER)
    # The test libraries are not in the package, so neither are their licences.
    install(DIRECTORY ${POCKMIRE_WINDOWS_LIBS}/licences/ DESTINATION licences MESSAGE_NEVER
            PATTERN googletest EXCLUDE PATTERN benchmark EXCLUDE)
    install(FILES ${POCKMIRE_RUNTIME_LICENCES} DESTINATION licences/mingw-w64)
    install(FILES /usr/share/doc/fonts-mplus/copyright DESTINATION licences/fonts-mplus)
    include(${PROJECT_SOURCE_DIR}/packaging/windows/documents.cmake)

    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME pockmire-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    include(CPack)
    return()
endif()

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

# The package installs under /usr; its dependencies are read from what the programs link.
set(CPACK_GENERATOR DEB)
# The menu entry names the launcher by its final path, so the package is staged through DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The message box that tells why the game can't run draws with these where the desktop has no other way.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
