#pragma once
// The layering check as a program: arguments <source root> <layers file> <targets file>.
// Exit code 0 when the tree keeps its layers, 1 with one line per problem, 2 on bad input.
#include <ostream>
#include <string>
#include <vector>

namespace Layering {

int RunLayerCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Layering
