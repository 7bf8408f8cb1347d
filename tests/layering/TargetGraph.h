#pragma once
// The library targets of the build and the targets each links directly, from the targets file the
// build writes (one target a line: its name, its source folder relative to the source root, then
// everything it links; '#' starts a comment). Linked names that are no listed target are outside
// libraries and play no part.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Layering {

struct Target {
    std::string name;
    std::string folder;  // relative to the source root; empty when the target lives outside it
    std::vector<std::string> links;
};

class TargetGraph {
public:
    static TargetGraph Read(const std::filesystem::path& file);

    // The target whose folder is the longest holding a path relative to the source root; null if none.
    const Target* Owner(const std::string& path) const;
    bool Links(const Target& from, const std::string& to) const;

    // Every knot of targets that link one another round: its members in name order, and the
    // shortest cycle through the first, as a path that ends where it starts (a -> b -> a).
    struct Knot {
        std::vector<std::string> members;
        std::vector<std::string> cycle;
    };
    std::vector<Knot> Knots() const;

private:
    std::vector<std::string> ListedLinks(const Target& t) const;

    std::map<std::string, Target> targets_;
    std::map<std::string, std::string> byFolder_;  // folder → target
};

}  // namespace Layering
