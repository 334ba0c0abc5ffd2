# Windows: a game without a console window, whose icon is in its own file for the desktop and taskbar.

enable_language(RC)
set_target_properties(pockmire PROPERTIES WIN32_EXECUTABLE ON)

set(icon ${GENERATED_DIR}/pockmire.ico)
add_custom_command(
    OUTPUT ${icon}
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/make_icon.py ${GENERATED_DIR}/svg/window_icon.0.0.svg
            ${GENERATED_DIR}/svg/window_icon.1.0.svg ${icon}
    DEPENDS ${GENERATED_DIR}/pictures.stamp ${CMAKE_CURRENT_LIST_DIR}/make_icon.py
    COMMENT "Making the icon of the executable")
add_custom_target(windows_icon DEPENDS ${icon})
add_dependencies(windows_icon assets)

configure_file(${CMAKE_CURRENT_LIST_DIR}/pockmire.rc.in ${GENERATED_DIR}/pockmire.rc @ONLY)
target_sources(pockmire PRIVATE ${GENERATED_DIR}/pockmire.rc)
set_source_files_properties(${GENERATED_DIR}/pockmire.rc PROPERTIES OBJECT_DEPENDS ${icon})
add_dependencies(pockmire windows_icon)
