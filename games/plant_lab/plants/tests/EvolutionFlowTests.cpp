// The evolution cut-scene's steps: a zoom of zoomInTime, a seed spat or farted (or spat after 10 s
// without one), its flight in, the hover until a tap, the flight down and waitAfterFlyDown before it
// opens ("open1" or "open2"), the plant's scale-up after a 0.5 s pause, then a fade back for a known
// type or the chart for a new one; the queries along the way; a spawn type other than Spit or Fart
// and a state outside 0..8 are logged and ignored. Frames of 0.1 s; every bound allows one frame.
#include "games/plant_lab/plants/EvolutionFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using State = EvolutionFlow::FlowState;

struct FlowRun {
    EvolutionFlow flow;
    std::vector<std::string> heard;
    std::string opened;
    bool chart = false;
    explicit FlowRun(bool unlocked) {
        flow.playSound = [this](const char* n) { heard.push_back(n); };
        flow.openSeed = [this](const char* t) {
            opened = t;
            flow.SeedWasOpened();
        };
        flow.evolvedIsUnlocked = [unlocked] { return unlocked; };
        flow.dropChart = [this] { chart = true; };
        flow.random = [] { return 0.7f; };
    }
    // Frames of 0.1 s until the state changes; answers the seconds it took.
    float Until(State s, float most = 30.0f) {
        float t = 0.0f;
        while (flow.state() != s && t < most) {
            flow.Step(0.1f);
            t += 0.1f;
        }
        return t;
    }
};

TEST(EvolutionFlow, ANewTypeRunsFromTheZoomToTheChart) {
    FlowRun run(false);
    ASSERT_TRUE(run.flow.Evolve(EvolutionFlow::SeedType::B));
    EXPECT_FALSE(run.flow.Evolve(EvolutionFlow::SeedType::A)) << "one flow at a time";
    EXPECT_TRUE(run.flow.IsEvolving());
    EXPECT_TRUE(run.flow.CanEvolve());
    EXPECT_NEAR(run.Until(State::SeedSpawning), 2.5f, 0.11f);
    ASSERT_TRUE(run.flow.OnSeedShouldSpawn(1));
    EXPECT_EQ(run.flow.spawnType(), EvolutionFlow::EvoSeedSpawnType::Fart);
    EXPECT_FALSE(run.flow.OnSeedShouldSpawn(0)) << "one seed";
    EXPECT_FALSE(run.flow.CanEvolve());
    run.Until(State::SeedIdle);
    EXPECT_FALSE(run.flow.IsEvolving()) << "hovering, it waits for the child";
    EXPECT_FALSE(run.flow.inputLocked());
    run.flow.SeedWasClicked();
    EXPECT_EQ(run.flow.state(), State::SeedFlyingDown);
    EXPECT_FALSE(run.flow.IsWaitingForSeedSpawn());
    EXPECT_NEAR(run.Until(State::PlantScaling), 1.0f + 1.3f, 0.11f);
    EXPECT_EQ(run.opened, "open1") << "a draw above 0.5 opens the first way";
    EXPECT_NEAR(run.Until(State::Complete), 0.5f + 1.7f + 1.0f, 0.11f);
    EXPECT_TRUE(run.chart);
    EXPECT_EQ(run.heard,
              (std::vector<std::string>{"evoStartAnticipation", "evoAnticipation", "evoSeedAppears", "evoSeedClicked",
                                        "evoSequence", "evoTransform", "evoEvolveJingle", "evoAddToChart"}));
}

TEST(EvolutionFlow, AKnownTypeFadesBackAndALateSeedIsSpatAnyway) {
    FlowRun run(true);
    run.flow.Evolve(EvolutionFlow::SeedType::C);
    run.Until(State::SeedSpawning);
    EXPECT_NEAR(run.Until(State::SeedFlyingIn), 10.0f, 0.11f) << "no seed in 10 s: spat";
    EXPECT_EQ(run.flow.spawnType(), EvolutionFlow::EvoSeedSpawnType::Spit);
    run.Until(State::SeedIdle);
    run.flow.SeedWasClicked();
    run.Until(State::PlantScaling);
    EXPECT_NEAR(run.Until(State::FadeOut), 0.5f + 1.7f, 0.11f);
    EXPECT_FALSE(run.flow.HasSpawnedSeed());
    EXPECT_NEAR(run.Until(State::None), 2.0f, 0.11f);
    EXPECT_FALSE(run.flow.inputLocked());
    EXPECT_FALSE(run.chart);
    EXPECT_TRUE(run.flow.Evolve(EvolutionFlow::SeedType::A)) << "ready again";
}

TEST(EvolutionFlow, BadSpawnTypesStatesAndFrameTimesAreIgnored) {
    FlowRun run(true);
    run.flow.Evolve(EvolutionFlow::SeedType::A);
    run.Until(State::SeedSpawning);
    for (int type : {-1, 2, 99}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(run.flow.OnSeedShouldSpawn(type));
        EXPECT_FALSE(run.flow.HasSpawnedSeed());
        EXPECT_EQ(run.flow.state(), State::SeedSpawning);
    }
    const float timer = run.flow.stateTimer();
    for (int state : {-1, 9, 1000}) {
        SCOPED_TRACE(state);
        EXPECT_FALSE(run.flow.StepAs(state, 0.1f));
        EXPECT_EQ(run.flow.state(), State::SeedSpawning);
        EXPECT_EQ(run.flow.stateTimer(), timer);
    }
    for (float dt : {std::nanf(""), -5.0f, INFINITY}) {
        run.flow.Step(dt);
        EXPECT_EQ(run.flow.stateTimer(), timer) << "a bad frame time counts as none";
    }
    run.flow.SeedWasClicked();
    EXPECT_EQ(run.flow.state(), State::SeedSpawning) << "no seed to tap yet";
}

} // namespace
} // namespace Gruvio
