/*
 * Fills an Options from a JSON file field by field, with one report shared by the file reader and
 * the field reads, so the result covers both.
 */
#include "frame/OptionsFile.h"

#include "frame/Options.h"
#include "utils/JsonFile.h"

namespace Core {

bool OptionsFile::Load(const std::filesystem::path& file, Options& o) {
    JsonReport report(file.filename().string(), JsonReport::Mode::Log, "[Options] ");
    std::optional<Json> doc = JsonFile::Read(file, report);
    // Without a document no field has been touched, so the options keep the values they came with.
    if (!doc) return false;
    JsonFields f(report, *doc);
    f.Bool("isRelease", o.isRelease);
    f.Int("SaveVersion", o.SaveVersion);
    f.Bool("isUseSaveManager", o.isUseSaveManager);
    f.Bool("isUseQuests", o.isUseQuests);
    f.Bool("isUseFixedSeed", o.isUseFixedSeed);
    f.Int("seed", o.seed);
    f.Bool("isShowGADebug", o.isShowGADebug);
    f.Bool("isShowPoolsDebug", o.isShowPoolsDebug);
    f.Bool("isVideoTrailerON", o.isVideoTrailerON);
    f.Int("layerColTriggerInfos", o.layerColTriggerInfos);
    f.Bool("isShowEditorDebug", o.isShowEditorDebug);
    f.Bool("isForceLang", o.isForceLang);
    f.Language("languageForced", o.languageForced);
    f.Bool("isPlayEffect", o.isPlayEffect);
    f.Int("CriticalFpsLimit", o.CriticalFpsLimit);
    // Has to stay after the reads: a new option needs its own read above this call.
    f.RejectUnknown();
    return f.Ok();
}

}  // namespace Core
