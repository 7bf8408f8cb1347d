#pragma once
// Records the social SDK's calls; its initialization completes at the start of the next frame.
#include "platform/services/DeferredCalls.h"
#include "platform/services/ServiceRecorder.h"
#include "platform/services/SocialNetworkService.h"

namespace Platform {

class SocialNetworkServiceStandIn : public SocialNetworkService {
public:
    static constexpr std::string_view kService = "social";

    SocialNetworkServiceStandIn(Engine& engine, ServiceRecorder& recorder) : _recorder(recorder), _answers(engine) {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;

private:
    ServiceRecorder& _recorder;
    DeferredCalls _answers;
    bool _initialized = false;
};

}  // namespace Platform
