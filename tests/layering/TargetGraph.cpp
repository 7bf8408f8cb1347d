/*
 * Reads which target owns which folder and what it links, then answers ownership and link
 * questions and finds groups of targets that link in a circle. Targets are kept by name, with a
 * second map from folder to name that serves the climb from a path to its owner. The cycle search
 * follows only links between listed targets and runs in two passes: one finds the groups, the
 * other picks a short cycle to show for each.
 */
#include "layering/TargetGraph.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "layering/InputError.h"
#include "layering/PathNames.h"

namespace Layering {

TargetGraph TargetGraph::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw InputError(file.string() + ": cannot read the targets file");
    TargetGraph graph;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string where = file.string() + ":" + std::to_string(lineNo) + ": ";
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        Target t;
        if (!(words >> t.name)) continue;
        std::string folder;
        if (!(words >> folder)) throw InputError(where + "target " + t.name + " has no source folder");
        for (std::string link; words >> link;) t.links.push_back(link);
        // Tested before the folder is recorded, so a repeated name is reported as such and not as
        // two targets sharing a folder.
        if (graph.targets_.count(t.name)) throw InputError(where + "target " + t.name + " is listed twice");
        // "." is the source root itself; "../…" lies outside it (tools): such targets only count for cycles.
        const bool outside = folder.rfind("../", 0) == 0;
        if (!outside && folder != "." && !IsPlainFolder(folder))
            throw InputError(where + "'" + folder + "' is not a folder relative to the source root");
        // A folder starting with "../" is left empty, which keeps the target out of byFolder_: it
        // can own no file but still takes part in cycles.
        if (!outside) t.folder = folder;
        if (!t.folder.empty()) {
            if (const auto other = graph.byFolder_.find(t.folder); other != graph.byFolder_.end())
                throw InputError(where + "targets " + other->second + " and " + t.name + " share the folder " + folder +
                                 ": which one owns its files is unclear");
            graph.byFolder_[t.folder] = t.name;
        }
        // std::move is only a cast, so t.name is still whole when it serves as the key; the
        // assignment empties t afterwards.
        graph.targets_[t.name] = std::move(t);
    }
    return graph;
}

// Starts at the path itself and climbs, so the deepest listed folder wins. A target at "." is
// tried last and takes whatever no other folder covers.
const Target* TargetGraph::Owner(const std::string& path) const {
    for (std::string folder = path; !folder.empty(); folder = ParentFolder(folder))
        if (const auto it = byFolder_.find(folder); it != byFolder_.end()) return &targets_.at(it->second);
    if (const auto root = byFolder_.find("."); root != byFolder_.end()) return &targets_.at(root->second);
    return nullptr;
}

bool TargetGraph::Links(const Target& from, const std::string& to) const {
    return std::find(from.links.begin(), from.links.end(), to) != from.links.end();
}

// Drops outside libraries, repeats and a target's link to itself. Knots relies on this:
// targets_.at never misses, and the set's name order makes its result repeatable.
std::vector<std::string> TargetGraph::ListedLinks(const Target& t) const {
    std::set<std::string> out;
    for (const auto& l : t.links)
        if (targets_.count(l) && l != t.name) out.insert(l);
    return {out.begin(), out.end()};
}

std::vector<TargetGraph::Knot> TargetGraph::Knots() const {
    // Strongly connected components (Tarjan); each with more than one target holds a cycle.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> knots;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        // low[v] is the smallest index known to be reachable from v within the current group; it
        // starts as v's own.
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& w : ListedLinks(targets_.at(v))) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // A target already off the stack belongs to a finished group and cannot lead back
                // to v, so it is ignored.
                low[v] = std::min(low[v], index[w]);
            }
        }
        // Only the target first visited in a group keeps low equal to index; the others stay on
        // the stack until that one pops them all.
        if (low[v] != index[v]) return;
        std::set<std::string> knot;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            knot.insert(w);
        } while (w != v);
        if (knot.size() > 1) knots.push_back(std::move(knot));
    };
    for (const auto& [name, t] : targets_)
        if (!index.count(name)) visit(name);

    // Per knot, the shortest way from its first target back to itself.
    std::vector<Knot> out;
    for (const auto& knot : knots) {
        const std::string& start = *knot.begin();
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> queue{start};
        std::string last;
        // Breadth first, so the first link back to start closes a shortest cycle. One exists
        // because each member of a group reaches every other, and staying inside the group loses
        // none.
        while (!queue.empty() && last.empty()) {
            const std::string v = queue.front();
            queue.pop_front();
            for (const auto& w : ListedLinks(targets_.at(v))) {
                if (!knot.count(w)) continue;
                if (w == start) {
                    last = v;
                    break;
                }
                if (!cameFrom.count(w)) {
                    cameFrom[w] = v;
                    queue.push_back(w);
                }
            }
        }
        std::vector<std::string> path{start};
        // cameFrom leads backwards, so the middle is turned round below. For a -> b -> c -> a,
        // last is c, the path is built as a, c, b, a and becomes a, b, c, a.
        for (std::string v = last; v != start; v = cameFrom.at(v)) path.push_back(v);
        path.push_back(start);
        std::reverse(path.begin() + 1, path.end() - 1);
        out.push_back({{knot.begin(), knot.end()}, std::move(path)});
    }
    // Groups come out in the order the search finishes them; sorting by members gives the report a
    // name order.
    std::sort(out.begin(), out.end(), [](const Knot& a, const Knot& b) { return a.members < b.members; });
    return out;
}

}  // namespace Layering
