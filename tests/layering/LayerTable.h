#pragma once
// The layer stack of a source tree, as its layers file writes it (format in src/Layers.txt).
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Layering {

struct Layer {
    std::string name;  // its folders joined with '+', as written
    int rank = 0;      // its line in the stack, counted from the top (0)
};

class LayerTable {
public:
    static LayerTable Read(const std::filesystem::path& file);

    // The layer of the longest listed folder holding a path relative to the source root; null if none.
    const Layer* Find(const std::string& path) const;

private:
    std::vector<Layer> layers_;
    std::map<std::string, std::size_t> folders_;  // listed folder → its layer
};

}  // namespace Layering
