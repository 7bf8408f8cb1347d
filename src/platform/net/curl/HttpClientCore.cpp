/*
 * Runs HTTP requests side by side on one curl multi handle and hands each outcome to its callback.
 * Send puts a started transfer in _inFlight, or a refusal straight into _ended; Poll drives curl,
 * moves finished transfers from the first to the second and then calls back. An id therefore
 * counts as pending until its callback is about to run or it is cancelled. Transfers advance only
 * through Poll, so it has to be called regularly, and no lock guards the containers.
 */
#include "platform/net/curl/HttpClientCore.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/net/Network.h"

namespace Platform {
namespace {

constexpr std::string_view kOfflineError = "the network is not reachable";

void InitCurlOnce() {
    static std::once_flag once;
    // If the lambda throws, call_once leaves the flag unset, so the next client to be built tries
    // again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
    });
}

}  // namespace

HttpClientCore::HttpClientCore() {
    InitCurlOnce();
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("libcurl cannot create a multi handle");
}

HttpClientCore::~HttpClientCore() {
    // Each easy handle must leave the multi handle before clear() destroys its transfer, and the
    // multi handle goes last. Callbacks still waiting are dropped without being called.
    for (auto& [id, f] : _inFlight) curl_multi_remove_handle(_multi, f.transfer->Easy());
    _inFlight.clear();
    curl_multi_cleanup(_multi);
}

uint64_t HttpClientCore::Send(HttpRequest request, HttpCallback callback) {
    const uint64_t id = _nextId++;
    // Every outcome, a refusal included, reaches the callback from Poll, never from inside Send.
    auto refuse = [&](std::string error) {
        HttpResponse r;
        r.error = std::move(error);
        _ended.push_back({id, std::move(r), std::move(callback)});
        return id;
    };
    if (!Network::IsReachable()) return refuse(std::string(kOfflineError));
    std::string error;
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::Create(std::move(request), error);
    if (!transfer) return refuse(std::move(error));
    // The callback is moved only once the add has succeeded, so refuse still has it to pass on
    // here.
    if (CURLMcode rc = curl_multi_add_handle(_multi, transfer->Easy()); rc != CURLM_OK)
        return refuse(std::string("cannot start the transfer: ") + curl_multi_strerror(rc));
    _inFlight.emplace(id, InFlight{std::move(transfer), std::move(callback)});
    return id;
}

bool HttpClientCore::IsPending(uint64_t id) const {
    return _inFlight.contains(id) || std::any_of(_ended.begin(), _ended.end(), [id](const Ended& e) { return e.id == id; });
}

void HttpClientCore::Cancel(uint64_t id) {
    if (auto it = _inFlight.find(id); it != _inFlight.end()) {
        curl_multi_remove_handle(_multi, it->second.transfer->Easy());
        _inFlight.erase(it);
    }
    std::erase_if(_ended, [id](const Ended& e) { return e.id == id; });
}

void HttpClientCore::CollectFinished() {
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CurlTransfer* finished = nullptr;
        // The pointer is only compared with the transfers in _inFlight; it is not dereferenced
        // until a match is found.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&finished));
        // Copied now because curl may free the message once its handle is removed below.
        const CURLcode code = msg->data.result;
        auto it = std::find_if(_inFlight.begin(), _inFlight.end(),
                               [finished](const auto& entry) { return entry.second.transfer.get() == finished; });
        if (it == _inFlight.end()) continue;
        curl_multi_remove_handle(_multi, finished->Easy());
        // Finish has to run before the erase, which destroys the transfer it reads from.
        _ended.push_back({it->first, finished->Finish(code), std::move(it->second.callback)});
        _inFlight.erase(it);
    }
}

void HttpClientCore::Deliver(Ended& e) {
    if (!e.callback) return;
    // One failing callback must not cost the others their answers.
    try {
        e.callback(e.response);
    } catch (const std::exception& ex) {
        Log::Error(std::string("[HttpClient] a request's callback failed: ") + ex.what());
    } catch (...) {
        Log::Error("[HttpClient] a request's callback failed");
    }
}

void HttpClientCore::Poll() {
    if (_polling) return;  // a callback that polls again waits for the next frame
    _polling = true;
    CollectFinished();
    // Only what has ended by now: a callback that sends again (say, offline) is told next frame,
    // and one that cancels another request keeps that one from being told.
    std::vector<uint64_t> due;
    due.reserve(_ended.size());
    for (const Ended& e : _ended) due.push_back(e.id);
    for (uint64_t id : due) {
        auto it = std::find_if(_ended.begin(), _ended.end(), [id](const Ended& e) { return e.id == id; });
        if (it == _ended.end()) continue;
        // Moved out and erased before the call, since the callback may Send or Cancel and so
        // change _ended under the iterator.
        Ended e = std::move(*it);
        _ended.erase(it);
        Deliver(e);
    }
    _polling = false;
}

void HttpClientCore::Wait(std::chrono::milliseconds atMost) {
    // An answer already waiting must not be delayed, and with nothing in flight there is nothing
    // to sleep for. The wait itself moves no transfer on; the next Poll does.
    if (!_ended.empty() || _inFlight.empty()) return;
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

}  // namespace Platform
