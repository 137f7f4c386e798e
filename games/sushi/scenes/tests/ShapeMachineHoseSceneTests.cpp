// The shape machine's rice hose on the built restaurant, entered from the bench's button: it hangs
// from the machine's panel and is drawn; holding the panel's rice button squeezes its end down,
// runs a bulge down its chain, brings its legs out and, once squeezed long enough, spits a rice
// piece that falls onto the counter, with the rice button's and the spit's sounds. A short press,
// or a tap on the end, squeezes on by itself and spits exactly one piece; a finger drags the end
// at most about 0.7 to the side, and a pull well below its rest let go spits one piece.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/scenes/tests/ShapeMachineFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/ShapePanelControlButton.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class ShapeMachineHoseSceneTest : public sushi_testing::ShapeMachineSceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterShapingStation());
        ASSERT_TRUE(tool && tool->shapeMachineHose) << "the machine has its rice hose";
        hose = tool->shapeMachineHose.get();
        for (const auto& gui : tool->shapeToolGUIs)
            if (auto* b = dynamic_cast<ShapePanelControlButton*>(gui.get()))
                if (b->shapeProperty == ShapeProperty::SpawnRice) riceButton = b;
        ASSERT_TRUE(riceButton && riceButton->touchCollider);
        ASSERT_TRUE(hose->foodToSpawnBlueprint) << "the restaurant's rice";
        // The hose settles where it hangs.
        ASSERT_TRUE(
            FramesUntil([&] { return glm::length(hose->endPosition() - hose->endRestPosition()) < 0.02f; }, 3.0));
        Frames(5);
    }
    void TearDown() override {
        if (foods)
            for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        RestaurantSceneTest::TearDown();
    }
    Vector2 OnRiceButton() const { return ScreenOf(*camera, riceButton->touchCollider->bounds().center); }
    Vector2 OnEnd() const { return ScreenOf(*camera, hose->endPosition()); }
    std::vector<engine::Ref<Food>> Rice() const {
        std::vector<engine::Ref<Food>> out;
        for (const auto& f : foods->sceneFoods)
            if (f && f->foodInstance && f->foodInstance->blueprint &&
                f->foodInstance->blueprint->Type == FoodType::RICE)
                out.push_back(f);
        return out;
    }
    static bool EffectPlaying(int playId) {
        auto player = VovadiDudov::Instance();
        if (!player || playId < 0) return false;
        for (const auto& s : player->EffectSources())
            if (s && s->PlayID == playId && s->Source && !s->IsDone()) return true;
        return false;
    }

    ShapeMachineHose* hose = nullptr;
    ShapePanelControlButton* riceButton = nullptr;
};

