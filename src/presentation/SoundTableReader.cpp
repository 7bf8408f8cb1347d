/*
 * Fills a sound record from one table entry: the style, then the default play, then the variants.
 * The style has to come before the variants, because each takes its mixer group from it. Numbers
 * out of range are reported and leave the earlier value in place, and a variant whose clip cannot
 * be loaded is still added to the record.
 */
#include "presentation/SoundTableReader.h"

#include <cstdio>

namespace Core {
namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// A number field checked against [min, max]; out-of-range values are reported and ignored.
void Bounded(JsonFields& f, const char* key, float min, float max, float& out) {
    // Reading into a copy keeps a rejected number out of the record: with limits 0 and 1, a 1.5 is
    // reported and the old value stays.
    float v = out;
    f.Float(key, v);
    if (v >= min && v <= max) out = v;
    else f.Fail(key, "must be between " + Number(min) + " and " + Number(max));
}

constexpr float kMaxPitch = 3;

}  // namespace

std::filesystem::path SoundTableReader::FolderFor(const std::filesystem::path& tableFile) {
    return tableFile.parent_path().parent_path() / "sounds";
}

void SoundTableReader::Read(JsonFields& fields, SoundInfos& record) {
    fields.Enum("Style", record.Style);
    // Set before the play block is read, so an entry without one still gets a plain setting of its
    // own kind.
    record.defaultPlay = SoundSettings(record.TypeSound);
    if (const Json* play = fields.Find("play")) {
        JsonFields f(fields.Report(), *play, fields.Field("play"));
        ReadPlay(f, record);
    }
    const Json* variants = fields.Find("allAudio");
    if (!variants) return;
    if (!variants->is_array()) return (void)fields.Fail("allAudio", "must be an array of variants");
    for (size_t i = 0; i < variants->size(); ++i) {
        JsonFields f(fields.Report(), (*variants)[i], JsonPath(fields.Field("allAudio"), i));
        ReadVariant(f, record);
    }
}

void SoundTableReader::ReadVariant(JsonFields& f, SoundInfos& record) {
    if (!f.Ok()) return;
    AudioTemplate variant;
    variant.outputGroup = EnumName(record.Style);  // the mixer's groups bear the styles' names
    std::string file;
    f.String("clip", file);
    Bounded(f, "volume", 0, 1, variant.volume);
    Bounded(f, "pitch", 0.01f, kMaxPitch, variant.pitch);
    f.RejectUnknown();
    if (file.empty()) {
        f.Fail("clip", "must name a sound file; the variant plays silent");
    } else {
        variant.clip = Clip(file, f);
        variant.name = "Sound_" + std::filesystem::path(file).stem().string();
    }
    record.allAudio.push_back(std::move(variant));
}

void SoundTableReader::ReadPlay(JsonFields& f, SoundInfos& record) {
    if (!f.Ok()) return;
    SoundSettings& play = record.defaultPlay;
    Bounded(f, "volumeMult", 0, 4, play.volumeMult);
    Bounded(f, "pitchMin", 0.01f, kMaxPitch, play.pitchMin);
    Bounded(f, "pitchMax", 0.01f, kMaxPitch, play.pitchMax);
    Bounded(f, "delaySecs", 0, 60, play.delaySecs);
    f.RejectUnknown();
    // Each bound can be valid alone and still contradict the other, as a minimum of 1.5 and a
    // maximum of 1.2 do; both then go back to 1.
    if (play.pitchMin > play.pitchMax) {
        f.Fail("pitchMin", "is above pitchMax; the pitch is left unchanged");
        play.pitchMin = play.pitchMax = 1;
    }
}

std::shared_ptr<const Platform::AudioClip> SoundTableReader::Clip(const std::string& file, JsonFields& f) {
    auto known = _clips.find(file);
    if (known != _clips.end()) return known->second;
    std::string error;
    std::shared_ptr<const Platform::AudioClip> clip = Platform::AudioClip::LoadWav(_folder / file, error);
    if (!clip) f.Fail("clip", error + "; the variant plays silent");
    // A failed load is stored as null too, so a second variant naming the same file gets null
    // without another attempt or report.
    _clips.emplace(file, clip);
    return clip;
}

}  // namespace Core
