#include "platform/services/ServiceRecorder.h"

#include "platform/services/ServicesFixture.h"

namespace Platform::Testing {
namespace {

using ServiceRecorderTest = ServicesFixture;

TEST_F(ServiceRecorderTest, ACallGoesToTheLogTheListAndTheFile) {
    engine.RunFrames(3);
    recorder.Record("analytics", "AddDesignEvent", {{"eventId", "finish_game"}});
    recorder.Record("social", "ActivateApp");

    EXPECT_TRUE(log->Contains("[Services] analytics.AddDesignEvent {\"eventId\":\"finish_game\"}", LogSeverity::Info));
    ASSERT_EQ(recorder.Calls().size(), 2u);
    EXPECT_EQ(recorder.Calls()[0].frame, 3u);
    EXPECT_EQ(recorder.Count("analytics", "AddDesignEvent"), 1u);
    EXPECT_EQ(recorder.CallsTo("social").size(), 1u);
    EXPECT_EQ(FileText(),
              "{\"frame\":3,\"service\":\"analytics\",\"call\":\"AddDesignEvent\",\"args\":{\"eventId\":\"finish_game\"}}\n"
              "{\"frame\":3,\"service\":\"social\",\"call\":\"ActivateApp\",\"args\":{}}\n");
}

TEST_F(ServiceRecorderTest, TextThatIsNotUtf8IsStillRecorded) {
    recorder.Record("analytics", "AddDesignEvent", {{"eventId", std::string("bad\xff")}});
    EXPECT_EQ(FileText(), "{\"frame\":0,\"service\":\"analytics\",\"call\":\"AddDesignEvent\",\"args\":{\"eventId\":\"bad\xEF\xBF\xBD\"}}\n");
}

}  // namespace
}  // namespace Platform::Testing
