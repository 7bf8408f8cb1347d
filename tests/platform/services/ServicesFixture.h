#pragma once
// A headless engine with its outside services, writing into a scratch data directory.
#include <gtest/gtest.h>

#include "platform/services/OutsideServices.h"
#include "platform/storage/Files.h"
#include "platform/support/EngineFixture.h"
#include "support/ScopedDataDirectory.h"

namespace Platform::Testing {

class ServicesFixture : public EngineFixture {
protected:
    std::string FileText() const { return Files::ReadText(dir / "services.jsonl").value_or(""); }

    ScopedDataDirectory dir;
    OutsideServices& services = OutsideServices::Of(engine);
    ServiceRecorder& recorder = services.Recorder();
};

}  // namespace Platform::Testing
