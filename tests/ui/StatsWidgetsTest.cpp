// The stats widgets: a gamestat line with its crown, the statistics menu's two sections, and the
// level badge, alone and as the HUD's level bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/InfoGamestat.h"
#include "data/InfoText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/MenuStats.h"
#include "ui/UIGamestat.h"
#include "ui/UIGroupLevel.h"
#include "ui/support/ScreensFixture.h"

namespace Core::Testing {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Text;

const Color kNormal{0.9f, 0.9f, 0.9f, 1};
const Color kRecord{1, 0.8f, 0, 1};

class StatsWidgets : public ScreensFixture {
protected:
    void SetUp() override { StartUp(); }

    MenuStats& Menu() const { return *Ui().menuStats; }

    // A line with all four texts and a crown, its best value centred at x = 100 of the canvas.
    UIGamestat& MakeLine() {
        SceneObject& root = SceneObject::Create("Line", &Canvas().Tf());
        root.AddComponent<Platform::UiRect>().SetSizeDelta({800, 50});
        UIGamestat& line = root.AddComponent<UIGamestat>();
        auto text = [&](const char* name) -> Text& {
            SceneObject& o = SceneObject::Create(name, &root.Tf());
            o.AddComponent<Platform::UiRect>().SetSizeDelta({200, 50});
            return o.AddComponent<Text>();
        };
        line._txtName = text("Name");
        line._txtRecord = text("Record");
        line._txtValue = text("Value");
        Text& best = text("Best");
        best.Object().Get<Platform::UiRect>()->SetAnchoredPosition({100, 0});
        line._txtBestValue = best;
        SceneObject& crown = SceneObject::Create("Crown", &root.Tf());
        crown.AddComponent<Platform::UiRect>();
        line._imgCrown = crown.AddComponent<Platform::Image>();
        line._colNormal = kNormal;
        line._colRecord = kRecord;
        return line;
    }

