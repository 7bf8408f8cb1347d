#pragma once
// Loads the standard sound and effect tables from their JSON files (entries in value order).
// Problems are logged with the file and the entry; entry positions are the registry's check.
// Sound entries load their clips from the sounds folder next to the tables folder.
#include <filesystem>
#include <vector>

#include "data/SoundInfos.h"
#include "data/SpecialEffectInfos.h"

namespace Core {

class PresentationTables {
public:
    static std::vector<SoundInfos> LoadSounds(const std::filesystem::path& file);
    static std::vector<SpecialEffectInfos> LoadEffects(const std::filesystem::path& file);
};

}  // namespace Core
