# Before project(): a first configure that names no compiler (no CXX, no CMAKE_CXX_COMPILER) takes
# clang++ where the machine has it, instead of whatever `c++` is. See CompilerCheck.cmake for why.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(LC_CLANGXX NAMES clang++ clang++-14 DOC "clang++, taken when no C++ compiler is named")
  if(LC_CLANGXX)
    set(CMAKE_CXX_COMPILER "${LC_CLANGXX}" CACHE FILEPATH "C++ compiler")
  endif()
endif()
