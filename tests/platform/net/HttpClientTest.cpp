// The client against a real HTTP server on loopback: what goes out, what comes back, and when
// the callback runs.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "platform/net/HttpClient.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"

namespace Platform::Testing {
namespace {

// What the server saw of the latest recorded request. The handlers write it on a server thread
// while the test reads it on its own, so both sides take the mutex.
struct Received {
    std::mutex mutex;
    int count = 0;
    std::string method, body, contentType, zeta, alpha, userAgent;
};

// Member order matters: received is built before the server whose handlers write to it and
// destroyed after that server has stopped, and the client goes before the server does. Tests send
// with Keep(), call Finish(), then look at answer and received.
class HttpClientTest : public ::testing::Test {
protected:
    Received received;
    LoopbackServer server{[this](httplib::Server& s) {
        auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(received.mutex);
            ++received.count;
            received.method = req.method;
            received.body = req.body;
            received.contentType = req.get_header_value("Content-Type");
            received.zeta = req.get_header_value("X-Zeta");
            received.alpha = req.get_header_value("X-Alpha");
            received.userAgent = req.get_header_value("User-Agent");
        };
        // Copies record, because the local lambda is gone once the routes are registered, while
        // the handlers run later. The copy only holds this.
        s.Post("/ev", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("stored", "text/plain");
        });
        s.Get("/status", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("{\"up\":true}", "application/json");
        });
        s.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("database down", "text/plain");
        });
    }};
    HttpClient client;
    std::optional<HttpResponse> answer;

    // Each call overwrites answer, so a test that sends twice has to reset it or give the other
    // request its own callback.
    HttpCallback Keep() {
        return [this](const HttpResponse& r) { answer = r; };
    }
    // Polls until a Keep() callback has stored an answer. It returns void because gtest allows
    // ASSERT macros only in such functions.
    void Finish() {
        ASSERT_TRUE(PollUntil(client, [this] { return answer.has_value(); }));
    }
};

TEST_F(HttpClientTest, PostSendsTheRawBodyAndTheHeadersInTheOrderSet) {
    // Neither alphabetical nor curl's own order, so only keeping the order set can pass.
    HttpRequest req = HttpRequest::Post(server.Url("/ev"), "{\"events\":[]}\n\x01raw");
    req.SetHeader("X-Zeta", "last-letter");
    req.SetHeader("Content-Type", "application/json");
    req.SetHeader("X-Alpha", "first-letter");
    req.SetHeader("User-Agent", "com.lawncrew.game-android-0.1.0");
    // Needed for answer->sentHeaders, from which the order is read below.
    req.captureSentHeaders = true;
    client.Send(std::move(req), Keep());
    Finish();

    ASSERT_TRUE(answer->Succeeded()) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "stored");
    {
        std::lock_guard lock(received.mutex);
        EXPECT_EQ(received.method, "POST");
        // The newline and the 0x01 control byte must arrive unchanged, so the body is neither
        // trimmed nor escaped.
        EXPECT_EQ(received.body, "{\"events\":[]}\n\x01raw");
        EXPECT_EQ(received.contentType, "application/json");
        EXPECT_EQ(received.zeta, "last-letter");
        EXPECT_EQ(received.alpha, "first-letter");
        EXPECT_EQ(received.userAgent, "com.lawncrew.game-android-0.1.0");
    }
    // The server side only sees headers by name; the wire order is what curl reports it wrote.
    const std::string& wire = answer->sentHeaders;
    // The line breaks on both sides make each search match one whole header line with its exact
    // value, not part of another.
    const size_t zeta = wire.find("\r\nX-Zeta: last-letter\r\n");
    const size_t type = wire.find("\r\nContent-Type: application/json\r\n");
    const size_t alpha = wire.find("\r\nX-Alpha: first-letter\r\n");
    const size_t agent = wire.find("\r\nUser-Agent: com.lawncrew.game-android-0.1.0\r\n");
    // Checked before comparing positions: npos is the largest size_t, so a missing last header
    // would otherwise pass as coming after the others.
    ASSERT_NE(zeta, std::string::npos) << wire;
    ASSERT_NE(type, std::string::npos) << wire;
    ASSERT_NE(alpha, std::string::npos) << wire;
    ASSERT_NE(agent, std::string::npos) << wire;
    EXPECT_LT(zeta, type);
    EXPECT_LT(type, alpha);
    EXPECT_LT(alpha, agent);
    EXPECT_EQ(wire.find("Expect:"), std::string::npos) << "no waiting for 100 Continue";
}

