#pragma once
// The game's registry: the tables of the custom kinds (texts, sounds, effects, tutorial pop-ups,
// gamestats). A game derives it; the framework reaches it through BaseGameManager::GetDatas().
#include <vector>

#include "data/CustomKinds.h"
#include "data/InfoGamestat.h"
#include "data/InfoText.h"
#include "data/InfoTutorial.h"
#include "data/SoundInfos.h"
#include "data/SpecialEffectInfos.h"
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class BaseData : public Platform::Component {
public:
    std::vector<InfoText> allInfosText;           // indexed by EnumTextCustom
    std::vector<SoundInfos> allSoundInfos;        // indexed by EnumSoundCustom
    std::vector<SpecialEffectInfos> allVFXInfos;  // indexed by EnumEffectVFXCustom
    std::vector<InfoTutorial> allTutorialPopups;  // indexed by EnumTutorialScreen
    std::vector<InfoGamestat> allGameStats;       // indexed by EnumGamestatTypeCustom

    InfoText& getInfoText(EnumTextCustom type) { return allInfosText.at(static_cast<size_t>(type)); }
    SoundInfos& GetSoundInfos(EnumSoundCustom type) { return allSoundInfos.at(static_cast<size_t>(type)); }
    SpecialEffectInfos& GetVFXInfos(EnumEffectVFXCustom type) { return allVFXInfos.at(static_cast<size_t>(type)); }
    InfoTutorial& GetTutoPopupInfo(EnumTutorialScreen type) { return allTutorialPopups.at(static_cast<size_t>(type)); }
    InfoGamestat& GetGameStat(EnumGamestatTypeCustom type) { return allGameStats.at(static_cast<size_t>(type)); }

    // Stores the owner, loads the saved tutorial flags, then checks the tables.
    virtual void Init(ICoreGame& game_);
    virtual void Reset() {}
    virtual void DoUpdate() {}
    virtual void SaveAllToLocalSave() {}

protected:
    virtual void LoadFromLocalSave();
    // False at once in a release build; true after checking (errors are logged, never raised).
    virtual bool CheckIntegrity();

    ICoreGame* _game = nullptr;  // owner; lives as long as the main scene
};

}  // namespace Core
