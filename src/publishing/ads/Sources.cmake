# sources of publishing/ads
list(APPEND PUBLISHING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdsEventStrategyImpl.cpp)
