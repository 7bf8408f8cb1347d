# sources of platform/text
list(APPEND PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp)
