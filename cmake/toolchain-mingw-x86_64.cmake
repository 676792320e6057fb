# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), for the
# window plimsms.exe and the command-line tool (the win64 preset).
set(PLIMSMS_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
