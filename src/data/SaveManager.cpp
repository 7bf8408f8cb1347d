/*
 * Carries saved values between the game's records and the preferences store, under two switches.
 * UseStore decides whether cached and keyed values reach the store at all; IsSaveAllowed makes the
 * public Save overloads drop their value while a record loads. Named values go through the Cached
 * and Write helpers, and records are broken down into keyed values that go through Load and Save.
 * Init must run first for the game's own options to count.
 */
#include "data/SaveManager.h"

#include "data/InfoGamestat.h"
#include "data/InfoTutorial.h"
#include "data/ProgressSimulator.h"
#include "data/QuestProgress.h"
#include "data/StoredValues.h"
#include "platform/log/Log.h"
#include "platform/storage/Preferences.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

Platform::Preferences& Store() { return Platform::Preferences::Current(); }

// Reads under a blocked save switch; a callback that throws still unblocks it.
class SaveBlock {
public:
    explicit SaveBlock(bool& allowed) : _allowed(allowed) { _allowed = false; }
    ~SaveBlock() { _allowed = true; }
    SaveBlock(const SaveBlock&) = delete;
    SaveBlock& operator=(const SaveBlock&) = delete;

private:
    bool& _allowed;
};

}  // namespace

// Before Init there is no game to ask, so the default options apply.
const OptionValues& SaveManager::GameOptions() const { return _game ? _game->GameOptions() : ICoreGame::DefaultOptions(); }

bool SaveManager::UseStore() const { return GameOptions().isUseSaveManager; }

bool SaveManager::HasDoneFirstLoading() { return Store().GetInt(kKeyHasDoneFirstLoading, 0) == 1; }

void SaveManager::SetHasDoneFirstLoading(bool value) { Store().SetInt(kKeyHasDoneFirstLoading, value ? 1 : 0); }

void SaveManager::CheckSaveVersion() {
    // A different stored version triggers nothing: it is simply overwritten.
    WriteInt(_intTemp, kKeySaveVersion, GameOptions().SaveVersion);
}

// The cache starts at kIntUnread, so the first call reads and later ones return the cached value;
// an earlier write fills it too. If NbGames is stored as -3, the range 0..INT_MAX gives 0, which
// is cached, so the error line is logged once. The store keeps -3 until the next write.
int SaveManager::CachedInt(int& cache, const char* key, int def, int lo, int hi) {
    if (cache != kIntUnread) return cache;
    cache = UseStore() ? StoredValues::Checked(key, Store().GetInt(key, def), lo, hi) : def;
    return cache;
}

float SaveManager::CachedFloat(float& cache, const char* key, float def, StoredRange range) {
    if (cache != kFloatUnread) return cache;
    // A NaN volume gives the default 0.5, whereas a stored 1.5 is clamped to 1.
    cache = UseStore() ? StoredValues::Checked(key, Store().GetFloat(key, def), def, range) : def;
    return cache;
}

// Updates the cache even with the store off, so the session still sees the new value.
// IsSaveAllowed is tested in Save, not here.
void SaveManager::WriteInt(int& cache, std::string_view key, int v) {
    cache = v;
    if (UseStore()) Store().SetInt(key, v);
}

void SaveManager::WriteFloat(float& cache, std::string_view key, float v) {
    cache = v;
    if (UseStore()) Store().SetFloat(key, v);
}

int SaveManager::Load(std::string_view keySave, int valDefault_) const {
    return UseStore() ? Store().GetInt(keySave, valDefault_) : valDefault_;
}

float SaveManager::Load(std::string_view keySave, float valDefault_) const {
    // No range is passed, so only a NaN or an infinity is replaced by the default.
    return UseStore() ? StoredValues::Checked(keySave, Store().GetFloat(keySave, valDefault_), valDefault_) : valDefault_;
}

// The int argument selects the int overload; a stored number other than 1, such as 2, reads as
// false.
bool SaveManager::Load(std::string_view keySave, bool valDefault_) const { return Load(keySave, valDefault_ ? 1 : 0) == 1; }

