#pragma once
// The currency manager: balances are the persistent values of the two currency gamestats (read
// truncated toward zero), gains add to them, and every spending is reported to the event manager.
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
    static constexpr const char* MsgNotEnough = "You can't spend more currency than you have";

    // Fails with "Object is null" when an argument is absent, checked in this order.
    CurrencyManagerImpl(Events::EventManager* eventManager, Core::InfoGamestat* softCurrencyStat,
                        Core::InfoGamestat* hardCurrencyStat);

    int GetSoftCurrency() override;
    void GainSoftCurrency(int currencyChange) override;
    // Fails with "You can't spend more currency than you have" beyond the balance, changing nothing.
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
