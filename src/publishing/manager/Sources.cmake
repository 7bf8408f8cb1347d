# sources of publishing/manager
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventManagerBehavior.cpp)
