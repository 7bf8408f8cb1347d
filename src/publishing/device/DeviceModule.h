#pragma once
// Makes the device service from the application's facts.
#include <memory>
#include <optional>
#include <string>

#include "publishing/device/DeviceManager.h"

namespace PEL::Core {

class DeviceModule {
public:
    static std::unique_ptr<DeviceManager> ProvideDeviceManager();
    // The device's model name.
    static std::string ProvideDeviceType();
    // GetLocaleCode, or empty.
    static std::string ProvideDeviceCountry();
    // The country of the device's locale, upper case; absent when the device reports none.
    static std::optional<std::string> GetLocaleCode();
};

}  // namespace PEL::Core
