// Every way a request can fail reaches the callback as a network error, with no status.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/Network.h"
#include "platform/net/SelfSignedCertificate.h"
#include "support/TempFolder.h"

namespace Platform::Testing {
namespace {

// Sends one request and drives the client until its callback has stored an answer. If PollUntil
// gives up, a failure is recorded and a default response comes back, so the caller's checks still
// run instead of reading an empty optional.
HttpResponse SendAndWait(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
    EXPECT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
    return answer.value_or(HttpResponse{});
}

struct RefusedCase {
    const char* name;
    // A function rather than a finished request, because most URLs need the port that RefusingPort
    // only knows at run time.
    std::function<HttpRequest(const RefusingPort&)> request;
};

TEST(HttpClientFailure, RequestsThatCannotReachAServerEndWithANetworkError) {
    RefusingPort refusing;
    const RefusedCase cases[] = {
        {"connection refused", [](const RefusingPort& p) { return HttpRequest::Post(p.Url("/ev"), "{}"); }},
        {"not a web scheme", [](const RefusingPort&) { return HttpRequest::Get("file:///etc/hostname"); }},
        {"no host", [](const RefusingPort&) { return HttpRequest::Get("http://"); }},
        {"no URL", [](const RefusingPort&) { return HttpRequest::Get(""); }},
        {"line break in a header",
         [](const RefusingPort& p) {
             HttpRequest r = HttpRequest::Post(p.Url("/ev"), "{}");
             // A CR LF inside the value would end this header line and start a second header,
             // X-Injected, so the request has to fail.
             r.SetHeader("X-App-Key", "k\r\nX-Injected: 1");
             return r;
         }},
        {"colon in a header name",
         [](const RefusingPort& p) {
             HttpRequest r = HttpRequest::Get(p.Url("/ev"));
             // HTTP ends a header name at its first colon, so a server would read this line as
             // X-Bad with the value "Name: v".
             r.SetHeader("X-Bad:Name", "v");
             return r;
         }},
    };
    HttpClient client;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse r = SendAndWait(client, c.request(refusing));
        EXPECT_FALSE(r.HasAnswer());
        EXPECT_FALSE(r.error.empty());
        // Keeps these failures apart from a timeout, which also arrives as an error without a
        // status.
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
    }
}

TEST(HttpClientFailure, ASlowServerRunsIntoTheTimeout) {
    // The handler on the server's side uses these three by reference, so they stand outside the
    // block that ends the server's life.
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    {
        LoopbackServer server([&](httplib::Server& s) {
            s.Post("/ev", [&](const httplib::Request&, httplib::Response& res) {
                std::unique_lock lock(mutex);
                // Holds the answer back until the test sets released. The 20 seconds are only an
                // upper bound, and the predicate means a notification sent before the wait starts
                // is not lost.
                cv.wait_for(lock, std::chrono::seconds(20), [&] { return released; });
                res.set_content("late", "text/plain");
            });
        });
        HttpClient client;
        HttpRequest req = HttpRequest::Post(server.Url("/ev"), "{}");
        // 200 ms against a handler that may hold on for 20 s, so the client's limit is reached
        // first.
        req.timeout = std::chrono::milliseconds(200);
        HttpResponse r = SendAndWait(client, std::move(req));
        EXPECT_TRUE(r.timedOut);
        EXPECT_FALSE(r.HasAnswer());
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
        {
            // Lets the handler go before the block ends. The server's destructor joins its thread,
            // and would otherwise sit out the rest of the 20 seconds.
            std::lock_guard lock(mutex);
            released = true;
        }
        cv.notify_all();
    }
}

TEST(HttpClientFailure, APeerWithoutAVerifiableCertificateIsRefused) {
    // Declared before the server and so destroyed after it, along with the certificate object.
    TempFolder dir;
    SelfSignedCertificate cert(dir.Path());
    bool reached = false;
    LoopbackServer tls(
        [&](httplib::Server& s) {
            s.Post("/ev", [&](const httplib::Request&, httplib::Response& res) {
                reached = true;
                res.set_content("ok", "text/plain");
            });
        },
        std::make_unique<httplib::SSLServer>(cert.CertFile().c_str(), cert.KeyFile().c_str()), "https");

    HttpClient client;
    HttpResponse r = SendAndWait(client, HttpRequest::Post(tls.Url("/ev"), "{}"));
    EXPECT_FALSE(r.HasAnswer());
    // Pins down the reason: a refused connection or a timeout would also leave no answer, but
    // would not name the certificate.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // The handler never ran, so the request's body was not handed to the unverified peer.
    EXPECT_FALSE(reached);
}

TEST(HttpClientFailure, AnAnswerLongerThanAllowedIsCutOff) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/big",
              [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    });
    HttpClient client;
    HttpRequest req = HttpRequest::Get(server.Url("/big"));
    // The server sends 5000 bytes, five times this limit. The error has to quote the limit, and
    // the part already received is not passed on.
    req.maxResponseBytes = 1000;
    HttpResponse r = SendAndWait(client, std::move(req));
    EXPECT_FALSE(r.HasAnswer());
    EXPECT_NE(r.error.find("1000"), std::string::npos) << r.error;
    EXPECT_TRUE(r.body.empty());
}

TEST(HttpClientFailure, OfflineRequestsFailWithoutLeavingTheDevice) {
    int hits = 0;
    LoopbackServer server(
        [&](httplib::Server& s) { s.Post("/ev", [&](const httplib::Request&, httplib::Response&) { ++hits; }); });
    HttpClient client;
    // Offline is a static switch shared by the whole process. It is turned back on before the
    // first ASSERT, since a failing ASSERT leaves the test at once and later tests would then run
    // offline.
    Network::SetOffline(true);
    std::optional<HttpResponse> answer;
    client.Send(HttpRequest::Post(server.Url("/ev"), "{}"), [&](const HttpResponse& r) { answer = r; });
    EXPECT_FALSE(answer.has_value()) << "told from Poll, not from Send";
    // One Poll is enough here, as there is no transfer to wait for.
    client.Poll();
    Network::SetOffline(false);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->HasAnswer());
    EXPECT_EQ(answer->error, "the network is not reachable");
    EXPECT_EQ(hits, 0);

    // The same request now goes through. A count of exactly 1 also shows that the offline request
    // was not kept and sent later.
    answer.reset();
    client.Send(HttpRequest::Post(server.Url("/ev"), "{}"), [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->Succeeded()) << answer->error;
    EXPECT_EQ(hits, 1);
}

TEST(HttpClientFailure, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/a", [](const httplib::Request&, httplib::Response& res) { res.set_content("a", "text/plain"); });
    });
    ScopedLogCapture log;
    HttpClient client;
    int told = 0;
    client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) {
        // Counted before the throw, so told reaches 2 only when both callbacks have run, whichever
        // request ends first.
        ++told;
        throw std::runtime_error("boom");
    });
    client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) { ++told; });
    ASSERT_TRUE(PollUntil(client, [&] { return told == 2; }));
    EXPECT_TRUE(log->Contains("[HttpClient] a request's callback failed: boom", LogSeverity::Error));
}

}  // namespace
}  // namespace Platform::Testing
