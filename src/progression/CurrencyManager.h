#pragma once
// The one gate through which the game reads, earns and spends its two currencies.
#include <string_view>

namespace ScriptsCore::Tools {

class CurrencyManager {
public:
    virtual ~CurrencyManager() = default;
    virtual int GetSoftCurrency() = 0;
    virtual void GainSoftCurrency(int currencyChange) = 0;
    virtual void SpendSoftCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) = 0;
    virtual int GetHardCurrency() = 0;
    virtual void GainHardCurrency(int currencyChange) = 0;
    virtual void SpendHardCurrency(int currencyChange, std::string_view reason, std::string_view gaItemType) = 0;
};

}  // namespace ScriptsCore::Tools
