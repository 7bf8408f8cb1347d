#pragma once
// The framework's only path to persistent storage: named general values (cached after the first
// read), typed values for any key, and the entry points that save and load records. With
// Options::isUseSaveManager off it keeps values in memory and never touches the preferences store.
#include <climits>
#include <limits>
#include <string>
#include <string_view>

#include "data/StoredValues.h"
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;
class InfoGamestat;
class InfoTutorial;
class QuestProgress;
struct OptionValues;

class SaveManager : public Platform::Component {
public:
    static constexpr const char* kKeyHasDoneFirstLoading = "General_HasDoneFirstLoading";
    static constexpr const char* kKeyHasDoneFirstInteraction = "General_HasDoneFirstInteraction";
    static constexpr const char* kKeyHasBoughtSomething = "General_HasBoughtSomething";
    static constexpr const char* kKeyTotalBoughtValue = "General_TotalBoughtValue";
    static constexpr const char* kKeyNbGames = "General_NbGames";
    static constexpr const char* kKeyHasFinishedTheGame = "General_HasFinishedTheGame";
    static constexpr const char* kKeyVolumeSFX = "Volume_SFX";
    static constexpr const char* kKeyHasRatedApp = "General_HasRatedApp";
    static constexpr const char* kKeyTimePlayedLastTryShowRate = "General_TimePlayedLastTryShowRate";
    static constexpr const char* kKeySaveVersion = "General_SaveVersion";

    void Init(ICoreGame& game_) { _game = &game_; }
    void CheckSaveVersion();

    // Always read from and written to the preferences store, whatever the switch.
    static bool HasDoneFirstLoading();
    static void SetHasDoneFirstLoading(bool value);

    bool HasDoneFirstInteraction() { return CachedBool(_hasDoneFirstInteraction, kKeyHasDoneFirstInteraction, false); }
    void SetHasDoneFirstInteraction(bool v) { WriteBool(_hasDoneFirstInteraction, kKeyHasDoneFirstInteraction, v); }
    bool HasBoughtSomething() { return CachedBool(_hasBoughtSomething, kKeyHasBoughtSomething, false); }
    void SetHasBoughtSomething(bool v) { WriteBool(_hasBoughtSomething, kKeyHasBoughtSomething, v); }
    float TotalBoughtValue() { return CachedFloat(_totalboughtValue, kKeyTotalBoughtValue, 0.f, StoredValues::kCount); }
    void SetTotalBoughtValue(float v) { WriteFloat(_totalboughtValue, kKeyTotalBoughtValue, v); }
    int NbGames() { return CachedInt(_nbGames, kKeyNbGames, 0, 0, INT_MAX); }
    void SetNbGames(int v) { WriteInt(_nbGames, kKeyNbGames, v); }
    bool FinishedGame() { return CachedBool(_hasFinishedTheGame, kKeyHasFinishedTheGame, false); }
    void SetFinishedGame(bool v) { WriteBool(_hasFinishedTheGame, kKeyHasFinishedTheGame, v); }
    float VolumeSFX() { return CachedFloat(_volSFX, kKeyVolumeSFX, 0.5f, {0, 1}); }
    void SetVolumeSFX(float v) { WriteFloat(_volSFX, kKeyVolumeSFX, v); }
    bool HasRatedApp() { return CachedBool(_hasRatedApp, kKeyHasRatedApp, false); }
    void SetHasRatedApp(bool v) { WriteBool(_hasRatedApp, kKeyHasRatedApp, v); }
    float TimePlayedLastTryShowRate() {
        return CachedFloat(_timePlayedLastTryShowRate, kKeyTimePlayedLastTryShowRate, 0.f, StoredValues::kCount);
    }
    void SetTimePlayedLastTryShowRate(float v) { WriteFloat(_timePlayedLastTryShowRate, kKeyTimePlayedLastTryShowRate, v); }

    // Typed values for any key: loads are not cached; saves are refused while a record loads.
    int Load(std::string_view keySave, int valDefault_) const;
    float Load(std::string_view keySave, float valDefault_) const;
    bool Load(std::string_view keySave, bool valDefault_) const;
    void Save(std::string_view keySave, int valToSave_);
    void Save(std::string_view keySave, float valToSave_);
    void Save(std::string_view keySave, bool valToSave_);

    void SaveInfoGamestat(const InfoGamestat& iGamestat);
    void LoadInfoGamestat(InfoGamestat& iGamestat);
    void SaveInfoTutorialRuntime(const InfoTutorial& iTuto);
    void LoadInfoTutorialOnce(InfoTutorial& iTuto);
    // The quest's progress under its key; flushed when `forceSave`.
    void SaveQuest(const QuestProgress& quest, bool forceSave);

    // Flushes the preferences store to disk.
    void ForceSave();

    bool IsSaveAllowed = true;

private:
    static constexpr int kIntUnread = INT_MIN;
    static constexpr float kFloatUnread = std::numeric_limits<float>::lowest();

    const OptionValues& GameOptions() const;
    bool UseStore() const;
    bool CachedBool(int& cache, const char* key, bool def) { return CachedInt(cache, key, def ? 1 : 0, INT_MIN, INT_MAX) == 1; }
    // Checked against [lo, hi] (an error line and the nearest bound when outside).
    int CachedInt(int& cache, const char* key, int def, int lo, int hi);
    float CachedFloat(float& cache, const char* key, float def, StoredRange range);
    void WriteBool(int& cache, const char* key, bool v) { WriteInt(cache, key, v ? 1 : 0); }
    void WriteInt(int& cache, std::string_view key, int v);
    void WriteFloat(float& cache, std::string_view key, float v);

    int _hasDoneFirstInteraction = kIntUnread;
    int _hasBoughtSomething = kIntUnread;
    int _nbGames = kIntUnread;
    int _hasFinishedTheGame = kIntUnread;
    int _hasRatedApp = kIntUnread;
    float _totalboughtValue = kFloatUnread;
    float _volSFX = kFloatUnread;
    float _timePlayedLastTryShowRate = kFloatUnread;
    ICoreGame* _game = nullptr;  // owner; lives as long as the main scene
    int _intTemp = 0;
    float _floatTemp = 0;
};

}  // namespace Core
