list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExceptionReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineLifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineScenes.cpp)
