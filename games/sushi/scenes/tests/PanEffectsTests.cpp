// The restaurant's effects on the built scene: a food that lands in the lit frying pan splashes hot
// butter bubbles where it lands, steam rises off it while it fries, and its drop sound follows it
// about the pan; the frying tool's sparkles play at a finger in the pan and stop when it lifts.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/Tool.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Maroki {
namespace {

// Sums over the whole pool, so a burst counts whichever pooled system plays it: two systems
// holding 3 and 5 particles give 8, and an empty pool gives 0.
int LiveParticles(ParticleFx& fx) {
    int n = 0;
    for (const auto& ps : fx.Pool()) n += ps->particleCount();
    return n;
}

class PanEffectsTest : public sushi_testing::RestaurantSceneTest {
protected:
    // A fatal failure while the scene opens returns from here, so the lookups below never run on a
    // scene that did not open. The last assertion lets the tests use all three members without
    // checking them again.
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 30;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        pan = sushi_testing::FindMaster<FryingPan>();
        effects = game->particleEffectsManager.Lock();
        ASSERT_TRUE(foods && pan && effects);
    }
    FoodManager* foods = nullptr;
    FryingPan* pan = nullptr;
    // A strong reference, so the fixture itself keeps the manager alive. A test that expects the
    // manager to be destroyed has to clear this first.
    engine::Ref<ParticleEffectsManager> effects;
};

TEST_F(PanEffectsTest, AFoodLandingInThePanSplashesSteamsAndItsDropSoundFollowsIt) {
    EXPECT_EQ(ParticleEffectsManager::Current(), effects) << "the root's effects are the running ones";
    auto* fridge = sushi_testing::FindMaster<Fridge>();
    ASSERT_TRUE(fridge);
    RestAt(StationType::Fridge);
    ASSERT_TRUE(fridge->TakeOutNext());
    // Exactly one food on the tray is what makes taking index 0 further down both valid and
    // unambiguous.
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    RestAt(StationType::HotPlate);
    ASSERT_TRUE(pan->isOn());
    auto* bubbles = effects->GetParticleFx(EffectType::FoodHeatOilBubbles);
    auto* steam = effects->GetParticleFx(EffectType::FoodHeat);
    ASSERT_TRUE(bubbles && steam);
    // This zero is the baseline for the wait after the drop; with particles already alive, that
    // wait would succeed at once and prove nothing about the landing.
    EXPECT_EQ(LiveParticles(*bubbles), 0) << "nothing before a food lands";
    // The pan's drop sounds, heard here without the shell's content: a second of tone each.
    auto restaurant = engine::ScriptableObject::CreateInstance<AudioHubRestaurant>();
    // Both slots are filled, so a clip is there whichever of the light and heavy sounds the
    // landing picks.
    for (auto* drop : {&restaurant->frying.foodDroppedInPanLight, &restaurant->frying.foodDroppedInPanHeavy}) {
        *drop = engine::ScriptableObject::CreateInstance<SAEffect>();
        std::vector<float> samples(8000, 0.1f);
        (*drop)->Clips.push_back(engine::AudioClip::Create("drop", 1, 8000, samples));
    }
    // Replaces the restaurant hub and hands the current food hub back unchanged. It has to come
    // before the drop, so the landing finds these clips.
    AudioHub::SetRefs(restaurant, AudioHub::foodHub());

    // A food dropped from above the pan's floor.
    auto food = foods->PassTrayFoodToScene(*foods->trayFoods[0]->trayFood.Lock(), false, true, false, true);
    ASSERT_TRUE(food && food->body);
    const engine::Bounds floor = pan->floor->bounds();
    // Centred over the floor and one unit above its top, keeping the food's own depth: a floor top
    // at y = 2 gives a start at y = 3.
    const engine::Vector3 drop{floor.center.x, floor.max().y + 1.0f, food->transform()->position().z};
    food->transform()->SetPosition(drop);
    // The transform and the physics body are both moved, so the two agree on the starting point
    // before the next step.
    food->body->SetPosition({drop.x, drop.y});
    // At 3 units a second downwards, the one unit gap takes about a third of a second.
    food->body->SetVelocity({0.0f, -3.0f});
    ASSERT_TRUE(FramesUntil([&] { return LiveParticles(*bubbles) > 0; }, 3.0)) << "the landing splashes";
    // The count above covers the whole pool, but the position is read from the first system, so
    // this relies on the first splash using that one.
    const engine::Vector3 splash = bubbles->Pool()[0]->transform()->position();
    EXPECT_NEAR(splash.x, food->transform()->position().x, 0.6f) << "where the food landed";
    EXPECT_NEAR(splash.y, floor.max().y, 1.0f);

    // The drop sound is on a source that follows the food.
    auto player = VovadiDudov::Instance();
    ASSERT_TRUE(player);
    // Held strongly past the loop, so the source can still be examined after the food is
    // destroyed.
    engine::Ref<SASource> dropSound;
    for (const auto& s : player->EffectSources())
        if (s && s->PanTrackingTransform().get() == food->transform().get()) dropSound = s;
    ASSERT_TRUE(dropSound) << "the drop sound follows the food";
    // This is the left-right balance of the sound, not the frying pan. The expected value comes
    // from the player's own calculation at the food's present position, so no balance figure is
    // fixed here.
    EXPECT_NEAR(dropSound->Source->panStereo(), player->TrackedPan(food->transform()->position()), 1e-3f);

    // Frying: steam rises off it.
    ASSERT_TRUE(FramesUntil([&] { return LiveParticles(*steam) > 0; }, 3.0)) << "steam while it fries";

    // The food goes: the sound lets go of it, the pan's effects hold nothing of it.
    engine::WeakRef<engine::GameObject> gone = food->gameObject();
    foods->DestroyFoodInstance(food->foodInstance, true);
    // The local handle is cleared too, otherwise the test itself could be what keeps the object
    // alive when the weak reference is checked.
    food = nullptr;
    Frames(3);
    AudioHub::UnsetRefs();
    EXPECT_FALSE(dropSound->PanTrackingTransform());
    EXPECT_FALSE(gone.Lock()) << "destroyed, and nothing of the sound or effects keeps it alive";
}

