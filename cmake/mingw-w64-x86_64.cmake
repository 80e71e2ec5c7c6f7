# Cross build of the Windows binaries (kv3d.dll, kv3d-convert.exe, the test suite)
# with MinGW-w64 on Debian:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The posix threads variant of the compiler is used (full C++ threading support);
# its runtime, like libgcc and libstdc++, is linked statically, so the binaries
# need no DLL beyond the system's. Tests run under Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KV3D_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${KV3D_MINGW_PREFIX}-gcc-posix ${KV3D_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${KV3D_MINGW_PREFIX}-g++-posix ${KV3D_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${KV3D_MINGW_PREFIX}-windres)
find_program(CMAKE_OBJDUMP NAMES ${KV3D_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${KV3D_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Runs the test binary (ctest, test discovery) under Wine. wine64 directly when the
# 32-bit half is not installed: the wrapper script only adds a notice about it.
find_program(KV3D_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KV3D_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KV3D_WINE})
endif()
