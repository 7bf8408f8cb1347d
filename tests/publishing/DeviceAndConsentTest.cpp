// The small services around the event pipeline: device facts, the advertising identifier and its
// cache, tracking consent on this platform, the presence check, path elements.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/services/OutsideServices.h"
#include "platform/support/EngineFixture.h"
#include "publishing/device/AdvertisingIdUtils.h"
#include "publishing/device/AppTrackingTransparency.h"
#include "publishing/device/DeviceModule.h"
#include "publishing/utils/DirectoryUtility.h"
#include "publishing/utils/ErrorOutput.h"
#include "publishing/utils/Precondition.h"

namespace PEL {
namespace {

using Kit::EventKit::AdvertisingIdUtils;
using Kit::EventKit::AppTrackingTransparency;

// The identifier cache and the current application are static and outlive a single test. The cache
// is cleared on both sides and the application reset at the end, so no test sees an identifier,
// model or country left by another.
class DeviceTest : public Platform::Testing::EngineFixture {
protected:
    DeviceTest() { AdvertisingIdUtils::ClearCache(); }
    ~DeviceTest() override {
        AdvertisingIdUtils::ClearCache();
        Platform::Application::Current().ResetToDefaults();
    }
};

TEST_F(DeviceTest, TheDeviceIsAnAndroidPhoneOfTheApplicationsModelAndCountry) {
    Platform::Application::Current().setDeviceModel("Pixel 7");
    // Set in lower case on purpose: the device manager must answer in upper case, "FR".
    Platform::Application::Current().setCountry("fr");
    const auto device = Core::DeviceModule::ProvideDeviceManager();
    EXPECT_EQ(device->GetDeviceType(), "Pixel 7");
    EXPECT_EQ(device->GetDeviceCountry(), "FR");
    EXPECT_FALSE(device->IsIpad());
    EXPECT_FALSE(device->IsIphoneWithNotch());
    EXPECT_FALSE(device->IsEditor());
    EXPECT_FALSE(device->IsDevelopmentBuild());
    EXPECT_EQ(device->GetRuntimeType(), Core::RuntimeType::Android);
    EXPECT_EQ(device->GetDeviceTarget(), Core::DeviceTarget::Android);

    Platform::Application::Current().setCountry("");
    // With no country set, the two calls differ: the locale code is absent, while the country is
    // an empty text.
    EXPECT_EQ(Core::DeviceModule::GetLocaleCode(), std::nullopt);
    EXPECT_EQ(Core::DeviceModule::ProvideDeviceCountry(), "");
}

TEST_F(DeviceTest, TheAdvertisingIdIsAskedOnceThenServedAtOnce) {
    Platform::OutsideServices::Of(engine).AdvertisingIdStandIn().SetAnswer("ad-id-1");
    std::vector<std::string> got;
    // Writes "(absent)" for a missing identifier, so that it cannot be mistaken for an empty one.
    // It holds got by reference, so got must live until the frames below have run.
    auto keep = [&](const std::optional<std::string>& id) { got.push_back(id.value_or("(absent)")); };
    AdvertisingIdUtils::GetAsyncAdvertisingId(keep);
    EXPECT_TRUE(got.empty()) << "the platform answers a frame later";
    // The answer is delivered while frames run; without them the callback would not have been
    // called yet.
    engine.RunFrames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"ad-id-1"}));
    AdvertisingIdUtils::GetAsyncAdvertisingId(keep);
    // No frame runs between this call and the check, so the second entry can only come from a
    // callback made inside the call.
    EXPECT_EQ(got.size(), 2u) << "a known identifier comes back before the call returns";
    EXPECT_EQ(got[1], "ad-id-1");
    // Two callers but one platform request: the second was served from the cache.
    EXPECT_EQ(Platform::OutsideServices::Of(engine).Recorder().Count("advertising_id", "RequestAdvertisingId"), 1u);
}

