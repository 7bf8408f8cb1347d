// Requests to the event service through the engine's HTTP client, against a real server.
#include "publishing/events/Query.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "platform/app/Application.h"
#include "platform/net/NetTestSupport.h"
#include "platform/support/EngineFixture.h"

namespace ScriptsCore::Tools::Events {
namespace {

using Platform::Application;
using Platform::HttpClient;
using Platform::HttpRequest;

// Adds nothing to Component; the tests only need something that can start and stop routines.
class Host : public Platform::Component {};

// Runs queries as routines on an engine that the test steps by hand, against a server answering on
// its own threads. A test starts a routine, calls StepUntil, then reads the result that Keep
// stored.
class QueryTest : public Platform::Testing::EngineFixture {
protected:
    // Fixed values, because the User-Agent and X-App-Version headers are built from them:
    // "com.example.mower" and "2.3.4" give "com.example.mower-android-2.3.4".
    QueryTest() {
        Application::Current().setBundleIdentifier("com.example.mower");
        Application::Current().setVersion("2.3.4");
    }
    // The application object is reached through Current() and outlives the fixture, so its values
    // are put back for the tests that follow.
    ~QueryTest() override { Application::Current().ResetToDefaults(); }

    // Steps frames until `done`, letting the client sleep between them instead of spinning.
    void StepUntil(const std::function<bool()>& done) {
        // The bound keeps a missing answer from hanging the run: 3000 rounds of 10 ms come to
        // about 30 seconds when each wait runs its full time.
        for (int i = 0; i < 3000 && !done(); ++i) {
            HttpClient::Of(engine).Wait(std::chrono::milliseconds(10));
            engine.Step();
        }
        ASSERT_TRUE(done());
    }

    // Guards seen and seenBody, which the server's thread writes and the test's thread reads.
    std::mutex mutex;
    httplib::Headers seen;
    std::string seenBody;
    // Declared after the mutex and the stored request, which its handlers use. Members are
    // destroyed in reverse order, so the server goes first and no handler can touch them
    // afterwards.
    Platform::Testing::LoopbackServer server{[this](httplib::Server& s) {
        s.Post("/ev", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seen = req.headers;
            seenBody = req.body;
            res.set_content("thanks", "text/plain");
        });
        s.Get("/ev", [](const httplib::Request&, httplib::Response& res) { res.set_content("alive", "text/plain"); });
        s.Post("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    }};
    Platform::SceneObject& object = Platform::SceneObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    // Empty means no answer yet, which is what StepUntil waits on.
    std::optional<Result> result;
    Query::ResultCallback Keep() {
        return [this](const Result& r) { result = r; };
    }
};

TEST_F(QueryTest, TheFiveHeadersAreSetInTheirOrder) {
    HttpRequest request = HttpRequest::Post("http://127.0.0.1/ev", "{}");
    // Setting the header first shows that AddCustomHeaders replaces its value without adding a
    // second entry or moving it: User-Agent stays at the front, whereas in the fresh request below
    // it comes last.
    request.SetHeader("User-Agent", "set before");
    Query::AddCustomHeaders(request, "APPKEY64");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"User-Agent", "com.example.mower-android-2.3.4"},
        {"Content-Type", "application/json"},
        {"X-Device-Type", "android"},
        {"X-App-Version", "2.3.4"},
        {"X-App-Key", "APPKEY64"},
    };
    EXPECT_EQ(request.headers, expected) << "a header set before keeps its place";

