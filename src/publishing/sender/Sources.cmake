# sources of publishing/sender
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/InstallationIdProvider.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventBacklog.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameEventSender.cpp)
