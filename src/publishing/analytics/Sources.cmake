# sources of publishing/analytics
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp)
