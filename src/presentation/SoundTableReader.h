#pragma once
// Reads the sound fields of one entry of the sound table: its style, its variants and its default
// play. Each clip file is loaded once per table, from the sounds folder; a file that cannot be read
// is reported with its name, and its variants play silent.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/SoundInfos.h"
#include "platform/audio/AudioClip.h"
#include "utils/JsonFields.h"

namespace Core {

class SoundTableReader {
public:
    explicit SoundTableReader(std::filesystem::path soundsFolder) : _folder(std::move(soundsFolder)) {}
    // The sounds folder of the assets holding `tableFile` (".../tables/sounds.json" → ".../sounds").
    static std::filesystem::path FolderFor(const std::filesystem::path& tableFile);

    // Reads "Style", "allAudio" and "play"; the key must already be in `record`.
    void Read(JsonFields& fields, SoundInfos& record);

private:
    void ReadVariant(JsonFields& variantFields, SoundInfos& record);
    void ReadPlay(JsonFields& playFields, SoundInfos& record);
    std::shared_ptr<const Platform::AudioClip> Clip(const std::string& file, JsonFields& variantFields);

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> _clips;  // null: the file failed
};

}  // namespace Core
