/*
 * An abstract set of read-only questions, so that callers depend on the interface and an
 * implementation supplies the answers.
 */
#pragma once
// What game code may ask about the device it runs on.
#include <string>

namespace PEL::Core {

enum class DeviceTarget { Android = 0, Ios = 1, NotSupported = 2 };
// Editor takes 2 here, which is NotSupported in DeviceTarget: convert between the two by name, not
// by number.
enum class RuntimeType { Android = 0, Ios = 1, Editor = 2, NotSupported = 3 };

class DeviceManager {
public:
    virtual ~DeviceManager() = default;
    virtual std::string GetDeviceType() const = 0;
    virtual std::string GetDeviceCountry() const = 0;
    virtual bool IsIpad() const = 0;
    virtual bool IsIphoneWithNotch() const = 0;
    virtual bool IsEditor() const = 0;
    virtual bool IsDevelopmentBuild() const = 0;
    virtual RuntimeType GetRuntimeType() const = 0;
    virtual DeviceTarget GetDeviceTarget() const = 0;
};

}  // namespace PEL::Core
