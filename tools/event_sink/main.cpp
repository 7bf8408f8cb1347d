// event-sink: serves the development event endpoint on loopback until SIGINT or SIGTERM.
#include <csignal>
#include <iostream>
#include <pthread.h>

#include "tools/event_sink/EventSink.h"

int main(int argc, char** argv) {
    using namespace LawnCrew::EventSink;
    const SinkParse parsed = ParseSinkOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "event-sink: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        std::cout << SinkHelpText();
        return 0;
    }

    // Blocked before any thread starts, so every server thread inherits the mask and the
    // signals reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    EventSink sink(parsed.options);
    std::string error;
    if (!sink.Start(error)) {
        std::cerr << "event-sink: " << error << '\n';
        return 1;
    }
    std::cerr << "event-sink: listening on " << sink.Url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    sink.Stop();
    std::cerr << "event-sink: stopped after " << sink.BatchCount() << " batches, " << sink.EventCount() << " events, "
              << sink.RejectedCount() << " refused, " << sink.FailedCount() << " failed on purpose" << std::endl;
    return 0;
}
