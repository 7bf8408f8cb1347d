#include "content/CoreDataAuthoring.h"

#include "data/CoreData.h"
#include "data/GamestatTable.h"
#include "data/TextTable.h"
#include "frame/Options.h"
#include "frame/OptionsFile.h"
#include "platform/scene/SceneObject.h"
#include "presentation/PresentationTables.h"
#include "utils/AssetsDirectory.h"

namespace Content {

using Core::AssetsDirectory;

void AuthorCoreData(Core::CoreData& data, const LaunchSettings& settings) {
    data.allInfosGamestat = Core::GamestatTable::Load(AssetsDirectory::File("tables/gamestats.json"));
    data.allInfosText = Core::TextTable::Load(AssetsDirectory::File("tables/texts.json"));
    data.allSoundInfos = Core::PresentationTables::LoadSounds(AssetsDirectory::File("tables/sounds.json"));
    data.allSFXInfos = Core::PresentationTables::LoadEffects(AssetsDirectory::File("tables/effects.json"));
    data.allGamestatShowingOnDeath = {Core::EnumGamestatTypeStd::Level, Core::EnumGamestatTypeStd::LevelProgress};
    data.colorGood = {0.35f, 0.8f, 0.3f, 1};
    data.colorBad = {0.9f, 0.25f, 0.2f, 1};
    data.prefabOptions = Platform::Template("Options", [settings](Platform::SceneObject& root) {
        Core::Options& options = root.AddComponent<Core::Options>();
        Core::OptionsFile::Load(AssetsDirectory::File("options.json"), options);
        if (settings.release) options.isRelease = *settings.release;
    });
}

}  // namespace Content