TEST_F(PanEffectsTest, TheFryingToolsSparklesPlayAtTheFingerAndStopWhenItLifts) {
    RestAt(StationType::HotPlate);
    ToolManager* tools = sushi_testing::FindMaster<ToolManager>();
    ASSERT_TRUE(tools);
    Tool* frying = tools->ToolTypeToTool(ToolType::FryingTool);
    ASSERT_TRUE(frying && frying->LoopParticles()) << "the frying tool has its sparkles";
    tools->SelectTool(ToolType::FryingTool);
    auto* camera = engine::Camera::main().get();
    ASSERT_TRUE(camera);
    // The touch point is chosen in world space, offset from the pan's origin, then converted to
    // screen coordinates because the finger helpers work in those.
    const engine::Vector2 at = ScreenOf(*camera, pan->transform()->position() + engine::Vector3(1.5f, 1.5f, 0));
    // The slide is purely horizontal: a start at x = 500 ends at x = 420 with the same y.
    const engine::Vector2 end{at.x - 80.0f, at.y};
    FingerDown(at);
    FingerSlide(at, end, 10, 1);
    ASSERT_TRUE(frying->HasTouch()) << "the finger is the tool's";
    ToolParticleSystem* sparkles = frying->LoopParticles();
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_GT(sparkles->Systems()[0]->particleCount(), 0);
    // Lifts at the point where the slide ended, so the release adds no extra movement.
    FingerUp(end, 2);
    EXPECT_FALSE(sparkles->isPlaying()) << "they stop with the finger";
}

TEST_F(PanEffectsTest, TheEffectsGoWithTheRestaurant) {
    RestAt(StationType::HotPlate);
    Tool* frying = sushi_testing::FindMaster<ToolManager>()->ToolTypeToTool(ToolType::FryingTool);
    ASSERT_TRUE(frying && frying->LoopParticles());
    // Weak references let the test see whether these objects die without prolonging their lives.
    // All three are taken before the reload, while the objects can still be reached.
    engine::WeakRef<ParticleEffectsManager> manager = effects;
    engine::WeakRef<engine::ParticleSystem> pooled = effects->GetParticleFx(EffectType::FoodHeat)->Pool()[0];
    engine::WeakRef<engine::ParticleSystem> sparkles = frying->LoopParticles()->Systems()[0];
    // Drops the fixture's strong reference; if it stayed, the old manager would outlive the reload
    // and the expiry check would fail.
    effects = nullptr;
    engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
    Frames(3);
    EXPECT_TRUE(manager.Expired() && pooled.Expired() && sparkles.Expired()) << "nothing of the last visit's effects";
    // The game is fetched afresh because the fixture's own was obtained before the reload.
    auto next = Game::Instance();
    ASSERT_TRUE(next);
    EXPECT_EQ(ParticleEffectsManager::Current(), next->particleEffectsManager.Lock())
        << "the new visit's are the running ones";
}

} // namespace
} // namespace Maroki