TEST_F(HttpClientTest, GetReturnsTheResponseText) {
    client.Send(HttpRequest::Get(server.Url("/status")), Keep());
    Finish();
    ASSERT_TRUE(answer->Succeeded()) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "{\"up\":true}");
    std::lock_guard lock(received.mutex);
    EXPECT_EQ(received.method, "GET");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerWithItsBody) {
    client.Send(HttpRequest::Post(server.Url("/broken"), "x"), Keep());
    Finish();
    EXPECT_TRUE(answer->HasAnswer());
    // A status of 500 still counts as an answer: the body is delivered and error stays empty,
    // while Succeeded() is false. Only requests that got no usable answer fill error.
    EXPECT_TRUE(answer->IsHttpError());
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(answer->body, "database down");
    EXPECT_TRUE(answer->error.empty());
}

TEST_F(HttpClientTest, CallbacksRunFromPollNeverFromSend) {
    HttpRequestHandle handle = client.Send(HttpRequest::Get(server.Url("/status")), Keep());
    // Nothing has polled yet, so the request must still be pending even if the server has already
    // replied.
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(handle.IsPending());
    EXPECT_EQ(client.PendingCount(), 1u);
    Finish();
    EXPECT_FALSE(handle.IsPending());
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    HttpRequestHandle cancelled = client.Send(HttpRequest::Get(server.Url("/status")),
                                              [](const HttpResponse&) { ADD_FAILURE() << "a cancelled request called back"; });
    // A cancelled request gives nothing to wait for, so a second one to the same route sets the
    // pace. Polling until it answers gives a wrong callback from the first the chance to show up.
    client.Send(HttpRequest::Get(server.Url("/status")), Keep());
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());
    Finish();
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, AHandleOutlivesItsClient) {
    HttpRequestHandle handle;
    {
        // The inner client is destroyed with its request still open and never polled. The handle
        // must then report nothing pending, accept Cancel(), and the callback must not have run.
        HttpClient shortLived;
        handle = shortLived.Send(HttpRequest::Get(server.Url("/status")), Keep());
    }
    EXPECT_FALSE(handle.IsPending());
    handle.Cancel();
    EXPECT_FALSE(answer.has_value());
}

TEST_F(HttpClientTest, AnEngineClientAnswersInsideAFrame) {
    Engine engine;
    HttpClient& engineClient = HttpClient::Of(engine);
    // Asking again for the same engine yields the same client, not a second one.
    EXPECT_EQ(&engineClient, &HttpClient::Of(engine));
    bool inFrame = false;
    engineClient.Send(HttpRequest::Get(server.Url("/status")), [&](const HttpResponse& r) {
        answer = r;
        // Read inside the callback, since after Step() returns it would no longer tell when the
        // callback ran.
        inFrame = engine.InFrame();
    });
    // PollUntil is not used because it calls Poll() itself. Here only Step() may deliver the
    // answer, while Wait() just keeps the loop from spinning, for about 30 s at most (3000 times
    // 10 ms).
    for (int i = 0; i < 3000 && !answer; ++i) {
        engineClient.Wait(std::chrono::milliseconds(10));
        engine.Step();
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Succeeded()) << answer->error;
    EXPECT_TRUE(inFrame);
}

}  // namespace
}  // namespace Platform::Testing
