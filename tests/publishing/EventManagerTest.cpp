// The game event manager on a real core scene: the value each operation hands the sender, key by
// key with its JSON type and float format, and what it reports to the analytics service.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "platform/services/OutsideServices.h"
#include "publishing/manager/EventManagerBehavior.h"
#include "publishing/monitors/FpsManagerBehavior.h"

namespace Core::Testing {
namespace {

using ScriptsCore::Tools::Events::EventDictionary;
using ScriptsCore::Tools::Events::EventManager;
using ScriptsCore::Tools::Events::EventManagerBehavior;
using S = EnumGamestatTypeStd;

// Each stat has a persistent and a current value, and the tests give the two different numbers:
// 7.5 and 2.7 for obstacles. An operation that reads the wrong one sends 7 where 2 is expected, or
// the reverse.
class EventManagerTest : public CoreSceneFixture {
protected:
    // A loaded game whose gamestats then hold chosen values, with fractions where floors show.
    void LoadWithStats() {
        engine.TimeData().targetFrameRate = 64;  // frames a float holds exactly: the rate reads 64
        Build();
        // The load runs to its end before any stat is set, so whatever loading does to the stats
        // is overwritten by the chosen values.
        LoadToEnd();
        engine.RunFrames(FpsManagerBehavior::NbFrameToComputeFps);  // the frame rate is known by then
        // Stands after the frames have run for the same reason: time spent in them must not add to
        // the values the expected texts rely on.
        SetPersistent(S::Level, 3);
        SetPersistent(S::NbGames, 3.9f);
        SetPersistent(S::TimeSinceAppLaunchSecs, 12);
        SetPersistent(S::TimePlayedSecs, 95.7f);
        SetPersistent(S::SoftCurrency, 100.9f);
        SetPersistent(S::HardCurrency, 2);
        SetPersistent(S::Obstacle, 7.5f);
        SetPersistent(S::Bonus, 1);
        SetCurrent(S::LevelProgress, 0.25f);
        SetCurrent(S::Score, 1234.5f);
        SetCurrent(S::Obstacle, 2.7f);
        SetCurrent(S::Bonus, 0);
        SetCurrent(S::TimePlayedSecs, 30.5f);
        core->GameMode = "classic";
        // Taken last, as the rate the events themselves should report; the test compares it with
        // 64 before trusting its expected texts.
        fps = std::to_string(core->FpsManager()->GetFps());
    }
    // Sets the value behind the "total_" keys and the level number.
    void SetPersistent(S stat, float v) { Stat(stat).SetValueCurrentPersistent(v); }
    // Sets the value of the level being played, behind keys such as "level_obstacle" and
    // "level_time".
    void SetCurrent(S stat, float v) { Stat(stat).SetValueCurrentForced(v); }
    // Needs a core that has been built, as the pointer is followed without a check.
    EventManager& Manager() { return *core->EventManager(); }
    // Valid only once something has been recorded.
    const RecordedEvent& Last() const { return recorded.back(); }
    std::vector<Platform::ServiceCall> Analytics(const char* call) {
        return Platform::OutsideServices::Of(engine).Recorder().CallsTo("analytics", call);
    }

