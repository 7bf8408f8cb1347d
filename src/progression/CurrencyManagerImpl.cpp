/*
 * Reads and changes the two currency gamestats and reports spending. Each spending goes through
 * Spend, which checks the balance, subtracts and returns the balances before and after; these two
 * numbers then go to the event manager. Gains go straight to the gamestat and send no event.
 */
#include "progression/CurrencyManagerImpl.h"

#include <stdexcept>

#include "data/InfoGamestat.h"
#include "publishing/manager/EventManager.h"
#include "publishing/utils/Precondition.h"

namespace ScriptsCore::Tools {
namespace {

template <class T>
T* Checked(T* p) {
    // Called from the constructor's initializer list, so a null argument fails before any method
    // can use it.
    PEL::Core::Utils::Precondition::CheckNotNull(p);
    return p;
}

// The cast drops the fraction: a stored 9.8 reads as 9, and 9 is the most that can be spent.
int Balance(const Core::InfoGamestat& stat) { return static_cast<int>(stat.ValueCurrentPersistent()); }

// The balances before and after.
std::pair<int, int> Spend(Core::InfoGamestat& stat, int currencyChange) {
    const int oldValue = Balance(stat);
    // Tested before the gamestat is touched, so a refused spending changes nothing, and its
    // exception also skips the caller's event.
    if (oldValue < currencyChange) throw std::logic_error(CurrencyManagerImpl::MsgNotEnough);
    stat.AddToValueCurrent(static_cast<float>(-currencyChange));
    return {oldValue, Balance(stat)};
}

}  // namespace

CurrencyManagerImpl::CurrencyManagerImpl(Events::EventManager* eventManager, Core::InfoGamestat* softCurrencyStat,
                                         Core::InfoGamestat* hardCurrencyStat)
    : _eventManager(Checked(eventManager)),
      _softCurrencyStat(Checked(softCurrencyStat)),
      _hardCurrencyStat(Checked(hardCurrencyStat)) {}

int CurrencyManagerImpl::GetSoftCurrency() { return Balance(*_softCurrencyStat); }

void CurrencyManagerImpl::GainSoftCurrency(int currencyChange) {
    _softCurrencyStat->AddToValueCurrent(static_cast<float>(currencyChange));
}

void CurrencyManagerImpl::SpendSoftCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) {
    const auto [oldValue, newValue] = Spend(*_softCurrencyStat, currencyChange);
    _eventManager->SendSoftCurrencySpentEvent(oldValue, newValue, reason, gaItemType);
}

int CurrencyManagerImpl::GetHardCurrency() { return Balance(*_hardCurrencyStat); }

void CurrencyManagerImpl::GainHardCurrency(int currencyChange) {
    _hardCurrencyStat->AddToValueCurrent(static_cast<float>(currencyChange));
}

void CurrencyManagerImpl::SpendHardCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) {
    const auto [oldValue, newValue] = Spend(*_hardCurrencyStat, currencyChange);
    _eventManager->SendHardCurrencySpentEvent(oldValue, newValue, reason, gaItemType);
}

}  // namespace ScriptsCore::Tools
