# Builds for 64-bit Windows with MinGW-w64 (its POSIX-threads flavour, for std::thread and
# std::mutex), against the libraries that scripts/build-windows-libs puts in build/windows-libs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

get_filename_component(default_libraries ${CMAKE_CURRENT_LIST_DIR}/../build/windows-libs/prefix ABSOLUTE)
set(POCKMIRE_WINDOWS_LIBS ${default_libraries} CACHE PATH "Where the libraries built for Windows are")

set(CMAKE_FIND_ROOT_PATH ${POCKMIRE_WINDOWS_LIBS} /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the libraries built for Windows, never the build machine's own.
set(ENV{PKG_CONFIG_LIBDIR} ${POCKMIRE_WINDOWS_LIBS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Test programs run under Wine, in a Windows of their own inside the build tree.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
