#pragma once
// A headless engine with its outside services, writing into a scratch data directory.
#include <gtest/gtest.h>

#include "platform/services/OutsideServices.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {

class ServicesFixture : public EngineFixture {
protected:
    ServicesFixture() : _previousDataDir(DataDirectory::Current()) { DataDirectory::SetCurrent(dir.Path()); }
    ~ServicesFixture() override { DataDirectory::SetCurrent(_previousDataDir); }

    std::string FileText() const { return Files::ReadText(dir / "services.jsonl").value_or(""); }

    TempFolder dir;
    OutsideServices& services = OutsideServices::Of(engine);
    ServiceRecorder& recorder = services.Recorder();

private:
    std::filesystem::path _previousDataDir;
};

}  // namespace Platform::Testing
