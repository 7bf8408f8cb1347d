# cmake -DHOME_DIR=<folder> -DMODE=reset|check -P GuardedHome.cmake
# The tests run with HOME and XDG_DATA_HOME inside HOME_DIR. `reset` empties it before them;
# `check`, after them, fails naming every file or folder that appeared: a test or a program it ran
# wrote where the player's data directory would have been.
if(NOT HOME_DIR)
  message(FATAL_ERROR "GuardedHome.cmake: HOME_DIR is not set")
endif()
if(MODE STREQUAL "reset")
  file(REMOVE_RECURSE "${HOME_DIR}")
  file(MAKE_DIRECTORY "${HOME_DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE written LIST_DIRECTORIES true RELATIVE "${HOME_DIR}" "${HOME_DIR}/*")
  if(written)
    list(SORT written)
    list(JOIN written "\n  " listed)
    message(FATAL_ERROR "tests wrote into the home folder they were given (${HOME_DIR}), where the "
                        "player's data directory would be; use a scratch data directory:\n  ${listed}")
  endif()
  message(STATUS "nothing was written into ${HOME_DIR}")
else()
  message(FATAL_ERROR "GuardedHome.cmake: MODE must be reset or check, not '${MODE}'")
endif()
