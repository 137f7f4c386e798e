// The cutting board as the app builds it from the built content: every piece the board plays with
// is there, four foods brought onto it lie on the board drawn with their textures, a finger drags a
// food across the board, and a quick downward swipe cuts one in two with the splash showing. When
// the child goes back to the character view, the board and its food go with it. A food lifted high
// and let go falls through the other food onto the floor, which raises its collision and asks for
// the floor's hit sound at the speed it struck with.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/CuttingBoardScene.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/Knife.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <utility>
#include <vector>

namespace Brasko {
namespace {

using NativeBox2D::B2D;

class BoardHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCookingScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool OnTheBoard() {
        auto root = ToolRootController::Instance();
        auto gui = GUIController::Instance();
        auto loader = ToolLoader::Instance();
        return root && root->toolType == ToolType::CuttingBoard && gui && !gui->IsFadeing() && loader &&
               !loader->loading();
    }
    void Open() {
        EnterGame("Brasko");
        ASSERT_TRUE(FramesUntil(
            [] { return StartMenuTest::Instance() && StartMenuTest::Instance()->IsInCharacterSelect(); }, 60.0));
        Frames(30);
        auto plate = engine::GameObject::Find("Plate_Girl");
        ASSERT_TRUE(plate);
        Touch(Screen(plate->transform()->position() + Vector3(0.0f, 2.0f, 0.0f), *engine::Camera::main()), 2);
        // The kitchen opens on the character view; the board is asked for from there.
        ASSERT_TRUE(FramesUntil(
            [] {
                auto root = ToolRootController::Instance();
                auto loader = ToolLoader::Instance();
                return root && root->toolType == ToolType::CharacterView && loader && !loader->loading();
            },
            60.0));
        ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
        ASSERT_TRUE(FramesUntil(&OnTheBoard, 60.0)) << "the board comes up with its food";
        LayFoods();
        Frames(90); // the foods settle on the board
    }
    using Vector3 = engine::Vector3;
    // Four foods of the built content laid across the board above its spawner, as food comes in
    // from the table (the carrot with its stalk).
    int laid = 0;
    void LayFoods() {
        auto fc = FoodController::Instance();
        auto spawner = engine::GameObject::Find("FoodSpawner");
        ASSERT_TRUE(fc && spawner);
        const char* foods[] = {"Food/Carrot.asset", "Food/Potato.asset", "Food/Broccoli.asset", "Food/Sausage.asset"};
        const Vector3 at = spawner->transform()->position();
        for (int i = 0; i < 4; ++i) {
            auto blueprint = FoodBlueprint::Load(foods[i]);
            ASSERT_TRUE(blueprint) << foods[i];
            const Vector3 p{at.x - 4.5f + 3.0f * static_cast<float>(i), at.y + 1.0f, 0.0f};
            if (fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, p, engine::Quat::identity, false, true,
                               fc->FoodLayer))
                ++laid;
        }
    }
    static engine::Vector2 Screen(Vector3 world, const engine::Camera& camera) {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger pressed at `from`, moved to `to` in `steps` frames, then lifted.
    void Stroke(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(2);
    }
    void Touch(engine::Vector2 at, int frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(frames);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    static engine::Ref<engine::Camera> BoardCamera() {
        auto go = engine::GameObject::Find("GameCamera");
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    static FoodGameObject* FoodOf(FoodType type) {
        auto fc = FoodController::Instance();
        for (const auto& f : fc->GetActiveFood())
            if (f && f->Object && f->OriginBlueprint && f->OriginBlueprint->Type == type) return f->Object;
        return nullptr;
    }
};

TEST_F(BoardHosted, TheBoardIsBuiltFromTheContentWithItsFoodDraggedAndCutByAFinger) {
    Open();
    // Every named piece, the board's markers from the model's bones.
    for (const char* name :
         {"Kitchen", "CuttingBoard", "Min", "Max", "FoodSpawner", "GameCamera", "Ground", "LeftWall", "RightWall"})
        EXPECT_TRUE(engine::GameObject::Find(name)) << name;
    EXPECT_TRUE(engine::GameObject::Find("Kitchen")->GetComponent<engine::MeshRenderer>()) << "the room is drawn";
    ASSERT_TRUE(GameCamera::Instance());
    ASSERT_TRUE(NinjaSwordController::Instance());
    auto swish = NinjaSwordController::Instance()->SwishEffect;
    ASSERT_TRUE(swish) << "the swish follows the finger";
    EXPECT_FALSE(swish->gameObject()->activeSelf()) << "hidden between strokes";
    ASSERT_EQ(swish->childCount(), 1);
    EXPECT_EQ(swish->GetChild(0)->gameObject()->name(), "Knife");
    EXPECT_TRUE(swish->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>()) << "the knife is drawn";
    auto board = CuttingBoardController::Instance();
    ASSERT_TRUE(board && board->Min && board->Max);
    EXPECT_LT(board->Min->position().x, board->Max->position().x);
    EXPECT_LT(board->Min->position().y, board->Max->position().y);
    ASSERT_TRUE(GroundMarker::Instance() && LeftWallMarker::Instance() && RightWallMarker::Instance());
    EXPECT_FLOAT_EQ(GroundMarker::Instance()->Y, board->Min->position().y);
    const FoodToolSettings* tool = FoodToolContext::Tool();
    ASSERT_TRUE(tool) << "the tool root hands its settings to the food";
    EXPECT_FALSE(tool->AttachingFoodEnabled);
    ASSERT_TRUE(tool->GroundY && tool->LeftWallX && tool->RightWallX);
    EXPECT_FLOAT_EQ(*tool->LeftWallX, board->Min->position().x);

    // The four foods, the carrot with its stalk, each drawn with its own texture.
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    EXPECT_EQ(laid, 4);
    ASSERT_EQ(fc->GetActiveFood().size(), 4u);
    FoodGameObject* carrot = FoodOf(FoodType::CARROT);
    ASSERT_TRUE(carrot);
    EXPECT_EQ(carrot->Instance->AttachmentPoints.size(), 1u) << "the carrot carries its stalk";
    for (const auto& f : fc->GetActiveFood()) {
        ASSERT_TRUE(f->frontMaterial) << static_cast<int>(f->OriginBlueprint->Type);
        auto tex = f->frontMaterial->GetTexture("_MainTex");
        ASSERT_TRUE(tex) << static_cast<int>(f->OriginBlueprint->Type);
        EXPECT_GT(tex->width(), 4) << "a real texture, not the white default";
        const Vector3 at = f->Object->transform()->position();
        EXPECT_GT(at.y, board->Min->position().y - 0.5f) << "resting on the board";
        EXPECT_GT(at.x, board->Min->position().x - 0.5f);
        EXPECT_LT(at.x, board->Max->position().x + 0.5f);
    }

    // A finger drags the potato up and to the left.
    auto camera = BoardCamera();
    ASSERT_TRUE(camera);
    FoodGameObject* potato = FoodOf(FoodType::POTATO);
    ASSERT_TRUE(potato);
    const Vector3 from = potato->GetCenterInWorld();
    const Vector3 to = from + Vector3(-1.5f, 2.5f, 0.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(from, *camera));
    Frames(12); // slow: the knife lets the finger go to the food
    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(from + (to - from) * (i / 30.0f), *camera));
        Frames(1);
    }
    Frames(10);
    const Vector3 held = potato->GetCenterInWorld();
    EXPECT_LT(glm::length(engine::Vector2(held - to)), 1.5f) << "the potato follows the finger (lifted a little)";
    EXPECT_GT(held.y, from.y + 1.5f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(to, *camera));
    Frames(60);
    EXPECT_LT(potato->GetCenterInWorld().y, held.y) << "let go, it falls back onto the board";

    // A quick downward swipe through the sausage cuts it in two and shows the splash.
    FoodGameObject* sausage = FoodOf(FoodType::SAUSAGE);
    ASSERT_TRUE(sausage);
    const Vector3 middle = sausage->GetCenterInWorld();
    // The kitchen's particle hub holds the knife's two effects as templates until the first cut.
    auto hub = ParticleHub::Instance();
    ASSERT_TRUE(hub && hub->Slice && hub->SliceSplash);
    EXPECT_FALSE(hub->Slice->started);
    EXPECT_FALSE(hub->SliceSplash->started);
    const int cutsBefore = NinjaSwordController::Instance()->cuts;
    // The real sausage's cut leaves slivers along the line: they are left out without an error.
    std::vector<std::string> errors;
    const int hook =
        engine::Debug::AddHook([&errors](engine::LogType type, const std::string& message, const std::string&) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    Stroke(Screen(middle + Vector3(0.0f, 2.5f, 0.0f), *camera), Screen(middle + Vector3(0.0f, -2.5f, 0.0f), *camera),
           5);
    engine::Debug::RemoveHook(hook);
    EXPECT_EQ(NinjaSwordController::Instance()->cuts, cutsBefore + 1) << "one cut for one stroke";
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(fc->GetActiveFood().size(), 5u) << "the sausage is two foods now";
    // The cut fired both: copies under the hub, the splash at once and the slice burst in the
    // food's colour once the burst's two frame ends have passed.
    auto* splash = dynamic_cast<SliceSplashEffect*>(hub->SliceSplash.get());
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->started);
    EXPECT_EQ(splash->transform()->parent(), hub->transform());
    EXPECT_EQ(splash->fired, 1);
    {
        // Where the interface camera draws it: over the cut, between its near and far planes.
        auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
        const Vector3 v = gui->WorldToViewportPoint(splash->transform()->position());
        EXPECT_GT(v.z, gui->nearClipPlane());
        EXPECT_LT(v.z, gui->farClipPlane());
        EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f) << v.x << ", " << v.y;
    }
    {
        // The splash looks along the stroke and still faces the camera, whichever way it went.
        ASSERT_EQ(splash->transform()->childCount(), 1);
        auto model = splash->transform()->GetChild(0);
        const struct {
            const char* name;
            Vector3 dir;
        } strokes[] = {{"down", {0, -1, 0}},
                       {"up", {0, 1, 0}},
                       {"left", {-1, 0, 0}},
                       {"right", {1, 0, 0}},
                       {"slant", {0.6f, -0.8f, 0}}};
        for (const auto& stroke : strokes) {
            SCOPED_TRACE(stroke.name);
            hub->FireEffect(hub->SliceSplash, splash->transform()->position(), engine::Color::white(),
                            engine::Quat::LookRotation(stroke.dir, {0.0f, 1.0f, 0.0f}));
            const Vector3 facing = model->rotation() * Vector3(0.0f, 0.0f, 1.0f);
            EXPECT_GT(std::fabs(facing.z), 0.99f) << "seen edge-on";
        }
    }
    Frames(3);
    ASSERT_TRUE(hub->Slice->started);
    EXPECT_EQ(hub->Slice->transform()->parent(), hub->transform());
    ASSERT_EQ(hub->Slice->parts.size(), 1u);
    EXPECT_GT(hub->Slice->parts[0]->particleCount(), 0) << "the juice drops fly";
    EXPECT_EQ(hub->Slice->parts[0]->main().startColor.mode, engine::ParticleSystemGradientMode::TwoColors);
    // The fast stroke plays the swipe loop at the stroke's pitch; it fades out once strokes stop.
    auto knife = NinjaSwordController::Instance();
    ASSERT_TRUE(GameAudioHub::Instance());
    auto swipeLoop = GameAudioHub::Instance()->Loop("NinjaSwordSwipeLoop");
    ASSERT_TRUE(swipeLoop) << "the bank has the swipe loop";
    auto loopSource = knife->loopSource;
    ASSERT_TRUE(loopSource && loopSource->Source) << "the swipe loop plays";
    EXPECT_EQ(loopSource->CurrentLoop, swipeLoop);
    EXPECT_GE(knife->swishPitchLerp, 0.95f);
    EXPECT_LE(knife->swishPitchLerp, 1.1f);
    EXPECT_NEAR(loopSource->Source->pitch(), knife->swishPitchLerp, 1e-4f) << "the loop plays at the stroke's pitch";
    Frames(60);
    EXPECT_FALSE(splash->listenToChanges) << "the splash has played and hidden";
    EXPECT_EQ(splash->fired, 6);
    EXPECT_FALSE(loopSource->PlayingLoop) << "the loop has faded out after the stroke";

