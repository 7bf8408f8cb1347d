// Recorders: a leader's capped path and where it was a distance ago; event slots on the play
// clock, their expiry and streak counts.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"
#include "utils/EventRecorder.h"
#include "utils/PastRecorder.h"

namespace Core {
namespace {

using Platform::LogSeverity;
using Platform::Vec3;

// Checks two recorders that sit on one leader object: PastRecorder keeps the latest positions up
// to a path length and finds the point a given distance back, and EventRecorder keeps timed events
// in a fixed number of slots. Positions are stored oldest first, so the back of the list is where
// the leader is now. Most event tests set the time by assigning playTime, which the recorder reads
// through a callback installed in SetUp. The last test installs no callback and drives the
// play-time stat of a loaded core scene instead.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RecorderTest : public Platform::Testing::EngineFixture {
protected:
    Platform::SceneObject& leader = Platform::SceneObject::Create("Leader");
    PastRecorder& past = leader.AddComponent<PastRecorder>();
    EventRecorder& events = leader.AddComponent<Core::EventRecorder>();
    float playTime = 0;

    void SetUp() override {
        // The callback reads playTime afresh at each call, so a test only has to assign the member
        // to move time forwards or backwards.
        events.SetPlayClock([this] { return playTime; });
    }
};

TEST_F(RecorderTest, ThePathKeepsTheNewestPositionsThatFitItsLength) {
    past.StartRecordPositions(1);
    for (int i = 0; i < 4; ++i) past.UpdateNewPosition({0.3f * static_cast<float>(i), 0, 0});
    EXPECT_EQ(past.NbRecords(), 4);  // 0.9 long
    // Keeping all five points would make the path 1.2 long, over the limit of 1; without the point
    // at 0 it is 0.9 again.
    past.UpdateNewPosition({1.2f, 0, 0});
    ASSERT_EQ(past.NbRecords(), 4);
    ExpectNear(past.allPos.front(), {0.3f, 0, 0});  // the oldest went
    past.UpdateNewPosition({1.2f, 0, 0});
    EXPECT_EQ(past.NbRecords(), 4);      // the same point again counts once
    past.UpdateNewPosition({10, 0, 0});  // one long jump: only the newest remains
    ASSERT_EQ(past.NbRecords(), 1);
    ExpectNear(past.allPos.back(), {10, 0, 0});
}

TEST_F(RecorderTest, ATeleportLaysAStraightPathEndingWhereTheLeaderIs) {
    past.StartRecordPositions(0.55f);
    past.UpdateNewPosition({-7, 0, 0});
    past.GeneratePositionsAfterTeleport({2, 1, 3});
    // The position recorded at -7 before the teleport is gone; only the five laid points remain.
    ASSERT_EQ(past.NbRecords(), 5);
    // Oldest first, as in normal recording: index 0 lies at x 2.4 and index 4 at x 2, the leader's
    // own position.
    for (int i = 0; i < 5; ++i) ExpectNear(past.allPos[static_cast<size_t>(i)], {2 + 0.1f * static_cast<float>(4 - i), 1, 3});
}

TEST_F(RecorderTest, WhereTheLeaderWasADistanceAgoAlongItsPath) {
    past.StartRecordPositions(1);
    for (float x : {0.0f, 0.1f, 0.2f}) past.UpdateNewPosition({x, 0, 0});
    const Vec3 fallback{9, 9, 9};
    // Going back from 0.2, the first 0.1 reaches the point at 0.1 and the other 0.05 ends halfway
    // along the older segment, so the answer is interpolated between records.
    ExpectNear(past.GetPosAtDist(0.15f, fallback), {0.05f, 0, 0});
    EXPECT_EQ(past.GetPosAtDist(0.2f, fallback), fallback);  // strictly inside the path only

    // A leader that walked 3 m east then 3 m north, recording every 10 cm on a path of 5 m.
    past.allPos.clear();
    past.StartRecordPositions(5);
    for (int i = 0; i <= 30; ++i) past.UpdateNewPosition({0.1f * static_cast<float>(i), 0, 0});
    // Starts at 1 because the corner (3, 0, 0) was already recorded as the last point of the
    // eastward walk.
    for (int i = 1; i <= 30; ++i) past.UpdateNewPosition({3, 0, 0.1f * static_cast<float>(i)});
    ExpectNear(past.GetPosAtDist(2, fallback), {3, 0, 1});   // along the path, not a straight line
    // Three metres back lead from z 3 to the corner, and the fourth runs west from x 3 to x 2.
    ExpectNear(past.GetPosAtDist(4, fallback), {2, 0, 0});   // round the corner
    EXPECT_EQ(past.GetPosAtDist(5.5f, fallback), fallback);  // forgotten beyond 5 m
    // With no records even distance 0 gives the fallback.
    EXPECT_EQ(PastRecorder().GetPosAtDist(0, fallback), fallback);
}

TEST_F(RecorderTest, PositionsNearTheNewestStopAtTheFirstFarOne) {
    // The five points below make a path of 9.8, so a length of 100 keeps them all and trimming
    // can't affect the counts.
    past.StartRecordPositions(100);
    EXPECT_EQ(past.NbRecordsNearOrigin(1), 0);
    for (Vec3 p : {Vec3{0.2f, 0, 0}, Vec3{5, 0, 0}, Vec3{0.5f, 0, 0}, Vec3{0.3f, 0, 0}, Vec3{0, 0, 0}}) past.UpdateNewPosition(p);
    EXPECT_EQ(past.NbRecordsNearOrigin(0.6f), 2);  // 0.3 and 0.5; 5 stops the count before 0.2
    // The first older point, at 0.3, is already too far. The result of 0 shows that the newest
    // position doesn't count itself.
    EXPECT_EQ(past.NbRecordsNearOrigin(0.1f), 0);
}

TEST_F(RecorderTest, SlotsFillUpInOrderAndAFullRecorderSaysSo) {
    // The first number is how many seconds an event is kept, the second how many slots there are.
    events.InitRecord(10, 3);
    for (int i = 0; i < 3; ++i) events.RecordEventNow(EnumEventToRecord::HitCombo);
    EXPECT_FALSE(log->Contains("FULL", LogSeverity::Error));
    // The fourth event finds no free slot: it is reported and dropped, and the three already
    // stored stay, as the streak of 3 shows.
    events.RecordEventNow(EnumEventToRecord::HitCombo);
    EXPECT_TRUE(Testing::HasLine(*log.operator->(), "[EventRecorder] RecordEventNow HitCombo but _allEventsRecorded is FULL!",
                                 LogSeverity::Error));
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 1), 3);
    events.Reset();
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 1), 0);
}

