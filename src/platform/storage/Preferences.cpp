/*
 * Keeps typed values in memory and moves them to and from disk as whole stores. Loading discards a
 * leftover temporary and decodes the store; if that is damaged, it is moved aside and the previous
 * generation is tried. Saving has two steps: WriteTemporary writes the complete new store beside
 * the file, then CommitTemporary hands the current file on as the previous generation and renames
 * the temporary into place. CommitTemporary therefore needs a successful WriteTemporary before it.
 * An empty path marks a store without a file, for which both steps succeed at once.
 */
#include "platform/storage/Preferences.h"

#include <ctime>
#include <optional>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Not owned; while it is null, Current() hands out its own fallback store.
Preferences* g_current = nullptr;

// UTC so that the names sort by time whatever the player's time zone.
std::string CorruptTag() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    // The stamp takes 15 characters and a terminator. Moving the same file twice within one second
    // gives the same tag, which MoveAside settles with a "-1" ending.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    return std::string("corrupt-") + stamp;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

std::filesystem::path Preferences::PreviousFor(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous += ".previous";
    return previous;
}

std::string Preferences::Read(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) return "cannot be read";
    DecodedPreferences decoded = PreferencesFormat::Decode(*text);
    if (!decoded.Ok()) return std::move(decoded.error);
    // Assigned only once the whole store has decoded, so a failed read leaves the entries as they
    // were; Load relies on this to end up empty when both generations are bad.
    _entries = std::move(decoded.entries);
    return {};
}

void Preferences::Load() {
    // A temporary file means a save died before its rename: the store next to it is still the good one.
    const std::filesystem::path tmp = Files::TemporaryFor(_file);
    if (Files::Exists(tmp)) {
        Log::Warning("preferences: discarding the unfinished save " + tmp.string());
        Files::Remove(tmp);
    }
    if (!Files::Exists(_file)) return;
    const std::string problem = Read(_file);
    if (problem.empty()) return;

    // Keep the bad file for a bug report; the player gets the generation before it, else defaults.
    auto moved = Files::MoveAside(_file, CorruptTag());
    const std::string what = "preferences: store " + _file.string() + " " + problem + "; " +
                             (moved ? "moved it to " + moved->string() : std::string("could not move it aside"));
    const std::filesystem::path previous = PreviousFor(_file);
    std::string outcome = "; starting with empty preferences";
    if (Files::Exists(previous)) {
        const std::string older = Read(previous);
        if (older.empty()) {
            outcome = "; loaded the previous generation " + previous.string();
        } else {
            Files::MoveAside(previous, CorruptTag());
            // `outcome` still holds its first text here, so the message ends by saying that the
            // preferences start empty.
            outcome = "; the previous generation " + previous.string() + " " + older + " too (moved aside)" + outcome;
        }
    }
    Log::Error(what + outcome);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    auto it = _entries.find(key);
    // An absent key and a value of another type both give null, which is how the getters fall back
    // to `def`. The pointer leads into `_entries`, so it must not be kept across a change to the
    // store.
    return it == _entries.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int def) const {
    const int* v = Find<int>(key);
    return v ? *v : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // `text` is null for numbers, so only their key is checked. Bad text is refused here because
    // dumping it would throw in Encode and stop the whole store from being saved.
    const std::string* text = std::get_if<std::string>(&value);
    if (!PreferencesFormat::Encodable(key) || (text && !PreferencesFormat::Encodable(*text))) {
        Log::Error("preferences: refusing a key or string that is not valid UTF-8");
        return;
    }
    _entries.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = _entries.find(key); it != _entries.end()) _entries.erase(it);
}

void Preferences::DeleteAll() { _entries.clear(); }

// A failed write stops before the commit, leaving the store on disk and its previous generation
// untouched.
bool Preferences::Save() { return WriteTemporary() && CommitTemporary(); }

bool Preferences::WriteTemporary() {
    if (_file.empty()) return true;
    // A bare file name has no parent path, and an empty path cannot be created as a folder.
    if (_file.has_parent_path() && !Files::EnsureDirectory(_file.parent_path())) return false;
    const std::filesystem::path tmp = Files::TemporaryFor(_file);
    if (Files::WriteSynced(tmp, PreferencesFormat::Encode(_entries))) return true;
    // Left in place, it would be reported as an unfinished save at the next load.
    Files::Remove(tmp);
    return false;
}

bool Preferences::CommitTemporary() {
    if (_file.empty()) return true;
    // The store on disk was loaded or written by us, so it is good: it becomes the previous
    // generation, kept in case the new one is damaged later. A second name for the same bytes
    // costs no copy, and the store itself stays in place until the rename below.
    if (Files::Exists(_file)) {
        const std::filesystem::path previous = PreviousFor(_file);
        // For "prefs" this is "prefs.previous.tmp". The extra name is needed because a hard link
        // cannot be created over an existing file, while a rename can replace one.
        const std::filesystem::path staged = Files::TemporaryFor(previous);
        std::error_code ec;
        // A staged file left by an interrupted commit would make the link fail.
        std::filesystem::remove(staged, ec);
        std::filesystem::create_hard_link(_file, staged, ec);
        if (ec) {
            // Some file systems have no hard links, so the bytes are copied instead.
            const std::optional<std::string> text = Files::ReadText(_file);
            if (!text || !Files::WriteSynced(staged, *text))
                Log::Warning("preferences: cannot keep the previous generation " + previous.string());
        }
        if (Files::Exists(staged)) Files::ReplaceSynced(staged, previous);
    }
    // The rename gives the store's name to a new file and leaves the old bytes to the previous
    // name. Writing into the store in place would change both, since the link makes them one file.
    return Files::ReplaceSynced(Files::TemporaryFor(_file), _file);
}

Preferences& Preferences::Current() {
    // Lives until the program ends, so values set in it are found again after SetCurrent(nullptr).
    static Preferences fallback;
    return g_current ? *g_current : fallback;
}

void Preferences::SetCurrent(Preferences* preferences) { g_current = preferences; }

}  // namespace Platform
