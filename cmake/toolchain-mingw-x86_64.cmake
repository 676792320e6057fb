# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), for the composer
# library and the command-line tool: cmake -DCMAKE_TOOLCHAIN_FILE=... -DPLIMSMS_CORE_ONLY=ON
set(PLIMSMS_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
