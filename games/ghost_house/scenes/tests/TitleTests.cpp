// The title's opening: the low-memory decision, the fade, the start by itself about 1.5 s after
// the intro ghost's entrance, and a start press that sends the ghost to its goal and skips the
// second boo without loading the game twice.
#include "games/ghost_house/house/tests/HouseTestSupport.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/ghost/GhostIntroAnimator.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/scenes/SceneButtons.h"
#include "games/ghost_house/scenes/VictimIntroAnimator.h"

#include "engine/core/AwakeBatch.h"
#include "engine/input/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using engine::GameObject;

// Puts together a small title by hand, which the tests then step by frames or seconds. SetUp
// builds nothing: each test calls Build itself, so it can choose whether there is a fade and, for
// the memory test, set the device's memory size first.
class HouseTitle : public testing::HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        log.Watch<float>(Events::MusicStart);
        log.Watch<float>(Events::FadeToBlack);
    }
    void TearDown() override {
        // The memory size and the low-memory flag are static state that outlives the fixture, so
        // both are put back here or later tests would inherit them.
        engine::SystemInfo::ResetForTesting();
        DeviceMemory::isLow = false;
        HouseFixture::TearDown();
    }
    // The title's pieces; the intro ghost's entrance lasts 2 s.
    void Build(bool withFade) {
        // Declared first, so it is destroyed last: the batch stays open until every component
        // below has been added and its fields are set.
        engine::AwakeBatch batch;
        auto ghost = GameObject::Create("IntroGhost");
        ghost->transform()->SetPosition({-2.5f, -2.6f, -1.5f});
        AddAnimator(ghost);
        introGhost = ghost->AddComponent<GhostIntroAnimatorContainer>().get();
        auto button = GameObject::Create("StartButton");
        auto area = button->AddComponent<CBArea>();
        area->areaName = "TouchArea";
        area->SetCircle(0, 0, 1);
        button->AddComponent<TouchInputParser>();
        start = button->AddComponent<StartButtonContainer>().get();
        start->LevelToLoad = "NoSuchLevel"; // (not registered: the title stays while it is checked)
        auto goal = Spot("Goal", 1, -1);
        auto director = GameObject::Create("Start");
        if (withFade) {
            auto veil = GameObject::Create("TitleFade");
            veil->AddComponent<engine::MeshFilter>()->SetSharedMesh(
                engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
            fade = veil->AddComponent<engine::MeshRenderer>().get();
            // A material of its own for each veil, since the tests read the fade's alpha through
            // sharedMaterial().
            fade->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color")));
        }
        intro = director->AddComponent<VictimIntroAnimatorContainer>().get();
        intro->startButtonContainer = start;
        intro->introGhostTransform = ghost->transform().get();
        intro->ghostGoalSpot = goal;
        // Null when built without a fade, so the title also has to run with no veil.
        intro->ghostFadeRenderer = fade;
    }
    const AnimateQueued* LastBoo() const { return introGhost->boo2(); }

    // Null until Build runs. A second Build in the same test points these at the newer title,
    // while the objects of the older one stay in the scene.
    GhostIntroAnimatorContainer* introGhost = nullptr;
    StartButtonContainer* start = nullptr;
    VictimIntroAnimatorContainer* intro = nullptr;
    engine::Renderer* fade = nullptr;
};

TEST_F(HouseTitle, ADeviceWith383MegabytesOrLessCountsAsLowOnMemory) {
    for (int mb : {383, 384}) {
        // Cleared on each pass, or the true left by 383 could pass for the answer at 384.
        DeviceMemory::isLow = false;
        engine::SystemInfo::SetSystemMemorySize(mb);
        Build(false);
        Frames(2);
        EXPECT_EQ(DeviceMemory::isLow, mb == 383) << mb;
        // Switches off this pass's director before the next Build adds another beside it.
        intro->gameObject()->SetActive(false);
    }
}

TEST_F(HouseTitle, TheTitleFadesInAndTheGameStartsByItselfAfterTheIntro) {
    Build(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fade->sharedMaterial()->color().a, 1.0f) << "night before the fade";
    // 0.15 s of waiting plus half of a 1.2 s fade. A linear fade would stand near 0.5 here, hence
    // the upper bound below.
    Seconds(0.15 + 0.6);
    const float half = fade->sharedMaterial()->color().a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f - 0.5f) << "eased out: most of it gone by half time";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(fade->sharedMaterial()->color().a, 0.0f);
    // The clock stood at 1.45 s, so this stops at 2.10 s, just short of the 2.15 s at which the
    // music is due: the 0.15 s wait plus the 2 s entrance. The next step reaches 2.25 s.
    Seconds(2.15 - 1.45 - 0.05);
    EXPECT_EQ(log.Count(Events::MusicStart), 0) << "the music waits for the intro ghost";
    Seconds(0.15);
    EXPECT_EQ(log.Count(Events::MusicStart), 1);
    // Reaches 3.55 s, and the step after it 3.70 s, on either side of the start expected at about
    // 2.15 + 1.5 = 3.65 s.
    Seconds(1.3);
    EXPECT_EQ(start->loadsStarted, 0);
    Seconds(0.15);
    EXPECT_EQ(start->loadsStarted, 1) << "about 1.5 s after the intro";
    EXPECT_TRUE(intro->finished());
    EXPECT_EQ(introGhost->boo2()->AnimationToPlayName(), "Ghost_Intro_Boo2");
}

TEST_F(HouseTitle, AStartPressSendsTheGhostToItsGoalSkipsTheSecondBooAndLoadsOnce) {
    Build(false);
    // Half way through the 2 s entrance, so the press interrupts it.
    Seconds(1);
    Messenger::Broadcast(Events::StartButtonPressed);
    start->LoadLevel(); // the button's own load after its press animation
    Seconds(0.5);
    const engine::Transform* ghost = introGhost->transform().get();
    // The goal's x; the ghost set out from -2.5 and has to be there within half a second of the
    // press.
    EXPECT_NEAR(ghost->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ghost->localScale().x, VictimIntroAnimatorContainer::kGoalScale, 1e-4f);
    EXPECT_EQ(introGhost->boo()->AnimationToPlayName(), "Ghost_Intro_Boo");
    // Runs on to 4.5 s, past the 3.65 s or so at which an untouched title loads by itself, so a
    // second load would show in the count.
    Seconds(3.0);
    EXPECT_TRUE(intro->finished());
    EXPECT_FALSE(introGhost->boo2()->HasAnimationToPlay()) << "no second boo after a press";
    EXPECT_EQ(start->loadsStarted, 1);
}

} // namespace
} // namespace Wispen
