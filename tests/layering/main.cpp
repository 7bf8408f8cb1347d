// layer-check: fails on includes and links that break the source tree's layer order.
#include <iostream>

#include "layering/RunCheck.h"

int main(int argc, char** argv) { return Layering::RunLayerCheck({argv + 1, argv + argc}, std::cout, std::cerr); }
