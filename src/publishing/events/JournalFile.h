#pragma once
// The journal's file as its writer thread sees it: appends that reach the disk before they count,
// and a rewrite that replaces the file whole. Nothing here logs (the log belongs to the frame
// thread): every operation answers with the problem as text, empty when it went well.
#include <filesystem>
#include <string>
#include <string_view>

namespace ScriptsCore::Tools::Events {

class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Opens `file` for appending, creating it when missing.
    std::string OpenForAppend(const std::filesystem::path& file);
    // Writes every byte (after `header` when the file is empty) and syncs it. On failure the file
    // is cut back to the size it had, so no half record stays behind to hide the ones after it.
    std::string AppendSynced(std::string_view bytes, std::string_view header);
    // Writes `bytes` to "<file>.tmp", syncs it, renames it over `file`, syncs the folder, and
    // appends to the new file from then on.
    std::string Replace(const std::filesystem::path& file, std::string_view bytes);

    // Takes the lock beside a journal ("<file>.lock") for this process: the descriptor that holds
    // it, or -1 with `heldElsewhere` set when another process has it (or without, when no lock
    // file can be made; the writer then meets that problem itself).
    static int Lock(const std::filesystem::path& file, bool& heldElsewhere);
    static void Unlock(int lockFd);

private:
    void Close();
    int _fd = -1;
    std::filesystem::path _file;
};

}  // namespace ScriptsCore::Tools::Events
