#pragma once
// One named statistic of the game: a current value (this game), a persistent value (moved by
// every addition, kept across games), records, a cumulated total and two change notifications.
#include <string>
#include <vector>

#include "data/TypeOfGamestat.h"
#include "data/TypeOfText.h"
#include "utils/CallbackList.h"
#include "utils/EnumFloatFormat.h"

namespace Core {

// (oldVal_, newVal_)
using OnInfoGamestatChanged = CallbackList<float, float>;

class InfoGamestat {
public:
    InfoGamestat() = default;
    explicit InfoGamestat(TypeOfGamestat type) : Type(type) {}

    // Authored.
    TypeOfGamestat Type;
    int Priority = 0;
    EnumFloatFormat FormatValue = EnumFloatFormat::None;
    TypeOfText text;
    float ValueDefault = 0;
    bool isShowStatMenu_BestSection = true;
    bool isShowStatMenu_TotalSection = true;

    // Runtime.
    int NbTimeShown = 0;
    OnInfoGamestatChanged OnValueCurrentChanged;
    OnInfoGamestatChanged OnValueCurrentPersistentChanged;

    float ValueCurrent() const { return _valCurrent; }
    void SetValueCurrent(float v);
    float ValueCurrentPersistent() const { return _valCurrentPersistent; }
    void SetValueCurrentPersistent(float p);

    void AddToValueCurrent(float valToAdd_);
    // Moves the persistent value by the same difference.
    void SetNewValueCurrent(float valCurrentNew_) { AddToValueCurrent(valCurrentNew_ - ValueCurrent()); }
    // The current value alone: no callbacks, no records, the persistent value stays.
    void SetValueCurrentForced(float val_) { _valCurrent = val_; }
    void AddToValuePersistent(float valToAdd_);

    float ValueMax() const { return _valueMax; }
    void SetValueMax(float v) { _valueMax = v; }
    float ValueMin() const { return _valueMin; }
    void SetValueMin(float v) { _valueMin = v; }
    float ValueMaxSinceReset() const { return _valueMaxSinceReset; }
    bool IsNewMaxRecord() const { return _isNewMaxRecord; }
    bool IsNewMinRecord() const { return _isNewMinRecord; }
    // Cumulated total of finished games plus the current value.
    float ValueCumulated() const { return _valCumulated + _valCurrent; }
    void SetValueCumulated(float v) { _valCumulated = v; }

    std::string KeySaveValueMax() const { return KeySave("_ValueMax"); }
    std::string KeySaveValueMin() const { return KeySave("_ValueMin"); }
    std::string KeySaveValueCumulated() const { return KeySave("_ValueCumulated"); }
    std::string KeySaveValueCurrentPersistent() const { return KeySave("_ValueCurrentPersistent"); }

    void Reset();
    void SaveToLocalSaveAndReset();
    void LoadFromSerializedData();

    void OnUIShown() { ++NbTimeShown; }
    int PriorityShowStat() const { return (_isNewMaxRecord ? Priority * 2 + 20 : Priority) - NbTimeShown; }
    std::string FormatMyValue(float value_) const;
    std::string ToString() const;

    static int Comparer_Priority(const InfoGamestat& gamestatA, const InfoGamestat& gamestatB) {
        return gamestatB.Priority - gamestatA.Priority;
    }
    static int Comparer_PriorityShowStat(EnumGamestatTypeStd typeA, EnumGamestatTypeStd typeB);

    // ---- Lookups and shortcuts by kind --------------------------------------------------
    static InfoGamestat& GetGameStat(EnumGamestatTypeStd type);
    static InfoGamestat& GetGameStat(EnumGamestatTypeCustom type);
    // Framework records in table order, then the game's (None entries included).
    static std::vector<InfoGamestat*> GetAllGamestats();

    static void AddToValueCurrent(EnumGamestatTypeStd type, float valToAdd_) { GetGameStat(type).AddToValueCurrent(valToAdd_); }
    static void SetNewValueCurrent(EnumGamestatTypeStd type, float valCurrentNew_) {
        GetGameStat(type).SetNewValueCurrent(valCurrentNew_);
    }
    static void AddToValuePersistent(EnumGamestatTypeStd type, float valToAdd_) {
        GetGameStat(type).AddToValuePersistent(valToAdd_);
    }
    static void SetNewValuePersistent(EnumGamestatTypeStd type, int valPersistentNew_);
    static float GetValueCurrent(EnumGamestatTypeStd type) { return GetGameStat(type).ValueCurrent(); }
    static float GetValueCurrent(EnumGamestatTypeCustom type) { return GetGameStat(type).ValueCurrent(); }
    // 0 for a none key.
    static float GetValueCurrent(const TypeOfGamestat& type);
    static float GetValueCurrentPersistent(EnumGamestatTypeStd type) { return GetGameStat(type).ValueCurrentPersistent(); }
    static float GetValueMax(EnumGamestatTypeStd type) { return GetGameStat(type).ValueMax(); }
    static float GetValueMaxSinceReset(EnumGamestatTypeStd type) { return GetGameStat(type).ValueMaxSinceReset(); }
    static float GetValueCumulated(EnumGamestatTypeStd type) { return GetGameStat(type).ValueCumulated(); }

    static constexpr const char* kKeySavePrefix = "iGamestat_";

private:
    std::string KeySave(const char* suffix) const { return kKeySavePrefix + Type.ToString() + suffix; }
    // Records follow the current value only while the game-specific manager says the player plays.
    static bool IsPlayerPlaying();

    float _valCurrent = -1;
    float _valCurrentPersistent = -1;
    float _valueMax = 0;
    bool _isNewMaxRecord = false;
    float _valueMaxSinceReset = 0;
    float _valueMin = 0;
    bool _isNewMinRecord = false;
    float _valCumulated = 0;
};

}  // namespace Core
