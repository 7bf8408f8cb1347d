// The scene component that hands out the configuration.
#include "publishing/config/PublishingConfig.h"

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/support/EngineFixture.h"
#include "support/TempFolder.h"

namespace ScriptsCore::Tools {
namespace {

using P = PelPublishingConfig::PropertiesEnum;

// Gives each test a component that has not loaded anything yet, since GoogleTest builds a new
// fixture object per test.
class PublishingConfigTest : public Platform::Testing::EngineFixture {
protected:
    // Initialized after the EngineFixture base is constructed, so the scene object is created when
    // the engine is already set up.
    PublishingConfig& config = Platform::SceneObject::Create("Data").AddComponent<PublishingConfig>();
};

TEST_F(PublishingConfigTest, LoadsTheAssetByItsNameOnceAndIndexesItOnce) {
    // The first ask loads the asset and indexes it; no call to Load or InitProperties is needed
    // beforehand.
    PelPublishingConfig& first = config.ConfigObject();
    EXPECT_TRUE(first.HasProperties());
    EXPECT_EQ(config.GetSetting(P::EndPointDev), "http://127.0.0.1:8765/ev");
    // A change to the loaded asset survives the next ask: no second load, no second index.
    first.ListProperties[0].SetValue("changed");
    // The list now has 24 entries, while Properties() below still counts the 23 that were indexed
    // on the first ask.
    first.ListProperties.push_back({"extra", "entry"});
    PelPublishingConfig& second = config.ConfigObject();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(config.GetSetting(P::AppName), "changed");
    EXPECT_EQ(second.Properties().size(), 23u);
}

TEST_F(PublishingConfigTest, TheAssetIsUnderPublishingInTheResources) {
    EXPECT_EQ(config.AssetPath("PELEventSettingsPrototype"),
              config.ResourcesDirectory() / "publishing" / "PELEventSettingsPrototype.json");
    // The path is worked out at each call, so a changed directory takes effect for the same name
    // at once.
    config.SetResourcesDirectory("/elsewhere");
    EXPECT_EQ(config.AssetPath("PELEventSettingsPrototype"), "/elsewhere/publishing/PELEventSettingsPrototype.json");
}

TEST_F(PublishingConfigTest, AConfigurationGivenToItIsUsedAsItIs) {
    auto given = std::make_shared<PelPublishingConfig>();
    // Filled but deliberately not indexed: HasProperties below is true because ConfigObject
    // indexed the given object. The equal addresses show that it handed out this very object, not
    // a copy.
    given->CreatePropertyList();
    config.SetConfigObject(given);
    EXPECT_EQ(&config.ConfigObject(), given.get());
    EXPECT_TRUE(given->HasProperties());
}

TEST_F(PublishingConfigTest, AMissingAssetFailsNamingTheFile) {
    Platform::Testing::TempFolder empty;
    // The directory has to be set before the first ask, because that is when the asset is loaded.
    config.SetResourcesDirectory(empty.Path());
    try {
        (void)config.ConfigObject();
        // Fails the test if the missing file raises no exception.
        ADD_FAILURE() << "loaded from nowhere";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), (empty.Path() / "publishing" / "PELEventSettingsPrototype.json").string() +
                                             ": cannot be read (missing or unreadable)");
    }
}

}  // namespace
}  // namespace ScriptsCore::Tools
