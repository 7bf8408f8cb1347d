// Asset links: load checks, reference counts, unloads.
#include <gtest/gtest.h>

#include "data/AssetPathLink.h"
#include "frame/support/LogLines.h"
#include "platform/log/Log.h"

namespace Core {
namespace {

using Platform::LogSeverity;

// Exercises one link to a stored texture through loading, unloading, cloning and text output. The
// fixture registers the picture in the current ResourceStore and points the link at the same path;
// tests then compare the link's reference count with what the store still holds. Failures are
// checked through both the return value and the captured error line, which ends in the link's own
// text form.
class AssetPathLinkTest : public ::testing::Test {
protected:
    // The store comes from ResourceStore::Current() and is not owned by the fixture, so it is
    // cleared here and again in the destructor to keep assets and sweep counts from leaking
    // between tests.
    AssetPathLinkTest() {
        store.Clear();
        store.Add("tuto/cut", AssetType::Texture2D, "cut");
        link.SetAsResource("tuto/cut", LoadedAsset{"cut", AssetType::Texture2D, "", nullptr}, AssetType::Texture2D);
    }
    ~AssetPathLinkTest() override { store.Clear(); }
    ResourceStore& store = ResourceStore::Current();
    AssetPathLink link;
    Platform::ScopedLogCapture log;
};

// The link is registered as a Texture2D, yet asking for a sprite succeeds and yields an asset of
// type Sprite. The link keeps that same object and counts one reference.
TEST_F(AssetPathLinkTest, APictureLoadsAsASprite) {
    auto sprite = link.LoadSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->type, AssetType::Sprite);
    EXPECT_EQ(link.nbReferences, 1);
    EXPECT_TRUE(link.IsLoaded());
    EXPECT_EQ(link.Sprite(), sprite);
}

// Only the sprite request is converted from a picture; a material request is refused. A refused
// load must not count a reference, or later unloads would be out of balance.
TEST_F(AssetPathLinkTest, AMaterialFromAPictureLinkFailsWithTheMismatchMessage) {
    EXPECT_EQ(link.LoadMaterial(), nullptr);
    EXPECT_TRUE(Testing::HasLine(
        log.Sink(),
        "[AssetPathLink] checkLoadType types do not match! typeToCheck: Material real type: Texture2D, " + link.ToString(),
        LogSeverity::Error));
    EXPECT_EQ(link.nbReferences, 0);
}

// The count and the asset are separate: one unload takes the count from 2 to 1, but the texture is
// already gone from both link and store. Passing true also runs one sweep of the store.
TEST_F(AssetPathLinkTest, TwoLoadsAndOneUnloadLeaveOneReferenceAndTheAssetReleased) {
    ASSERT_NE(link.LoadTexture2D(), nullptr);
    ASSERT_NE(link.LoadTexture2D(), nullptr);
    EXPECT_EQ(link.nbReferences, 2);
    EXPECT_TRUE(store.IsLoaded("tuto/cut", AssetType::Texture2D));
    EXPECT_TRUE(link.UnloadTexture2D(true));
    EXPECT_EQ(link.nbReferences, 1);
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_FALSE(store.IsLoaded("tuto/cut", AssetType::Texture2D));
    EXPECT_EQ(store.SweepCount(), 1);
}

// Loading the sprite also loads the texture under it, and unloading the sprite must release that
// texture too. With false no sweep runs, so the count stays 0.
TEST_F(AssetPathLinkTest, AnUnloadedSpriteReleasesThePictureItCameFrom) {
    ASSERT_NE(link.LoadSprite(), nullptr);
    ASSERT_TRUE(store.IsLoaded("tuto/cut", AssetType::Texture2D));
    EXPECT_TRUE(link.UnloadSprite(false));
    EXPECT_FALSE(store.IsLoaded("tuto/cut", AssetType::Texture2D));
    EXPECT_EQ(store.SweepCount(), 0);
}

// The count is lowered even when nothing was loaded, so it goes from 0 to -1 while the call
// returns false.
TEST_F(AssetPathLinkTest, UnloadingANeverLoadedLinkIsAnError) {
    EXPECT_FALSE(link.UnloadTexture2D(false));
    EXPECT_EQ(link.nbReferences, -1);
    EXPECT_TRUE(
        Testing::HasLine(log.Sink(), "[AssetPathLink] Unload but objCreated is null ! " + link.ToString(), LogSeverity::Error));
}

TEST_F(AssetPathLinkTest, LoadChecksInOrder) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*breakIt)(AssetPathLink&);
        const char* message;
    };
    const Case cases[] = {
        {"nothing linked", [](AssetPathLink& l) { l.hasObject = false; }, "[AssetPathLink] checkLoadType doesn't have object, "},
        {"no name", [](AssetPathLink& l) { l.nameObject.clear(); }, "[AssetPathLink] checkLoadType obj is null!, "},
        {"no path", [](AssetPathLink& l) { l.pathResources.clear(); },
         "[AssetPathLink] checkLoadType Resource Load but no pathResources,"},
        {"one scene", [](AssetPathLink& l) { l.isInOneScene = true; },
         "[AssetPathLink] checkLoadType Resource Load but isInOneScene is true, "},
    };
    for (const Case& c : cases) {
        AssetPathLink broken;
        // Each case damages a fresh clone, so exactly one field is wrong at a time and the
        // fixture's link stays intact.
        broken.Clone(link);
        c.breakIt(broken);
        // Without this, an error line left by an earlier case could satisfy the check for this
        // one.
        log.Sink().Clear();
        EXPECT_EQ(broken.LoadTexture2D(), nullptr) << c.name;
        EXPECT_TRUE(Testing::HasLine(log.Sink(), std::string(c.message) + broken.ToString(), LogSeverity::Error)) << c.name;
    }
}

// An empty pathGlobal leaves two spaces in the text form. A link with nothing in it passes the
// integrity check without an error, and two links that differ only in asset type are unequal.
TEST_F(AssetPathLinkTest, TextFormsAndIntegrity) {
    EXPECT_EQ(
        link.ToString(),
        "[AssetPathLink] nameObject: cut (Texture2D) isInOneScene: False pathResources: tuto/cut pathGlobal:  objCreated: NO "
        "hasObject: True");
    EXPECT_EQ(link.SmallInfo(), "cut");
    EXPECT_EQ(link.Path(), "tuto/cut");
    AssetPathLink empty;
    EXPECT_TRUE(empty.CheckIntegrity());
    EXPECT_EQ(empty.SmallInfo(), "noObject");
    EXPECT_TRUE(link.CheckIntegrity());
    AssetPathLink copy;
    copy.Clone(link);
    EXPECT_TRUE(copy.Equals(link));
    copy.typeAsset = AssetType::Sprite;
    EXPECT_FALSE(copy.Equals(link));
    EXPECT_EQ(log.Sink().Count(LogSeverity::Error), 0);
}

}  // namespace
}  // namespace Core