    // Back to the character view: the board, its food objects and bodies go, and its five foods
    // drop onto the table as new objects, each with its one body beside the view's floor and walls.
    // A burst still flying as the board goes is stopped and cleared with it.
    engine::WeakRef<engine::GameObject> gone = potato->gameObject()->self();
    hub->FireEffect(hub->Slice, middle, 6);
    ASSERT_GT(hub->Slice->parts[0]->particleCount(), 0);
    auto back = engine::GameObject::Find("BackButton");
    auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
    Touch(Screen(back->transform()->position(), *gui), 2);
    ASSERT_TRUE(
        FramesUntil([] { return CharacterViewController::Instance() && !ToolLoader::Instance()->loading(); }, 60.0));
    Frames(5);
    EXPECT_FALSE(engine::GameObject::Find("CuttingBoard"));
    EXPECT_FALSE(gone.Lock()) << "the board's food objects are freed";
    EXPECT_EQ(fc->GetActiveFood().size(), 5u) << "the board's food is on the table";
    EXPECT_EQ(fc->GetTableFood().size(), 5u);
    EXPECT_TRUE(fc->GetToolFood().empty());
    ASSERT_TRUE(B2DWorld::Instance());
    EXPECT_EQ(B2D::GetBodyCount(B2DWorld::Instance()->World()), 5 + 3) << "no body of the board left behind";
    for (const char* name : {"Ground", "LeftWall", "RightWall"}) EXPECT_TRUE(engine::GameObject::Find(name)) << name;
    EXPECT_EQ(hub->Slice->parts[0]->particleCount(), 0) << "the slice burst was stopped as the board went";
    EXPECT_EQ(ParticleHub::Instance().get(), hub.get()) << "the hub stays with the kitchen";
}

