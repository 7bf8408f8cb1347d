# sources of publishing/utils
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DirectoryUtility.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/ErrorOutput.cpp)
