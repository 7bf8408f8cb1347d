#pragma once
// The game's persistent key-value store: ints, floats and strings by key, one type per key.
// Setters only change memory; nothing reaches the disk until Save(). Not thread-safe: main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/PreferencesFormat.h"

namespace Platform {

class Preferences {
public:
    // In memory only: Save() has nothing to do and succeeds.
    Preferences() = default;
    // Loads `file`. A missing file is an empty store; a damaged one (unreadable, or failing its
    // checksum) is moved aside (never deleted) and reported as an error, and the previous
    // generation kept beside it is loaded instead, else an empty store.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Reading a key that is absent or holds another type gives `def`.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // A set replaces the key's value and its type. Keys and strings must be valid UTF-8; others are refused with an error.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Save = WriteTemporary + CommitTemporary. The store is written whole next to the file and renamed
    // over it, so a crash leaves either the old or the new store. The halves are public for crash tests.
    bool Save();
    bool WriteTemporary();
    bool CommitTemporary();

    // Empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return _file; }
    // "<file>.previous": the store as it was before the last save.
    static std::filesystem::path PreviousFor(const std::filesystem::path& file);

    // The store the game uses; an in-memory one until SetCurrent is called. SetCurrent(nullptr) goes back to it.
    // The caller keeps ownership and must outlive its use as current.
    static Preferences& Current();
    static void SetCurrent(Preferences* preferences);

private:
    void Load();
    // Replaces the entries with the store in `file`, or answers what is wrong with it.
    std::string Read(const std::filesystem::path& file);
    void Set(std::string_view key, PreferenceValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path _file;
    PreferenceEntries _entries;
};

}  // namespace Platform