// The contacts of one food with the kitchen's walls and floor, as the world hands them out once
// its step is over: what each was like as it began, and the food's speed by then.
struct FoodContactSpy {
    B2Handle food = nullptr;
    struct Seen {
        B2ContactBeginData begin;
        B2Vec2 foodVelocity, foodVelocityAfterTheStep;
    };
    std::vector<Seen> seen;
    void Begin(B2Handle contact) {
        for (B2Handle c = contact; c; c = B2D::ContactGetNext(c)) {
            const B2Handle a = B2D::GetBody(B2D::ContactGetFixtureA(c)), b = B2D::GetBody(B2D::ContactGetFixtureB(c));
            if ((a != food && b != food) || B2D::GetUserData(a == food ? b : a) != wall) continue;
            Seen s{};
            B2D::ContactGetBeginData(c, &s.begin);
            s.foodVelocity = a == food ? s.begin.velocityA : s.begin.velocityB;
            B2D::GetLinearVelocity(food, &s.foodVelocityAfterTheStep);
            seen.push_back(s);
        }
    }
};

TEST_F(BoardHosted, AFoodLetFallOntoTheFloorHitsItAtTheSpeedItCameDownWithAndAsksForItsSound) {
    Open();
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    // (the kitchen's world lets no food meet food on the board, whoever built a world before it)
    EXPECT_TRUE(B2DWorld::Policy().contactFilter);
    // The food's sound requests, as the game's sound hook gets them.
    std::vector<std::pair<std::string, float>> played;
    FoodToolContext::PlayEffect() = [&played](const std::string& name, float volume) {
        played.emplace_back(name, volume);
    };
    std::vector<std::pair<FoodGameObject*, Box2DCollisionLayers>> hits;
    fc->OnFoodCollision.push_back(
        [&hits](FoodGameObject& f, Box2DCollisionLayers kind) { hits.emplace_back(&f, kind); });

    // A finger lifts the potato high over the board, holds it still there and lets go.
    auto camera = BoardCamera();
    ASSERT_TRUE(camera);
    FoodGameObject* potato = FoodOf(FoodType::POTATO);
    ASSERT_TRUE(potato && potato->NativeBody());
    const Vector3 from = potato->GetCenterInWorld();
    const Vector3 to = from + Vector3(0.0f, 4.0f, 0.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(from, *camera));
    Frames(12);
    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(from + (to - from) * (i / 30.0f), *camera));
        Frames(1);
    }
    Frames(30);
    const float held = potato->GetCenterInWorld().y;
    ASSERT_GT(held, from.y + 3.0f) << "lifted";
    FoodContactSpy spy;
    spy.food = potato->NativeBody();
    B2D::OnContactBegin().Add({&spy, &FoodContactSpy::Begin});
    played.clear();
    hits.clear();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(to, *camera));
    Frames(90);
    B2D::OnContactBegin().Remove({&spy, &FoodContactSpy::Begin});
    EXPECT_LT(potato->GetCenterInWorld().y, from.y + 0.5f) << "back down on the board, through no other food";

    // It struck the floor at the speed of its fall, which the landing step took away at once.
    ASSERT_FALSE(spy.seen.empty()) << "the potato met the floor";
    const auto& landing = spy.seen.front();
    const float v = std::hypot(landing.foodVelocity.x, landing.foodVelocity.y);
    EXPECT_GT(v, 5.0f) << "a fall of " << held - from.y;
    EXPECT_GT(landing.begin.normalSpeed, 5.0f);
    EXPECT_LT(std::hypot(landing.foodVelocityAfterTheStep.x, landing.foodVelocityAfterTheStep.y), 5.0f)
        << "stopped by the step, before anyone heard of the contact";
    // So the food controller raised the collision for the floor and asked for the floor's hit sound,
    // as loud as that speed makes it.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().first, potato);
    EXPECT_EQ(hits.front().second, wall);
    auto hit = std::find_if(played.begin(), played.end(), [](const auto& p) { return p.first == "FoodHitWall"; });
    ASSERT_NE(hit, played.end()) << "the hit sound is asked for";
    EXPECT_NEAR(hit->second, std::clamp((v - 5.0f) / 20.0f, 0.0f, 1.0f), 1e-5f);
    EXPECT_GT(hit->second, 0.0f);
}

} // namespace
} // namespace Brasko
