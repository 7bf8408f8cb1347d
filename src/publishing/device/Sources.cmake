# sources of publishing/device
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeviceModule.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdvertisingIdUtils.cpp)
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppTrackingTransparency.cpp)
