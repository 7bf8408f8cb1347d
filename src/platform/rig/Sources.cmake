list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TargetGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FollowOffset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VirtualCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RigController.cpp)
