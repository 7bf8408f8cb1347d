// The lawncrew program killed with SIGKILL while its batches go to an endpoint that never answers
// (so none is delivered): every event it logged as sent, bar those of the last moments before the
// kill that the journal's writer may not have reached, is in the journal.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "publishing/events/EventJournal.h"
#include "publishing/support/SilentServer.h"
#include "support/TempFolder.h"

extern char** environ;

namespace ScriptsCore::Tools::Events::Testing {
namespace {

// Starts the game in the background with its log in `logFile`; the pid is the game's own.
pid_t StartLawncrew(const std::string& args, const std::string& logFile) {
    const std::string command = std::string("exec ") + LAWNCREW_EXE + " --headless " + args + " 2>" + logFile + " >/dev/null";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    return pid;
}

// The events the log says were sent so far, by type; a line still being written does not count.
std::map<std::string, int> Logged(const std::string& logFile) {
    std::map<std::string, int> logged;
    std::ifstream in(logFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string mark = "..::Event Send::..";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const size_t start = at + mark.size(), end = text.find('\n', start);
        if (end == std::string::npos) break;
        ++logged[text.substr(start, end - start)];
    }
    return logged;
}

TEST(LawncrewKillTest, AKillWhileBatchesGoUnansweredLosesNoEventTheWriterHadTime) {
    Platform::Testing::TempFolder dir;
    SilentServer endpoint;
    ASSERT_TRUE(endpoint.Listening());
    const std::string logFile = (dir / "run.log").string();
    const pid_t game = StartLawncrew(
        "--bot --frames 1000000 --data-dir " + (dir / "data").string() + " --event-endpoint " + endpoint.Url("/ev"), logFile);
    ASSERT_GT(game, 0);
    // Once the first batch is in flight, with the bot playing on; the bound only keeps a broken
    // game from hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (endpoint.Received().find("]}") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Whatever was logged by now the writer has had ample time to put on disk.
    const std::map<std::string, int> loggedBefore = Logged(logFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    const std::map<std::string, int> loggedAtKill = Logged(logFile);

    // Unanswered, nothing counts as delivered: every event must be in the journal.
    std::map<std::string, int> found;
    for (const JournalEntry& e : EventJournal::Read(dir / "data" / std::string(EventJournal::kFileName)).live)
        ++found[std::string(e.event.EventType())];
    for (const auto& [type, n] : loggedBefore) EXPECT_GE(found[type], n) << type << " logged but not in the journal";
    for (const auto& [type, n] : found) EXPECT_LE(n, loggedAtKill.count(type) ? loggedAtKill.at(type) : 0) << type;
    for (const char* type : {"app_ids", "advertising_id", "application_start", "start_level"})
        EXPECT_GT(loggedBefore.count(type), 0u) << type;
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events::Testing
