/*
 * Checks the recorder that notes calls made to outside services. A call with its arguments goes
 * three ways: an info line in the log, an entry in the list in memory, and a JSON object on its
 * own line in services.jsonl. The later tests strain the file with invalid text, a size limit and
 * a failed write, then read it back to see that whole lines remain.
 */
#include "platform/services/ServiceRecorder.h"

#include "platform/services/ServicesFixture.h"

#include <signal.h>
#include <sys/resource.h>

#include <sstream>

#include <nlohmann/json.hpp>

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
    // The byte 0xFF cannot occur in UTF-8, so it is written as the replacement character U+FFFD,
    // bytes EF BF BD. The frame is 0 because the engine was not stepped.
    EXPECT_EQ(FileText(),
              "{\"frame\":0,\"service\":\"analytics\",\"call\":\"AddDesignEvent\",\"args\":{\"eventId\":\"bad\xEF\xBF\xBD\"}}\n");
}

// Every line of a recorder file, each a JSON object of its own.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // Exceptions are switched off here, so a broken line becomes a discarded value that the
    // callers can test for, instead of ending the test with a throw.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST_F(ServiceRecorderTest, TheFileIsBoundedByRotationAndKeepsTheLatestCalls) {
    recorder.SetFileLimit(1000);
    for (int i = 0; i < 100; ++i) recorder.Record("analytics", "AddDesignEvent", {{"n", i}});
    const std::string current = FileText();
    const std::string rotated = Files::ReadText(dir / "services.jsonl.1").value_or("");
    EXPECT_LE(current.size(), 1000u);
    EXPECT_LE(rotated.size(), 1000u);
    // A line with a two-digit n takes 74 bytes, so 13 lines, 962 bytes, fit under 1000 and a
    // fourteenth would not.
    EXPECT_GT(rotated.size(), 900u) << "rotated only once full";
    const std::vector<nlohmann::json> older = Lines(rotated), newer = Lines(current);
    ASSERT_FALSE(newer.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(newer.back()["args"]["n"], 99);
    // The two files together are the latest calls without a gap.
    EXPECT_EQ(older.back()["args"]["n"].get<int>() + 1, newer.front()["args"]["n"].get<int>());
    for (const auto& line : older) EXPECT_FALSE(line.is_discarded());
    for (const auto& line : newer) EXPECT_FALSE(line.is_discarded());
}

TEST_F(ServiceRecorderTest, AWriteCutShortByAFullDiskLeavesNoHalfLine) {
    recorder.Record("social", "ActivateApp");
    const std::string before = FileText();
    // A file size limit just past what is there: the next line fits only in part, as on a full disk.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the recorder can handle.
    const auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // Only the soft limit is lowered, since an ordinary process may raise that again but not a
    // reduced hard limit.
    tight.rlim_cur = before.size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    recorder.Record("analytics", "AddDesignEvent", {{"eventId", "finish_game"}});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousSignal);
    // The bytes that did fit must be taken back. Otherwise the next record would be joined to the
    // fragment and that line would not parse.
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(log->Contains("cannot append to " + (dir / "services.jsonl").string(), LogSeverity::Error));
    recorder.Record("social", "ActivateApp");
    // The lines are the first and the last call; the one that failed is not written later.
    EXPECT_EQ(Lines(FileText()).size(), 2u);
}

}  // namespace
}  // namespace Platform::Testing
