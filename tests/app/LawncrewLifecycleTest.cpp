// Sent to the background mid-level (the developer key H in a replay, as the system's event would
// do it), the game keeps what a phone may lose when it kills a hidden application: a kill -9 right
// after finds every pending event in the event file and the preferences on disk.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "publishing/events/EventJournal.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

using Platform::Testing::ReadAll;

TEST(LawncrewLifecycleTest, AKillRightAfterTheBackgroundLosesNothing) {
    Platform::Testing::TempFolder dir;
    const std::filesystem::path data = dir / "data", log = dir / "log.txt", pidFile = dir / "pid";
    const std::filesystem::path replay = dir / "background.jsonl";
    // Mid-level: the bot pressed play long before and is mowing.
    std::ofstream(replay) << "{\"frame\":400,\"type\":\"key_down\",\"key\":\"H\"}\n"
                             "{\"frame\":401,\"type\":\"key_up\",\"key\":\"H\"}\n";
    // Far more frames than the test waits for: the kill ends it (and the frame count, should it not).
    const std::string command = std::string("env ASAN_OPTIONS=detect_leaks=0 ") + LAWNCREW_EXE +
                                " --headless --offline --bot --seed 7 --frames 20000 --replay " + replay.string() + " --assets " +
                                LC_TEST_ASSETS + " --data-dir " + data.string() + " 2>" + log.string() +
                                " >/dev/null & echo $! >" + pidFile.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const pid_t pid = std::stoi(ReadAll(pidFile));
    const std::regex line(
        R"(\[Lifecycle\] in the background: did-enter-background, (\d+) events in the event file, preferences saved)");
    std::smatch found;
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < until) {
        text = ReadAll(log);
        if (std::regex_search(text, found, line)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ASSERT_FALSE(found.empty()) << "no background line:\n" << text;
    const size_t kept = std::stoul(found[1].str());
    EXPECT_GT(kept, 0u) << "nothing was pending mid-level";

    // The event journal holds them all (the game may have added more before the kill).
    using ScriptsCore::Tools::Events::EventJournal;
    EXPECT_GE(EventJournal::Read(data / std::string(EventJournal::kFileName)).live.size(), kept);
    // The preferences were on disk, whole: the first interaction and the installation's id, which
    // live in memory until a save.
    const nlohmann::json prefs = nlohmann::json::parse(ReadAll(data / "preferences.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << ReadAll(data / "preferences.json");
    EXPECT_EQ(prefs["entries"]["General_HasDoneFirstInteraction"]["i"], 1);
    EXPECT_TRUE(prefs["entries"].contains("installation_id"));
}

}  // namespace