void SaveManager::Save(std::string_view keySave, int valToSave_) {
    if (!IsSaveAllowed) return;
    // Keyed values have no cache, so _intTemp is a throwaway target; saving a named value's key
    // this way leaves that value's own cache unchanged.
    WriteInt(_intTemp, keySave, valToSave_);
}

void SaveManager::Save(std::string_view keySave, float valToSave_) {
    if (!IsSaveAllowed) return;
    WriteFloat(_floatTemp, keySave, valToSave_);
}

void SaveManager::Save(std::string_view keySave, bool valToSave_) { Save(keySave, valToSave_ ? 1 : 0); }

void SaveManager::SaveInfoGamestat(const InfoGamestat& iGamestat) {
    Save(iGamestat.KeySaveValueMax(), iGamestat.ValueMax());
    Save(iGamestat.KeySaveValueMin(), iGamestat.ValueMin());
    Save(iGamestat.KeySaveValueCumulated(), iGamestat.ValueCumulated());
    Save(iGamestat.KeySaveValueCurrentPersistent(), iGamestat.ValueCurrentPersistent());
}

void SaveManager::LoadInfoGamestat(InfoGamestat& iGamestat) {
    // Held until return, so a Save triggered by the setters below cannot write a half-loaded
    // record back.
    SaveBlock block(IsSaveAllowed);
    const float def = iGamestat.ValueDefault;
    // A custom kind is passed as None, which has no range, so its values only need to be finite.
    const EnumGamestatTypeStd type = iGamestat.Type.IsStandard() ? iGamestat.Type.valStandard : EnumGamestatTypeStd::None;
    const auto read = [&](const std::string& key, bool aggregate) {
        // The default passes through the range as well: for a Level's current value, a default of
        // 0 comes back as 1 with an error line.
        return StoredValues::Checked(key, Load(key, def), def, StoredValues::GamestatRange(type, aggregate));
    };
    iGamestat.SetValueMax(read(iGamestat.KeySaveValueMax(), true));
    iGamestat.SetValueMin(read(iGamestat.KeySaveValueMin(), true));
    iGamestat.SetValueCumulated(read(iGamestat.KeySaveValueCumulated(), true));
    iGamestat.SetValueCurrentPersistent(read(iGamestat.KeySaveValueCurrentPersistent(), false));

    const ProgressSimulator* simulator = _game ? _game->ProgressSimulator.Get() : nullptr;
    // From here on the override replaces loaded values, outside release builds only; the maximum
    // and minimum stay as read.
    if (GameOptions().isRelease || !simulator || !simulator->HasOverride(iGamestat.Type)) return;
    // HasOverride has just found this entry, so the pointer is not null.
    const float v = simulator->GetSimulatedGameStatInfo(iGamestat.Type)->defaultValue;
    iGamestat.SetValueCumulated(v);
    iGamestat.SetValueCurrentPersistent(v);
    iGamestat.SetValueCurrentForced(v);
}

void SaveManager::SaveInfoTutorialRuntime(const InfoTutorial& iTuto) { Save(iTuto.KeySaveIsDone(), iTuto.isDone); }

void SaveManager::LoadInfoTutorialOnce(InfoTutorial& iTuto) {
    SaveBlock block(IsSaveAllowed);
    iTuto.isDone = Load(iTuto.KeySaveIsDone(), false);
}

void SaveManager::SaveQuest(const QuestProgress& quest, bool forceSave) {
    // Returns before the flush too, so forceSave has no effect while a record loads.
    if (!IsSaveAllowed) return;
    Save(quest.KeySaveXCurrent(), quest.xCurrent);
    if (forceSave) ForceSave();
}

void SaveManager::ForceSave() {
    Platform::Preferences& prefs = Store();
    if (!prefs.Save()) Platform::Log::Error("[SaveManager] ForceSave could not write " + prefs.FilePath().string());
}

}  // namespace Core
