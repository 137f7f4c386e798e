// The widget fade's quarter and half seconds, the paint colour on a follower, the stretch marker's
// fade, the splatter that goes once its systems have finished, the floor grid's cells and types,
// the relative placement and the water choice.
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/FadeWidget.h"
#include "games/inventions/kit/PaintSplatter.h"
#include "games/inventions/kit/ScreenShape.h"
#include "games/inventions/kit/TextureGrid.h"
#include "games/inventions/kit/WaterPlaneSelection.h"
#include "games/inventions/kit/WorldColors.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Tinkra::Scripts::Utilities {
namespace {

// Stands in for the game's world through the WorldColors hooks, and keeps the listeners in a map
// so that tests can count subscriptions as well as fire the change event.
class WorkshopEffects : public engine::testing::EngineFixture {
protected:
    // A world of three colours whose paint colour is `current`, with its change event.
    void HandInWorld(int current) {
        paint = current;
        auto& world = WorldColors::Current();
        // Reads the member on each call, so later changes to paint are seen without handing in the
        // world again.
        world.currentColor = [this] { return paint; };
        world.colorForBlockType = [](int type) {
            static const engine::Color table[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
            return table[type % 3];
        };
        world.subscribe = [this](std::function<void(int)> listener) {
            // Keys count up from 1 and are not reused, so erasing by key removes just the one
            // listener.
            listeners[++lastKey] = std::move(listener);
            return lastKey;
        };
        world.unsubscribe = [this](int key) { listeners.erase(key); };
    }
    void ChangePaint(int color) {
        // Stored before the listeners run, so one that asks for currentColor instead of using its
        // argument gets the new colour too.
        paint = color;
        for (auto& [key, listener] : listeners) listener(color);
    }
    int paint = 0;
    int lastKey = 0;
    std::map<int, std::function<void(int)>> listeners;
};

TEST_F(WorkshopEffects, WidgetsFadeInInAQuarterSecondAndOutInHalfThenHide) {
    auto root = engine::GameObject::Create("Panel");
    auto own = root->AddComponent<GamesKit::UISprite>();
    auto child = engine::GameObject::Create("Button");
    child->transform()->SetParent(root->transform());
    auto childSprite = child->AddComponent<GamesKit::UISprite>();
    auto collider = child->AddComponent<engine::BoxCollider>();
    auto fade = root->AddComponent<FadeWidget>();
    Frames(1);
    // The fade finds its widgets by itself, on its own object and on the child.
    ASSERT_EQ(fade->widgets.size(), 2u);
    EXPECT_EQ(fade->widgets[0], own) << "the object's own widget first";
    // The first enable came before the widgets were known: they were set to half at the start
    // and then took the fade's first step.
    EXPECT_NEAR(own->alpha(), 4.0f / 60.0f, 1e-4f);
    Frames(1);
    // Fading in adds 4 per second, or 4/60 a frame: two frames give 8/60, nine give 0.6, and
    // sixteen would pass 1 and stop there.
    EXPECT_NEAR(childSprite->alpha(), 8.0f / 60.0f, 1e-4f);
    Frames(7);
    EXPECT_NEAR(own->alpha(), 0.6f, 1e-4f);
    Frames(7);
    EXPECT_FLOAT_EQ(own->alpha(), 1.0f);

    fade->FadeOut();
    EXPECT_FALSE(collider->enabled()) << "no taps while it fades out";
    // Fading out takes 2 per second, half the speed of fading in, so 15 frames lead from 1 to 0.5.
    // The panel stays active until the alpha runs out, some 30 frames after the call.
    Frames(15);
    EXPECT_NEAR(childSprite->alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(root->activeSelf());
    Frames(16);
    EXPECT_FALSE(root->activeSelf());
    fade->FadeOut(); // inactive: nothing happens

    // Enabling the panel restarts it before any frame runs: the alpha drops to 0 and the collider
    // takes taps again, although the fade in has only begun.
    root->SetActive(true);
    EXPECT_FLOAT_EQ(own->alpha(), 0.0f);
    EXPECT_TRUE(collider->enabled());
    Frames(16);
    EXPECT_FLOAT_EQ(own->alpha(), 1.0f);
}

TEST_F(WorkshopEffects, AFollowerTakesThePaintColourMovedTowardsItsOwn) {
    HandInWorld(1);
    auto go = engine::GameObject::Create("PaintButton");
    auto sprite = go->AddComponent<GamesKit::UISprite>();
    auto follower = go->AddComponent<UpdateColor>();
    follower->shouldUpdateUISprite = true;
    follower->lerpTowardsColor = {1, 1, 1, 1};
    follower->lerpFactor = 0.5f;
    Frames(1);
    // Paint 1 is green in the table above; half way to white is {0.5, 1, 0.5}.
    EXPECT_EQ(sprite->color(), engine::Color(0.5f, 1, 0.5f, 1));
    // The sprite changes inside the event call, with no frame between. Blue moved half way to
    // white gives {0.5, 0.5, 1}.
    ChangePaint(2);
    EXPECT_EQ(sprite->color(), engine::Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(listeners.size(), 1u);
    // Destroyed at once, so the follower has to take its listener out during this call. One left
    // behind would be called after its object is gone.
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(listeners.empty()) << "unsubscribed when destroyed";

    // Empties the shared world's hooks, so the follower below starts with nothing to ask and
    // nothing to subscribe to.
    WorldColors::Current() = {};
    auto lone = engine::GameObject::Create("NoWorld");
    auto loneSprite = lone->AddComponent<GamesKit::UISprite>();
    lone->AddComponent<UpdateColor>()->shouldUpdateUISprite = true;
    Frames(1);
    EXPECT_EQ(loneSprite->color(), engine::Color::white()) << "without a world nothing changes";
}

TEST_F(WorkshopEffects, TheStretchMarkerFadesInSlowAndOutFast) {
    auto go = engine::GameObject::Create("Indicator");
    auto indicator = go->AddComponent<StretchManIndicator>();
    // The steps run on one marker, each from where the last one stopped. It gains 2 per second and
    // loses 4: 15 frames reach 0.5, and from 1.0 six frames of hiding leave 0.6.
    const struct {
        bool show;
        int frames;
        float alpha;
        int active; // -1: not checked
    } steps[] = {
        {true, 15, 0.5f, 1}, {true, 30, 1.0f, 1}, {false, 6, 0.6f, 1}, {false, 10, 0.0f, -1}, {false, 1, 0.0f, 0}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            Frames(1);
            // The marker moves only as far as show is called, so it is called once per frame,
            // after the frame has set the time step.
            indicator->show(s.show);
        }
        EXPECT_NEAR(indicator->alpha, s.alpha, 1e-4f);
        // Whether the object is already inactive in the step that reaches zero is left open; one
        // more call to hide must find it so.
        if (s.active >= 0) {
            EXPECT_EQ(go->activeSelf(), s.active == 1);
        }
    }
}

TEST_F(WorkshopEffects, ASplatterGoesOnceItsPlayedSystemsHaveFinished) {
    auto go = engine::GameObject::Create("PaintSplatter");
    auto splatter = go->AddComponent<Effects::PaintSplatter>();
    // Pointers to the splatter's own fields, so the loop below fills the slots themselves and not
    // copies of them.
    engine::Ref<engine::GameObject>* slots[] = {&splatter->particleSystem1, &splatter->particleSystem2,
                                                &splatter->particleSystem3};
    for (auto* slot : slots) {
        *slot = engine::GameObject::Create("Particles");
        auto system = (*slot)->AddComponent<engine::ParticleSystem>();
        // Nothing may start by itself, so whether a system plays is decided by PlayParticles
        // alone. Half a second of emission and 0.2 s of particle life keep the wait short.
        system->main().playOnAwake = false;
        system->main().duration = 0.5f;
        system->main().startLifetime = 0.2f;
    }
    splatter->SetColor({0, 1, 0, 1});
    EXPECT_EQ(splatter->particleSystem3->GetComponent<engine::ParticleSystem>()->main().startColor.colorMax,
              engine::Color(0, 1, 0, 1));
    // With false the third system is left out. The splatter must still go in the end, so it can't
    // wait for a system that was never started.
    splatter->PlayParticles(false);
    EXPECT_FALSE(splatter->particleSystem3->GetComponent<engine::ParticleSystem>()->isPlaying());
    // A tenth of a second, well inside the systems' half-second duration, so going this early
    // would cut the splash short.
    Frames(6);
    EXPECT_TRUE(go->activeSelf()) << "still splashing";
    EXPECT_TRUE(FramesUntil([&] { return go->IsDestroyed(); }, 3.0));
}

TEST_F(WorkshopEffects, TheFloorGridPaintsCellsAndKeepsTypesByKey) {
    HandInWorld(0);
    auto go = engine::GameObject::Create("Ground");
    auto grid = go->AddComponent<TextureGrid>();
    Frames(1);
    EXPECT_EQ(grid->texture, nullptr) << "no texture in the asset map";
    grid->shotAtPosition({0, 0, 0}, 1); // nothing to paint: no error
    // A 64 by 64 texture made in code, so the painted pixels can be read back.
    grid->texture = engine::MakeRef<engine::Texture2D>(64, 64, engine::TextureFormat::RGBA32, false);
    const struct {
        engine::Vector3 at;
        int x, y;
    } cells[] = {{{0, 0, 0}, 32, 32}, {{-29, 0, 30}, 61, 2}, {{30, 0, -29}, 2, 61}, {{2.5f, 0, -0.5f}, 30, 32}};
    for (const auto& c : cells) {
        // Both axes are mirrored about pixel 32: x = -29 gives 61 and z = 30 gives 2. Halves must
        // land on a fixed pixel as well, 2.5 on 30 and -0.5 on 32.
        EXPECT_EQ(TextureGrid::PixelForPosition(c.at), engine::Vector2Int(c.x, c.y));
        grid->shotAtPosition(c.at, 2);
        // Type 2 is blue in the world's table, so the shot must look its colour up through
        // WorldColors.
        EXPECT_EQ(grid->texture->GetPixel(c.x, c.y), engine::Color(0, 0, 1, 1));
    }
    // A cell with no type yet answers -1, which can't be confused with type 0.
    EXPECT_EQ(grid->GetTypeAtPosition(4, 5), -1);
    grid->SetTypeAtPosition(4, 5, 7);
    EXPECT_EQ(grid->GetTypeAtPosition(4, 5), 7);
    // The key is the first coordinate times 100 plus the second: 4 and 5 give 405.
    EXPECT_EQ(TextureGrid::keyForPosition(4, 5), 405);
    // The first type stays: setting it again logs an error and keeps 7.
    grid->SetTypeAtPosition(4, 5, 8);
    EXPECT_EQ(grid->GetTypeAtPosition(4, 5), 7);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "already has a type"), 1);
}

TEST_F(WorkshopEffects, RelativePlacementFollowsTheScreenUnderItsParentsScale) {
    // Set before the components start, since the placement is calculated from the screen's size.
    engine::Screen::SetSize(1920, 1080);
    const struct {
        RelativePositionMode mode;
        float ratio;
        engine::Vector3 expected;
    } cases[] = {{RelativePositionMode::RelativeToHeight, 0.25f, {7, 135, 3}},
                 {RelativePositionMode::RelativeToWidth, 0.1f, {96, 9, 3}},
                 {RelativePositionMode::RelativeToHeight, 0.0025f, {7, 1, 3}}}; // 1.35 -> 1
    for (const auto& c : cases) {
        auto parent = engine::GameObject::Create("Anchor");
        parent->transform()->SetLocalScale({2, 2, 1});
        auto go = engine::GameObject::Create("Button");
        go->transform()->SetParent(parent->transform());
        go->transform()->SetLocalPosition({7.4f, 9, 3});
        auto relative = go->AddComponent<AndroidUIRelativePosition>();
        relative->positioningMode = c.mode;
        relative->positioningRatio = c.ratio;
        Frames(1);
        // The share of the screen is divided by the parent's scale: 0.25 of 1080 is 270, and half
        // of that is 135. The height mode sets y and the width mode x, here 0.1 of 1920 halved to
        // 96. x and y end as whole numbers, so 7.4 becomes 7, and z is kept.
        EXPECT_EQ(go->transform()->localPosition(), c.expected) << c.ratio;
        // Takes the child with it, so the next case starts without this button.
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(WorkshopEffects, EveryDeviceOfThisBuildGetsTheReflectiveWater) {
    auto go = engine::GameObject::Create("Water");
    auto selection = go->AddComponent<WaterPlaneSelection>();
    selection->simpleWater = engine::GameObject::Create("Simple");
    selection->reflectiveBumpWater = engine::GameObject::Create("Reflective");
    // Starts the wrong way round, simple on and reflective off, so both objects have to be
    // switched for the test to pass.
    selection->reflectiveBumpWater->SetActive(false);
    Frames(1);
    EXPECT_FALSE(selection->simpleWater->activeSelf());
    EXPECT_TRUE(selection->reflectiveBumpWater->activeSelf());
}

} // namespace
} // namespace Tinkra::Scripts::Utilities