    std::string fps;
};

TEST_F(EventManagerTest, EachEventCarriesItsKeysInOrderWithTheirFormats) {
    LoadWithStats();
    // The expected texts spell out 64, so a different measured rate stops here with a clear reason
    // and not in many text mismatches.
    ASSERT_EQ(fps, "64");
    struct Case {
        const char* name;
        std::function<void(EventManager&)> send;
        const char* type;
        std::string value;
    };
    // Ends in a comma, so at least one more key must follow it. The advert chance has an empty
    // value and does without it.
    const std::string k = R"({"app_key":"demo_prototype_app",)";
    // Counts and balances are floored: 3.9 games read 3, 100.9 coins read 100 and 7.5 obstacles
    // read 7. Times stay floats, so 12 is written as 12.0. The score depends on the event: the end
    // of level sends 1234.5, while the score step and the perfect action send 1234.
    const Case cases[] = {
        {"application start", [](EventManager& m) { m.SendApplicationStartEvent(10); }, "application_start",
         k + R"("max_level_app":10,"total_played_game":3,"total_app_time":12.0,"total_played_time":95.7})"},
        {"start of level", [](EventManager& m) { m.SendStartLevelEvent(4, 5); }, "start_level",
         k + R"("levelId":3,"level_max_obstacle":4,"level_max_bonus":5,"total_soft_currency":100,"total_hard_currency":2,)"
             R"("fps":64,"total_played_game":3,"total_app_time":12.0,"total_played_time":95.7,"total_nb_obstacle":7,)"
             R"("total_nb_bonus":1,"game_mode":"classic"})"},
        {"end of level", [](EventManager& m) { m.SendEndLevelEvent(true); }, "end_level",
         k + R"("levelId":3,"win":true,"level_progress":0.25,"level_score":1234.5,"level_obstacle":2,"level_bonus":0,)"
             R"("total_soft_currency":100,"total_hard_currency":2,"fps":64,"total_played_game":3,"total_app_time":12.0,)"
             R"("total_played_time":95.7,"level_time":30.5,"total_nb_obstacle":7,"total_nb_bonus":1,"game_mode":"classic"})"},
        {"all levels", [](EventManager& m) { m.SendFinishAllLevelsEvent(); }, "finish_game",
         k + R"("total_played_game":3,"total_app_time":12.0,"total_played_time":95.7})"},
        {"progress step", [](EventManager& m) { m.SendLevelProgressChangeEvent(); }, "level_progress_change",
         k + R"("levelId":3,"level_progress":0.25,"level_obstacle":2,"level_bonus":0,"total_soft_currency":100,)"
             R"("total_hard_currency":2,"fps":64,"total_app_time":12.0,"level_time":30.5})"},
        {"score step", [](EventManager& m) { m.SendLevelScoreChangeEvent(); }, "level_score_change",
         k + R"("levelId":3,"level_score":1234,"level_obstacle":2,"level_bonus":0,"total_soft_currency":100,)"
             R"("total_hard_currency":2,"fps":64,"total_app_time":12.0,"level_time":30.5})"},
        {"critical frame rate", [](EventManager& m) { m.SendCriticalFramerateEvent(17); }, "critical_framerate",
         k + R"("levelId":3,"level_time":30.5,"fps":17})"},
        {"perfect action", [](EventManager& m) { m.SendPerfectActionEvent("combo"); }, "perfect_action",
         k + R"("levelId":3,"level_progress":0.25,"level_score":1234,"total_soft_currency":100,"total_hard_currency":2,)"
             R"("action":"combo","fps":64,"level_time":30.5})"},
        {"enter menu", [](EventManager& m) { m.SendEnterMenuEvent("settings"); }, "enter_menu", k + R"("menu_name":"settings"})"},
        {"exit menu", [](EventManager& m) { m.SendExitMenuEvent("core_end_screen"); }, "exit_menu",
         k + R"("menu_name":"core_end_screen"})"},
        {"button", [](EventManager& m) { m.SendUiButtonClicked("core_menu_screen", "close_menu"); }, "ui_click_button",
         k + R"("menu_name":"core_menu_screen","button_name":"close_menu"})"},
        {"soft spent", [](EventManager& m) { m.SendSoftCurrencySpentEvent(100, 70, "speed", "upgrade"); }, "soft_currency_spent",
         k + R"("old_value":100,"new_value":70,"reason":"speed"})"},
        {"hard spent", [](EventManager& m) { m.SendHardCurrencySpentEvent(5, 4, "skin", "cosmetic"); }, "hard_currency_spent",
         k + R"("old_value":5,"new_value":4,"reason":"skin"})"},
        {"generic without a map", [](EventManager& m) { m.SendGenericActionEvent("jump", nullptr); }, "generic_action",
         k + R"("levelId":3,"action":"jump","level_time":30.5,"value":null})"},
        {"generic with a map",
         [](EventManager& m) {
             // The map lives on the stack and is passed by address, so it has to last until the
             // call returns. It becomes a nested object, where a null pointer gives "value":null.
             EventDictionary v;
             v.Add("height", 1.5f).Add("ok", true);
             m.SendGenericActionEvent("jump", &v);
         },
         "generic_action", k + R"("levelId":3,"action":"jump","level_time":30.5,"value":{"height":1.5,"ok":true}})"},
        {"advert chance", [](EventManager& m) { m.SendAdCouldBeDisplayedEvent(); }, "simulate_ad_display", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the call, so the check below proves that the operation sent exactly one
        // event, neither none nor two.
        const size_t before = recorded.size();
        c.send(Manager());
        ASSERT_EQ(recorded.size(), before + 1);
        EXPECT_EQ(Last().type, c.type);
        // Compared as text because parsing would lose what is tested here: the order of the keys
        // and the difference between 12 and 12.0.
        EXPECT_EQ(Last().text, c.value);
    }
}

TEST_F(EventManagerTest, AnUnsetGameModeIsNull) {
    LoadWithStats();
    // Empties the mode that the set-up filled, so the key is still sent but with null and not with
    // an empty string.
    core->GameMode.clear();
    Manager().SendStartLevelEvent(0, 0);
    EXPECT_TRUE(LastValueOf("start_level")["game_mode"].is_null());
    // The closing brace in the searched text also shows that the mode stays the last key.
    EXPECT_NE(Last().text.find(R"("game_mode":null})"), std::string::npos);
}

TEST_F(EventManagerTest, TheMainEventsAreMirroredToTheAnalyticsService) {
    LoadWithStats();
    Manager().SendStartLevelEvent(0, 0);
    Manager().SendEndLevelEvent(true);
    Manager().SendEndLevelEvent(false);
    const auto progression = Analytics("AddProgressionEvent");
    // Loading may have reported progress of its own, so only a minimum is asked for and the checks
    // count back from the end. Without three entries those indexes would wrap below zero.
    ASSERT_GE(progression.size(), 3u);
    // Joins status and progression into one short text, so each call is compared in a single line.
    auto entry = [](const Platform::ServiceCall& c) {
        return c.args["status"].get<std::string>() + " " + c.args["progression"].get<std::string>();
    };
    // The 3 in "level3" is the level stat that the set-up chose. The two end events differ only in
    // the flag, which turns "Complete" into "Fail".
    EXPECT_EQ(entry(progression[progression.size() - 3]), "Start level3");
    EXPECT_EQ(entry(progression[progression.size() - 2]), "Complete level3");
    EXPECT_EQ(entry(progression[progression.size() - 1]), "Fail level3");

    Manager().SendEnterMenuEvent("settings");
    Manager().SendExitMenuEvent("settings");
    Manager().SendFinishAllLevelsEvent();
    Manager().SendPerfectActionEvent("combo");
    Manager().SendGenericActionEvent("jump", nullptr);
    Manager().SendUiButtonClicked("m", "b");  // no call of its own
    std::vector<std::string> designs;
    // Collects every design call since the scene was built, so the list also proves that the level
    // events and the button click made none.
    for (const auto& c : Analytics("AddDesignEvent")) designs.push_back(c.args["eventId"]);
    EXPECT_EQ(designs, (std::vector<std::string>{"enter_menu:settings", "exit_menu:settings", "finish_game",
                                                 "perfect_action:combo", "generic_action:jump"}));

    // The amount is the old value less the new one: 100 - 70 gives 30.0.
    Manager().SendSoftCurrencySpentEvent(100, 70, "speed", "upgrade");
    // The balance rises here, so 5 - 6 gives -1.0: the sign is passed on and not cut to zero.
    Manager().SendHardCurrencySpentEvent(5, 6, "refund", "gift");
    const auto resources = Analytics("AddResourceEvent");
    ASSERT_EQ(resources.size(), 2u);
    // The dumped text fixes the order of the arguments and shows the amount as a float.
    EXPECT_EQ(resources[0].args.dump(),
              R"({"flow":"Sink","currency":"SoftCurrency","amount":30.0,"itemType":"upgrade","itemId":"speed"})");
    EXPECT_EQ(resources[1].args["currency"], "HardCurrency");
    EXPECT_EQ(resources[1].args["amount"], -1.0);
}

TEST_F(EventManagerTest, NothingButTheAdvertChanceBeforeInit) {
    // Builds the scene without running the load, so the manager exists but has not been
    // initialised.
    Build();
    EventManagerBehavior& manager = *core->_eventManager;
    // Written out as a try block because the message is checked too. The failure line ends the
    // test without throwing, so the handler cannot swallow it.
    try {
        manager.SendEnterMenuEvent("settings");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You need to call init before calling any other method of the EventManager");
    }
    // Operations with different arguments must hit the same guard, whether or not they read a
    // stat.
    EXPECT_THROW(manager.SendApplicationStartEvent(1), std::logic_error);
    EXPECT_THROW(manager.SendGenericActionEvent("a", nullptr), std::logic_error);
    // The advert chance asks nothing of the manager; its sender must be running.
    manager.Sender()->Init(false);
    // Works although the manager itself is still uninitialised, because only its sender was
    // started.
    manager.SendAdCouldBeDisplayedEvent();
    EXPECT_EQ(Last().type, "simulate_ad_display");
    EXPECT_EQ(Last().text, "");
}

TEST_F(EventManagerTest, AManagerWithoutItsSenderRefusesToBeMade) {
    // The object gets the manager alone, with no sender component beside it.
    Platform::SceneObject& object = Platform::SceneObject::Create("EventManager");
    object.AddComponent<EventManagerBehavior>();
    // The refusal shows up in the log: adding the component does not let an exception out to the
    // caller.
    EXPECT_TRUE(log->Contains("Object is null", Platform::LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