TEST_F(ShapeMachineHoseSceneTest, HoldingTheRiceButtonSqueezesTheHoseAndItSpitsRiceOntoTheCounterWithItsSounds) {
    ShaperToolAudioController* audio = tool->audioController;
    ASSERT_TRUE(audio && audio->riceAudio.RiceHoseOnTouch_effect && audio->riceAudio.RiseHoseSpitRice_effect &&
                audio->riceAudio.RiceHoseTouchRelease_effect && audio->riceAudio.RiceHoseLoop)
        << "the restaurant's rice hose sounds";
    ASSERT_TRUE(Rice().empty());
    ASSERT_TRUE(hose->legsDisappeared()) << "at rest the legs are tucked in";
    ASSERT_TRUE(hose->bodyPivot && hose->foodPivot);
    const Vector3 rest = hose->endRestPosition();
    const engine::Quaternion turnedAway = hose->bodyPivot->localRotation();
    const float ballAtRest = hose->foodPivot->localScale().x;

    FingerDown(OnRiceButton());
    EXPECT_TRUE(EffectPlaying(audio->lastRicePressPlayId())) << "the rice button's press";
    ASSERT_TRUE(FramesUntil([&] { return hose->endPosition().y < rest.y - 0.4f; }, 2.0))
        << "the squeeze pulls the end down";
    EXPECT_TRUE(hose->isBulging()) << "a bulge runs down the chain as it is squeezed";
    EXPECT_FALSE(hose->legsDisappeared()) << "hanging low, its legs come out";
    const auto& loop = audio->riceLoopSource();
    const std::string clip = loop && loop->Source && loop->Source->clip() ? loop->Source->clip()->name() : "";
    EXPECT_NE(clip.find("RiceHoseLoop"), std::string::npos)
        << "the rice loop sounds while the button is held: " << clip;
    EXPECT_TRUE(Rice().empty()) << "nothing comes before the squeeze has lasted";
    EXPECT_GT(engine::Quat::Angle(turnedAway, hose->bodyPivot->localRotation()), 30.0f)
        << "the body turns round to the front as the button squeezes";
    ASSERT_TRUE(
        FramesUntil([&] { return hose->foodPivot->localScale().x > ballAtRest + 0.1f || !Rice().empty(); }, 2.0));
    EXPECT_TRUE(Rice().empty()) << "the rice ball grows inside as it is squeezed, before it is spat";

    ASSERT_TRUE(FramesUntil([&] { return !Rice().empty(); }, 3.0)) << "held long enough, the hose spits rice";
    EXPECT_TRUE(EffectPlaying(audio->lastSpitRicePlayId())) << "the spit's sound";
    EXPECT_GE(hose->armsAnimationTime(), 0.0f) << "the arms pump as it spits";
    EXPECT_GE(hose->spawnRiceDuration(), 0.5f);
    EXPECT_LE(hose->spawnRiceDuration(), 0.8f) << "the next piece takes a random 0.5 to 0.8 s";
    // Held on, it spits again.
    ASSERT_TRUE(FramesUntil([&] { return Rice().size() >= 2; }, 3.0)) << "every long-enough squeeze spits one";
    FingerUp(OnRiceButton(), 2);
    EXPECT_TRUE(EffectPlaying(audio->lastRiceReleasePlayId())) << "the release's sound";
    EXPECT_FALSE(tool->keepsPressingRiceSpawn()) << "rice came: nothing goes on by itself";

    // The rice falls and rests on the counter below the hose, on the station.
    const engine::Ref<Food> first = Rice().front();
    ASSERT_TRUE(first && first->body);
    ASSERT_TRUE(FramesUntil([&] { return !first->IsLerping() && glm::length(first->body->velocity()) < 0.05f; }, 5.0));
    const Vector3 at = first->transform()->position();
    EXPECT_LT(at.y, rest.y - 0.5f) << "fallen below the hose's end";
    EXPECT_GT(at.y, manager->station()->transform()->position().y) << "not fallen off the counter";
    EXPECT_NEAR(at.x, rest.x, 1.5f) << "under the hose";
    ASSERT_TRUE(FramesUntil([&] { return glm::length(hose->endPosition() - rest) < 0.05f; }, 3.0))
        << "let go, the end swings back to its rest";
    ASSERT_TRUE(FramesUntil([&] { return hose->legsDisappeared(); }, 3.0)) << "back up, the legs tuck in";
    EXPECT_LT(engine::Quat::Angle(turnedAway, hose->bodyPivot->localRotation()), 2.0f) << "the body turned away again";
}

// Leaving the station while the end squeezes on by itself: no rice comes while the view moves, and
// the squeeze starts afresh.
TEST_F(ShapeMachineHoseSceneTest, NoRiceComesWhileTheViewLeavesTheStation) {
    StationManager* stations = manager;
    FingerDown(OnEnd());
    FingerUp(OnEnd(), 1);
    ASSERT_TRUE(hose->isForcingSpawn()) << "the tap squeezes on by itself";
    stations->TransitionToPreviousStation(); // back to the bench, as the back button goes
    ASSERT_TRUE(FramesUntil([&] { return stations->IsTransitioning(); }, 1.0)) << "the view leaves";
    ASSERT_TRUE(FramesUntil([&] { return !stations->IsTransitioning(); }, 5.0));
    Frames(60);
    EXPECT_TRUE(Rice().empty()) << "no rice while the view moved";
    EXPECT_FALSE(hose->isForcingSpawn()) << "the forced squeeze was dropped";
    EXPECT_FALSE(tool->keepsPressingRiceSpawn());
}

// A press shorter than the squeeze needs, on the button or on the end itself, goes on by itself and
// spits exactly one piece.
TEST_F(ShapeMachineHoseSceneTest, AShortPressOnTheButtonOrATapOnTheEndSpitsExactlyOnePiece) {
    struct Case {
        const char* what;
        bool onEnd;
    };
    for (const Case c : {Case{"the rice button", false}, Case{"the hose's end", true}}) {
        SCOPED_TRACE(c.what);
        for (const auto& f : Rice()) foods->DestroyFoodInstance(f->foodInstance, true);
        Frames(2);
        ASSERT_TRUE(FramesUntil([&] { return hose->spawnRiceTimer() >= hose->spawnRiceDuration(); }, 3.0));
        const Vector2 at = c.onEnd ? OnEnd() : OnRiceButton();
        FingerDown(at);
        FingerUp(at, 1);
        EXPECT_TRUE(Rice().empty()) << "a short press alone is not long enough";
        ASSERT_TRUE(FramesUntil([&] { return !Rice().empty(); }, 3.0)) << "it squeezes on by itself and spits";
        Frames(90);
        EXPECT_EQ(Rice().size(), 1u) << "exactly one piece";
        EXPECT_FALSE(hose->isForcingSpawn());
        EXPECT_FALSE(tool->keepsPressingRiceSpawn());
    }
}

