// The small scene components on real objects: the shadow switch by its device filter, and the
// scatterer on a small test island (nothing for no copies, copies inside the box on the ground,
// a box past the map's edge putting them on the edge), the random clip player on a real clip player
// and the bone scales by their animal's factor.
#include "games/nature/world/SceneComponents.h"

#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace Feldra {
namespace {

using engine::Ref;
using GamesKit::Zuduze::DeviceLockFilter;
using Runtime::Nature::testing::VegetationIsland;

// Puts scene components on real objects, steps frames and reads the outcome from the light, child
// transforms, animation states or bone scales. The fields are filled in between AddComponent and
// the first frame, so the components start with them set. Tests that depend on drawn values seed
// the engine's random generator first, which makes their runs repeatable. The spawner takes its
// ground heights and map limits from a VegetationIsland, while the bone scales ask a small animal
// defined inside their test.
class FeldraSceneComponents : public engine::testing::EngineFixture {};

TEST_F(FeldraSceneComponents, AShadowFilterSwitchesShadowsOffOnlyWhereItsFilterFails) {
    const struct {
        const char* name;
        bool hasFilter, passes;
        engine::LightShadows expected;
    } cases[] = {
        {"failing filter", true, false, engine::LightShadows::None},
        {"passing filter", true, true, engine::LightShadows::Soft},
        {"no filter", false, false, engine::LightShadows::Soft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Key");
        auto light = go->AddComponent<engine::Light>();
        // The light starts with soft shadows, so None can only come from the component switching
        // them off.
        light->SetShadows(engine::LightShadows::Soft);
        auto filter = go->AddComponent<ShadowFilter>();
        if (c.hasFilter) {
            filter->ShadowDeviceLockFilter = engine::MakeRef<DeviceLockFilter>();
            filter->ShadowDeviceLockFilter->androidPass = c.passes;
            // The filter is evaluated after androidPass is set, so its result reflects the case.
            filter->ShadowDeviceLockFilter->Evaluate();
        }
        Frames(1);
        EXPECT_EQ(light->shadows(), c.expected);
    }
}

TEST_F(FeldraSceneComponents, ASpawnerScattersItsCopiesOverItsBoxOnTheGroundInsideTheMap) {
    VegetationIsland island;
    // The slope differs along x and z, so a copy placed with the wrong coordinates gets a wrong
    // height. At (30, 30) the ground is 0.5 + 3 + 1.5 = 5.
    island.height = [](float x, float z) { return 0.5f + 0.1f * x + 0.05f * z; };
    auto stone = engine::GameObject::Create("Stone");
    const struct {
        const char* name;
        engine::Vector3 at;
        // The checks below let a copy lie up to this far on either side of the position: {4, 1, 6}
        // around (30, 30) allows x from 26 to 34 and z from 24 to 36.
        engine::Vector3 size;
        int copies;
    } cases[] = {
        {"no copies", {30, 0, 30}, {4, 1, 4}, 0},
        {"a box inside the map", {30, 0, 30}, {4, 1, 6}, 20},
        {"a box past the corner", {62, 0, 1}, {10, 1, 10}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop keeps a case's draws independent of the cases before it.
        engine::Random::InitState(5);
        auto go = engine::GameObject::Create("Spawner");
        go->transform()->SetPosition(c.at);
        auto spawner = go->AddComponent<Spawner>();
        spawner->Template = stone;
        spawner->Copies = c.copies;
        spawner->Size = c.size;
        spawner->World = &island;
        Frames(1);
        // The loop below fetches children by index, so a wrong count has to stop the test here.
        ASSERT_EQ(go->transform()->childCount(), c.copies);
        int onEdge = 0;
        for (int i = 0; i < c.copies; ++i) {
            const engine::Vector3 p = go->transform()->GetChild(i)->position();
            EXPECT_GE(p.x, std::max(0.0f, c.at.x - c.size.x));
            EXPECT_LE(p.x, std::min(island.size, c.at.x + c.size.x));
            EXPECT_GE(p.z, std::max(0.0f, c.at.z - c.size.z));
            EXPECT_LE(p.z, std::min(island.size, c.at.z + c.size.z));
            EXPECT_NEAR(p.y, island.height(p.x, p.z), 1e-4f);
            // Exact comparison works because a copy past the border is put on the border value
            // itself. The or counts a copy in the corner once, not twice.
            onEdge += p.x == island.size || p.z == 0.0f;
            const float turn = engine::Quat::ToEuler(go->transform()->GetChild(i)->rotation()).y;
            // The angle comes back through a quaternion, so a small tolerance is needed around the
            // whole degree.
            EXPECT_NEAR(turn, std::round(turn), 0.01f) << "whole degrees";
        }
        if (std::string(c.name) == "a box past the corner") {
            // Around the corner, z reaches down to 1 - 10 = -9 and is cut at 0. Many copies on the
            // edge show that they are moved there rather than drawn again inside.
            EXPECT_GT(onEdge, 10);
        }
    }
}

TEST_F(FeldraSceneComponents, ARandomAnimationCrossFadesToADrawnClipEveryTwoToFiveSeconds) {
    engine::Random::InitState(11);
    auto go = engine::GameObject::Create("Bird");
    auto player = go->AddComponent<engine::Animation>();
    // Without automatic play, a clip is enabled only when the component starts it.
    player->SetPlayAutomatically(false);
    const char* names[] = {"idle", "look", "peck"};
    for (const char* name : names) {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetLength(1.0f);
        clip->SetWrapMode(engine::WrapMode::Loop);
        player->AddClip(clip, name);
    }
    auto random = go->AddComponent<RandomAnimation>();
    Frames(1);
    ASSERT_EQ(random->animations.size(), 3u);
    // The component's list keeps the order in which the clips were added, and the loop below
    // relies on the index.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(random->animations[static_cast<size_t>(i)]->name(), names[i]);

    // Over a minute at 20 frames a second: every 2 to 5 s a clip is drawn (its speed drawn anew,
    // from 0.8 to 1.5) and faded in; every clip gets its turn.
    std::vector<float> speeds(3, 1.0f);
    double now = 0, last = 0;
    std::vector<double> gaps;
    std::set<std::string> drawn;
    // 1200 frames of 0.05 s make 60 s.
    for (int frame = 0; frame < 1200; ++frame) {
        Frames(1, 0.05);
        now += 0.05;
        for (size_t i = 0; i < 3; ++i) {
            engine::AnimationState* state = random->animations[i];
            // A draw shows itself as a changed speed, since a newly drawn speed practically never
            // equals the old one.
            if (state->speed() == speeds[i]) continue;
            speeds[i] = state->speed();
            // The first gap is measured from the start of the loop, the later ones from the draw
            // before.
            gaps.push_back(now - last);
            last = now;
            drawn.insert(state->name());
            EXPECT_GE(state->speed(), RandomAnimation::kMinSpeed);
            EXPECT_LE(state->speed(), RandomAnimation::kMaxSpeed);
            EXPECT_TRUE(state->enabled()) << state->name() << " faded in";
        }
    }
    // Even if each wait lasted the full 5 s, a minute would hold 60 / 5 = 12 draws.
    ASSERT_GE(gaps.size(), 12u);
    for (double gap : gaps) {
        // Draws are noticed only at frame ends, so a gap may be off by one frame of 0.05 s, plus a
        // little for rounding.
        EXPECT_GE(gap, RandomAnimation::kMinWait - 0.06);
        EXPECT_LE(gap, RandomAnimation::kMaxWait + 0.06);
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(FeldraSceneComponents, TheBoneScalesFollowTheirAnimalsFactor) {
    // Only the head type gets a factor other than 1, and the test changes that factor later to let
    // the animal grow.
    struct Animal : BoneScales {
        float head = 1.5f;
        float BoneScaleFor(TransformType type) const override { return type == TransformType::Head ? head : 1.0f; }
    } animal;
    auto go = engine::GameObject::Create("Hare");
    auto skull = engine::GameObject::Create("Skull");
    auto jaw = engine::GameObject::Create("Jaw");
    skull->transform()->SetLocalScale({1, 2, 1});
    jaw->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto head = go->AddComponent<TransformScaleRandomizer>();
    head->type = TransformType::Head;
    head->Transforms = {skull->transform(), jaw->transform()};
    head->animal = &animal;
    auto unowned = go->AddComponent<TransformScaleRandomizer>();
    // A null transform and a missing animal must both get through the first frame; nothing else is
    // expected of this component.
    unowned->Transforms = {nullptr};
    Frames(1);
    EXPECT_EQ(skull->transform()->localScale(), engine::Vector3(1.5f, 3, 1.5f));
    EXPECT_EQ(jaw->transform()->localScale(), engine::Vector3(0.75f));
    // Growing: the factor applies to the scales kept at start, never on top of the last one.
    animal.head = 2;
    head->UpdateScale();
    // The second call would reveal compounding: the skull's kept y of 2 must give 2 * 2 = 4 both
    // times, not 8 after the second.
    head->UpdateScale();
    EXPECT_EQ(skull->transform()->localScale(), engine::Vector3(2, 4, 2));
    EXPECT_EQ(jaw->transform()->localScale(), engine::Vector3(1));
}

} // namespace
} // namespace Feldra
