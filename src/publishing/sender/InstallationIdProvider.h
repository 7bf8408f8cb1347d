#pragma once
// The id of this installation: a random UUID made on the first run, kept in the preferences
// under "installation_id" and the same on every later run until the preferences are cleared.
#include <string>
#include <string_view>

namespace ScriptsCore::Tools::Events {

class InstallationIdProvider {
public:
    static constexpr std::string_view InstallationIdKey = "installation_id";

    // Reads or makes the id in the current preferences.
    InstallationIdProvider();

    const std::string& InstallationId() const { return _installationId; }
    // A stored id that is present and not empty, else a new one, stored and flushed at once.
    static std::string GetOrGenerateInstallationId();

private:
    std::string _installationId;
};

}  // namespace ScriptsCore::Tools::Events
