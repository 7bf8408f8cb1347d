// The sink's server in this process, posted to with the game's HTTP client.
#include "tools/event_sink/EventSink.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/net/HttpClient.h"
#include "platform/net/NetTestSupport.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"
#include "tools/event_sink/SinkTestSupport.h"

namespace LawnCrew::EventSink {
namespace {

using Platform::HttpClient;
using Platform::HttpRequest;
using Platform::HttpResponse;

// Each test calls Open first, since sink is null until then, and then posts through Send, which
// blocks until the answer is in.
class EventSinkTest : public ::testing::Test {
protected:
    void Open(int status = 200) {
        SinkOptions o;
        // Port 0 lets the system choose a free port; tests read the real one from the sink through
        // Port() or Url().
        o.port = 0;
        o.status = status;
        o.outFile = (dir / "batches.jsonl").string();
        o.quiet = true;
        sink = std::make_unique<EventSink>(o);
        std::string error;
        ASSERT_TRUE(sink->Start(error)) << error;
        ASSERT_GT(sink->Port(), 0);
    }
    // Starts the request and polls the client until the callback has stored a response. If none
    // comes in time, the test fails and a default response is returned, so callers can still read
    // its fields.
    HttpResponse Send(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(Platform::Testing::PollUntil(client, [&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }
    // A file that cannot be read counts as empty text here.
    std::string Written() const { return Platform::Files::ReadText(dir / "batches.jsonl").value_or(""); }

    // Declared before the sink so that it is destroyed after it: the folder must outlast the
    // server that writes into it.
    Platform::Testing::TempFolder dir;
    std::unique_ptr<EventSink> sink;
    HttpClient client;  // goes first, closing its connections, so the sink stops at once
};

TEST_F(EventSinkTest, KeepsEachBatchAsOneLineAndAnswersOk) {
    Open();
    const std::string first = Testing::Batch(2), second = Testing::Batch(3);
    HttpResponse a = Send(Testing::GameRequest(sink->Url(), first));
    HttpResponse b = Send(Testing::GameRequest(sink->Url(), second));
    EXPECT_EQ(a.status, 200) << a.error << a.body;
    EXPECT_EQ(b.status, 200);
    EXPECT_EQ(Written(), first + "\n" + second + "\n");
    EXPECT_EQ(sink->BatchCount(), 2u);
    // Events are summed over the batches: 2 + 3 = 5.
    EXPECT_EQ(sink->EventCount(), 5u);
    EXPECT_EQ(sink->Batches(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(sink->Url(), "http://127.0.0.1:" + std::to_string(sink->Port()) + "/ev");
}

TEST_F(EventSinkTest, RefusesAMalformedRequestWithTheReason) {
    Open();
    HttpRequest noKey = Testing::GameRequest(sink->Url(), Testing::Batch());
    noKey.SetHeader("X-App-Key", "");
    HttpResponse r = Send(std::move(noKey));
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.body, "header X-App-Key is missing or empty\n");

    // The extra bracket follows a complete document, so the body as a whole does not parse.
    r = Send(Testing::GameRequest(sink->Url(), Testing::Batch() + "]"));
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.body.rfind("the body is not one JSON document", 0), 0u) << r.body;

    EXPECT_EQ(sink->RejectedCount(), 2u);
    EXPECT_EQ(sink->BatchCount(), 0u);
    EXPECT_EQ(Written(), "");
}

TEST_F(EventSinkTest, AnswersTheStatusAskedForAndKeepsNothingThen) {
    // The batch itself is good, so it is counted as failed, and neither kept nor written.
    Open(500);
    HttpResponse r = Send(Testing::GameRequest(sink->Url(), Testing::Batch()));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(sink->FailedCount(), 1u);
    EXPECT_EQ(sink->BatchCount(), 0u);
    EXPECT_EQ(Written(), "");
}

TEST_F(EventSinkTest, ServesOnlyPostsOnItsPath) {
    Open();
    // A wrong method on the right path gives 405; the right method on a wrong path gives 404.
    EXPECT_EQ(Send(HttpRequest::Get(sink->Url())).status, 405);
    const std::string other = "http://127.0.0.1:" + std::to_string(sink->Port()) + "/other";
    EXPECT_EQ(Send(Testing::GameRequest(other, Testing::Batch())).status, 404);
    EXPECT_EQ(sink->BatchCount(), 0u);
}

TEST_F(EventSinkTest, ABusyPortIsReported) {
    Open();
    SinkOptions o;
    // The first sink is listening on this port, so the second one's Start has to return false and
    // fill in the error.
    o.port = sink->Port();
    EventSink second(o);
    std::string error;
    EXPECT_FALSE(second.Start(error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(o.port) + " (is it in use?)");
}

TEST_F(EventSinkTest, StopsWhileTheClientKeepsItsConnection) {
    Open();
    EXPECT_EQ(Send(Testing::GameRequest(sink->Url(), Testing::Batch())).status, 200);
    sink->Stop();  // the client still holds the connection open
    // The callback must still run, or Send would fail the test while waiting; the response it
    // delivers just has no answer in it.
    EXPECT_FALSE(Send(Testing::GameRequest(sink->Url(), Testing::Batch())).HasAnswer());
}

}  // namespace
}  // namespace LawnCrew::EventSink
