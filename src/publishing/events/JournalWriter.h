#pragma once
// The journal's writer thread and the state it shares with the frame thread: the queue of
// records not yet written, the live records (what a compaction writes), and how far the disk
// has got. Only EventJournal uses it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "publishing/events/JournalFile.h"

namespace ScriptsCore::Tools::Events {

class JournalWriter {
public:
    struct Op {
        std::string record;
        uint64_t id = 0;             // the event's, for an event record
        std::vector<uint64_t> gone;  // the ids written off, for a gone record
    };

    // `live` are the records the file holds (by id), `gone` how many of its records are dead weight.
    // `lockFd` (this process's hold on the journal, or -1) is released with the writer.
    JournalWriter(std::filesystem::path file, size_t compactAfterGone, std::map<uint64_t, std::string> live, size_t gone,
                  bool rewriteFirst, int lockFd);
    // Writes what is queued, then stops.
    ~JournalWriter();

    uint64_t NextId() { return ++_lastId; }
    void SetLastId(uint64_t id) { _lastId = id; }
    void Push(Op op);
    // Waits until everything queued has been tried (and, when asked, the file compacted); true when on disk.
    bool Flush(bool compact);
    size_t EventsOnDisk() const;
    size_t Compactions() const;
    // Problems met since the last call, for the frame thread to log.
    std::vector<std::string> TakeProblems();
    bool HasProblems() const { return _hasProblems.load(std::memory_order_relaxed); }

private:
    void Run();
    bool ShouldCompact() const { return _gone >= _compactAfterGone && _gone >= _live.size(); }
    std::string CompactNow();

    const std::filesystem::path _file;
    const size_t _compactAfterGone;
    const int _lockFd;
    uint64_t _lastId = 0;  // frame thread only

    // Writer thread only.
    JournalFile _out;
    std::map<uint64_t, std::string> _live;
    size_t _gone = 0;
    std::string _unwritten;  // a group whose write failed, tried again first
    bool _needsRewrite;      // the file on disk is not one to append to (damaged, or a rewrite failed)

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<Op> _queue;
    uint64_t _queued = 1, _tried = 0, _onDiskUpTo = 0;  // the opening counts as the first thing queued
    bool _compactAsked = false;
    bool _stop = false;
    bool _idle = false;  // the writer waits for work
    bool _failing = false;
    size_t _onDisk = 0;
    size_t _compactions = 0;
    std::vector<std::string> _problems;
    std::atomic<bool> _hasProblems = false;
    std::thread _thread;  // last: starts once the rest is there
};

}  // namespace ScriptsCore::Tools::Events
