// The configuration's properties: positional, in enumeration order, with their defaults.
#include "publishing/config/PelPublishingConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ScriptsCore::Tools {
namespace {

using P = PelPublishingConfig::PropertiesEnum;

// Gives a list that is filled and indexed. The order matters: CreatePropertyList makes the
// entries, InitProperties then indexes them, and GetSetting throws when the second step is left
// out.
PelPublishingConfig Defaults() {
    PelPublishingConfig c;
    c.CreatePropertyList();
    c.InitProperties();
    return c;
}

TEST(PelPublishingConfig, HasTwentyThreePropertiesInTheirOrder) {
    const char* names[] = {"AppName",          "PrototypeCode",     "IOSBundleID",     "IOSAppID",       "AndroidPackageName",
                           "Developer",        "Designer",          "DateStarted",     "PrototypeKey",   "FBAppID",
                           "FBPageID",         "InstagramID",       "CampaignID",      "AdsetID",        "TrakliDevKey",
                           "EndPointDev",      "EndPointProd",      "IOSXAppKey",      "AndroidXAppKey", "Release",
                           "PrototypeDBSheet", "LatestBuildNumber", "IOSSigningTeamID"};
    // Ties the table to the enumeration's size: adding a property without naming it here stops the
    // build instead of leaving it unchecked.
    static_assert(std::size(names) == PelPublishingConfig::kPropertyCount);
    // The loop number is cast to the enumeration, so a property that is moved fails at its new
    // position even if its name is unchanged. This order is also the order of entries in the file.
    for (int i = 0; i < PelPublishingConfig::kPropertyCount; ++i)
        EXPECT_EQ(PelPublishingConfig::PropertyName(static_cast<P>(i)), names[i]) << i;
}

TEST(PelPublishingConfig, DefaultsCarryTheirTooltipsAndTexts) {
    const PelPublishingConfig c = Defaults();
    ASSERT_EQ(c.ListProperties.size(), 23u);
    // Holds 19 of the 23 properties. The other four are checked after the loop: PrototypeKey by
    // its value, and three whose tooltip must equal their value.
    const std::tuple<P, const char*, const char*> rows[] = {
        {P::AppName, "Proto Name", ""},
        {P::PrototypeCode, "012-XYZ", ""},
        {P::IOSAppID, "Given by Dev creating app on AppStore", ""},
        {P::AndroidPackageName, "[Android package tooltip]", ""},
        {P::Developer, "Unowned", "Unowned"},
        {P::Designer, "Unowned", "Unowned"},
        {P::DateStarted, "Data the project started (DD/MM/YY)", ""},
        {P::FBAppID, "Given by UA", ""},
        {P::FBPageID, "Given by UA", ""},
        {P::InstagramID, "[placeholder tooltip]", ""},
        {P::CampaignID, "[placeholder tooltip]", ""},
        {P::AdsetID, "[placeholder tooltip]", ""},
        {P::TrakliDevKey, "[Trakli dev key]", ""},
        {P::EndPointDev, "[End point DEV]", "http://127.0.0.1:8765/ev"},
        {P::EndPointProd, "[End point PROD]", "https://events.lawncrew.invalid/ev"},
        {P::IOSXAppKey, "iOS X App Key", ""},
        {P::AndroidXAppKey, "Android X App Key", ""},
        {P::Release, "Is release ?", "true"},
        {P::LatestBuildNumber, "00", "00"},
    };
    for (const auto& [p, tooltip, value] : rows) {
        // The enumerator's number is the index into ListProperties; EndPointDev, for example, is
        // entry 15.
        const auto i = static_cast<size_t>(p);
        EXPECT_EQ(c.ListProperties[i].Tooltip, tooltip) << i;
        EXPECT_EQ(c.ListProperties[i].Value(), value) << i;
    }
    EXPECT_EQ(c.GetSetting(P::PrototypeKey), "demo_prototype_app");
    // These few tooltips are the application's own texts and equal their values.
    for (P p : {P::IOSBundleID, P::PrototypeDBSheet, P::IOSSigningTeamID})
        EXPECT_EQ(c.ListProperties[static_cast<size_t>(p)].Tooltip, c.GetSetting(p));
}

TEST(PelPublishingConfig, TheEndpointFollowsTheFlagPassedNotTheReleaseProperty) {
    PelPublishingConfig c = Defaults();
    // The release property must say "true" here, or the next line would prove nothing: asking with
    // false still gives the development address, so the argument decides.
    ASSERT_EQ(c.GetSetting(P::Release), "true");
    EXPECT_EQ(c.GetEventEndpoint(false), "http://127.0.0.1:8765/ev");
    EXPECT_EQ(c.GetEventEndpoint(true), "https://events.lawncrew.invalid/ev");
    // Both keys get different texts to make the choice visible, and XAppKey returns the Android
    // one. The values are set after InitProperties and still come back, so changing an entry's
    // value needs no new indexing.
    c.ListProperties[static_cast<size_t>(P::AndroidXAppKey)].SetValue("ANDROIDKEY");
    c.ListProperties[static_cast<size_t>(P::IOSXAppKey)].SetValue("IOSKEY");
    EXPECT_EQ(c.XAppKey(), "ANDROIDKEY");
}

TEST(PelPublishingConfig, SettingTheReleaseFlagWritesItsCapitalisedText) {
    PelPublishingConfig c = Defaults();
    c.SetIsRelease(true);
    EXPECT_TRUE(c.IsRelease());
    // The written text is "True", not the "true" of the defaults, so code that compares this
    // setting as text has to allow for both spellings.
    EXPECT_EQ(c.GetSetting(P::Release), "True");
    c.SetIsRelease(false);
    EXPECT_EQ(c.GetSetting(P::Release), "False");

    // The entry with the release tooltip is written even when it is not in the release position.
    PelPublishingConfig moved = Defaults();
    // Position 19 is Release and 21 is LatestBuildNumber. After the swap the release entry sits at
    // 21 and the build number's "00" at 19.
    std::swap(moved.ListProperties[19], moved.ListProperties[21]);
    moved.SetIsRelease(true);
    // Both end as "True": 21 because its tooltip is the release one, 19 because it is the release
    // position. The build number that had been moved there is overwritten.
    EXPECT_EQ(moved.ListProperties[19].Value(), "True");
    EXPECT_EQ(moved.ListProperties[21].Value(), "True");
}

TEST(PelPublishingConfig, EntriesAreReadByPositionOnly) {
    PelPublishingConfig c = Defaults();
    // Entry 15 now holds the production address under its own tooltip. InitProperties accepts
    // this, and asking for the development endpoint returns the production one; tooltips play no
    // part in the lookup.
    std::swap(c.ListProperties[15], c.ListProperties[16]);
    c.InitProperties();
    EXPECT_EQ(c.GetEventEndpoint(false), "https://events.lawncrew.invalid/ev");
}

TEST(PelPublishingConfig, APropertyPastTheEndOfTheListCannotBeRead) {
    PelPublishingConfig c = Defaults();
    // Leaves indices 0 to 13. AdsetID, number 13, is the last readable property and TrakliDevKey,
    // number 14, the first beyond the end. InitProperties runs again so that the index matches the
    // shorter list.
    c.ListProperties.resize(14);
    c.InitProperties();
    // The two ways of asking differ for an absent property: FindProperty returns null, so its
    // caller must check, while GetSetting throws and names the property.
    EXPECT_EQ(c.FindProperty(P::TrakliDevKey), nullptr);
    EXPECT_NE(c.FindProperty(P::AdsetID), nullptr);
    try {
        (void)c.GetSetting(P::TrakliDevKey);
        ADD_FAILURE() << "read past the end";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "PelPublishingConfig has no property TrakliDevKey: its 14 entries end before it");
    }
    // The entries exist but InitProperties was not called, so even the first property cannot be
    // read.
    PelPublishingConfig unindexed;
    unindexed.CreatePropertyList();
    EXPECT_THROW((void)unindexed.GetSetting(P::AppName), std::logic_error);
}

TEST(PelPublishingConfig, EndpointsAreHttpsOrPlainHttpToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://events.example.com/ev", true},
        {"https://10.0.0.8:8443/ev", true},
        {"http://127.0.0.1:8765/ev", true},
        {"http://127.3.2.1/ev", true},
        {"http://localhost:9000/ev", true},
        {"http://[::1]:8765/ev", true},
        {"http://events.example.com/ev", false},
        {"http://127.example.com/ev", false},
        {"http://127.0.0.1.example.com/ev", false},
        {"http://127.0.0.1@example.com/ev", false},
        {"ftp://127.0.0.1/ev", false},
        {"https:///ev", false},
        {"https://ex ample.com/ev", false},
        {"", false},
    };
    // EndpointProblem returns a description of what is wrong, so an empty text means the address
    // is accepted.
    for (const auto& [url, ok] : cases) EXPECT_EQ(PelPublishingConfig::EndpointProblem(url).empty(), ok) << url;
}

}  // namespace
}  // namespace ScriptsCore::Tools
