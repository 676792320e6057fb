# What both MinGW-w64 toolchain files share; they set PLIMSMS_MINGW_TRIPLET first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${PLIMSMS_MINGW_TRIPLET})

# The win32 thread model: neither program makes a C++ thread, and this one links no winpthread DLL.
set(CMAKE_C_COMPILER ${PLIMSMS_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${PLIMSMS_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${PLIMSMS_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PLIMSMS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The .exe runs on its own: the GCC runtime and the C++ library are linked in, leaving only DLLs
# that every Windows has (KERNEL32, msvcrt).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
