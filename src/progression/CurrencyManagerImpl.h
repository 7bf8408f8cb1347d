#pragma once
// Stand-in for the currency manager until the currency layer lands: balances are the persistent
// values of the two currency gamestats. Spending sends no event yet.
#include "progression/CurrencyManager.h"

namespace Core {
class InfoGamestat;
}
namespace ScriptsCore::Tools::Events {
class EventManager;
}

namespace ScriptsCore::Tools {

class CurrencyManagerImpl : public CurrencyManager {
public:
    // Fails with "Object is null" when an argument is absent.
    CurrencyManagerImpl(Events::EventManager* eventManager, Core::InfoGamestat* softCurrencyStat,
                        Core::InfoGamestat* hardCurrencyStat);

    int GetSoftCurrency() override;
    void GainSoftCurrency(int currencyChange) override;
    void SpendSoftCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) override;
    int GetHardCurrency() override;
    void GainHardCurrency(int currencyChange) override;
    void SpendHardCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) override;

private:
    Events::EventManager* _eventManager;
    Core::InfoGamestat* _softCurrencyStat;
    Core::InfoGamestat* _hardCurrencyStat;
};

}  // namespace ScriptsCore::Tools
