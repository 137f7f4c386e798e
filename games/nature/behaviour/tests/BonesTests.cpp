// The bones' adjustments on the content build's hare: the slope's share of the legs' lean for a
// standing and a walking animal, the head's slope offset gone while swimming, the slope table of
// LerpAngle and the head turn's limits (AngleClamp), each as a table of cases.
#include "games/nature/behaviour/Bones.h"

#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {
namespace {

using engine::Vector3;

class BonesOnTheHare : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
        auto model = GamesKit::LoadScopedAsset<engine::SkinnedModel>("Models/hare.mesh");
        ASSERT_TRUE(model);
        // An inactive animal: the test steps the bones itself, nothing else runs.
        root = engine::GameObject::Create("Hare");
        root->SetActive(false);
        behaviour = root->AddComponent<TerrestrialBehaviour>();
        movement = root->AddComponent<Movement>();
        auto hare = model->Instantiate(engine::MakeRef<engine::Material>(engine::Shader::Find("Standard")));
        hare->transform()->SetParent(root->transform(), false);
        bones = hare->AddComponent<Bones>();
        std::vector<std::string> problems;
        bones->ReadSettings(nlohmann::json::parse(R"({"HeadBone": "Head", "TailBone": "Tail", "TopHeadBone": "TopHead",
            "extremities": ["LegFL", "LegFR", "LegBL", "LegBR"], "HeadBoneClamping": [-10, 20]})"),
                            problems);
        ASSERT_TRUE(problems.empty());
        bones->behaviour = behaviour;
        bones->movement = movement;
    }
    void TearDown() override {
        bundle.reset();
        EngineFixture::TearDown();
    }
    // The turn of a bone's local rotation from `from`, in degrees about its local z (signed).
    static float ZTurn(const engine::Quaternion& from, const engine::Quaternion& to) {
        const engine::Quaternion d = glm::inverse(from) * to;
        return 2.0f * std::atan2(d.z, d.w) * 57.2957795f;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) bones->FixBones(1.0f / 60.0f);
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    engine::Ref<engine::GameObject> root;
    engine::Ref<TerrestrialBehaviour> behaviour;
    engine::Ref<Movement> movement;
    engine::Ref<Bones> bones;
};

TEST_F(BonesOnTheHare, AStandingAnimalLeansItsLegsAgainstTheSlopeAWalkingOneDoesNot) {
    struct Case {
        float slope;
        float speed;
        int framesBefore; // of that speed, for the gait's share to settle
        float lean;
    };
    const Case cases[] = {{40, 0, 0, -34}, {-40, 0, 0, 34}, {20, 0, 0, -8.5f}, {60, 0, 0, -51}, {40, 1, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        bones->runningMultiplier = 1;
        movement->velocityMagnitude = c.speed;
        movement->surfaceRotation = 0;
        Step(c.framesBefore);
        movement->surfaceRotation = c.slope;
        const auto before = bones->extremities[0]->localRotation();
        bones->FixBones(1e-6f);
        EXPECT_NEAR(ZTurn(before, bones->extremities[0]->localRotation()), c.lean, 0.05f);
        for (const auto& leg : bones->extremities) leg->SetLocalRotation(before);
    }
}

TEST_F(BonesOnTheHare, TheHeadsSlopeOffsetFadesOutWhileSwimming) {
    movement->surfaceRotation = 40; // the steepest uphill: the clamping's upper end, 20
    const auto rest = bones->HeadBone->localRotation();
    bones->FixBones(1e-6f);
    EXPECT_NEAR(ZTurn(rest, bones->HeadBone->localRotation()), 20, 0.05f);
    behaviour->_swiming = true;
    struct Step {
        int frames;
        float blend;
    };
    // The blend falls by the frame time: half a second to a half, a second to nothing.
    for (const Step& s : {Step{30, 0.5f}, Step{30, 0.0f}}) {
        this->Step(s.frames);
        EXPECT_NEAR(bones->rotationBlend, s.blend, 0.02f);
    }
    // No offset any more (the legs of a swimmer do not lean either).
    EXPECT_NEAR(bones->swimingMultiplier, 0, 1e-4f);
}

TEST_F(BonesOnTheHare, TheHeadTurnsToALookPointAheadAndRestsToTheLeftOfOneBehind) {
    struct Case {
        const char* what;
        Vector3 flock; // where the flock stands, the animal at the origin facing +z
        float side;    // the look's side: + right, - left
    };
    const Case cases[] = {{"the flock ahead on the right", {2, 0.3f, 3}, 1},
                          {"the flock ahead on the left", {-2, 0.3f, 3}, -1},
                          {"the flock behind on the right: ignored", {2, 0.3f, -3}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bones->target = Vector3(0.0f);
        bones->toTarget = Vector3(0, 0, 1);
        bones->distanceBlend = 0;
        movement->velocityMagnitude = 0; // standing: it looks at its flock
        movement->flockPosition = c.flock;
        for (int i = 0; i < 120; ++i) bones->LookAtFood(1, 1.0f / 60.0f);
        const Vector3 right = root->transform()->right();
        EXPECT_GT(glm::dot(bones->toTarget, right) * c.side, 0.3f);
        // The turned head stays within its limits of the animal's forward.
        const Vector3 flat = glm::normalize(Vector3(bones->toTargetClamped.x, 0, bones->toTargetClamped.z));
        EXPECT_LE(std::acos(std::min(1.0f, glm::dot(flat, Vector3(0, 0, 1)))) * 57.2957795f,
                  bones->MaxVerticalHeadRotation + 0.5f);
    }
}

TEST(BonesSlope, LerpAngleSpreadsTheClampingOverTheSlopes) {
    Bones b;
    struct Case {
        float angle, expected;
    };
    for (const Case& c : {Case{-40, -10}, Case{-20, -2.5f}, Case{0, 5}, Case{40, 20}, Case{80, 20}, Case{-90, -10}})
        EXPECT_NEAR(b.LerpAngle(-10, 20, c.angle), c.expected, 1e-4f) << c.angle;
    b.MAX_SURFACE_ROTATION = 0; // no range of slopes: a limit, not NaN
    EXPECT_FLOAT_EQ(b.LerpAngle(-10, 20, 5), 20);
    EXPECT_FLOAT_EQ(b.LerpAngle(-10, 20, -5), -10);
}

TEST(BonesHeadTurn, AngleClampKeepsTheLookWithinItsLimits) {
    const float s45 = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Vector3 target;
        Vector3 expected;
    };
    const Vector3 f(0, 0, 1);
    const engine::Vector2 limits(45, 15);
    const float s15 = std::sin(15 / 57.2957795f), c15 = std::cos(15 / 57.2957795f);
    const Case cases[] = {
        {"ahead", {0, 0, 1}, {0, 0, 1}},
        {"within, to the right", {0.5f, 0, 0.866f}, {0.5f, 0, 0.866f}},
        {"far right, to the limit", {1, 0, 0}, {s45, 0, s45}},
        {"far left, to the limit", {-1, 0, 0.1f}, {-s45, 0, s45}},
        {"straight up, to the pitch limit", {0, 1, 0.001f}, {0, s15, c15}},
        {"down, to the pitch limit", {0, -1, 1}, {0, -s15, c15}},
    };
    for (const Case& c : cases) {
        const Vector3 got = Bones::AngleClamp(c.target, f, limits);
        EXPECT_NEAR(got.x, c.expected.x, 2e-3f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 2e-3f) << c.what;
        EXPECT_NEAR(got.z, c.expected.z, 2e-3f) << c.what;
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
