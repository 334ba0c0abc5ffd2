# One target a folder: every source file in it, linked to the targets it may use and no others.

# A file whose name ends in _win32 is built for Windows alone, one ending in _posix everywhere else.
# (Not _windows: the game has dialog windows of that name.)
function(keep_this_system result)
    if(WIN32)
        list(FILTER ARGN EXCLUDE REGEX "_posix(_test)?\\.[ch]pp$")
    else()
        list(FILTER ARGN EXCLUDE REGEX "_win32(_test)?\\.[ch]pp$")
    endif()
    set(${result} ${ARGN} PARENT_SCOPE)
endfunction()

function(folder_sources result folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.hpp)
    keep_this_system(sources ${sources})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<folder> <libraries>...) makes the library pockmire_<folder>. Its main.cpp is left out.
function(add_layer folder)
    string(REPLACE "/" "_" name pockmire_${folder})
    folder_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_tool(<folder> <libraries>...) makes the program pockmire-<folder> from the folder's main.cpp,
# and of the rest a library that tests can use.
function(add_tool folder)
    add_layer(${folder} ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(pockmire-${folder} ${folder}/main.cpp)
        target_link_libraries(pockmire-${folder} PRIVATE pockmire_${folder})
    endif()
endfunction()