TEST_F(RecorderTest, StreaksCountTheRecentSlotsAndOldOnesExpire) {
    events.InitRecord(5, 4);
    for (float t : {1.0f, 3.0f, 4.0f}) {
        playTime = t;
        events.RecordEventNow(EnumEventToRecord::HitCombo);
    }
    playTime = 5;
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 2), 2);  // at 3 and 4, 3 on the bound
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 10), 3);
    // One of the four slots is still empty and holds None, yet asking for None counts nothing.
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::None, 10), 0);
    playTime = 6.5f;
    events.DoUpdate();  // 1 is older than 6.5 - 5
    EXPECT_EQ(events.Slots()[0].eventToRecord, EnumEventToRecord::None);
    // A window of 10 s would still reach back to the event at 1, so the count falls to 2 only
    // because the update emptied its slot.
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 10), 2);
    // The fourth slot is free as well; the event goes to the first free one in order.
    events.RecordEventNow(EnumEventToRecord::HitCombo);  // into the freed first slot
    EXPECT_EQ(events.Slots()[0].timeGameRecorded, 6.5f);
}

TEST_F(RecorderTest, SlotsRecordedInTheFutureAreEmptiedByTheUpdateAndByTheStreakCheck) {
    // Events are kept for 100 s, so none here can expire by age; slots are emptied only because
    // their time lies ahead of the clock.
    events.InitRecord(100, 2);
    playTime = 8;
    events.RecordEventNow(EnumEventToRecord::HitCombo);
    events.RecordEventNow(EnumEventToRecord::HitCombo);
    playTime = 2;  // a new game set the play time back
    // The streak check itself empties the slots recorded at 8, with no update in between.
    EXPECT_EQ(events.CheckEventStreakLastXSecs(EnumEventToRecord::HitCombo, 100), 0);
    EXPECT_EQ(events.Slots()[0].eventToRecord, EnumEventToRecord::None);
    // Both slots are filled again so that DoUpdate, called without a streak check first, has to do
    // the emptying alone.
    playTime = 9;
    events.RecordEventNow(EnumEventToRecord::HitCombo);
    events.RecordEventNow(EnumEventToRecord::HitCombo);
    playTime = 1;
    events.DoUpdate();
    for (const EventToRecord& slot : events.Slots()) EXPECT_EQ(slot.eventToRecord, EnumEventToRecord::None);
}

// Uses the core scene instead of the bare engine because the time comes from a game stat here.
class RecorderOnThePlayClockTest : public Testing::CoreSceneFixture {};

TEST_F(RecorderOnThePlayClockTest, WithoutAClockOfItsOwnTheRecorderReadsThisGamesPlayTime) {
    Build();
    LoadToEnd();
    auto& recorder = Platform::SceneObject::Create("Combo").AddComponent<Core::EventRecorder>();
    recorder.InitRecord(30, 2);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::TimePlayedSecs, 12);
    recorder.RecordEventNow(EnumEventToRecord::HitCombo);
    EXPECT_EQ(recorder.Slots()[0].timeGameRecorded, 12);
    // The event at 12 now lies in the future, so the update empties its slot although its 30 s
    // have not passed.
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::TimePlayedSecs, 3);
    recorder.DoUpdate();
    EXPECT_EQ(recorder.Slots()[0].eventToRecord, EnumEventToRecord::None);
}

}  // namespace
}  // namespace Core
