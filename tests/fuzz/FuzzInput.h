#pragma once
// What every fuzz target shares: the input as text, a quiet log (the readers report every problem,
// which would drown the fuzzer's own output), and a scratch file for readers that take a path.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

inline void QuietLog() { Platform::Log::SetTerminalEnabled(false); }

// Appends `v` as four little-endian bytes, as the event file and the journal frame their records.
inline void LittleEndian(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One file per fuzzing process, rewritten for each input, removed at exit.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lawncrew-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ::abort();
        _dir = pattern;
        _file = _dir / name;
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& With(std::string_view bytes) const {
        std::ofstream(_file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return _file;
    }

private:
    std::filesystem::path _dir;
    std::filesystem::path _file;
};

}  // namespace Fuzz
