// The publishing configuration and the core settings asset: each reads or throws its one problem
// (a JsonProblem, by contract); anything else escaping is a finding.
#include "FuzzInput.h"
#include "publishing/config/CoreSettings.h"
#include "publishing/config/PelPublishingConfigFile.h"
#include "utils/JsonFields.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    try {
        (void)ScriptsCore::Tools::PelPublishingConfigFile::Parse(text, "PELEventSettingsPrototype.json");
    } catch (const Core::JsonProblem&) {}
    try {
        (void)PEL::Core::Settings::CoreSettings::Parse(text, "CoreSettings.json");
    } catch (const Core::JsonProblem&) {}
    return 0;
}
