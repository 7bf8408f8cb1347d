# After project(): the routines are coroutines whose co_await expressions hold capturing lambda
# temporaries, and GCC before 13 destroys those temporaries twice. Such a build compiles cleanly
# and then crashes or corrupts memory at run time, so it is refused here.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}) miscompiles the routines: it destroys "
    "capturing lambda temporaries inside co_await expressions twice, so the build would crash at run time.\n"
    "Use the presets (cmake --preset test, or debug / release), which build with clang++, or name clang++ "
    "for a plain configure in a fresh build folder: CXX=clang++ cmake -S . -B build")
endif()