TEST_F(ShapeMachineHoseSceneTest, AFingerDragsTheEndAtMostAboutItsReachAsideAndAPullDownLetGoSpitsOnePiece) {
    const Vector3 rest = hose->endRestPosition();
    // Far to the screen's left and right: the end follows, but not much past 0.7 from its rest x.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        FingerDown(OnEnd());
        const Vector2 far = ScreenOf(*camera, rest + Vector3(side * 3.0f, 0.0f, 0.0f));
        FingerSlide(OnEnd(), far, 10, 2);
        Frames(60);
        const float aside = std::abs(hose->endPosition().x - rest.x);
        EXPECT_GT(aside, 0.4f) << "the end follows the finger";
        EXPECT_LT(aside, 0.78f) << "but it keeps within its reach";
        // Let go beside its rest height: a drag, not a tap, and not pulled down: no piece.
        const size_t before = Rice().size();
        FingerUp(far, 2);
        Frames(60);
        EXPECT_FALSE(hose->isForcingSpawn());
        EXPECT_LE(Rice().size(), before + 1) << "at most what the held squeeze spat";
        ASSERT_TRUE(FramesUntil([&] { return glm::length(hose->endPosition() - rest) < 0.05f; }, 3.0));
    }
    // Pulled well down and let go quickly: it spits one piece.
    for (const auto& f : Rice()) foods->DestroyFoodInstance(f->foodInstance, true);
    ASSERT_TRUE(FramesUntil([&] { return hose->spawnRiceTimer() >= hose->spawnRiceDuration(); }, 3.0));
    FingerDown(OnEnd());
    const Vector2 down = ScreenOf(*camera, rest - Vector3(0.0f, 0.9f, 0.0f));
    FingerSlide(OnEnd(), down, 3, 1);
    ASSERT_TRUE(FramesUntil([&] { return hose->endPosition().y < rest.y - 0.5f; }, 1.0));
    ASSERT_TRUE(Rice().empty()) << "let go before the squeeze had lasted";
    FingerUp(down, 1);
    EXPECT_TRUE(hose->isForcingSpawn()) << "pulled down and let go, it squeezes on";
    ASSERT_TRUE(FramesUntil([&] { return !Rice().empty(); }, 3.0));
    Frames(90);
    EXPECT_EQ(Rice().size(), 1u);
}

// The hose's chain and its end character are what the screen shows where they hang.
TEST_F(ShapeMachineHoseSceneTest, TheHosesChainAndItsEndCharacterAreDrawn) {
    auto seenAt = [&](const Vector3& world) {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return engine::Color32{};
        const Vector2 s = ScreenOf(*camera, world);
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        return engine::Color32(shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale)));
    };
    auto drawnAt = [&](engine::MeshRenderer& renderer, const Vector3& world) {
        Frames(1);
        const engine::Color32 with = seenAt(world);
        renderer.SetEnabled(false);
        Frames(2);
        const engine::Color32 without = seenAt(world);
        renderer.SetEnabled(true);
        Frames(2);
        return !Near(with, without, 10);
    };
    Shot("shape_machine_rice_hose");
    ASSERT_GE(hose->links.size(), 3u);
    struct Part {
        const char* what;
        engine::Transform* transform;
    };
    const auto& middleLink = hose->links[hose->links.size() / 2];
    for (const Part p : {Part{"a link of the chain", middleLink.middle.get()},
                         Part{"the end character's body", hose->bodyPivot ? hose->bodyPivot.get() : nullptr}}) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(p.transform);
        auto renderer = p.transform->gameObject()->GetComponent<engine::MeshRenderer>();
        if (!renderer && p.transform->childCount() > 0)
            renderer = p.transform->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        const Vector3 where = p.transform->position();
        const Vector2 s = ScreenOf(*camera, where);
        ASSERT_TRUE(s.x > 0.0f && s.y > 0.0f && s.x < engine::Screen::width() && s.y < engine::Screen::height())
            << "on screen";
        EXPECT_TRUE(drawnAt(*renderer, where)) << "drawn where it hangs";
    }
}

} // namespace
} // namespace Maroki
