/*
 * Shows a level and its progress, and can follow the two gamestats behind them. Init subscribes
 * and OnDestroyed unsubscribes, with the two listener ids as the record of what is subscribed.
 * Each change event passes its new value on to UpdateProgress or UpdateLevel, which can also be
 * called directly.
 */
#include "ui/UIGroupLevel.h"

#include <cmath>
#include <string>

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "utils/ICoreGame.h"

namespace Core {

namespace {

// No decimals, rounded.
std::string WholeText(float value) { return std::to_string(std::lround(value)); }

}  // namespace

void UIGroupLevel::Init() {
    BaseUIElement::Init();
    if (!_isAutoChangedFromGamestat || !CoreData::Instance()) return;
    // A second Init does not subscribe twice.
    Unsubscribe();
    // The listeners hold a handle and not `this`, so an event arriving after the badge is gone
    // does nothing.
    const Platform::Ref<UIGroupLevel> self(this);
    _progressListener =
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::LevelProgress).OnValueCurrentChanged.Add([self](float o, float n) {
            if (UIGroupLevel* me = self.Get()) me->OnProgressChanged(o, n);
        });
    _levelListener =
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::Level).OnValueCurrentPersistentChanged.Add([self](float o, float n) {
            if (UIGroupLevel* me = self.Get()) me->OnLevelChanged(o, n);
        });
}

void UIGroupLevel::Unsubscribe() {
    if (!CoreData::Instance()) return;
    if (_progressListener)
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::LevelProgress).OnValueCurrentChanged.Remove(_progressListener);
    if (_levelListener)
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::Level).OnValueCurrentPersistentChanged.Remove(_levelListener);
    // Zero means not subscribed: IsFollowingGamestats tests for it, and a repeated call removes
    // nothing.
    _progressListener = _levelListener = 0;
}

void UIGroupLevel::OnDestroyed() {
    Unsubscribe();
    BaseUIElement::OnDestroyed();
}

void UIGroupLevel::OnProgressChanged(float, float newProgress) { UpdateProgress(newProgress); }

void UIGroupLevel::OnLevelChanged(float, float newLvl) { UpdateLevel(newLvl); }

void UIGroupLevel::UpdateProgress(float newProgress) {
    if (Platform::Image* fill = imgToFillWithProgress.Get()) fill->SetFillAmount(newProgress);
}

void UIGroupLevel::UpdateLevel(float newLvl) {
    float shown = newLvl;
    // With the flag set, the value passed in is shown. With it clear, the game's RealLevel()
    // replaces that value, which still stands when there is no game.
    if (!_displayRealLevel)
        if (ICoreGame* game = ICoreGame::Instance()) shown = static_cast<float>(game->RealLevel());
    if (Platform::Text* left = txtLvlLeft.Get()) left->SetText(WholeText(shown));
    // The right-hand number is the next level: 4 gives "4" on the left and "5" here.
    if (Platform::Text* right = txtLvlRight.Get()) right->SetText(WholeText(shown + 1));
}

}  // namespace Core
