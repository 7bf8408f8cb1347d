/*
 * Loads the game's tables from the assets folder into the registry, then adds what is authored in
 * code: effects, human animations, colours and the options template. The options file itself is
 * read only when that template is instantiated.
 */
#include "content/CoreDataAuthoring.h"

#include "content/EffectTemplates.h"
#include "content/HumanAnimations.h"
#include "data/CoreData.h"
#include "data/GamestatTable.h"
#include "data/TextTable.h"
#include "frame/Options.h"
#include "frame/OptionsFile.h"
#include "platform/scene/SceneObject.h"
#include "presentation/PresentationTables.h"

namespace Content {

void AuthorCoreData(Core::CoreData& data, const LaunchSettings& settings) {
    const std::filesystem::path assets = settings.AssetsFolder();
    data.allInfosGamestat = Core::GamestatTable::Load(assets / "tables/gamestats.json");
    data.allInfosText = Core::TextTable::Load(assets / "tables/texts.json");
    data.allSoundInfos = Core::PresentationTables::LoadSounds(assets / "tables/sounds.json");
    data.allSFXInfos = Core::PresentationTables::LoadEffects(assets / "tables/effects.json");
    // Must follow LoadEffects: the templates go into records that the table already has, and
    // loading afterwards would replace those records.
    EffectTemplates::Author(data);
    data.allAnimationHumanInfos = HumanAnimationTable();
    data.allGamestatShowingOnDeath = {Core::EnumGamestatTypeStd::Level, Core::EnumGamestatTypeStd::LevelProgress};
    data.colorGood = {0.35f, 0.8f, 0.3f, 1};
    data.colorBad = {0.9f, 0.25f, 0.2f, 1};
    // Settings and path are captured by value, because the template can run after this function
    // has returned.
    data.prefabOptions = Platform::Template("Options", [settings, assets](Platform::SceneObject& root) {
        Core::Options& options = root.AddComponent<Core::Options>();
        Core::OptionsFile::Load(assets / "options.json", options);
        // Applied after the file is loaded, so a value from the command line wins; when none was
        // given, the file's value stays.
        if (settings.release) options.isRelease = *settings.release;
    });
}

}  // namespace Content
