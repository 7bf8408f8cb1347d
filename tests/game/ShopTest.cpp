// The shop and the selling: the pace at which a load is sold, coins credited on arrival, the shop
// area's edge, the cards' texts and price gating, and what a purchase changes at once and later.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "frame/support/LogLines.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/PlayerData.h"
#include "game/ShopCard.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "ui/ButtonPress.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {
namespace {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;
using Platform::LogSeverity;

// Exercises selling and buying in a booted game. The selling tests call convertGrassToCoin
// directly, one call for one frame's sale, so that pods and coins can be counted without the scene
// moving on. The buying tests set the coins, step once so that the card's button catches up with
// them, and then press it. A purchase changes the working levels (the temp fields) at once; the
// stored levels and the preferences follow only when the level is completed.
class ShopTest : public GameSceneFixture {
protected:
    UIManager& Ui() { return *Game().uiManager.Get(); }
    // The fallback text makes a missing counter fail the comparison legibly instead of crashing
    // the test.
    std::string PodsText() { return Ui().podsTxt ? Ui().podsTxt->GetText() : "no counter"; }
    int Coins() { return CoreGame().CurrencyManager()->GetSoftCurrency(); }
    // Writes the stat itself, so no coin has to be earned; a card's button reflects the new amount
    // after the next Step.
    void SetCoins(int coins) {
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::SoftCurrency).SetValueCurrentPersistent(static_cast<float>(coins));
    }
    // The coin value at level 0 is 1: each coin sent logs "add coins => 1".
    int CoinsSent() { return Core::Testing::CountLines(*log.operator->(), "add coins => 1", LogSeverity::Info); }
    ShopCard& Card(UpgradableType type) {
        for (ShopCard* card : Ui().shopHolder.Get()->GetAllInChildren<ShopCard>(true))
            if (card->type == type) return *card;
        // ADD_FAILURE records the failure without returning, which an ASSERT could not do in a
        // function that returns a value. Some card is still handed back so the caller can go on.
        ADD_FAILURE() << "no card";
        return *Ui().shopHolder.Get()->GetInChildren<ShopCard>(true);
    }
    // The panel stays open whatever the main mover does.
    void OpenShop() {
        Game().shopManager->shopLock = true;
        Ui().toggleShop(true);
    }
};

TEST_F(ShopTest, SellingClimbsFromOneToFivePodsAFrameAndSendsACoinPerTenPods) {
    Boot(Lawn());
    // Large enough for the rate to finish its climb before the load runs out.
    Crew().currentPods = 1000;
    std::vector<int> rates;
    int sold = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Ui().convertGrassToCoin();
        // Read after the call, this is the number of pods that call sold; the sum is checked
        // against the load further down.
        rates.push_back(Ui().valueCoinProcess);
        sold += Ui().valueCoinProcess;
    }
    EXPECT_EQ(rates.front(), 1);
    EXPECT_EQ(rates.back(), 5);
    // Each rate from 1 to 5 must occur; together with the sorted check this means the climb skips
    // no step.
    for (int r = 1; r <= 5; ++r) EXPECT_NE(std::find(rates.begin(), rates.end(), r), rates.end()) << r;
    EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end()));
    EXPECT_FLOAT_EQ(Crew().currentPods, 1000.0f - static_cast<float>(sold));
    // At most one coin a frame, pods above ten dropped: fewer coins than sold / 10 at high rates.
    EXPECT_GT(CoinsSent(), 0);
    EXPECT_LE(CoinsSent(), sold / 10);
}

TEST_F(ShopTest, ALoadOfTwentyFiveEmptiesToZeroAndSendsNoCoinAfterwards) {
    Boot(Lawn());
    // 25 pods make two full tens, hence two coins; the last five are too few for a third.
    Crew().currentPods = 25;
    // At one pod a call or more, 25 pods are gone well within 60 calls, so the later calls also
    // try an empty load.
    for (int frame = 0; frame < 60; ++frame) Ui().convertGrassToCoin();
    EXPECT_EQ(Crew().currentPods, 0);
    EXPECT_EQ(PodsText(), "0 / " + std::to_string(Crew().maxPods));
    const int sent = CoinsSent();
    EXPECT_EQ(sent, 2);
    // Selling from an empty load must not turn leftover pods into another coin.
    for (int frame = 0; frame < 30; ++frame) Ui().convertGrassToCoin();
    EXPECT_EQ(CoinsSent(), sent);
}

