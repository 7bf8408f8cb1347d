// The level player: every marker handed over once, in position order, as the time position
// passes it, also when one frame of the timeline passes several.
#include <gtest/gtest.h>

#include <set>

#include "music/GameTrackJson.h"
#include "music/MusicLevelPlayer.h"
#include "music/MusicSamples.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/log/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"

namespace MusicTool::Scripts {
namespace {

using Data::TrackGroup;
using Data::TrackLine;
using Platform::SceneObject;

// One call of the player's callback. Keeping the time beside the markers lets the timeline test
// check each marker against the interval between two calls.
struct Handed {
    double time;  // the timeline's position at the call
    std::vector<TrackMarkerData> markers;
};

// The positions are out of order within the kick line (1.5 before 0.0), and the snare's 1.0 falls
// between them from another line. Handing over 0.0, 1.0, 1.5 therefore needs a sort across all
// lines, not line by line.
GameTrack ThreeMarkers() {
    GameTrack t;
    TrackLine kick{"Drums_C1", "Drums", {}};
    TrackLine snare{"Drums_D1", "Drums", {}};
    for (double p : {1.5, 0.0}) kick.markers.push_back({0, 36, "C1", p, 0.1f, "", 1});
    snare.markers.push_back({0, 38, "D1", 1.0, 0.1f, "", 1});
    t.groups.push_back(TrackGroup{"Drums", {kick, snare}});
    return t;
}

std::vector<double> Positions(const std::vector<TrackMarkerData>& markers) {
    std::vector<double> p;
    for (const auto& m : markers) p.push_back(m.position);
    return p;
}

class MusicLevelPlayerTest : public ::testing::Test {
protected:
    // 0.3 s a frame: the sample's markers lie 0.125 to 0.25 s apart.
    Platform::Engine engine{std::make_unique<Platform::VirtualClock>(0.3)};
    Platform::ScopedLogCapture log;
};

TEST_F(MusicLevelPlayerTest, HandsEachMarkerOnceUpToTheTimePosition) {
    auto& player = SceneObject::Create("Level").AddComponent<MusicLevelPlayer>();
    player.SetTimePosition(5);  // nothing prepared: nothing to call
    std::vector<std::vector<double>> calls;
    player.PrepareEvents(ThreeMarkers(), [&](const std::vector<TrackMarkerData>& m) { calls.push_back(Positions(m)); });
    // A marker exactly at the time position counts as passed, so this call brings 0.0 and 1.0
    // together.
    player.SetTimePosition(1.0);
    // The callback runs even when no marker is due. The repeated position and the step back each
    // add an empty list to the calls.
    player.SetTimePosition(1.0);
    player.SetTimePosition(0.0);  // going back brings nothing back
    player.SetTimePosition(2.0);
    const std::vector<std::vector<double>> expected = {{0.0, 1.0}, {}, {}, {1.5}};
    EXPECT_EQ(calls, expected);
    // Preparing again starts over: all three markers wait once more although the position had
    // already reached 2.0, and one jump to 9 then hands them over in a single sorted call.
    player.PrepareEvents(ThreeMarkers(), [&](const std::vector<TrackMarkerData>& m) { calls.push_back(Positions(m)); });
    EXPECT_EQ(player.WaitingMarkers(), 3u);
    player.SetTimePosition(9);
    EXPECT_EQ(calls.back(), (std::vector<double>{0.0, 1.0, 1.5}));

    player.InstantiateLevel(ThreeMarkers());
    player.ClearLevel();
    EXPECT_TRUE(log.Sink().Contains("Override this to instantiate your level"));
    EXPECT_TRUE(log.Sink().Contains("Override this to clear your level"));
}

TEST_F(MusicLevelPlayerTest, TheSampleTrackPlaysThroughATimeline) {
    GameTrack track;
    std::string error;
    ASSERT_TRUE(Data::LoadGameTrack(Testing::MusicAssets() / "sample.track.json", track, error)) << error;
    // A multiset keeps equal entries apart, so a marker handed over twice makes the final
    // comparison fail, where a plain set would hide it.
    std::multiset<std::pair<int, double>> expected;
    for (const auto& g : track.groups)
        for (const auto& l : g.trackList)
            for (const auto& m : l.markers) expected.insert({m.midi, m.position});
    // Guards against a sample that loads but holds no markers, with which the comparisons below
    // would prove little.
    ASSERT_EQ(expected.size(), 29u);

    SceneObject& level = SceneObject::Create("MusicLevel");
    auto& timeline = level.AddComponent<Platform::TimelinePlayer>();
    auto clip = std::make_shared<Platform::AnimationClip>();
    clip->length = static_cast<float>(track.duration);
    timeline.timeline = clip;
    auto& player = level.AddComponent<MusicLevelPlayer>();
    // The timeline is already on the object at this point. Init is expected to pick it up as the
    // director and to take the object's own transform as the level container.
    player.Init();
    EXPECT_EQ(player.TimelineDirector, &timeline);
    EXPECT_EQ(player.LevelContainer, &level.Tf());

    std::vector<Handed> calls;
    // The test never calls SetTimePosition here. The calls come from the engine's frames while the
    // timeline plays, and the lambda reads the timeline's time at that moment.
    player.PrepareEvents(track, [&](const std::vector<TrackMarkerData>& m) { calls.push_back({timeline.CurrentTime(), m}); });
    timeline.Play();
    engine.RunFrames(20);  // 6 s: past the end of the 4 s track
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(player.WaitingMarkers(), 0u);

    std::multiset<std::pair<int, double>> handed;
    // Lies below every valid position, so a marker at 0 passes the strict comparison in the first
    // call.
    double previous = -1;
    size_t mostInOneCall = 0;
    for (const Handed& call : calls) {
        for (size_t n = 0; n < call.markers.size(); ++n) {
            const TrackMarkerData& m = call.markers[n];
            handed.insert({m.midi, m.position});
            // Together the two checks place a marker in the interval after the previous call and
            // up to this one. If calls came at 0.3 and 0.6, the second could hold 0.6 but not 0.3.
            EXPECT_LE(m.position, call.time);  // not before the timeline reached it
            EXPECT_GT(m.position, previous);   // nor a frame late
            if (n > 0) EXPECT_LE(call.markers[n - 1].position, m.position);
        }
        mostInOneCall = std::max(mostInOneCall, call.markers.size());
        previous = call.time;
    }
    EXPECT_EQ(handed, expected);
    // Shows that the run really met a frame passing several markers. With one marker per frame the
    // order check inside a call would never be put to use.
    EXPECT_GE(mostInOneCall, 3u);
    EXPECT_TRUE(calls.back().markers.empty());  // frames after the end hand nothing
}

}  // namespace
}  // namespace MusicTool::Scripts
