# The tables that name every sprite and sound to the compiler, and the assets folder beside the game.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
find_file(POCKMIRE_FONT Mplus1-Bold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/mplus mplus OTF REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(sources ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(python ${Python3_EXECUTABLE} -B)
file(GLOB_RECURSE art CONFIGURE_DEPENDS ${sources}/art/*.py)
file(GLOB_RECURSE recordings CONFIGURE_DEPENDS ${sources}/sound/ogg/*.ogg)

set(ASSET_TABLES ${GENERATED_DIR}/platform/asset_names.hpp ${GENERATED_DIR}/platform/asset_tables.cpp)
add_custom_command(
    OUTPUT ${GENERATED_DIR}/tables.stamp
    BYPRODUCTS ${ASSET_TABLES}
    COMMAND ${python} manifest.py ${GENERATED_DIR}/platform
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/tables.stamp
    DEPENDS ${art} ${sources}/manifest.py ${sources}/sound/manifest.txt
    WORKING_DIRECTORY ${sources}
    COMMENT "Writing the asset tables")
add_custom_target(asset_tables DEPENDS ${GENERATED_DIR}/tables.stamp)

add_custom_command(
    OUTPUT ${GENERATED_DIR}/pictures.stamp
    COMMAND ${python} -m art.bake ${ASSET_DIR}/pictures ${GENERATED_DIR}/svg
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/pictures.stamp
    DEPENDS ${art}
    WORKING_DIRECTORY ${sources}
    COMMENT "Baking the pictures")
add_custom_command(
    OUTPUT ${ASSET_DIR}/font.otf
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${sources}/sound/ogg ${ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E copy ${POCKMIRE_FONT} ${ASSET_DIR}/font.otf
    DEPENDS ${recordings} ${POCKMIRE_FONT}
    COMMENT "Copying the sounds and the font")
add_custom_target(assets DEPENDS ${GENERATED_DIR}/pictures.stamp ${ASSET_DIR}/font.otf)

# Not part of any build: the rendered files are committed. See docs/sound.md.
add_custom_target(render-sounds COMMAND ${python} ${sources}/sound/render.py USES_TERMINAL)
