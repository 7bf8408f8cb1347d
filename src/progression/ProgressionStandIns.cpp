// The stand-in progression services' logged operations.
#include <stdexcept>

#include "data/InfoGamestat.h"
#include "platform/log/Log.h"
#include "progression/AdvancementEventManagerImpl.h"
#include "progression/CurrencyManagerImpl.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"

namespace Core {

// Keeps the address only, so the game must outlive this manager's use of it.
void TutorialManager::Init(CoreGameManager& game_) {
    _game = &game_;
    Platform::Log::Info("[TutorialManager] Init");
}

// Writes a log line and nothing else: the quest list, the current index and the progress stay as
// they were.
void QuestManager::Load() { Platform::Log::Info("[QuestManager] Load"); }

}  // namespace Core

namespace ScriptsCore::Tools {
namespace {

// Hands the pointer back so that the test can sit inside a member initializer.
template <class T>
T* CheckNotNull(T* p) {
    if (!p) throw std::invalid_argument("Object is null");
    return p;
}

// Truncates toward zero, so a stored 4.9 counts as 4 both for the getters and for the check in
// Spend.
int Balance(const Core::InfoGamestat& stat) { return static_cast<int>(stat.ValueCurrentPersistent()); }

// The check precedes the subtraction, so a refusal leaves the gamestat as it was. Spending the
// exact balance is allowed: with 4.9 stored, 4 passes and 5 throws.
void Spend(Core::InfoGamestat& stat, int currencyChange) {
    if (Balance(stat) < currencyChange) throw std::logic_error("You can't spend more currency than you have");
    stat.AddToValueCurrent(static_cast<float>(-currencyChange));
}

}  // namespace

// The line is logged once all three pointers have passed; a null one throws first and no object
// comes into being.
CurrencyManagerImpl::CurrencyManagerImpl(Events::EventManager* eventManager, Core::InfoGamestat* softCurrencyStat,
                                         Core::InfoGamestat* hardCurrencyStat)
    : _eventManager(CheckNotNull(eventManager)),
      _softCurrencyStat(CheckNotNull(softCurrencyStat)),
      _hardCurrencyStat(CheckNotNull(hardCurrencyStat)) {
    Platform::Log::Info("[CurrencyManager] created");
}

int CurrencyManagerImpl::GetSoftCurrency() { return Balance(*_softCurrencyStat); }
void CurrencyManagerImpl::GainSoftCurrency(int currencyChange) { _softCurrencyStat->AddToValueCurrent(static_cast<float>(currencyChange)); }
// The last two parameters are unnamed because they are not used: the balance changes and no event
// is sent.
void CurrencyManagerImpl::SpendSoftCurrency(int currencyChange, std::string_view, std::string_view) {
    Spend(*_softCurrencyStat, currencyChange);
}
int CurrencyManagerImpl::GetHardCurrency() { return Balance(*_hardCurrencyStat); }
void CurrencyManagerImpl::GainHardCurrency(int currencyChange) { _hardCurrencyStat->AddToValueCurrent(static_cast<float>(currencyChange)); }
void CurrencyManagerImpl::SpendHardCurrency(int currencyChange, std::string_view, std::string_view) {
    Spend(*_hardCurrencyStat, currencyChange);
}

// The returned id is the one UnsubscribeOnMetricStepPassed takes.
int AdvancementEventManagerImpl::SubscribeOnMetricStepPassed(MetricStepCompletion handler) {
    return OnMetricStepPassed.Add(std::move(handler));
}

void AdvancementEventManagerImpl::Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones,
                                       float milestoneStep) {
    _metricToFollow = metricToFollow;
    // Copied, so the caller's list may change or go away afterwards.
    _milestones = metricMilestones;
    _milestoneStep = milestoneStep;
    _init = true;
    // The metric is logged by its number, 0 for Progress and 1 for Score.
    Platform::Log::Info("[AdvancementEventManager] Init metric: " + std::to_string(static_cast<int>(metricToFollow)) +
                        " milestones: " + std::to_string(metricMilestones.size()));
}

void AdvancementEventManagerImpl::Reset() {
    // The flag is tested first, so a call before Init throws without logging.
    if (!_init) throw std::logic_error("You must call Init() before any other method");
    Platform::Log::Info("[AdvancementEventManager] Reset");
}

}  // namespace ScriptsCore::Tools
