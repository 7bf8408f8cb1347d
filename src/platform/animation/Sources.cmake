list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FloatCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Gradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyBindings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimelinePlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierSpline.cpp)
