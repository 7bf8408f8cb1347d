// What selling adds to one full frame of the lawn game: the crew stands in the shop area of a lawn
// of 10,000 blades, first with nothing to sell, then with the selling draining its load at the full
// rate while ten coins are in the air, then in frames where the selling also sends a coin. The
// phases alternate in blocks on the same stage, so that the medians compare like with like.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GameStage.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/UIManager.h"
#include "platform/scene/SceneObject.h"

namespace {

using GameBench::GameStage;

constexpr int kCoinsInAir = 10;
constexpr int kBlocks = 4;
constexpr int kFramesPerBlock = 400;
constexpr float kLoad = 100'000;  // never empties during a run, and stays below the capacity

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class Selling {
public:
    explicit Selling(GameStage& stage)
        : _stage(stage),
          _crew(*CustomGame::GameManager::Instance()->character),
          _ui(*CustomGame::GameManager::Instance()->uiManager) {
        const Platform::SceneObject* girl = stage.Level().girl.Get();
        _from = girl ? girl->Tf().Position() : Platform::Vec3{};
    }

    // Nothing to sell; the coins still in the air land first.
    void Idle() {
        _crew.currentPods = 0;
        for (int i = 0; i < 120 && _ui.coinsInFlight() > 0; ++i) _stage.Engine().Step();
        _stage.Engine().RunFrames(30);
    }
    // Selling at the full rate, the coins in the air spread over a flight's length.
    void Sell() {
        _crew.currentPods = kLoad;
        for (int i = 0; i < 240; ++i) {
            if (i % 5 == 0) TopUp(kCoinsInAir);
            _ui.countdown = 0;
            _stage.Engine().Step();
        }
    }
    // Before a frame: `coins` in the air, and whether the selling sends one more in it.
    void Prepare(int coins, bool sendsCoin) {
        TopUp(coins);
        _ui.countdown = sendsCoin ? CustomGame::UIManager::kPodsPerCoin - 1 : 0;
    }
    int Rate() const { return _ui.valueCoinProcess; }

private:
    void TopUp(int coins) {
        while (_ui.coinsInFlight() < coins) _ui.startCoinFx(_from, 1);
    }
    GameStage& _stage;
    CustomGame::Character& _crew;
    CustomGame::UIManager& _ui;
    Platform::Vec3 _from;
};

double TimedFrame(GameStage& stage) {
    const auto t0 = std::chrono::steady_clock::now();
    stage.Engine().Step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void SellingFrameCost(benchmark::State& state) {
    GameStage stage(100, 5, 1'000'000);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    stage.Play();
    stage.Engine().RunFrames(120);  // the crew settles into its ring at the spawn point
    Selling selling(stage);
    std::vector<double> idle, sell, send;
    int rate = 0;
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            selling.Idle();
            for (int i = 0; i < kFramesPerBlock; ++i) idle.push_back(TimedFrame(stage));
            selling.Sell();
            rate = selling.Rate();
            for (int i = 0; i < kFramesPerBlock; ++i) {
                selling.Prepare(kCoinsInAir, false);
                sell.push_back(TimedFrame(stage));
            }
            for (int i = 0; i < kFramesPerBlock / 4; ++i) {
                selling.Prepare(kCoinsInAir - 1, true);
                send.push_back(TimedFrame(stage));
            }
        }
    }
    const double base = Median(idle);
    state.counters["idle_frame_us"] = base;
    state.counters["selling_frame_us"] = Median(sell);
    state.counters["added_us"] = Median(sell) - base;
    state.counters["added_coin_sent_us"] = Median(send) - base;
    state.counters["pods_per_frame"] = rate;
}
BENCHMARK(SellingFrameCost)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
