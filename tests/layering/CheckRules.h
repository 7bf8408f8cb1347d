#pragma once
// The rules a layered tree keeps: includes point down the stack, never sideways between folders
// of one rank; a library links every library whose headers it includes; no cycle of links; no
// build file hides one; every source folder has a layer and every quoted include is of the tree.
#include <string>
#include <vector>

#include "layering/LayerTable.h"
#include "layering/TargetGraph.h"
#include "layering/TreeScan.h"

namespace Layering {

enum class Kind { Upward, Sideways, Unlinked, Cycle, Multiplicity, NotInTree, NoLayer };
inline constexpr int kKinds = 7;
const char* KindName(Kind kind);

struct Finding {
    Kind kind;
    std::string text;  // one line: where (file:line) and what
};

// shownRoot prefixes the file names of the findings (e.g. "src").
std::vector<Finding> CheckTree(const TreeScan& scan, const LayerTable& layers, const TargetGraph& targets,
                               const std::string& shownRoot);

}  // namespace Layering
