# Cross build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686), for the
# window plimsms.exe and the command-line tool (the win32 preset).
set(PLIMSMS_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
