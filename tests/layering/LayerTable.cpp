/*
 * Turns the layers file into ranked layers and answers which layer a path belongs to. Each line
 * with entries is one rank, entries on the same line share it, and folders joined by '+' form a
 * single layer. Reading stops with an InputError at the first bad entry, so a table that is
 * returned holds at least one layer and no folder twice. Lookups then climb from the path through
 * its parents.
 */
#include "layering/LayerTable.h"

#include <fstream>
#include <sstream>

#include "layering/InputError.h"
#include "layering/PathNames.h"

namespace Layering {

LayerTable LayerTable::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw InputError(file.string() + ": cannot read the layers file");
    LayerTable table;
    std::map<std::string, int> listedOn;  // folder → line it was listed on
    std::string text;
    int lineNo = 0;
    int rank = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string where = file.string() + ":" + std::to_string(lineNo) + ": ";
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream entries(text);
        std::string entry;
        bool any = false;
        while (entries >> entry) {
            any = true;
            table.layers_.push_back({entry, rank});
            std::istringstream folders(entry);
            std::string folder;
            int parts = 0;
            while (std::getline(folders, folder, '+')) {
                ++parts;
                if (!IsPlainFolder(folder))
                    throw InputError(where + "'" + entry + "' is not a folder relative to the source root");
                if (const auto seen = listedOn.find(folder); seen != listedOn.end())
                    throw InputError(where + "folder " + folder + " is listed twice (first on line " +
                                     std::to_string(seen->second) + ")");
                listedOn[folder] = lineNo;
                // An index is kept because pushing further layers may move the vector's elements,
                // which would leave pointers dangling.
                table.folders_[folder] = table.layers_.size() - 1;
            }
            // getline gives no empty last part for "a+", so the trailing '+' has to be caught
            // here.
            if (parts == 0 || entry.back() == '+')
                throw InputError(where + "'" + entry + "' is not a folder relative to the source root");
        }
        // Blank and comment-only lines take no rank, so they can be added freely.
        if (any) ++rank;
    }
    if (table.layers_.empty()) throw InputError(file.string() + ": the layers file lists no layers");
    return table;
}

const Layer* LayerTable::Find(const std::string& path) const {
    for (std::string folder = path; !folder.empty(); folder = ParentFolder(folder))
        if (const auto it = folders_.find(folder); it != folders_.end()) return &layers_[it->second];
    return nullptr;
}

}  // namespace Layering
