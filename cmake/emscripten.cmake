# Builds WebAssembly with Debian's Emscripten. Programs built for node (the
# tests, puzzle-dump) run under this machine's node; the page is built for
# the browser. Emscripten's own tools run under node too and find their
# modules through NODE_PATH, which the web preset sets.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# node 20 refuses the emulator options that Emscripten's file gives, and its
# fetch would take the place of the file reads of Emscripten's output.
find_program(NUMCAGE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${NUMCAGE_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)
# C++ exceptions as the standard has them (Emscripten's default ignores
# them): the tests throw through the game's code. WebAssembly's own
# exception handling rather than Emscripten's in JavaScript, which wraps
# every call that may throw in a call out to JavaScript: a smaller, quicker
# module. Browsers have had it since before SIMD or about as long; the page
# checks for both before it loads its module.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
# WebAssembly SIMD: the fast stages' vector paths (game/fast/vector_unit.h),
# and the compiler vectorises the rest. A module built with it does not load
# where SIMD is missing; the page checks before it loads its module.
set(NUMCAGE_WASM_SIMD ON CACHE BOOL "Build for WebAssembly SIMD (-msimd128)")
if(NUMCAGE_WASM_SIMD)
  string(APPEND CMAKE_CXX_FLAGS_INIT " -msimd128")
endif()
