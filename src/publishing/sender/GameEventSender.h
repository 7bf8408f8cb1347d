#pragma once
// Takes every event of the game, stamps it with the installation id, the time, the online flag,
// the vendor id and the attribution id, and delivers it: online, into the pending list and out in
// batches once no event has come for 1.5 s of game time; offline, into the persisted list (at
// most 500, oldest dropped with a warning), to leave with a later batch. Either way the event is
// on its way into the event journal when SendEvent returns. It owns the installation id and starts
// the attribution service, whose user id every event carries.
//
// Nothing sent is lost to a failed POST or a kill: an event leaves the journal only once a batch
// carrying it was answered with success (2xx). After a network error, a timeout, a redirect
// (3xx), a 5xx or a 429 the batch's events wait for a later batch; a 413 sends them again in
// batches half the size, and only a single event refused as too large is dropped. A batch refused
// otherwise (another 4xx) cannot succeed later and is dropped. Delivery is at least once: a batch
// whose answer never came is sent again by a later run.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "publishing/device/AppTrackingTransparency.h"
#include "publishing/sender/EnumLogLevel.h"
#include "publishing/sender/EventBacklog.h"
#include "publishing/sender/IGameEventSender.h"
#include "publishing/sender/InstallationIdProvider.h"

namespace ScriptsCore::Tools {
class PelPublishingConfig;
class PublishingConfig;
}  // namespace ScriptsCore::Tools

namespace ScriptsCore::Tools::Events {

class Result;

class GameEventSender : public Platform::Component, public IGameEventSender {
public:
    using AuthorizationStatus = PEL::Kit::EventKit::AppTrackingTransparency::AuthorizationStatus;

    static constexpr int MaximumNumberOfEventsPersisted = 500;
    // A batch carries at most this many events and bytes of document (one event alone may be larger).
    static constexpr int MaximumEventsPerBatch = 100;
    static constexpr size_t MaximumBatchBytes = 64 * 1024;
    static constexpr float SendJobDebounceTime = 1.5f;
    static inline const Platform::WaitSeconds WaitDebounceTime{SendJobDebounceTime};

    static constexpr std::string_view AppIdsEventType = "app_ids";
    static constexpr std::string_view AdvertisingIdEventType = "advertising_id";

    // Authored.
    EnumLogLevel logLevel = EnumLogLevel::low;
    // Where the configuration comes from when set; otherwise the data registry of the core manager.
    Platform::Ref<ScriptsCore::Tools::PublishingConfig> publishingConfig;

    // In this order: configuration, installation id, event file, attribution start, the advertising
    // id request, the "app_ids" event. Without a configuration (no holder, an asset that cannot be
    // read, no "TrakliDevKey" property: "Key not found, check config object : TrakliDevKey") it logs
    // the error and only keeps events in the file.
    void Init(bool isRelease) override;
    bool IsInit() const { return _init; }
    bool IsConfigured() const { return _internalPelGameSettings != nullptr; }

    // Logs as `logLevel` says, builds and delivers.
    void SendEvent(std::string_view eventType, std::optional<std::string_view> value) override;
    void SendEvent(Event::Builder eventBuilder) override;
    void AddInterceptor(std::shared_ptr<EventInterceptor> interceptor) override;
    // Empty without a configuration.
    std::string GetPrototypeKey() override;

    const std::string& InstallationId() const;
    // Only a warning on this platform.
    void EnableTrackingTransparency(bool enabled);
    // "not_determined", "restricted", "denied", "authorized"; another value is std::out_of_range.
    static std::string FormatATTStatus(AuthorizationStatus status);
    static std::string GetVendorId();
    static bool IsNetworkReachable();

    // Where batches go: the command line's endpoint when given, else the configuration's for the
    // release flag.
    std::string EventEndpoint() const;
    // Set by the scene authoring from the launch settings; empty goes back to the configuration.
    // Fails (std::invalid_argument) for a URL that may not serve as an endpoint.
    void SetEndpointOverride(std::string url);

    // The application's life cycle, as the platform reports it.
    void OnApplicationPause(bool paused);
    // Gives the batches in flight up to `grace` of real time for their answers, then keeps every
    // event not delivered in the file for the next run.
    void OnApplicationQuit(std::chrono::milliseconds grace = {});

    // Events in batches answered with success, this run.
    size_t EventsSent() const { return _eventsSent; }
    size_t PersistedCount() const { return _backlog ? _backlog->PersistedCount() : 0; }
    // The events in the journal on disk, once everything queued so far has been written.
    size_t EventsOnDisk() { return _backlog ? _backlog->EventsOnDisk() : 0; }
    size_t PendingCount() const { return _backlog ? _backlog->PendingCount() : 0; }
    size_t BatchesInFlight() const { return _backlog ? _backlog->InFlightCount() : 0; }
    bool IsSendJobWaiting() const { return static_cast<bool>(_sendJob); }
    // Null before Init.
    const EventBacklog* Backlog() const { return _backlog ? &*_backlog : nullptr; }

    static constexpr std::string_view MsgKeyNotFound = "Key not found, check config object : ";
    static constexpr std::string_view MsgTrakliNotInitialized =
        "Trakli seem to be not initialized, game event required an Trakli id to send event";
    static constexpr std::string_view MsgEventSend = "..::Event Send::..";
    static constexpr std::string_view MsgSendBatchOf = "[GameEventSender] send batch of: ";

protected:
    void OnDestroyed() override;

private:
    ScriptsCore::Tools::PelPublishingConfig& ResolveConfig();
    void StartAttribution();
    void RequestAdvertisingId();
    std::string AppIdsValue();
    void RequireInit() const;
    void Enrich(Event::Builder& builder) const;
    void Deliver(Event::Builder builder);
    void ScheduleSendJob();
    Platform::Routine SendJob();
    Platform::Routine SendAgainJob();
    void SendBatches();
    void OnBatchAnswered(uint64_t batchId, size_t count, const Result& result);

    ScriptsCore::Tools::PelPublishingConfig* _internalPelGameSettings = nullptr;
    bool _isRelease = false;
    bool _init = false;
    std::optional<InstallationIdProvider> _installationIdProvider;
    std::optional<EventBacklog> _backlog;
    Platform::RoutineHandle _sendJob;
    std::vector<std::shared_ptr<EventInterceptor>> _interceptors;
    size_t _eventsSent = 0;
    size_t _batchCap = MaximumEventsPerBatch;  // lowered by a 413, grown back by successes

    std::string _endpointOverride;
};

}  // namespace ScriptsCore::Tools::Events