TEST_F(ShopTest, PodsSoldSinceTheLastCoinAreKeptAcrossAStopAndTheRateRestartsAtOne) {
    Boot(Lawn());
    Crew().currentPods = 7;
    // The rate is still 1 during these calls, so seven calls sell seven pods, three short of a
    // coin.
    for (int frame = 0; frame < 7; ++frame) Ui().convertGrassToCoin();
    EXPECT_EQ(Ui().countdown, 7);
    EXPECT_EQ(CoinsSent(), 0);
    // Stopping clears the timer but not the countdown: pods already taken from the load still
    // count towards the next coin.
    Ui().stopConvertProcess();
    EXPECT_EQ(Ui().timer, 0);
    EXPECT_EQ(Ui().countdown, 7);
    Crew().currentPods = 10;
    // 7 + 1 + 1 = 9, still no coin. The third call makes ten, sends the coin and brings the
    // countdown back to 0.
    for (int frame = 0; frame < 2; ++frame) Ui().convertGrassToCoin();
    EXPECT_EQ(Ui().valueCoinProcess, 1);
    EXPECT_EQ(CoinsSent(), 0);
    Ui().convertGrassToCoin();
    EXPECT_EQ(CoinsSent(), 1);
    EXPECT_EQ(Ui().countdown, 0);
}

TEST_F(ShopTest, ThreeQuartersOfAPodIsNeverSold) {
    Boot(Lawn());
    // The load is a float and can hold part of a pod. Less than one whole pod stays in the load
    // and adds nothing to the countdown.
    Crew().currentPods = 0.75f;
    for (int frame = 0; frame < 100; ++frame) Ui().convertGrassToCoin();
    EXPECT_FLOAT_EQ(Crew().currentPods, 0.75f);
    EXPECT_EQ(Ui().countdown, 0);
}

TEST_F(ShopTest, ACoinCreditsTheCoinValueReadWhenItLands) {
    Boot(Lawn());
    // Starting from zero, the balance at the end is exactly what the one coin credited.
    SetCoins(0);
    PlayerData& data = *Game().playerData;
    Ui().startCoinFx(Level().girl ? Level().girl->Tf().Position() : Platform::Vec3{}, 1);
    Step(5);
    EXPECT_EQ(Ui().coinsInFlight(), 1);
    EXPECT_EQ(Coins(), 0);
    data.tempCoinLevel = 2;  // bought while the coin flies
    ASSERT_TRUE(StepUntil([&] { return Ui().coinsInFlight() == 0; }, 120));
    // The coin left at level 0 and landed at level 2, and it pays row 2.
    EXPECT_EQ(Coins(), data.CoinUpgradables[2].coinCountForTenGrass);
    EXPECT_EQ(Ui().coinsEarned(), data.CoinUpgradables[2].coinCountForTenGrass);
}

TEST_F(ShopTest, ThePodsCounterTakesTheGradientsColourAndIgnoresALoadAboveTheCapacity) {
    Boot(Lawn());
    // From black to white, the red channel equals the share of the load: 5 of 10 gives 0.5, 10 of
    // 10 gives 1.
    Ui().gradientColor = Platform::Gradient::TwoColors({0, 0, 0, 1}, {1, 1, 1, 1});
    Ui().updatePodsTxt(5, 10);
    EXPECT_EQ(PodsText(), "5 / 10");
    EXPECT_FLOAT_EQ(Ui().podsTxt->GetColor().r, 0.5f);
    // 12 of 10 is ignored altogether, so text and colour keep the values of the call before. A
    // load equal to the capacity is still shown.
    Ui().updatePodsTxt(12, 10);
    EXPECT_EQ(PodsText(), "5 / 10");
    EXPECT_FLOAT_EQ(Ui().podsTxt->GetColor().r, 0.5f);
    Ui().updatePodsTxt(10, 10);
    EXPECT_EQ(PodsText(), "10 / 10");
    EXPECT_FLOAT_EQ(Ui().podsTxt->GetColor().r, 1);
}

TEST_F(ShopTest, TheNextLevelButtonCannotBePressedUnderTheEndScreen) {
    Boot(Lawn());
    Play();
    Ui().showNextLevelButton();
    const Platform::Button* next = Ui().nextLevelButton->Get<Platform::Button>();
    // Pressable before the end screen comes up, so the refusal below can be put down to that
    // screen.
    ASSERT_TRUE(Core::PressPoint(next));
    Game().startEndProcess();
    ASSERT_TRUE(StepUntil([&] { return CoreGame().UIManager->IsShowingDeathScreen(); }, 600));
    Step(5);
    EXPECT_FALSE(Core::PressPoint(next)) << "a second press would complete the level again";
}

