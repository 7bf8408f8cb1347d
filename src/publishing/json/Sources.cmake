# sources of publishing/json
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/JsonFloat.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventDictionary.cpp)
