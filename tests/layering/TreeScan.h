#pragma once
// What the check reads from a source tree: every C++ source, its quoted includes resolved as the
// compiler does (beside the including file first, then from the source root), and the build
// files' uses of LINK_INTERFACE_MULTIPLICITY, which only hides a link cycle.
#include <filesystem>
#include <string>
#include <vector>

namespace Layering {

struct Include {
    std::string file;  // the including file, relative to the source root
    int line = 0;
    std::string spelled;  // as written between the quotes
    std::string target;   // the included file relative to the source root; empty when not in the tree
};

struct BuildFileHit {
    std::string file;
    int line = 0;
};

struct TreeScan {
    std::vector<std::string> sources;  // relative to the source root, sorted
    std::vector<Include> includes;
    std::vector<BuildFileHit> multiplicity;
};

TreeScan ScanTree(const std::filesystem::path& root);

}  // namespace Layering
