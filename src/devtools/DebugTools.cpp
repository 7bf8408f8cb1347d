// Category log lines, the asset assertion and the readable byte size.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "devtools/DebugTools.h"
#include "platform/log/Log.h"

namespace Core {
namespace {

using Platform::Log;

// Stopping on SIGTRAP without a debugger would kill the game, so the stop needs one attached.
bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::stol(line.substr(10)) != 0;
    return false;
}

std::string Count(float value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%s", static_cast<double>(value), unit);
    return text;
}

}  // namespace

void DebugTools::LogPathfinding(std::string_view text) { Log::Info(std::string(kPrefixPathfinding).append(text)); }
void DebugTools::LogSaveLoad(std::string_view text) { Log::Info(std::string(kPrefixSaveLoad).append(text)); }
void DebugTools::LogSequence(std::string_view text) { Log::Info(std::string(kPrefixSequence).append(text)); }
void DebugTools::LogTracking(std::string_view text) { Log::Info(std::string(kPrefixTracking).append(text)); }

void DebugTools::Assert(bool condition, std::string_view text, AssetStyle assetType) {
    if (!condition) return;
    if (assetType == AssetStyle::Error) {
        Log::Error(std::string(kAssetError).append(text));
        if (DebuggerAttached()) std::raise(SIGTRAP);
    } else if (assetType == AssetStyle::Warning) {
        Log::Warning(std::string(kAssetWarning).append(text));
    }
}

std::string DebugTools::byteToPrettySize(int64_t nbBytes) {
    const float v = static_cast<float>(nbBytes);
    // std::nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
    const struct {
        float unit;
        const char* name;
    } units[] = {{OneTb, "Tb"}, {OneGb, "Gb"}, {OneMb, "Mb"}, {OneKb, "Kb"}};
    std::string size;
    for (const auto& u : units) {
        const float rounded = std::nearbyint(v / u.unit);
        if (rounded > 1) {
            size = Count(rounded, u.name);
            break;
        }
    }
    if (size.empty()) size = Count(std::nearbyint(v), "B");
    return size + " (" + std::to_string(nbBytes) + " bytes)";
}

}  // namespace Core
