// The stand-in publishing services' logged operations.
#include <stdexcept>

#include "platform/log/Log.h"
#include "publishing/placeholder/AdsEventStrategyImpl.h"
#include "publishing/placeholder/Analytics.h"
#include "publishing/placeholder/AnalyticsServiceSdk.h"
#include "publishing/placeholder/CriticalFramerateEventSenderImpl.h"
#include "publishing/placeholder/EventManager.h"
#include "publishing/placeholder/FpsManagerBehavior.h"
#include "publishing/placeholder/SocialNetworkSdk.h"

namespace {
// Returns the pointer it checked, so a check and an assignment fit in one expression, even in a
// constructor's initializer list.
template <class T>
T* CheckNotNull(T* p) {
    if (!p) throw std::invalid_argument("Object is null");
    return p;
}
}  // namespace

namespace Core {

using Platform::Log;

// No code of this class invokes FpsEvent or changes _currentFps, so GetFps stays 0 after this call
// too.
void FpsManagerBehavior::Init() {
    _init = true;
    Log::Info("[FpsManager] Init");
}

void Analytics::Init(CoreGameManager& game_) {
    _game = &game_;
    Log::Info("[Analytics] Init");
}

// Logs two of the settings and stores none, so it has no effect on IsInitialized.
void AnalyticsServiceSdk::Configure(const Settings& settings) {
    Log::Info("[AnalyticsSdk] Configure build: " + std::to_string(settings.buildNumber) +
              " criticalFps: " + std::to_string(settings.criticalFpsThreshold));
}

// The flag is static: it holds for the whole process, and nothing in this class resets it.
void AnalyticsServiceSdk::Initialize() {
    _initialized = true;
    Log::Info("[AnalyticsSdk] Initialize");
}

void AnalyticsServiceSdk::SubscribeToAdImpressions() { Log::Info("[AnalyticsSdk] SubscribeToAdImpressions"); }

// The completion runs before Init returns, with the state already updated, so a callback that asks
// IsInitialized gets true. A repeated call counts again and runs its own completion; an empty
// function is skipped.
void SocialNetworkSdk::Init(const std::function<void()>& onInitComplete) {
    ++_initCount;
    _initialized = true;
    Log::Info("[SocialSdk] Init");
    if (onInitComplete) onInitComplete();
}

void SocialNetworkSdk::ActivateApp() { Log::Info("[SocialSdk] ActivateApp"); }

}  // namespace Core

namespace ScriptsCore::Tools::Events {

using Platform::Log;

// Each pointer is stored as soon as it passes its check, so a null launcher throws after the event
// manager has been replaced.
void CriticalFramerateEventSenderImpl::Init(EventManager* eventManager, Platform::CoroutineLauncher* coroutineLauncher,
                                            Core::FpsManager* fpsManager, int criticalFpsLimit, bool release) {
    _eventManager = CheckNotNull(eventManager);
    _coroutineLauncher = CheckNotNull(coroutineLauncher);
    _fpsManager = CheckNotNull(fpsManager);
    _criticalFpsLimit = criticalFpsLimit;
    _release = release;
    Log::Info("[CriticalFramerateEventSender] Init limit: " + std::to_string(criticalFpsLimit));
}

// A null manager throws out of the constructor, so no strategy object exists without one.
AdsEventStrategyImpl::AdsEventStrategyImpl(EventManager* eventManager) : _eventManager(CheckNotNull(eventManager)) {}

// Logs on each call, whatever the accumulated time is, and does not reset that time.
void AdsEventStrategyImpl::SendAdEventIfAppropriate(AdType adType) {
    Log::Info(std::string("[AdsEventStrategy] SendAdEventIfAppropriate ") +
              (adType == AdType::Interstitial ? "Interstitial" : "Rewarded"));
}

}  // namespace ScriptsCore::Tools::Events
