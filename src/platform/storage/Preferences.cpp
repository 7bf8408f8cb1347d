#include "platform/storage/Preferences.h"

#include <ctime>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

Preferences* g_current = nullptr;

// UTC so that the names sort by time whatever the player's time zone.
std::string CorruptTag() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    return std::string("corrupt-") + stamp;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Preferences::Load() {
    // A temporary file means a save died before its rename: the store next to it is still the good one.
    const std::filesystem::path tmp = Files::TemporaryFor(_file);
    if (Files::Exists(tmp)) {
        Log::Warning("preferences: discarding the unfinished save " + tmp.string());
        Files::Remove(tmp);
    }
    if (!Files::Exists(_file)) return;

    std::string problem;
    if (auto text = Files::ReadText(_file)) {
        DecodedPreferences decoded = PreferencesFormat::Decode(*text);
        if (decoded.Ok()) {
            _entries = std::move(decoded.entries);
            return;
        }
        problem = std::move(decoded.error);
    } else {
        problem = "cannot be read";
    }
    // Keep the bad file for a bug report; the player gets default settings rather than a crash.
    auto moved = Files::MoveAside(_file, CorruptTag());
    Log::Error("preferences: store " + _file.string() + " " + problem + "; " +
               (moved ? "moved it to " + moved->string() : std::string("could not move it aside")) +
               "; starting with empty preferences");
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    auto it = _entries.find(key);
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

bool Preferences::Save() { return WriteTemporary() && CommitTemporary(); }

bool Preferences::WriteTemporary() {
    if (_file.empty()) return true;
    if (_file.has_parent_path() && !Files::EnsureDirectory(_file.parent_path())) return false;
    const std::filesystem::path tmp = Files::TemporaryFor(_file);
    if (Files::WriteSynced(tmp, PreferencesFormat::Encode(_entries))) return true;
    Files::Remove(tmp);
    return false;
}

bool Preferences::CommitTemporary() {
    if (_file.empty()) return true;
    return Files::ReplaceSynced(Files::TemporaryFor(_file), _file);
}

Preferences& Preferences::Current() {
    static Preferences fallback;
    return g_current ? *g_current : fallback;
}

void Preferences::SetCurrent(Preferences* preferences) { g_current = preferences; }

}  // namespace Platform
