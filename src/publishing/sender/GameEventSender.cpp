/*
 * Builds game events and carries them to the event service over HTTP. Init loads the backlog and
 * starts attribution; from then on an event goes through Deliver, which stamps it, hands it to the
 * interceptors and files it as pending or persisted. A pending event restarts a debounce routine
 * that ends in SendBatches, and the answer to a request comes back to OnBatchAnswered, which
 * settles the batch in the backlog and adjusts the batch size. The configuration pointer decides
 * the mode: while it is null, events are stored and no request is made.
 */
#include "publishing/sender/GameEventSender.h"

#include <stdexcept>

#include "data/CoreData.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/DataDirectory.h"
#include "publishing/config/PelPublishingConfig.h"
#include "publishing/config/PublishingConfig.h"
#include "publishing/device/AdvertisingIdUtils.h"
#include "publishing/events/EventFieldNames.h"
#include "publishing/events/EventJournal.h"
#include "publishing/events/GameEventStorage.h"
#include "publishing/events/Query.h"
#include "publishing/json/EventDictionary.h"
#include "publishing/sender/GameEventInfos.h"
#include "publishing/utils/Precondition.h"
#include "utils/ICoreGame.h"

namespace ScriptsCore::Tools::Events {
namespace {

using PEL::Core::Utils::Precondition;
using PEL::GameEventProto::GameEventInfos;
using Platform::Log;
using P = ScriptsCore::Tools::PelPublishingConfig::PropertiesEnum;

constexpr std::string_view kVendorId = "android-vendor-id";
constexpr std::string_view kBundle = "bundle";
constexpr std::string_view kEventSdkVersion = "event_sdk_version";
constexpr std::string_view kAttWanted = "ATT is currently only supported on iOs";
constexpr std::string_view kAttNotWanted = "App Tracking Transparency isn't desired, make sure this is normal";
constexpr std::string_view kUnknownAttStatus = "Unknown ATT status ";
constexpr std::string_view kTag = "[GameEventSender] ";

Platform::OutsideServices& Services() { return Platform::OutsideServices::Of(Platform::Engine::Current()); }

// Wall clock time, not a steady clock, so that stamps from different runs can be compared; it
// follows any change to the device clock.
std::int64_t MillisSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A batch that met a network error, a timeout, a redirect, a server fault or a rate limit may well
// pass later; any other refusal will be the same next time.
constexpr long kTooLarge = 413;

// 503 gives true, 404 gives false. 413 gives false too, which is how a single event refused as too
// large ends up dropped in OnBatchAnswered.
bool WorthSendingAgain(long status) { return status == 0 || (status >= 300 && status < 400) || status == 429 || status >= 500; }

}  // namespace

// ---- Start ---------------------------------------------------------------------------------

ScriptsCore::Tools::PelPublishingConfig& GameEventSender::ResolveConfig() {
    // The component's own reference wins; otherwise the core manager's data is searched. A null at
    // any step leaves the holder null, and the check below turns that into an exception which Init
    // catches. Init keeps the address of the returned object, so it has to outlive the sender's
    // use of it.
    ScriptsCore::Tools::PublishingConfig* holder = publishingConfig.Get();
    if (!holder)
        if (Core::ICoreGame* core = Core::ICoreGame::Instance())
            if (Core::CoreData* data = core->CoreData.Get()) holder = data->publishingConfig.Get();
    Precondition::CheckNotNull(holder);
    return holder->ConfigObject();
}

void GameEventSender::Init(bool isRelease) {
    // A second run would replace the backlog while batches may still be in flight, and their ids
    // would mean nothing to the new one. The release flag of the second call is ignored as well.
    if (_init) {
        Log::Warning(std::string(kTag) + "Init called again; the first one stands");
        return;
    }
    _isRelease = isRelease;
    // The failure is only noted here and acted on further down, because the backlog has to exist
    // even without a configuration.
    std::string problem;
    try {
        _internalPelGameSettings = &ResolveConfig();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    _installationIdProvider.emplace();
    _backlog.emplace(EventJournal(Platform::DataDirectory::File(EventJournal::kFileName)), GameEventStorage(),
                     static_cast<size_t>(MaximumNumberOfEventsPersisted));
    _backlog->Load();
    // Set only once the id provider and the backlog exist, since RequireInit vouches for both; set
    // before StartAttribution, which asks for InstallationId and would throw otherwise.
    _init = true;
    if (problem.empty()) {
        try {
            StartAttribution();
        } catch (const std::runtime_error& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        // A configuration that cannot be had stops the events, not the game: they wait in the
        // event file for a build that can send them.
        _internalPelGameSettings = nullptr;
        Log::Error(std::string(kTag) + "cannot start: " + problem + "; events are kept in the event file, none is sent");
        return;
    }
    RequestAdvertisingId();
    // Has to follow StartAttribution: in a configured release build Enrich throws while the
    // attribution service has no user id.
    SendEvent(AppIdsEventType, AppIdsValue());
}

void GameEventSender::StartAttribution() {
    Platform::AttributionService& attribution = Services().Attribution();
    attribution.SetDebugLogging(false);
    const PelPublishingConfig::PropertyInfo* key = _internalPelGameSettings->FindProperty(P::TrakliDevKey);
    // Init catches this type and falls back to storing events.
    if (!key)
        throw std::runtime_error(std::string(MsgKeyNotFound) + std::string(PelPublishingConfig::PropertyName(P::TrakliDevKey)));
    attribution.Initialize(key->Value(), "");
    attribution.SetCustomerUserId(InstallationId());
    attribution.Start();
}

void GameEventSender::RequestAdvertisingId() {
    // The answer may come after the sender is gone, so the callback holds a handle and asks it
    // again instead of capturing the raw pointer.
    Platform::Ref<GameEventSender> self(this);
    PEL::Kit::EventKit::AdvertisingIdUtils::GetAsyncAdvertisingId([self](const std::optional<std::string>& id) {
        GameEventSender* sender = self.Get();
        if (!sender) return;
        // The answer comes on its own; a failure ends only this event, as it would in any callback.
        try {
            sender->SendEvent(AdvertisingIdEventType, id ? std::optional<std::string_view>(*id) : std::nullopt);
        } catch (const std::exception& e) {
            Log::Error(std::string(kTag) + std::string(AdvertisingIdEventType) + ": " + e.what());
        }
    });
}

std::string GameEventSender::AppIdsValue() {
    EventDictionary value;
    value.Add(GameEventInfos::APP_KEY, GetPrototypeKey())
        .Add(kBundle, Platform::Application::Current().bundleIdentifier())
        .Add(kEventSdkVersion, GameEventInfos::GAME_EVENT_SENDER_VERSION);
    return value.ToJson();
}

// ---- Queries -------------------------------------------------------------------------------

void GameEventSender::RequireInit() const {
    // Without this check, a call before Init would dereference an empty optional, which is
    // undefined behaviour.
    if (!_init) throw std::logic_error(std::string(kTag) + "used before Init");
}

std::string GameEventSender::GetPrototypeKey() {
    RequireInit();
    return _internalPelGameSettings ? _internalPelGameSettings->GetSetting(P::PrototypeKey) : std::string();
}

const std::string& GameEventSender::InstallationId() const {
    RequireInit();
    return _installationIdProvider->InstallationId();
}

// The same fixed text on every device, also stamped on events by Enrich; telling installations
// apart is left to the installation id.
std::string GameEventSender::GetVendorId() { return std::string(kVendorId); }

bool GameEventSender::IsNetworkReachable() { return Platform::Network::IsReachable(); }

std::string GameEventSender::EventEndpoint() const {
    // Tested before RequireInit, so an override can be read back before Init. It replaces the
    // address for release and other builds alike, but does not make the sender configured:
    // SendBatches still needs the settings.
    if (!_endpointOverride.empty()) return _endpointOverride;
    RequireInit();
    return _internalPelGameSettings ? _internalPelGameSettings->GetEventEndpoint(_isRelease) : std::string();
}

void GameEventSender::SetEndpointOverride(std::string url) {
    // An empty URL skips the check and clears the override. A rejected one throws before the
    // assignment, so the former override stays. SendBatches asks for the endpoint per batch, so a
    // change applies from the next batch on.
    if (!url.empty())
        if (std::string problem = ScriptsCore::Tools::PelPublishingConfig::EndpointProblem(url); !problem.empty())
            throw std::invalid_argument("the event endpoint " + problem);
    _endpointOverride = std::move(url);
}

void GameEventSender::EnableTrackingTransparency(bool enabled) { Log::Warning(enabled ? kAttWanted : kAttNotWanted); }

std::string GameEventSender::FormatATTStatus(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::NOT_DETERMINED: return "not_determined";
        case AuthorizationStatus::RESTRICTED: return "restricted";
        case AuthorizationStatus::DENIED: return "denied";
        case AuthorizationStatus::AUTHORIZED: return "authorized";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    throw std::out_of_range(std::string(kUnknownAttStatus) + std::to_string(static_cast<int>(status)));
}

void GameEventSender::AddInterceptor(std::shared_ptr<EventInterceptor> interceptor) {
    if (!interceptor) return;
    // Compared by pointer, so two separate objects of one class both register. Deliver calls them
    // in the order they were added.
    for (const auto& known : _interceptors)
        if (known == interceptor) return;
    _interceptors.push_back(std::move(interceptor));
}

// ---- Sending -------------------------------------------------------------------------------

void GameEventSender::SendEvent(std::string_view eventType, std::optional<std::string_view> value) {
    RequireInit();
    if (logLevel == EnumLogLevel::high)
        Log::Info(std::string(MsgEventSend) + std::string(eventType) + "\n" + std::string(value.value_or("")));
    else if (logLevel == EnumLogLevel::low) Log::Info(std::string(MsgEventSend) + std::string(eventType));
    Deliver(Event::Builder(eventType, value));
}

void GameEventSender::SendEvent(Event::Builder eventBuilder) {
    RequireInit();
    Deliver(std::move(eventBuilder));
}

void GameEventSender::Enrich(Event::Builder& builder) const {
    namespace F = EventFieldNames;
    const bool editor = Platform::Application::Current().platform() == Platform::RuntimePlatform::EditorTooling;
    std::optional<std::string> attributionId = Services().Attribution().GetUserId();
    // The exception reaches the caller of SendEvent and the event is not stored. Without a
    // configuration the missing id is tolerated and stamped as empty text, so events can still be
    // kept.
    if (_isRelease && !editor && IsConfigured() && (!attributionId || attributionId->empty()))
        throw std::logic_error(std::string(MsgTrakliNotInitialized));
    const std::string trakliId = attributionId.value_or("");
    // Records the state when the event was made; it stays as it is even if the event leaves much
    // later.
    const bool online = IsNetworkReachable();
    const std::int64_t now = MillisSinceEpoch();
    builder.Put(F::kInstallationId, std::string_view(InstallationId()))
        .Put(F::kLocalTsMillis, now)
        .Put(F::kOnline, online)
        .Put(F::kVendorId, kVendorId)
        .Put(F::kTrakliId, std::string_view(trakliId));
}

void GameEventSender::Deliver(Event::Builder builder) {
    Enrich(builder);
    // Runs after Enrich, so interceptors work on a builder that already has the standard fields.
    // An exception up to and including Build leaves the backlog untouched.
    for (const auto& interceptor : _interceptors) interceptor->Intercept(builder);
    Event event = std::move(builder).Build();
    if (IsConfigured() && IsNetworkReachable()) {
        _backlog->AddPending(std::move(event));
        ScheduleSendJob();
    } else {
        // No job is started here. Persisted events leave when a later online event triggers
        // sending, as batches are filled up from the persisted list.
        _backlog->Persist(std::move(event));
    }
}

void GameEventSender::ScheduleSendJob() {
    // Each new event starts the wait afresh: events at 0, 1 and 2 s lead to one send at 3.5 s.
    if (_sendJob) StopRoutine(_sendJob);
    _sendJob = StartRoutine(SendJob());
}

Platform::Routine GameEventSender::SendJob() {
    co_await WaitDebounceTime;
    // Cleared first, so that the handle no longer names a routine past its wait and
    // IsSendJobWaiting turns false.
    _sendJob = {};
    SendBatches();
}

Platform::Routine GameEventSender::SendAgainJob() {
    // A frame later: the answer that asks for it arrives inside the HTTP client's own poll.
    co_await Platform::NextFrame();
    SendBatches();
}

void GameEventSender::SendBatches() {
    // Offline now: pending events wait in memory, persisted ones on disk.
    if (!IsNetworkReachable() || !IsConfigured()) return;
    // Taking a batch marks its events as in flight, so the next turn gets others and the loop ends
    // when none are left. With a cap of 100, 250 small events go out as 100, 100 and 50.
    while (std::optional<EventBacklog::Batch> batch = _backlog->TakeBatch(_batchCap, MaximumBatchBytes)) {
        if (!_isRelease) Log::Info(std::string(MsgSendBatchOf) + std::to_string(batch->count) + " events.");
        // Copied out because the answer arrives after the batch object is gone.
        const uint64_t id = batch->id;
        const size_t count = batch->count;
        // Not awaited: each batch's request runs on its own and several may be in flight.
        StartRoutine(Query::POST(EventEndpoint(), std::move(batch->body), _internalPelGameSettings->XAppKey(),
                                 [this, id, count](const Result& result) { OnBatchAnswered(id, count, result); }));
    }
}

void GameEventSender::OnBatchAnswered(uint64_t batchId, size_t count, const Result& result) {
    // Every path settles the batch once, through Delivered, Retry or Drop; otherwise it would stay
    // in flight and make OnApplicationQuit wait out its grace. On success the cap grows to twice
    // the delivered count but never shrinks: at a cap of 13, a batch of 13 raises it to 26, while
    // a batch of 3 leaves it at 13.
    if (result.IsSuccess()) {
        _eventsSent += count;
        _backlog->Delivered(batchId);
        // The service took this size; let the batches grow back towards the bound.
        _batchCap = std::min(static_cast<size_t>(MaximumEventsPerBatch), std::max(_batchCap, count * 2));
        return;
    }
    const std::string what = std::to_string(count) + " events (" + result.ErrorString() + ")";
    // Halving rounds up, so 100 becomes 50, 25, 13 and in the end 1; from two events on, the
    // result is smaller than the count, so the retries come to an end. An already lower cap is
    // kept when several large batches are refused.
    if (result.StatusCode() == kTooLarge && count > 1) {
        // Too large for the service: the same events go again in batches half the size.
        _batchCap = std::min(_batchCap, (count + 1) / 2);
        _backlog->Retry(batchId);
        Log::Warning(std::string(kTag) + "batch of " + what + " too large; sent again in batches of " +
                     std::to_string(_batchCap));
        StartRoutine(SendAgainJob());
    } else if (WorthSendingAgain(result.StatusCode())) {
        // Unlike the case above, no job is started, so a failing service is not asked again at
        // once.
        _backlog->Retry(batchId);
        if (!_isRelease) Log::Warning(std::string(kTag) + "batch of " + what + " not delivered; kept for a later batch");
    } else {
        _backlog->Drop(batchId);
        Log::Error(std::string(kTag) + "batch of " + what + " refused; dropped, since sending it again cannot succeed");
    }
}

// ---- Life cycle ----------------------------------------------------------------------------

void GameEventSender::OnApplicationPause(bool paused) {
    // A paused application may be killed without further notice. A waiting send job is left alone;
    // when it runs, it finds these events in the persisted list.
    if (paused && _backlog) _backlog->PersistUnsent();
}

void GameEventSender::OnApplicationQuit(std::chrono::milliseconds grace) {
    if (!_backlog) return;
    if (_backlog->InFlightCount() > 0 && grace.count() > 0) {
        Platform::HttpClient& client = Platform::HttpClient::Of(Platform::Engine::Current());
        const auto until = std::chrono::steady_clock::now() + grace;
        // Answers arrive inside Poll, so the loop drives the client itself. A failed batch also
        // ends its wait, since Retry and Drop take it out of flight. The steady clock keeps the
        // limit independent of clock changes.
        while (_backlog->InFlightCount() > 0 && std::chrono::steady_clock::now() < until) {
            client.Wait(std::chrono::milliseconds(10));
            client.Poll();
        }
    }
    _backlog->PersistUnsent();
}

void GameEventSender::OnDestroyed() {
    // The scene goes away with the application, or for a reload: nothing undelivered is lost.
    if (_backlog) _backlog->PersistUnsent();
}

}  // namespace ScriptsCore::Tools::Events
