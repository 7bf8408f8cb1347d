/*
 * Moves a statistic's values, keeps its records and total, and finds records by kind. An addition
 * runs through SetValueCurrent, then AddToValuePersistent, then the game's hook. SetValueCurrent
 * and Reset touch records and the stored total only while IsPlayerPlaying holds. Looking up a
 * single record throws without a registry, whereas a missing save store is only logged.
 */
#include "data/InfoGamestat.h"

#include <stdexcept>

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "data/SaveManager.h"
#include "platform/log/Log.h"
#include "utils/ICoreGame.h"
#include "utils/Tools.h"

namespace Core {

bool InfoGamestat::IsPlayerPlaying() {
    ICoreGame* game = ICoreGame::Instance();
    // Without a game there is no player: values move, records and totals stay.
    return game && game->GameManagerSpecific.IsAlive() && game->IsPlayerPlaying();
}

namespace {
SaveManager* Store() {
    ICoreGame* game = ICoreGame::Instance();
    SaveManager* save = game ? game->SaveManager.Get() : nullptr;
    if (!save) Platform::Log::Error("[InfoGamestat] no save store: the core game manager has no SaveManager");
    return save;
}
}  // namespace

// An unchanged value returns at once, with no callback and no record check.
void InfoGamestat::SetValueCurrent(float v) {
    if (v == _valCurrent) return;
    OnValueCurrentChanged.Invoke(_valCurrent, v);  // listeners still read the old value
    _valCurrent = v;
    if (!IsPlayerPlaying()) return;
    if (v > _valueMax) {
        _valueMax = v;
        _isNewMaxRecord = true;
    }
    if (v > _valueMaxSinceReset) _valueMaxSinceReset = v;
    if (v < _valueMin) {
        _valueMin = v;
        _isNewMinRecord = true;
    }
}

void InfoGamestat::SetValueCurrentPersistent(float p) {
    if (p == _valCurrentPersistent) return;
    OnValueCurrentPersistentChanged.Invoke(_valCurrentPersistent, p);
    _valCurrentPersistent = p;
}

// Adds the same amount to both values, so SetNewValueCurrent(8) on a current value of 5 adds 3 to
// the persistent one too. The game is told last, when both values have moved, and even of an
// addition of 0.
void InfoGamestat::AddToValueCurrent(float valToAdd_) {
    SetValueCurrent(_valCurrent + valToAdd_);
    AddToValuePersistent(valToAdd_);
    // Quests that add up a gamestat hear of every addition.
    if (ICoreGame* game = ICoreGame::Instance()) game->OnGameStatValueAdded(*this, valToAdd_);
}

void InfoGamestat::AddToValuePersistent(float valToAdd_) {
    const float next = _valCurrentPersistent + valToAdd_;
    if (next == _valCurrentPersistent) return;  // nothing to add, or too small to change the float
    OnValueCurrentPersistentChanged.Invoke(_valCurrentPersistent, next);
    _valCurrentPersistent = next;
}

void InfoGamestat::Reset() {
    if (Type.IsNone()) return;
    // Must come before the current value is overwritten. With a total of 30, a current value of 12
    // and a default of 0, the stored total becomes 42, and ValueCumulated reads 42 both before and
    // after.
    if (IsPlayerPlaying()) _valCumulated += _valCurrent;
    SetValueCurrent(ValueDefault);
    // Cleared after SetValueCurrent, which can itself set a flag when the default lies beyond a
    // record. The maximum since reset is assigned directly because SetValueCurrent can only raise
    // it.
    _isNewMaxRecord = false;
    _isNewMinRecord = false;
    _valueMaxSinceReset = ValueDefault;
}

void InfoGamestat::SaveToLocalSaveAndReset() {
    if (Type.IsNone()) return;
    // Resetting first means the store is handed a total that already includes the game just
    // played. Without a store the reset has still happened.
    Reset();
    if (SaveManager* save = Store()) save->SaveInfoGamestat(*this);
}

void InfoGamestat::LoadFromSerializedData() {
    if (Type.IsNone()) return;
    if (SaveManager* save = Store()) save->LoadInfoGamestat(*this);
}

std::string InfoGamestat::FormatMyValue(float value_) const { return Tools::Format(value_, FormatValue); }

std::string InfoGamestat::ToString() const {
    return "[iGameStat] " + Type.ToString() + " (" + std::to_string(Priority) + ") Current: " + FloatText(_valCurrent) +
           " Max: " + FloatText(_valueMax) + " MaxSinceReset: " + FloatText(_valueMaxSinceReset) +
           " Cumulated: " + FloatText(ValueCumulated()) + " Persistent: " + FloatText(_valCurrentPersistent);
}

int InfoGamestat::Comparer_PriorityShowStat(EnumGamestatTypeStd typeA, EnumGamestatTypeStd typeB) {
    // Negative puts typeA first. Priority 10 with a new maximum, shown once, scores 10 * 2 + 20 -
    // 1 = 39 and goes before a plain 15 never shown: 15 - 39 = -24.
    return GetGameStat(typeB).PriorityShowStat() - GetGameStat(typeA).PriorityShowStat();
}

InfoGamestat& InfoGamestat::GetGameStat(EnumGamestatTypeStd type) {
    CoreData* data = CoreData::Instance();
    if (!data) throw std::logic_error("[InfoGamestat] GetGameStat before the data registry is initialized");
    return data->getInfoGamestat(type);
}

InfoGamestat& InfoGamestat::GetGameStat(EnumGamestatTypeCustom type) {
    ICoreGame* game = ICoreGame::Instance();
    BaseData* data = game ? game->AllDataSpecific() : nullptr;
    if (!data) throw std::logic_error("[InfoGamestat] GetGameStat of a custom kind without a game registry");
    return data->GetGameStat(type);
}

std::vector<InfoGamestat*> InfoGamestat::GetAllGamestats() {
    std::vector<InfoGamestat*> all;
    if (CoreData* data = CoreData::Instance()) {
        for (InfoGamestat& s : data->allInfosGamestat) all.push_back(&s);
    }
    ICoreGame* game = ICoreGame::Instance();
    if (BaseData* specific = game ? game->AllDataSpecific() : nullptr) {
        for (InfoGamestat& s : specific->allGameStats) all.push_back(&s);
    }
    return all;
}

void InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd type, int valPersistentNew_) {
    InfoGamestat& s = GetGameStat(type);
    // Passes the difference: a target of 50 on a persistent value of 30 adds 20, and the current
    // value stays.
    s.AddToValuePersistent(static_cast<float>(valPersistentNew_) - s.ValueCurrentPersistent());
}

float InfoGamestat::GetValueCurrent(const TypeOfGamestat& type) {
    if (type.IsNone()) return 0;
    return type.IsStandard() ? GetValueCurrent(type.valStandard) : GetValueCurrent(type.valCustom);
}

}  // namespace Core