TEST_F(ShopTest, ClosingTheEndScreenShowsTheLoadingCoverForASecond) {
    Boot(Lawn());
    Play();
    ASSERT_TRUE(Ui().Loading);
    EXPECT_FALSE(Ui().Loading->IsActiveSelf());
    Game().startEndProcess();
    Step(2);
    CoreGame().UIManager->HideDeathScreen();
    EXPECT_TRUE(Ui().Loading->IsActiveSelf());
    // Still up after 50 frames and gone after 65: the cover's second runs out between the two.
    Step(50);
    EXPECT_TRUE(Ui().Loading->IsActiveSelf());
    Step(15);
    EXPECT_FALSE(Ui().Loading->IsActiveSelf());
}

TEST_F(ShopTest, TheMainMoverExactlyAtTheRadiusIsInsideTheShopArea) {
    Boot(Lawn());
    ShopManager& shop = *Game().shopManager.Get();
    const Platform::Vec3 centre = shop.Tf().Position();
    // Moved along x alone, so the distance is the radius itself. No Step comes between the move
    // and the question, so nothing else can shift the mover.
    Lead().Tf().SetPosition(centre + Platform::Vec3{shop.areaRadius, 0, 0});
    EXPECT_TRUE(shop.isAiDetected());
    Lead().Tf().SetPosition(centre + Platform::Vec3{shop.areaRadius + 0.01f, 0, 0});
    EXPECT_FALSE(shop.isAiDetected());
}

TEST_F(ShopTest, AFourRowTableShowsLevelsOneToThreeThenMax) {
    Content::LawnGameContent content = ContentFor({Lawn()});
    // Set before Boot, so the game starts with this table. Each row is a price and a speed scale.
    content.playerData->SpeedUpgradables = {{0, 1}, {250, 1.2f}, {400, 1.4f}, {1500, 1.6f}};
    Boot(content);
    OpenShop();
    Step();
    ShopCard& card = Card(UpgradableType::Speed);
    PlayerData& data = *Game().playerData;
    const char* prices[] = {"<sprite index= 0>  250", "<sprite index= 0>  400", "<sprite index= 0>  1500"};
    // A card shows the level counted from one and the price of the following row: level 0 reads
    // "LVL 1" and 250, the price of row 1.
    for (int level = 0; level < 3; ++level) {
        data.tempSpeedLevel = level;
        card.updateCardInfo();
        EXPECT_EQ(card.levelTxt->GetText(), "LVL " + std::to_string(level + 1));
        EXPECT_EQ(card.priceTxt->GetText(), prices[level]);
    }
    // Row 3 is the last of four, so there is no next price to show.
    data.tempSpeedLevel = 3;
    card.updateCardInfo();
    EXPECT_EQ(card.levelTxt->GetText(), "LVL MAX");
    EXPECT_EQ(card.priceTxt->GetText(), "Max");
    Step();
    EXPECT_FALSE(card.button->Interactable());
    EXPECT_TRUE(log->Contains("Updating Shop card Info", LogSeverity::Info));
}

TEST_F(ShopTest, ACardTakesPressesOnlyWhileTheCoinsCoverItsPrice) {
    Boot(Lawn());
    OpenShop();
    ShopCard& card = Card(UpgradableType::Coin);
    // Taken from the table in use, so the test holds whatever the prices are.
    const int price = static_cast<int>(Game().playerData->getCostByType(UpgradableType::Coin));
    SetCoins(price);
    Step();
    EXPECT_TRUE(card.button->Interactable());
    SetCoins(price - 1);
    Step();
    EXPECT_FALSE(card.button->Interactable());
    // Press is called on a button that takes no presses: neither the level nor the coins may
    // change.
    card.button->Press();
    EXPECT_EQ(Game().playerData->tempCoinLevel, 0);
    EXPECT_EQ(Coins(), price - 1);
}

TEST_F(ShopTest, BuyingAWorkerSpawnsTheMoverAtOnceAndRaisesTheCapacity) {
    Boot(Lawn());
    Play();
    OpenShop();
    ShopCard& card = Card(UpgradableType::Worker);
    PlayerData& data = *Game().playerData;
    const int price = static_cast<int>(data.getCostByType(UpgradableType::Worker));
    // The 3 coins over must be left after the purchase, which shows that exactly the price was
    // taken.
    SetCoins(price + 3);
    Step();
    const int capacity = Crew().maxPods;
    ASSERT_EQ(Crew().Villager.size(), 1u);
    card.button->Press();
    EXPECT_EQ(data.tempWorkerLevel, 1);
    // Checked without a Step in between: the new mover has to exist by the time Press returns.
    EXPECT_EQ(Crew().Villager.size(), static_cast<size_t>(data.WorkerUpgradables[1].workerCount));
    EXPECT_GT(Crew().maxPods, capacity);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(card.levelTxt->GetText(), "LVL 2");
}

