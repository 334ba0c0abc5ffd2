# The Windows game runs from one folder: its DLLs, and those of the MinGW-w64 runtime, go beside
# the executables, in the build tree as in the zip.

file(GLOB library_dlls ${POCKMIRE_WINDOWS_LIBS}/bin/*.dll)
set(POCKMIRE_RUNTIME_DLLS ${library_dlls})
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE dll
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "The compiler knows no ${runtime}")
    endif()
    list(APPEND POCKMIRE_RUNTIME_DLLS ${dll})
endforeach()
# The copies are stripped: the runtime's own carry their debugging symbols.
file(COPY ${POCKMIRE_RUNTIME_DLLS} DESTINATION ${PROJECT_BINARY_DIR})
set(POCKMIRE_RUNTIME_SOURCES ${POCKMIRE_RUNTIME_DLLS})
set(POCKMIRE_RUNTIME_DLLS "")
foreach(dll ${POCKMIRE_RUNTIME_SOURCES})
    get_filename_component(name ${dll} NAME)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded ${PROJECT_BINARY_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND POCKMIRE_RUNTIME_DLLS ${PROJECT_BINARY_DIR}/${name})
endforeach()

# SDL's own entry point is not used: main() stays main(), and only the game is a windowed program
# (no console); the server and the tests keep their console.
get_target_property(options PkgConfig::SDL INTERFACE_COMPILE_OPTIONS)
list(FILTER options EXCLUDE REGEX "^-Dmain=SDL_main$")
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS)
    get_target_property(items PkgConfig::SDL ${property})
    if(items)
        list(FILTER items EXCLUDE REGEX "(SDL2main|mingw32|^-mwindows$)")
        set_target_properties(PkgConfig::SDL PROPERTIES ${property} "${items}")
    endif()
endforeach()

# The licences of the runtime DLLs are those of the Debian packages that carry them.
set(POCKMIRE_RUNTIME_LICENCES "")
foreach(dll ${POCKMIRE_RUNTIME_SOURCES})
    if(NOT dll MATCHES "^${POCKMIRE_WINDOWS_LIBS}/")
        file(REAL_PATH ${dll} dll)
        execute_process(COMMAND dpkg-query --search ${dll} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REGEX REPLACE ":.*" "" owner "${owner}")
        if(owner AND EXISTS /usr/share/doc/${owner}/copyright)
            configure_file(/usr/share/doc/${owner}/copyright ${PROJECT_BINARY_DIR}/licences/${owner}.copyright COPYONLY)
            list(APPEND POCKMIRE_RUNTIME_LICENCES ${PROJECT_BINARY_DIR}/licences/${owner}.copyright)
        else()
            message(FATAL_ERROR "No licence found for ${dll}")
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES POCKMIRE_RUNTIME_LICENCES)
