#include "publishing/sender/InstallationIdProvider.h"

#include "platform/log/Log.h"
#include "platform/random/Uuid.h"
#include "platform/storage/Preferences.h"

namespace ScriptsCore::Tools::Events {

InstallationIdProvider::InstallationIdProvider() : _installationId(GetOrGenerateInstallationId()) {}

std::string InstallationIdProvider::GetOrGenerateInstallationId() {
    Platform::Preferences& preferences = Platform::Preferences::Current();
    std::string id = preferences.GetString(InstallationIdKey);
    if (!id.empty()) return id;
    id = Platform::Uuid::NewV4();
    preferences.SetString(InstallationIdKey, id);
    // Flushed now: a crash before the next save would give the next run another id.
    if (!preferences.Save()) Platform::Log::Error("[InstallationIdProvider] the new installation id could not be saved");
    return id;
}

}  // namespace ScriptsCore::Tools::Events
