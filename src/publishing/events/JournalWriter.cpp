#include "publishing/events/JournalWriter.h"

#include <chrono>
#include <utility>

#include "publishing/events/EventJournalCodec.h"

namespace ScriptsCore::Tools::Events {
namespace {
// After a failed write (a full disk, say) the writer tries again this often while nothing new comes.
constexpr std::chrono::milliseconds kRetryPause{500};
}  // namespace

JournalWriter::JournalWriter(std::filesystem::path file, size_t compactAfterGone, std::map<uint64_t, std::string> live,
                             size_t gone, bool rewriteFirst, int lockFd)
    : _file(std::move(file)),
      _compactAfterGone(compactAfterGone),
      _lockFd(lockFd),
      _live(std::move(live)),
      _gone(gone),
      _needsRewrite(rewriteFirst),
      _onDisk(_live.size()),
      _thread([this] { Run(); }) {}

JournalWriter::~JournalWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
    JournalFile::Unlock(_lockFd);
}

void JournalWriter::Push(Op op) {
    bool wake = false;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(op));
        ++_queued;
        wake = _idle;
    }
    // A busy writer takes the queue when it is done anyway; only a waiting one needs the (costly) wake.
    if (wake) _wake.notify_one();
}

bool JournalWriter::Flush(bool compact) {
    std::unique_lock lock(_mutex);
    if (compact) {
        _compactAsked = true;
        ++_queued;  // a compaction counts as one more thing to try
        _wake.notify_one();
    }
    const uint64_t target = _queued;
    _done.wait(lock, [&] { return _tried >= target; });
    return _onDiskUpTo >= target;
}

size_t JournalWriter::EventsOnDisk() const {
    std::lock_guard lock(_mutex);
    return _onDisk;
}

size_t JournalWriter::Compactions() const {
    std::lock_guard lock(_mutex);
    return _compactions;
}

std::vector<std::string> JournalWriter::TakeProblems() {
    std::lock_guard lock(_mutex);
    _hasProblems = false;
    return std::exchange(_problems, {});
}

std::string JournalWriter::CompactNow() {
    std::string bytes = EventJournalCodec::Header();
    for (const auto& [id, record] : _live) bytes += record;
    std::string problem = _out.Replace(_file, bytes);
    if (problem.empty()) {
        // The new file holds every live record, the ones whose append failed included.
        _gone = 0;
        _unwritten.clear();
        _needsRewrite = false;
    }
    return problem;
}

void JournalWriter::Run() {
    std::unique_lock lock(_mutex);
    bool first = true;
    for (;;) {
        const auto ready = [this] { return _stop || !_queue.empty() || _compactAsked; };
        if (first) {
            // Opening the file (or giving the file read at start its clean copy) comes before all.
        } else {
            _idle = true;
            if (_unwritten.empty() && !_needsRewrite) _wake.wait(lock, ready);
            else _wake.wait_for(lock, kRetryPause, ready);
            _idle = false;
        }
        std::vector<Op> ops = std::exchange(_queue, {});
        const uint64_t upTo = _queued;
        const bool compactAsked = std::exchange(_compactAsked, false);
        const bool stopping = _stop;
        lock.unlock();

        for (Op& op : ops) {
            _unwritten += op.record;
            if (op.gone.empty()) {
                _live.emplace(op.id, std::move(op.record));
            } else {
                ++_gone;
                for (uint64_t id : op.gone) _gone += _live.erase(id);
            }
        }
        std::string problem;
        bool compacted = false;
        if (_needsRewrite || compactAsked || ShouldCompact()) {
            problem = CompactNow();
            compacted = problem.empty();
        }
        // A compaction that failed still leaves an intact file to append to, unless that file is
        // the one read at start that needed it.
        if (!compacted && !_needsRewrite) {
            problem = first ? _out.OpenForAppend(_file) : std::string();
            if (problem.empty() && !_unwritten.empty()) problem = _out.AppendSynced(_unwritten, EventJournalCodec::Header());
            if (problem.empty()) _unwritten.clear();
        }
        first = false;

        lock.lock();
        _tried = upTo;
        if (problem.empty()) {
            _onDiskUpTo = upTo;
            _onDisk = _live.size();
            _compactions += compacted;
            _failing = false;
        } else if (!_failing) {
            // Once per run of failures: a full disk would otherwise say so every half second.
            _problems.push_back(problem);
            _hasProblems = true;
            _failing = true;
        }
        _done.notify_all();
        if (stopping) return;
    }
}

}  // namespace ScriptsCore::Tools::Events
