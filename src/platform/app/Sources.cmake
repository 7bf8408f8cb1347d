# sources of platform/app
list(APPEND PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemLanguage.cpp)
list(APPEND PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Application.cpp)
