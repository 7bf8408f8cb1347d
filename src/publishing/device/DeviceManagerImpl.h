#pragma once
// The device facts of this platform, an Android phone: the model and country it was made with.
#include "publishing/device/DeviceManager.h"

namespace PEL::Core {

class DeviceManagerImpl : public DeviceManager {
public:
    DeviceManagerImpl(std::string deviceType, std::string deviceCountry)
        : _deviceType(std::move(deviceType)), _deviceCountry(std::move(deviceCountry)) {}

    std::string GetDeviceType() const override { return _deviceType; }
    std::string GetDeviceCountry() const override { return _deviceCountry; }
    bool IsIpad() const override { return false; }
    bool IsIphoneWithNotch() const override { return false; }
    bool IsEditor() const override { return false; }
    bool IsDevelopmentBuild() const override { return false; }
    RuntimeType GetRuntimeType() const override { return RuntimeType::Android; }
    DeviceTarget GetDeviceTarget() const override { return DeviceTarget::Android; }

private:
    std::string _deviceType;
    std::string _deviceCountry;
};

}  // namespace PEL::Core