    InfoGamestat& Score() {
        InfoGamestat& score = Stat(EnumGamestatTypeStd::Score);
        score.FormatValue = EnumFloatFormat::Int;
        score.text = TypeOfText(EnumTextType::GameOverPopup_Score, {});
        return score;
    }
    static std::string TextOf(const Platform::Ref<Text>& t) { return t->GetText(); }
};

TEST_F(StatsWidgets, ARecordShowsBothValuesInTheRecordColourWithTheCrownBesideTheBest) {
    InfoGamestat& score = Score();
    score.AddToValueCurrent(1234);
    ASSERT_TRUE(score.IsNewMaxRecord());
    UIGamestat& line = MakeLine();
    line.Setup(EnumGamestatTypeStd::Score);

    EXPECT_EQ(TextOf(line._txtName), InfoText::GetTextLocalizedFrom(EnumTextType::GameOverPopup_Score));
    EXPECT_EQ(TextOf(line._txtValue), "1234");
    EXPECT_EQ(TextOf(line._txtBestValue), "1234");
    EXPECT_EQ(line._txtValue->GetColor(), kRecord);
    EXPECT_EQ(line._txtBestValue->GetColor(), kRecord);
    EXPECT_EQ(line._imgCrown->GetColor(), kRecord);
    EXPECT_EQ(score.NbTimeShown, 1);

    // Right of the best value by half its drawn width plus the gap, in canvas units.
    const float scale = Ui().canvasInteractive->Tf().LocalScale().x;
    const Platform::Vec3 best = line._txtBestValue->Tf().Position();
    const Platform::Vec3 crown = line._imgCrown->Tf().Position();
    const float width = line._txtBestValue->RenderedWidth();
    ASSERT_GT(width, 0.0f) << "the text layout measures the digits";
    EXPECT_FLOAT_EQ(crown.x - best.x, scale * (width * 0.5f + UIGamestat::kCrownGap));
    EXPECT_FLOAT_EQ(crown.y, best.y);

    // A longer value pushes the crown further out.
    score.AddToValueCurrent(1'000'000);
    line.Setup(score);
    EXPECT_GT(line._imgCrown->Tf().Position().x - best.x, crown.x - best.x + scale * 20);
}

TEST_F(StatsWidgets, WithoutARecordTheValuesTakeTheNormalColour) {
    InfoGamestat& score = Score();
    score.SetValueMax(5000);
    score.AddToValueCurrent(40);
    ASSERT_FALSE(score.IsNewMaxRecord());
    UIGamestat& line = MakeLine();
    line.Setup(score);
    EXPECT_EQ(TextOf(line._txtValue), "40");
    EXPECT_EQ(TextOf(line._txtBestValue), "5000");
    EXPECT_EQ(line._txtValue->GetColor(), kNormal);
    EXPECT_EQ(line._imgCrown->GetColor(), kNormal);
}

TEST_F(StatsWidgets, OneValueShowsTheBestOrTheTotalOrOnlyTheName) {
    InfoGamestat& score = Score();
    score.SetValueMax(90);
    score.SetValueCumulated(300);
    score.AddToValueCurrent(7);
    struct Case {
        EnumGameStatOneValueType type;
        std::string value;
        Color color;
        bool crown;
    };
    const std::string untouched = "untouched";
    for (const Case& c : std::vector<Case>{{EnumGameStatOneValueType::Best, "90", kRecord, true},
                                           {EnumGameStatOneValueType::Cumulated, "307", kNormal, false},
                                           {EnumGameStatOneValueType::None, untouched, Color::White(), true}}) {
        UIGamestat& line = MakeLine();
        line._txtValue->SetText(untouched);
        line.SetupOneValue(EnumGamestatTypeStd::Score, c.type);
        const std::string what = "type " + std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(TextOf(line._txtName), InfoText::GetTextLocalizedFrom(EnumTextType::GameOverPopup_Score)) << what;
        EXPECT_EQ(TextOf(line._txtValue), c.value) << what;
        EXPECT_EQ(line._txtValue->GetColor(), c.color) << what;
        EXPECT_EQ(line._txtName->GetColor(), c.color) << what;
        EXPECT_EQ(line._imgCrown->IsEnabled(), c.crown) << what;
    }
    EXPECT_EQ(score.NbTimeShown, 0) << "one-value lines do not count as shown";
}

TEST_F(StatsWidgets, TheMenuListsTheBestSectionThenTheAllTimesSection) {
    // Three gamestats ask for the best section, four for the totals.
    const std::vector<EnumGamestatTypeStd> best{EnumGamestatTypeStd::Score, EnumGamestatTypeStd::Level,
                                                EnumGamestatTypeStd::Bonus};
    const std::vector<EnumGamestatTypeStd> total{EnumGamestatTypeStd::TimePlayedSecs, EnumGamestatTypeStd::Death,
                                                 EnumGamestatTypeStd::Bonus, EnumGamestatTypeStd::NbGames};
    for (InfoGamestat* stat : InfoGamestat::GetAllGamestats()) {
        const EnumGamestatTypeStd type = stat->Type.valStandard;
        stat->isShowStatMenu_BestSection = std::find(best.begin(), best.end(), type) != best.end();
        stat->isShowStatMenu_TotalSection = std::find(total.begin(), total.end(), type) != total.end();
    }
    MenuStats& menu = Menu();
    ASSERT_FALSE(menu.IsShown());
    menu.Init();
    ASSERT_EQ(menu.allUIGameStatBest.size(), 3u);
    ASSERT_EQ(menu.allUIGameStatTotal.size(), 4u);
    for (size_t i = 0; i < best.size(); ++i) EXPECT_EQ(menu.allUIGameStatBest[i]->GamestatLinked, &Stat(best[i]));
    for (size_t i = 0; i < total.size(); ++i) EXPECT_EQ(menu.allUIGameStatTotal[i]->GamestatLinked, &Stat(total[i]));

    const Platform::Transform& list = menu.container->Tf();
    EXPECT_EQ(list.Object().Get<Platform::UiRect>()->SizeDelta(), Platform::Vec2(0, 650));
    ASSERT_EQ(list.ChildCount(), 12);
    std::vector<const Platform::Transform*> expected{&menu.tsfmTxtBest->Tf()};
    for (const auto& line : menu.allUIGameStatBest) expected.push_back(&line->Tf());
    for (const auto* piece : {&menu.tsfmSpacing1, &menu.tsfmHorizSeparator, &menu.tsfmSpacing2, &menu.tsfmTxtAllTimes})
        expected.push_back(&(*piece)->Tf());
    for (const auto& line : menu.allUIGameStatTotal) expected.push_back(&line->Tf());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(list.GetChild(i), expected[static_cast<size_t>(i)]) << "child " << i;

    EXPECT_EQ(TextOf(menu.txtTitle), InfoText::GetTextLocalizedFrom(EnumTextType::MenuStats_Title));
    EXPECT_EQ(TextOf(menu.txtBest), InfoText::GetTextLocalizedFrom(EnumTextType::MenuStats_Best));
    EXPECT_EQ(TextOf(menu.txtAllTimes), InfoText::GetTextLocalizedFrom(EnumTextType::MenuStats_AllTimes));
}

TEST_F(StatsWidgets, ShowingTheMenuRefreshesItsValuesAndItsCloseButtonHidesIt) {
    InfoGamestat& bonus = Stat(EnumGamestatTypeStd::Bonus);
    bonus.FormatValue = EnumFloatFormat::Int;
    bonus.SetValueMax(42);
    bonus.SetValueCumulated(1000);
    MenuStats& menu = Menu();
    menu.Show();
    ASSERT_TRUE(menu.IsShown());
    ASSERT_TRUE(menu.IsBuilt()) << "a first Show builds the lines";
    auto lineOf = [](const std::vector<Platform::Ref<UIGamestat>>& lines, const InfoGamestat& stat) -> UIGamestat* {
        for (const auto& l : lines)
            if (l->GamestatLinked == &stat) return l.Get();
        return nullptr;
    };
    UIGamestat* bestLine = lineOf(menu.allUIGameStatBest, bonus);
    UIGamestat* totalLine = lineOf(menu.allUIGameStatTotal, bonus);
    ASSERT_TRUE(bestLine && totalLine);
    EXPECT_EQ(TextOf(bestLine->_txtValue), "42");
    EXPECT_EQ(TextOf(totalLine->_txtValue), "1000");
    EXPECT_EQ(menu.allUIGameStatBest.size(), 12u) << "every standard gamestat but the placeholder";

    bonus.AddToValueCurrent(5);
    menu.Hide();
    menu.Show();
    EXPECT_EQ(TextOf(totalLine->_txtValue), "1005");
    EXPECT_EQ(menu.allUIGameStatBest.size(), 12u) << "showing again builds nothing more";

    engine.RunFrames(2);
    const Platform::Ref<Platform::Button> close = menu.Object().FindChild("Window/CloseButton")->Get<Platform::Button>();
    Tap(WaitPressable(close));
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(StatsWidgets, TheLevelBadgeFollowsTheGamestatsByItself) {
    SceneObject& root = SceneObject::Create("Badge", &Canvas().Tf());
    root.AddComponent<Platform::UiRect>();
    UIGroupLevel& badge = root.AddComponent<UIGroupLevel>();
    badge.txtLvlLeft = SceneObject::Create("Left", &root.Tf()).AddComponent<Text>();
    badge.txtLvlRight = SceneObject::Create("Right", &root.Tf()).AddComponent<Text>();
    badge.imgToFillWithProgress = SceneObject::Create("Fill", &root.Tf()).AddComponent<Platform::Image>();
    badge.Init();
    badge.Init();
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.25f);
    EXPECT_FLOAT_EQ(badge.imgToFillWithProgress->FillAmount(), 0.25f);
    InfoGamestat::AddToValuePersistent(EnumGamestatTypeStd::Level, 3);
    const float level = InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::Level);
    EXPECT_EQ(TextOf(badge.txtLvlLeft), std::to_string(static_cast<int>(level)));
    EXPECT_EQ(TextOf(badge.txtLvlRight), std::to_string(static_cast<int>(level) + 1));

