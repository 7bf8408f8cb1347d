/*
 * Turns a scanned source tree into a list of findings about its layers and links. CheckTree
 * collects sources outside the layers, hands each include to CheckInclude, and then adds link
 * cycles and uses of LINK_INTERFACE_MULTIPLICITY. All these steps append to one vector, which is
 * sorted by kind just before it is returned. The scan, the layer table and the target graph are
 * only read.
 */
#include "layering/CheckRules.h"

#include <algorithm>
#include <map>

#include "layering/PathNames.h"

namespace Layering {

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Upward: return "upward include";
        case Kind::Sideways: return "sideways include";
        case Kind::Unlinked: return "include of a library not linked";
        case Kind::Cycle: return "cycle of targets";
        case Kind::Multiplicity: return "LINK_INTERFACE_MULTIPLICITY";
        case Kind::NotInTree: return "quoted include not in the tree";
        case Kind::NoLayer: return "folder without a layer";
    }
    // Reached only by a value that matches no case. Leaving out a default lets compilers warn when
    // a new kind is not handled.
    return "?";
}

namespace {

void CheckInclude(const Include& inc, const LayerTable& layers, const TargetGraph& targets, const std::string& at,
                  std::vector<Finding>& out) {
    // Without a resolved file there is no layer or target to compare, so the remaining checks are
    // skipped.
    if (inc.target.empty()) {
        out.push_back({Kind::NotInTree,
                       at + "\"" + inc.spelled + "\" is no file of the source tree (outside libraries are included with <>)"});
        return;
    }
    const Layer* from = layers.Find(inc.file);
    const Layer* to = layers.Find(inc.target);
    // Layers are compared by address, so Find must return the same object for files of the same
    // layer.
    if (from && to && from != to) {
        // A smaller rank sits higher: a file of rank 3 including one of rank 1 is reported, the
        // reverse is allowed.
        if (to->rank < from->rank)
            out.push_back({Kind::Upward, at + "upward include of \"" + inc.spelled + "\": layer " + from->name +
                                             " includes layer " + to->name + ", which sits above it"});
        else if (to->rank == from->rank)
            out.push_back({Kind::Sideways, at + "sideways include of \"" + inc.spelled + "\": layers " + from->name + " and " +
                                               to->name + " sit beside each other; neither may include the other"});
    }
    const Target* owner = targets.Owner(inc.file);
    const Target* used = targets.Owner(inc.target);
    // Independent of the layer check, so one include can produce two findings.
    if (owner && used && owner != used && !targets.Links(*owner, used->name))
        out.push_back({Kind::Unlinked, at + "include of \"" + inc.spelled + "\": target " + owner->name + " does not link " +
                                           used->name + ", whose header it is"});
}

}  // namespace

std::vector<Finding> CheckTree(const TreeScan& scan, const LayerTable& layers, const TargetGraph& targets,
                               const std::string& shownRoot) {
    std::vector<Finding> out;
    const auto shown = [&](const std::string& rel) { return shownRoot + "/" + rel; };

    // Counting per folder gives one finding for each folder instead of one per source, in the
    // map's sorted order.
    std::map<std::string, int> folderless;  // folder → its sources that no layer covers
    for (const auto& file : scan.sources)
        if (!layers.Find(file)) ++folderless[ParentFolder(file)];
    for (const auto& [folder, count] : folderless)
        out.push_back({Kind::NoLayer, shown(folder.empty() ? "." : folder) + ": " + std::to_string(count) +
                                          " source(s) in a folder no layer of the layers file covers"});

    for (const auto& inc : scan.includes)
        CheckInclude(inc, layers, targets, shown(inc.file) + ":" + std::to_string(inc.line) + ": ", out);

    const auto joined = [](const std::vector<std::string>& names, const char* separator) {
        std::string text;
        // The separator goes before every name but the first: a, b, a with " -> " becomes "a -> b
        // -> a".
        for (const auto& name : names) text += (text.empty() ? "" : separator) + name;
        return text;
    };
    for (const auto& knot : targets.Knots())
        out.push_back({Kind::Cycle, "targets link in a cycle: " + joined(knot.cycle, " -> ") + " (the knot holds " +
                                        std::to_string(knot.members.size()) + ": " + joined(knot.members, ", ") + ")"});
    for (const auto& hit : scan.multiplicity)
        out.push_back({Kind::Multiplicity, shown(hit.file) + ":" + std::to_string(hit.line) +
                                               ": LINK_INTERFACE_MULTIPLICITY only hides a cycle of links; break the cycle"});

    // A stable sort keeps findings of one kind in the order they were gathered; the kinds
    // themselves follow their order in the enum.
    std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
    return out;
}

}  // namespace Layering