    HttpRequest fresh = HttpRequest::Post("http://127.0.0.1/ev", "{}");
    Query::AddCustomHeaders(fresh, "APPKEY64");
    ASSERT_EQ(fresh.headers.size(), 5u);
    EXPECT_EQ(fresh.headers[0].first, "Content-Type");
    EXPECT_EQ(fresh.headers[1].first, "X-Device-Type");
    EXPECT_EQ(fresh.headers[2].first, "X-App-Version");
    EXPECT_EQ(fresh.headers[3].first, "X-App-Key");
    EXPECT_EQ(fresh.headers[4].first, "User-Agent");
    EXPECT_EQ(Query::UserAgent(), "com.example.mower-android-2.3.4");
    EXPECT_EQ(Query::GetDeviceType(), "android");
}

TEST_F(QueryTest, PostDeliversTheBodyAndHeadersAndReportsTheAnswer) {
    // The last argument can change the request before it is sent; the X-Extra header reaching the
    // server proves that it ran.
    host.StartRoutine(Query::POST(server.Url("/ev"), R"({"events":[]})", "APPKEY64", Keep(),
                                  [](HttpRequest& r) { r.SetHeader("X-Extra", "1"); }));
    StepUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_EQ(result->ResponseString(), "thanks");
    EXPECT_EQ(result->StatusCode(), 200);
    // The callback has run by now, but the data was written on the server's thread, so reading it
    // still takes the lock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenBody, R"({"events":[]})");
    auto header = [&](const char* name) {
        auto it = seen.find(name);
        // A missing header becomes a visible text, so the comparison fails with a readable message
        // instead of dereferencing end().
        return it == seen.end() ? std::string("(none)") : it->second;
    };
    EXPECT_EQ(header("Content-Type"), "application/json");
    EXPECT_EQ(header("X-Device-Type"), "android");
    EXPECT_EQ(header("X-App-Version"), "2.3.4");
    EXPECT_EQ(header("X-App-Key"), "APPKEY64");
    EXPECT_EQ(header("User-Agent"), "com.example.mower-android-2.3.4");
    EXPECT_EQ(header("X-Extra"), "1");
}

TEST_F(QueryTest, FailuresCarryTheErrorTextAndTheStatus) {
    // Gives an address where the connection is refused. No HTTP answer exists then, which is why
    // the expected status is 0.
    Platform::Testing::RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        long status;
    };
    for (const Case& c : {Case{"server error", server.Url("/fail"), 500}, Case{"refused", refusing.Url("/ev"), 0}}) {
        SCOPED_TRACE(c.name);
        // Without the reset the answer of the previous case would end StepUntil at once and be
        // checked in place of the new one.
        result.reset();
        host.StartRoutine(Query::POST(c.url, "{}", "k", Keep()));
        StepUntil([&] { return result.has_value(); });
        EXPECT_FALSE(result->IsSuccess());
        EXPECT_EQ(result->StatusCode(), c.status);
        EXPECT_FALSE(result->ErrorString().empty());
        EXPECT_TRUE(result->ResponseString().empty());
        // The exact text is checked only for the HTTP failure, where it is formed from the status;
        // for the refused connection it is enough that some text is given.
        if (c.status) EXPECT_EQ(result->ErrorString(), "HTTP 500");
    }
}

TEST_F(QueryTest, GetAlwaysCallsBackAndNeedsACallback) {
    host.StartRoutine(Query::GET(server.Url("/ev"), "k", Keep()));
    StepUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_EQ(result->ResponseString(), "alive");
    // The empty callback is rejected by the call itself, before any routine is started.
    EXPECT_THROW((void)Query::GET(server.Url("/ev"), "k", {}), std::invalid_argument);
}

TEST_F(QueryTest, AStoppedQueryAbandonsItsRequest) {
    bool called = false;
    Platform::RoutineHandle h =
        host.StartRoutine(Query::POST(server.Url("/ev"), "{}", "k", [&](const Result&) { called = true; }));
    // The request is already pending although no frame has been stepped: StartRoutine runs the
    // query up to its first wait.
    EXPECT_EQ(HttpClient::Of(engine).PendingCount(), 1u);
    host.StopRoutine(h);
    EXPECT_EQ(HttpClient::Of(engine).PendingCount(), 0u);
    // A few frames give an answer that was already on its way the chance to arrive; the callback
    // must still not run.
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
