/*
 * Reads the model and country from the current application when the service is made; the manager
 * keeps those strings, so a later locale change does not reach it.
 */
#include "publishing/device/DeviceModule.h"

#include <cctype>

#include "platform/app/Application.h"
#include "publishing/device/DeviceManagerImpl.h"

namespace PEL::Core {

std::unique_ptr<DeviceManager> DeviceModule::ProvideDeviceManager() {
    return std::make_unique<DeviceManagerImpl>(ProvideDeviceType(), ProvideDeviceCountry());
}

std::string DeviceModule::ProvideDeviceType() { return Platform::Application::Current().deviceModel(); }

std::string DeviceModule::ProvideDeviceCountry() { return GetLocaleCode().value_or(""); }

std::optional<std::string> DeviceModule::GetLocaleCode() {
    std::string country = Platform::Application::Current().country();
    if (country.empty()) return std::nullopt;
    // toupper is undefined for negative values other than EOF, hence the unsigned cast.
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

}  // namespace PEL::Core
