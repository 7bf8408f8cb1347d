// The options object: release values and the authored file.
#include <gtest/gtest.h>

#include <fstream>

#include "frame/Options.h"
#include "frame/OptionsFile.h"
#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"
#include "support/TempFolder.h"
#include "utils/AssetsDirectory.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class OptionsTest : public Platform::Testing::EngineFixture {
protected:
    Options& options = Platform::SceneObject::Create("Options").AddComponent<Options>();
    Platform::Testing::TempFolder dir;
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Each call overwrites the same options.json.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir / "options.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(OptionsTest, ConstructionDefaults) {
    EXPECT_FALSE(options.isRelease);
    EXPECT_EQ(options.SaveVersion, 0);
    EXPECT_FALSE(options.isUseSaveManager);
    EXPECT_TRUE(options.isUseQuests);
    EXPECT_EQ(options.seed, 30);
    EXPECT_EQ(options.layerColTriggerInfos, -1);
    EXPECT_TRUE(options.isForceLang);
    EXPECT_EQ(options.languageForced, Platform::SystemLanguage::French);
    // Pins the number as well as the name, so renumbering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(options.languageForced), 14);
    EXPECT_TRUE(options.isPlayEffect);
    EXPECT_EQ(options.CriticalFpsLimit, 0);
}

TEST_F(OptionsTest, AReleaseBuildForcesItsSwitchesOnInit) {
    // The switches get the opposite of what a release must leave, so each check below sees a real
    // change. isUseSaveManager and isForceLang need no line: construction already gives them false
    // and true.
    options.isRelease = true;
    options.isUseFixedSeed = true;
    options.isShowPoolsDebug = true;
    options.isVideoTrailerON = true;
    options.layerColTriggerInfos = 6;
    options.isShowEditorDebug = true;
    options.isPlayEffect = false;
    options.SaveVersion = 9;
    options.Init();
    EXPECT_TRUE(options.isUseSaveManager);
    EXPECT_FALSE(options.isUseFixedSeed);
    EXPECT_FALSE(options.isShowPoolsDebug);
    EXPECT_FALSE(options.isVideoTrailerON);
    EXPECT_EQ(options.layerColTriggerInfos, -1);
    EXPECT_FALSE(options.isShowEditorDebug);
    EXPECT_FALSE(options.isForceLang);
    EXPECT_TRUE(options.isPlayEffect);
    EXPECT_EQ(options.SaveVersion, 9);  // not a release switch
    // Init also publishes the object as the shared instance.
    EXPECT_EQ(Options::Instance(), &options);
}

TEST_F(OptionsTest, InitKeepsTheOptionsAcrossSceneLoads) {
    // The scene's builder creates nothing, so an instance found after the load can only be the
    // object made before it.
    engine.RegisterScene(0, "Loader", [](Platform::Scene&) {});
    options.Init();
    engine.LoadScene(0);
    EXPECT_EQ(Options::Instance(), &options);
}

TEST_F(OptionsTest, TheAuthoredFileLoadsWithoutComplaint) {
    ASSERT_TRUE(OptionsFile::Load(AssetsDirectory::File("options.json"), options));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // Construction gives false and 0 here, so these two checks show that the load changed the
    // object.
    EXPECT_TRUE(options.isUseSaveManager);
    EXPECT_GE(options.SaveVersion, 1);
}

TEST_F(OptionsTest, BadFieldsAreNamedAndTheGoodOnesApplied) {
    // One good field, then a string where a boolean is due, a name that does not exist and a
    // language that does not exist.
    const auto file = Write(R"({"SaveVersion": 4, "isRelease": "yes", "seeed": 3, "languageForced": "Klingon"})");
    EXPECT_FALSE(OptionsFile::Load(file, options));
    // Loading is not all or nothing: the result is false, yet the valid SaveVersion goes from 0 to
    // 4 while the rejected isRelease keeps its default.
    EXPECT_EQ(options.SaveVersion, 4);
    EXPECT_FALSE(options.isRelease);
    const Platform::CaptureLogSink& lines = *log.operator->();
    // The messages give the file's name without its folder, so they do not depend on where the
    // temporary folder lies.
    EXPECT_TRUE(HasLine(lines, "[Options] options.json: isRelease: must be true or false", LogSeverity::Error));
    EXPECT_TRUE(HasLine(lines, "[Options] options.json: seeed: unknown field", LogSeverity::Error));
    EXPECT_TRUE(
        HasLine(lines, "[Options] options.json: languageForced: must name a language, such as \"French\"", LogSeverity::Error));
}

TEST_F(OptionsTest, AMissingOrBrokenFileIsReportedAndLeavesTheDefaults) {
    EXPECT_FALSE(OptionsFile::Load(dir / "absent.json", options));
    EXPECT_TRUE(log->Contains("[Options] absent.json: cannot read", LogSeverity::Error));
    // The text stops after the key, so the parse fails with no value to apply and SaveVersion is
    // still 0 at the end.
    EXPECT_FALSE(OptionsFile::Load(Write("{\"SaveVersion\": "), options));
    EXPECT_TRUE(log->Contains("[Options] options.json: not valid JSON", LogSeverity::Error));
    EXPECT_EQ(options.SaveVersion, 0);
}

}  // namespace
}  // namespace Core::Testing
