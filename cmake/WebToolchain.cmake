# The browser build: Debian's emscripten, with a test runner that node 20 accepts.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "Runs a built program")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
