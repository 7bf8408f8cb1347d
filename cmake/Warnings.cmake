# Common compile settings for every target of the project.
add_library(lc_settings INTERFACE)
target_compile_options(lc_settings INTERFACE -Wall -Wextra -Wpedantic)
if(LC_WERROR)
  target_compile_options(lc_settings INTERFACE -Werror)
endif()
if(LC_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link the fuzzer's main. clang 14
  # cannot emit UBSan's function-type prologue beside the coverage counters in coroutines
  # ("Cannot represent a difference across sections"), so that one check is left out here.
  target_compile_options(lc_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                                               -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lc_settings INTERFACE -fsanitize=address,undefined)
endif()
if(LC_SANITIZE)
  target_compile_options(lc_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lc_settings INTERFACE -fsanitize=address,undefined)
endif()

# lc_library(name SOURCES ... DEPS ...): one library target per source folder.
function(lc_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC lc_settings ${ARG_DEPS})
  # The layering test reads every such target's folder and links.
  set_property(GLOBAL APPEND PROPERTY LC_LIBRARIES ${name})
endfunction()

# lc_test(name SOURCES ... DEPS ... [TIMEOUT seconds]): one GoogleTest executable per source folder,
# run by CTest; TIMEOUT replaces the preset's per-test limit for programs that play whole levels.
# The shared test main (tests/support/TestMain.cpp) gives the program a scratch data directory and
# a home folder in the build tree that must stay empty; the check after the tests needs them all.
function(lc_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lc_settings ${ARG_DEPS} lc_test_main lc_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Parameterized cases are listed by index: printed values hold addresses that change each run.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "LC_ASSETS=${PROJECT_SOURCE_DIR}/assets" FIXTURES_REQUIRED lc_guarded_home ${timeout})
endfunction()
