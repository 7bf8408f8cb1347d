/*
 * Walks the source tree once to list sources and build files, then reads both line by line for
 * quoted includes and for uses of one CMake property. Paths are stored relative to the root with
 * '/' separators, which is the form the layer and target lookups climb through. Both lists are
 * sorted before reading, so the results do not depend on the order in which the file system lists
 * its entries.
 */
#include "layering/TreeScan.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "layering/InputError.h"

namespace fs = std::filesystem;

namespace Layering {
namespace {

bool IsSource(const fs::path& p) {
    static const std::set<std::string> kExtensions{".h", ".hpp", ".hh", ".inl", ".ipp", ".cpp", ".cc", ".cxx"};
    return kExtensions.count(p.extension().string()) > 0;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw InputError(file.string() + ": cannot read this file");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The included file relative to the root, or empty when it is not a file of the tree.
std::string Resolve(const fs::path& root, const std::string& includer, const std::string& spelled) {
    // Normalising is textual: "../../top/Top.h" included from mid/detail/Helper.h becomes
    // "top/Top.h".
    const fs::path besides = (fs::path(includer).parent_path() / spelled).lexically_normal();
    const fs::path fromRoot = fs::path(spelled).lexically_normal();
    for (const fs::path& candidate : {besides, fromRoot}) {
        const std::string rel = candidate.generic_string();
        // Skips candidates that climb out of the root or are absolute, since joining an absolute
        // path to root would discard root.
        if (rel.empty() || rel.rfind("..", 0) == 0 || candidate.is_absolute()) continue;
        if (fs::is_regular_file(root / candidate)) return rel;
    }
    return {};
}

}  // namespace

TreeScan ScanTree(const fs::path& root) {
    if (!fs::is_directory(root)) throw InputError(root.string() + ": the source root is not a folder");
    TreeScan scan;
    std::vector<std::string> buildFiles;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(root).generic_string();
        if (IsSource(entry.path())) scan.sources.push_back(rel);
        else if (entry.path().filename() == "CMakeLists.txt" || entry.path().extension() == ".cmake") buildFiles.push_back(rel);
    }
    std::sort(scan.sources.begin(), scan.sources.end());
    std::sort(buildFiles.begin(), buildFiles.end());

    // Matches one line at a time and from its start, so an include behind "//" is passed over and
    // angle brackets never match. The backslash before the last quote keeps the raw string from
    // ending at that point.
    static const std::regex kQuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& file : scan.sources) {
        const auto lines = ReadLines(root / file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(lines[i], m, kQuotedInclude)) continue;
            const std::string spelled = m[1].str();
            // An unresolved include is kept with an empty target, so that it can still be
            // reported.
            scan.includes.push_back({file, static_cast<int>(i + 1), spelled, Resolve(root, file, spelled)});
        }
    }
    for (const auto& file : buildFiles) {
        const auto lines = ReadLines(root / file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto at = lines[i].find("LINK_INTERFACE_MULTIPLICITY");
            // With no '#' on the line find returns npos, the largest value, so the test holds; a
            // '#' before the name means it is commented out.
            if (at != std::string::npos && lines[i].find('#') > at) scan.multiplicity.push_back({file, static_cast<int>(i + 1)});
        }
    }
    return scan;
}

}  // namespace Layering
