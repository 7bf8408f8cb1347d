/*
 * Turns numbers, colours, type names and scene objects into display text, and tests points against
 * boxes and spheres. Clock-style and fixed-decimal texts come from two file-local snprintf
 * helpers. Rng, CentralRandom01 and LogError lend the header's templates a generator, a central
 * draw and an error line; of these, Rng holds a static generator that lives from its first use to
 * the end of the program.
 */
#include "utils/Tools.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"
#include "platform/scene/SceneObject.h"
#include "utils/ICoreGame.h"

namespace Core {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. A failure
    // sets a non-zero status, and the raw type.name() is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace {

// `format` must hold exactly one conversion for a double. The largest float with two decimals and
// a sign takes 43 characters, so 64 bytes suffice for the formats used here.
std::string Printf(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string TwoDigits(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", value);
    return buf;
}

}  // namespace

Platform::SeededRandom& Tools::Rng() {
    static Platform::SeededRandom rng(Platform::RandomSeeds::TimeSeed());
    return rng;
}

float Tools::CentralRandom01() { return static_cast<float>(ICoreGame::CentralRandomDouble()); }

void Tools::LogError(const std::string& line) { Platform::Log::Error(line); }

std::string Tools::Format(float value, EnumFloatFormat format) {
    switch (format) {
        // floor, not the bare cast, which would cut toward zero: -0.5 gives -1.
        case EnumFloatFormat::Int: return std::to_string(static_cast<long long>(std::floor(value)));
        case EnumFloatFormat::DurationSecs: return FormatFloatToTime(value);
        case EnumFloatFormat::Distance: return FormatFloatToDistance(value);
        case EnumFloatFormat::Float_F2: return Printf("%.2f", value);
        default: break;
    }
    Platform::Log::Error("[Tools] Format but FormatValue: " + EnumName(format) + " not yet supported");
    return "NO_FORMAT_" + FloatText(value);
}

std::string Tools::FormatFloatToDistance(float distInMeters) { return Printf("%.1f", distInMeters) + "m"; }

// Each unit is floored and taken off before the next: 3725.9 gives 1 hour, 2 minutes and 5
// seconds, so "01:02:05". Leading zero units are dropped: 65 gives "01:05" and 42.7 gives "42s".
std::string Tools::FormatFloatToTime(float timeInSecs) {
    const double t = timeInSecs;
    const auto h = static_cast<long long>(std::floor(t / 3600));
    const auto m = static_cast<long long>(std::floor((t - 3600.0 * static_cast<double>(h)) / 60));
    const long long s = static_cast<long long>(std::floor(t)) - 3600 * h - 60 * m;
    if (h == 0 && m == 0) return TwoDigits(s) + "s";
    if (h != 0) return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    return TwoDigits(m) + ":" + TwoDigits(s);
}

// There is no hours part, unlike FormatFloatToTime: 3600 gives "60:00".
std::string Tools::DisplaySecondsAsTimer(int nbSeconds) { return TwoDigits(nbSeconds / 60) + ":" + TwoDigits(nbSeconds % 60); }

std::string Tools::DisplayChancePercent(const IRandomizable& elemRandomizable) {
    // Halves round away from zero, as the percent read-outs always have.
    return std::to_string(std::lround(static_cast<double>(elemRandomizable.RandomChance()) * 100.0)) + "%";
}

char Tools::GetHex(int dec) {
    static constexpr std::string_view digits = "0123456789ABCDEF";
    if (dec < 0 || dec >= static_cast<int>(digits.size())) throw std::out_of_range("dec");
    return digits[static_cast<size_t>(dec)];
}

// Gives six upper-case digits, red first, without alpha or a leading "#". A channel of 0.5 becomes
// 127.5, rounds to 128 and gives "80".
std::string Tools::RGBToHex(Platform::Color color) {
    std::string out;
    for (float c : {color.r, color.g, color.b}) {
        // A channel outside 0..1 still gives two digits.
        const long v = std::clamp(std::lround(static_cast<double>(c) * 255.0), 0L, 255L);
        out += GetHex(static_cast<int>(v / 16));
        out += GetHex(static_cast<int>(v % 16));
    }
    return out;
}

std::string Tools::GetPath(const Platform::Transform& current) {
    std::vector<const Platform::Transform*> chain;
    for (const Platform::Transform* t = &current; t; t = t->Parent()) chain.push_back(t);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += "/" + (*it)->Object().Name();
    return out;
}

std::string Tools::GetPath(const Platform::SceneObject& current) { return GetPath(current.Tf()); }

// Each child is followed by its whole subtree before its next sibling: children A (with A1) and B
// give A, A1, B.
std::vector<Platform::Transform*> Tools::GetAllChildren(const Platform::Transform& transform) {
    std::vector<Platform::Transform*> out;
    for (Platform::Transform* child : transform.Children()) {
        out.push_back(child);
        std::vector<Platform::Transform*> below = GetAllChildren(*child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// The point is brought into the box's local space, so centre and size are in local units and the
// box's rotation needs no extra step. `size` holds full edge lengths, and a point on a face counts
// as inside.
bool Tools::IsInside(Platform::Vec3 point, const Platform::Transform& box, Platform::Vec3 center, Platform::Vec3 size) {
    const Platform::Vec3 local = box.InverseTransformPoint(point) - center;
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f && std::abs(local.z) <= size.z * 0.5f;
}

// `sizeHalf` is already half an edge: 2 here matches a size of 4 in IsInside.
bool Tools::IsInsideUniform(Platform::Vec3 point, const Platform::Transform& box, Platform::Vec3 center, float sizeHalf) {
    const Platform::Vec3 local = box.InverseTransformPoint(point) - center;
    return std::abs(local.x) <= sizeHalf && std::abs(local.y) <= sizeHalf && std::abs(local.z) <= sizeHalf;
}

bool Tools::IsInsideSphere(Platform::Vec3 point, const Platform::Transform& sphere, Platform::Vec3 center, float radius) {
    const Platform::Vec3 local = sphere.InverseTransformPoint(point) - center;
    return local.SqrLength() <= radius * radius;
}

std::string Tools::GetShortInfo(const std::vector<Platform::SceneObject*>& list, bool doNewLineEachElement, int maxShow) {
    if (list.empty()) return "Empty";
    const size_t total = list.size();
    const size_t shown = maxShow < 0 ? total : std::min(total, static_cast<size_t>(maxShow));
    std::string out;
    if (doNewLineEachElement) out = "#" + std::to_string(total) + "\n";
    // With five objects, maxShow 2 and separate lines, the text opens with "#5" and "Showing 2 /
    // 5"; a maxShow of 0 leaves just the heading lines.
    if (shown < total) out += "Showing " + std::to_string(shown) + " / " + std::to_string(total) + "\n";
    for (size_t i = 0; i < shown; ++i) {
        out += list[i] ? list[i]->Name() : std::string("nullElement");
        out += doNewLineEachElement ? "\n" : ", ";
    }
    return out;
}

}  // namespace Core
