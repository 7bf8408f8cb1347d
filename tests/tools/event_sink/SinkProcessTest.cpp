// The event-sink program itself: its exit codes, and a clean stop on SIGTERM and SIGINT.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <regex>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/net/NetTestSupport.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"
#include "tools/event_sink/SinkTestSupport.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the child this
// process's environment.
extern char** environ;

namespace LawnCrew::EventSink {
namespace {

// The program running with `args`, its standard error read line by line through a pipe.
class SinkProcess {
public:
    // Starts the program with standard error on a pipe and standard output discarded. The parent
    // closes its copy of the write end after the spawn; otherwise Line would never see the end of
    // the output.
    explicit SinkProcess(std::vector<std::string> args) {
        args.insert(args.begin(), LC_EVENT_SINK_EXE);
        std::vector<char*> argv;
        // These pointers refer to the strings in args, so they are taken only after the insert,
        // which may move them.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child carries out these actions in the order they are added, before the program
        // starts.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _err = fds[0];
    }
    ~SinkProcess() {
        // A child already waited for is not signalled, since its process id may belong to another
        // process by then.
        if (_pid > 0 && !_exited) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        ::close(_err);
    }
    // The next line of standard error, or nothing at its end; a program silent for kPatience
    // fails the test instead of hanging it.
    std::optional<std::string> Line() {
        std::string line;
        char c;
        for (;;) {
            pollfd ready{_err, POLLIN, 0};
            // The limit applies to each byte waited for, not to the line as a whole.
            if (::poll(&ready, 1, static_cast<int>(kPatience.count())) <= 0) {
                ADD_FAILURE() << "event-sink wrote nothing on standard error for " << kPatience.count() << " ms";
                break;
            }
            // Reading one byte at a time leaves whatever follows the newline in the pipe for the
            // next call.
            if (::read(_err, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        // Text cut off without a newline still counts as a line. An empty line returns "" above,
        // so it is not mistaken for the end.
        return line.empty() ? std::nullopt : std::optional(line);
    }
    // Blocks until the pipe's write end is closed, normally when the program exits, or until Line
    // gives up.
    std::string Rest() {
        std::string all;
        while (auto l = Line()) all += *l + "\n";
        return all;
    }
    void Signal(int sig) { ::kill(_pid, sig); }
    // The exit status, or -1 when it did not exit normally; one still running after kPatience is
    // killed and fails the test.
    int Wait() {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        pid_t done = 0;
        // With WNOHANG, waitpid returns 0 while the child is still running, so this checks about
        // every 5 ms until the deadline.
        while ((done = ::waitpid(_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            ADD_FAILURE() << "event-sink did not exit within " << kPatience.count() << " ms";
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
        }
        _exited = true;
        // After a forced kill done is still 0, so the result is -1 whatever the status says.
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static constexpr std::chrono::milliseconds kPatience{10000};
    pid_t _pid = -1;
    int _err = -1;
    bool _exited = false;
};

TEST(SinkProcess, HelpAndBadOptionsExitAtOnce) {
    SinkProcess help({"--help"});
    EXPECT_EQ(help.Wait(), 0);
    SinkProcess bad({"--port", "x"});
    EXPECT_EQ(bad.Line(), "event-sink: --port: \"x\" is not a port (0 to 65535)");
    EXPECT_EQ(bad.Wait(), 2);
}

TEST(SinkProcess, KeepsBatchesThenStopsCleanlyOnASignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        Platform::Testing::TempFolder dir;
        const std::string out = (dir / "batches.jsonl").string();
        SinkProcess sink({"--port", "0", "--out", out, "--quiet"});
        // This line also tells the test that the program is listening, so the post below cannot
        // come too early. The match results point into this string, so it must stay alive while m
        // is used.
        const std::optional<std::string> first = sink.Line();
        std::smatch m;
        ASSERT_TRUE(first &&
                    std::regex_match(*first, m, std::regex("event-sink: listening on (http://127\\.0\\.0\\.1:[0-9]+/ev)")))
            << first.value_or("(nothing)");

        const std::string batch = Testing::Batch(2);
        {
            Platform::HttpClient client;
            std::optional<Platform::HttpResponse> answer;
            // The first capture is the whole URL, including the port the system chose.
            client.Send(Testing::GameRequest(m[1], batch), [&](const Platform::HttpResponse& r) { answer = r; });
            ASSERT_TRUE(Platform::Testing::PollUntil(client, [&] { return answer.has_value(); }));
            EXPECT_EQ(answer->status, 200) << answer->error;
        }  // its connection closed, the stop need not wait for it

        sink.Signal(sig);
        // Reading to the end first means the program has finished its output before Wait is
        // called. The counts come from the single post of two events.
        EXPECT_EQ(sink.Rest(), "event-sink: stopped after 1 batches, 2 events, 0 refused, 0 failed on purpose\n");
        EXPECT_EQ(sink.Wait(), 0);
        EXPECT_EQ(Platform::Files::ReadText(out), batch + "\n");
    }
}

}  // namespace
}  // namespace LawnCrew::EventSink
