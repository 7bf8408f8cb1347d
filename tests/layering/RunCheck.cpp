/*
 * Runs the whole check: reads the layers file, then the targets file, then scans the tree, and
 * hands all three to the rules. Findings go to out with a closing count per kind, while input
 * faults and file system errors arrive as exceptions and become one line on err.
 */
#include "layering/RunCheck.h"

#include <array>
#include <filesystem>

#include "layering/CheckRules.h"
#include "layering/InputError.h"

namespace fs = std::filesystem;

namespace Layering {

int RunLayerCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "usage: layer-check <source root> <layers file> <targets file>\n";
        return 2;
    }
    try {
        const fs::path root = args[0];
        const LayerTable layers = LayerTable::Read(args[1]);
        const TargetGraph targets = TargetGraph::Read(args[2]);
        const TreeScan scan = ScanTree(root);
        // Made canonical first because a root given as "src/" or "." has no usable last name of
        // its own.
        const std::string shownRoot = fs::weakly_canonical(root).filename().string();
        const auto findings = CheckTree(scan, layers, targets, shownRoot);
        if (findings.empty()) {
            out << "layering: " << shownRoot << " keeps its layers (" << scan.sources.size() << " sources, "
                << scan.includes.size() << " quoted includes)\n";
            return 0;
        }
        // Indexed by the value of Kind, so kKinds must match the number of enumerators; a smaller
        // value would write past the array.
        std::array<int, kKinds> counts{};
        for (const auto& f : findings) {
            out << f.text << "\n";
            ++counts[static_cast<std::size_t>(f.kind)];
        }
        out << "layering: " << findings.size() << " problem(s) in " << shownRoot << ":";
        for (int k = 0; k < kKinds; ++k)
            if (counts[static_cast<std::size_t>(k)])
                out << " " << counts[static_cast<std::size_t>(k)] << " " << KindName(static_cast<Kind>(k)) << ";";
        out << " layer order in " << args[1] << "\n";
        return 1;
    } catch (const InputError& e) {
        err << "layer-check: " << e.what() << "\n";
        return 2;
    } catch (const fs::filesystem_error& e) {
        err << "layer-check: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace Layering
