# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, which std::thread needs). The engine's programs and tests link
# statically, so they run without MinGW's runtime DLLs beside them, under Wine
# as on Windows. The game and its Qt (KEGELHATZ_WINDOWS_STATISCH=OFF) share
# one C++ runtime as DLLs instead: a program and DLLs with a static copy each
# could not pass exceptions or the heap between them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

# A Qt built for Windows (tools/windows/qt-bauen.sh), named by
# CMAKE_PREFIX_PATH, is searched like MinGW's own root.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED KEGELHATZ_WINDOWS_STATISCH)
  set(KEGELHATZ_WINDOWS_STATISCH ON)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KEGELHATZ_WINDOWS_STATISCH)
if(KEGELHATZ_WINDOWS_STATISCH)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
endif()
# The tests cannot be listed by running them at build time on Linux; ctest
# lists them when it runs them.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