TEST_F(ShopTest, APurchaseIsStoredWhenTheLevelIsCompletedAndDroppedWhenItFails) {
    Boot(ContentFor({Lawn(), Lawn()}));
    Play();
    OpenShop();
    PlayerData& data = *Game().playerData;
    const int price = static_cast<int>(data.getCostByType(UpgradableType::Speed));
    SetCoins(price);
    Step();
    Card(UpgradableType::Speed).button->Press();
    EXPECT_EQ(data.tempSpeedLevel, 1);
    // A failed level puts the working level back to the saved one once the new game has started.
    CoreGame().FailedLevel();
    CoreGame().UIManager->HideDeathScreen();
    WaitForGrass(10);
    EXPECT_EQ(data.tempSpeedLevel, 0);
    EXPECT_EQ(Coins(), 0);  // not refunded
    EXPECT_FALSE(prefs.HasKey("SpeedLevel"));

    // The same purchase again, this time in a level that is completed. The coins were spent the
    // first time, so they are set anew.
    Play();
    OpenShop();
    SetCoins(price);
    Step();
    Card(UpgradableType::Speed).button->Press();
    Game().startEndProcess();
    // Completing the level stores the purchase within startEndProcess itself; no frame runs before
    // this check.
    EXPECT_EQ(prefs.GetInt("SpeedLevel"), 1);
    EXPECT_EQ(data.SpeedLevel, 1);
}

TEST_F(ShopTest, ANewGameAfterAFailedLevelShowsEveryCardAtItsSavedLevelAgain) {
    Boot(ContentFor({Lawn(), Lawn()}));
    Play();
    OpenShop();
    // The reference is kept across the new game, so this same card has to be redrawn.
    ShopCard& card = Card(UpgradableType::Speed);
    const std::string levelBefore = card.levelTxt->GetText();
    const std::string priceBefore = card.priceTxt->GetText();
    SetCoins(static_cast<int>(Game().playerData->getCostByType(UpgradableType::Speed)));
    Step();
    card.button->Press();
    // Unless the purchase changed both texts, finding the old ones again at the end would prove
    // nothing.
    ASSERT_NE(card.levelTxt->GetText(), levelBefore);
    ASSERT_NE(card.priceTxt->GetText(), priceBefore);
    CoreGame().FailedLevel();
    CoreGame().UIManager->HideDeathScreen();
    WaitForGrass(10);
    EXPECT_EQ(card.levelTxt->GetText(), levelBefore);
    EXPECT_EQ(card.priceTxt->GetText(), priceBefore);
}

// What a completed level stored is where the next run of the application starts.
TEST_F(ShopTest, StoredUpgradeLevelsAreTheWorkingLevelsOfTheNextRun) {
    // Written before Boot, which reads them. The three values differ, so a mix-up of the keys
    // would show.
    prefs.SetInt("CoinLevel", 2);
    prefs.SetInt("WorkerLevel", 1);
    prefs.SetInt("SpeedLevel", 3);
    Boot(Lawn());
    PlayerData& data = *Game().playerData;
    EXPECT_EQ(data.tempCoinLevel, 2);
    EXPECT_EQ(data.tempWorkerLevel, 1);
    EXPECT_EQ(data.tempSpeedLevel, 3);
    EXPECT_EQ(Crew().Villager.size(), static_cast<size_t>(data.WorkerUpgradables[1].workerCount));
    // The capacity grows with the number of workers in row 1 of the table, not with the stored
    // level.
    EXPECT_EQ(Crew().maxPods, Crew().initialPods + data.WorkerUpgradables[1].workerCount * Crew().podsPerVillager);
    OpenShop();
    Step();
    // Levels are counted from 0 and shown from 1, so the stored 2 reads "LVL 3".
    EXPECT_EQ(Card(UpgradableType::Coin).levelTxt->GetText(), "LVL 3");
    EXPECT_EQ(Card(UpgradableType::Speed).levelTxt->GetText(), "LVL 4");
}

TEST_F(ShopTest, TheNextLevelButtonIsPressableOnceShownAndEndsTheLevel) {
    Boot(ContentFor({Lawn(), Lawn()}));
    Play();
    Platform::Button* next = Ui().nextLevelButton->Get<Platform::Button>();
    ASSERT_NE(next, nullptr);
    // Before it is shown, the button exists but offers no point to press.
    EXPECT_FALSE(Core::PressPoint(next));
    Ui().showNextLevelButton();
    Step();
    EXPECT_TRUE(Core::PressPoint(next));
    next->Press();
    ASSERT_TRUE(StepUntil([&] { return CoreGame().UIManager->IsShowingDeathScreen(); }, 600));
    // The level number has moved on, so the press completed the level and did not merely bring up
    // the end screen.
    EXPECT_EQ(CoreGame().RealLevel(), 2);
}

}  // namespace
}  // namespace CustomGame::Testing