    badge._displayRealLevel = false;
    badge.UpdateLevel(77.6f);
    EXPECT_EQ(TextOf(badge.txtLvlLeft), std::to_string(core->RealLevel())) << "the real level, not the value given";
    badge._displayRealLevel = true;
    badge.UpdateLevel(77.6f);
    EXPECT_EQ(TextOf(badge.txtLvlLeft), "78");
    EXPECT_EQ(TextOf(badge.txtLvlRight), "79");

    Platform::Destroy(root);
    engine.Step();
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.5f);  // no listener left behind
}

TEST_F(StatsWidgets, TheHudLevelBarIsTheBadgeOverTheCanvasPieces) {
    Platform::SceneObject& bar = *Canvas().LevelBar;
    UIGroupLevel* badge = bar.Get<UIGroupLevel>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->txtLvlLeft.Get(), bar.Tf().GetChild(1)->Object().Get<Text>());
    EXPECT_EQ(badge->txtLvlRight.Get(), bar.Tf().GetChild(3)->Object().Get<Text>());
    EXPECT_EQ(badge->imgToFillWithProgress.Get(), bar.Tf().GetChild(2)->GetChild(0)->Object().Get<Platform::Image>());
    SettleAnimations();
    badge->UpdateProgress(0.6f);
    EXPECT_FLOAT_EQ(bar.Tf().GetChild(2)->GetChild(0)->Object().Get<Platform::Image>()->FillAmount(), 0.6f);
    badge->UpdateLevel(40);
    EXPECT_EQ(ScreensFixture::TextOf(bar, 1), std::to_string(core->RealLevel()));
    EXPECT_EQ(ScreensFixture::TextOf(bar, 3), std::to_string(core->RealLevel() + 1));
}

}  // namespace
}  // namespace Core::Testing