TEST_F(DeviceTest, AnAbsentAdvertisingIdIsPassedOnAndAskedForAgain) {
    // The platform answers, but without an identifier. The callback must still be called, with
    // nullopt, so that a waiting caller can go on.
    Platform::OutsideServices::Of(engine).AdvertisingIdStandIn().SetAnswer(std::nullopt, false, "no id");
    std::vector<std::optional<std::string>> got;
    AdvertisingIdUtils::GetAsyncAdvertisingId([&](const std::optional<std::string>& id) { got.push_back(id); });
    engine.RunFrames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::nullopt);
    AdvertisingIdUtils::GetAsyncAdvertisingId([&](const std::optional<std::string>& id) { got.push_back(id); });
    // Still one entry right after the second call: an absent answer is not cached, so this caller
    // waits for the platform again and gets its answer during the next frames.
    EXPECT_EQ(got.size(), 1u);
    engine.RunFrames(2);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(DeviceTest, ThisPlatformAsksNoTrackingConsent) {
    EXPECT_FALSE(AppTrackingTransparency::ShouldWaitForATTAuthorization());
    EXPECT_FALSE(AppTrackingTransparency::IsOsVersionAtLeast(14, 5));
    // Even 0.0, which any version would reach, gives false, so here the answer does not depend on
    // the numbers.
    EXPECT_FALSE(AppTrackingTransparency::IsOsVersionAtLeast(0, 0));
    bool called = false;
    // Neither callback may run, not now and not when a status is delivered by hand below. No
    // request is left pending, so there is nothing for that status to complete.
    AppTrackingTransparency::RequestAppTransparencyTracking([&](auto) { called = true; }, [&](auto) { called = true; });
    EXPECT_FALSE(AppTrackingTransparency::HasPendingRequest());
    AppTrackingTransparency::ATTrequestCallback(AppTrackingTransparency::AuthorizationStatus::DENIED);
    EXPECT_FALSE(called);
    EXPECT_EQ(AppTrackingTransparency::FirstSessionFlagName, "att_first_session");
}

// Both forms throw std::invalid_argument; the second argument replaces the default message.
TEST(Precondition, FailsWithItsMessageOrTheOneGiven) {
    int present = 0;
    EXPECT_NO_THROW(Core::Utils::Precondition::CheckNotNull(&present));
    try {
        Core::Utils::Precondition::CheckNotNull(static_cast<int*>(nullptr));
        // Without this the test would pass silently if the check let the null through.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Object is null");
    }
    try {
        Core::Utils::Precondition::CheckNotNull(static_cast<int*>(nullptr), "no sender");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "no sender");
    }
}

// The index counts from the end, 0 being the last element, and keep says whether the file name
// retains its extension.
TEST(DirectoryUtility, PicksAnElementFromTheEnd) {
    using Core::Utils::DirectoryUtility;
    struct Case {
        const char* path;
        int index;
        bool keep;
        const char* element;
    };
    // "x.tar.gz" becomes "x", so the name is cut at its first dot, not its last. The folder "b.d"
    // at index 1 stays whole even with keep false: the cut applies to the last element alone.
    for (const Case c :
         {Case{"a/b/file.txt", 0, false, "file"}, Case{"a/b/file.txt", 0, true, "file.txt"}, Case{"a/b/file.txt", 1, false, "b"},
          Case{"a/b.d/file.txt", 1, false, "b.d"}, Case{"x.tar.gz", 0, false, "x"}, Case{"a/b/file.txt", 2, true, "a"}})
        EXPECT_EQ(DirectoryUtility::GetPathElement(c.path, c.index, c.keep), c.element) << c.path << " " << c.index;
    // The path has three elements, so 2 is the highest valid index. One step beyond it and a
    // negative index both throw instead of being clamped.
    EXPECT_THROW((void)DirectoryUtility::GetPathElement("a/b/file.txt", 3, true), std::out_of_range);
    EXPECT_THROW((void)DirectoryUtility::GetPathElement("a/b/file.txt", -1, true), std::out_of_range);
}

TEST(ErrorOutput, LogsTheMessageAsAnError) {
    // The capture must exist before the message is logged, or there is nothing to search.
    Platform::ScopedLogCapture log;
    Core::Utils::ErrorOutput::error("the sky fell");
    EXPECT_TRUE(log->Contains("the sky fell", Platform::LogSeverity::Error));
}

}  // namespace
}  // namespace PEL
