/*
 * Checks the replay text format, one JSON object per line, in both directions. Format's output is
 * compared literally, and events that go through Save and Load must come back equal. Parse is
 * given bad lines and must answer with an error that names file, line and cause. Reading reports
 * failure inside its result, through ok and error, while a failed Save returns false and writes to
 * the log.
 */
#include "platform/input/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "support/TempFolder.h"

using Platform::InputEvent;
using Platform::Key;
using Platform::ReplayFile;
using Platform::TimedInputEvent;

namespace {

// One event of every kind, with fractional and negative values that must survive unchanged.
const std::vector<TimedInputEvent> Sample{
    {0, InputEvent::PointerDown({540, 960})},
    {1, InputEvent::PointerMove({540.25f, 0.1f})},
    {2, InputEvent::PointerUp({-3, 1e-3f})},
    {2, InputEvent::TouchDown(0, {1, 2})},
    {3, InputEvent::TouchMove(7, {3.5f, 4})},
    {4, InputEvent::TouchUp(7, {5, 6})},
    {5, InputEvent::KeyDown(Key::Num0)},
    {5, InputEvent::KeyUp(Key::LeftCtrl)},
    {6, InputEvent::Wheel(-1.5f)},
};

}  // namespace

// A literal comparison makes field order, the lack of spaces and the spelling of numbers part of
// the format: 540 has no decimal point, 1.5 does. A touch puts its id before the position, a key
// is stored by name, and the last line ends in a newline too.
TEST(Replay, LinesAreTheDocumentedJson) {
    EXPECT_EQ(ReplayFile::Format({{12, InputEvent::PointerDown({540, 960})},
                                  {13, InputEvent::TouchUp(2, {1.5f, 0})},
                                  {14, InputEvent::KeyDown(Key::F12)}}),
              "{\"frame\":12,\"type\":\"down\",\"x\":540,\"y\":960}\n"
              "{\"frame\":13,\"type\":\"touch_up\",\"id\":2,\"x\":1.5,\"y\":0}\n"
              "{\"frame\":14,\"type\":\"key_down\",\"key\":\"F12\"}\n");
}

TEST(Replay, SavedFileLoadsBackTheSameEvents) {
    const Platform::Testing::TempFolder dir;
    const auto path = dir / "replay_round_trip.jsonl";
    ASSERT_TRUE(ReplayFile::Save(path, Sample));
    const auto loaded = ReplayFile::Load(path);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // Values such as 0.1f and 1e-3f must be written with enough digits to read back as the same
    // float. Frames 2 and 5 hold two events each, so the order within a frame must survive as
    // well.
    EXPECT_EQ(loaded.input.Events(), Sample);
}

TEST(Replay, MalformedLinesNameTheFileAndLine) {
    struct Case {
        const char* line;
        // A fragment to look for in the message, not the whole message.
        const char* error;
    };
    // Some rows sit on a boundary. 99999999999 is whole but does not fit in 32 bits, so it gets
    // the same message as 1.5, while -1 is whole and gets its own. 1e300 is finite as a double but
    // not as a float.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"frame":1,"type":"down","x":1,)", "not a JSON object"},
        {R"({"type":"down","x":1,"y":2})", "missing \"frame\""},
        {R"({"frame":"3","type":"down","x":1,"y":2})", "\"frame\" must be a whole number"},
        {R"({"frame":1.5,"type":"down","x":1,"y":2})", "\"frame\" must be a whole number"},
        {R"({"frame":99999999999,"type":"down","x":1,"y":2})", "\"frame\" must be a whole number"},
        {R"({"frame":-1,"type":"down","x":1,"y":2})", "\"frame\" must not be negative"},
        {R"({"frame":1,"x":1,"y":2})", "missing \"type\""},
        {R"({"frame":1,"type":"jump"})", "unknown type \"jump\""},
        {R"({"frame":1,"type":"down","x":1})", "missing \"y\""},
        {R"({"frame":1,"type":"move","x":"1","y":2})", "\"x\" must be a finite number"},
        {R"({"frame":1,"type":"up","x":1e300,"y":2})", "\"x\" must be a finite number"},
        {R"({"frame":1,"type":"touch_down","x":1,"y":2})", "missing \"id\""},
        {R"({"frame":1,"type":"touch_move","id":true,"x":1,"y":2})", "\"id\" must be a whole number"},
        {R"({"frame":1,"type":"key_down","key":"Meta"})", "unknown key \"Meta\""},
        {R"({"frame":1,"type":"key_up","key":5})", "\"key\" must be a string"},
        {R"({"frame":1,"type":"wheel"})", "missing \"delta\""},
    };
    for (const Case& c : cases) {
        // A good line and a blank one first, so the reported line number must count both.
        const std::string text = std::string(R"({"frame":0,"type":"down","x":1,"y":2})") + "\n\n" + c.line + "\n";
        // The second argument is the name that errors quote; the content comes from the text.
        const auto result = ReplayFile::Parse(text, "runs/bad.jsonl");
        EXPECT_FALSE(result.ok) << c.line;
        // rfind from position 0 can match only at the start, so this tests the prefix. The good
        // line is 1, the blank one 2, the bad one 3.
        EXPECT_EQ(result.error.rfind("runs/bad.jsonl:3: ", 0), 0u) << c.line << " -> " << result.error;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.line << " -> " << result.error;
        // The good first line must not come through either: a failed parse gives no events instead
        // of those before the error.
        EXPECT_TRUE(result.input.Events().empty()) << c.line;
    }
}

TEST(Replay, UnreadableOrUnwritableFilesReportThePath) {
    // A folder that does not exist makes both reading and writing fail.
    const std::filesystem::path missing = "/nonexistent-dir/replay.jsonl";
    const auto loaded = ReplayFile::Load(missing);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find(missing.string()), std::string::npos) << loaded.error;

    // Save returns only a bool, so the path has to show up in the log. The capture must exist
    // before the call to see it.
    Platform::ScopedLogCapture log;
    EXPECT_FALSE(ReplayFile::Save(missing, Sample));
    EXPECT_TRUE(log->Contains(missing.string(), Platform::LogSeverity::Error));
}

TEST(Replay, EmptyTextAndWindowsLineEndingsLoad) {
    // Empty text has no line to reject, so it counts as success.
    EXPECT_TRUE(ReplayFile::Parse("", "empty.jsonl").ok);
    // The \r before the newline must neither make the object malformed nor end up in the key name.
    const auto result = ReplayFile::Parse("{\"frame\":3,\"type\":\"key_down\",\"key\":\"Space\"}\r\n", "crlf.jsonl");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.input.Events(), (std::vector<TimedInputEvent>{{3, InputEvent::KeyDown(Key::Space)}}));
}
