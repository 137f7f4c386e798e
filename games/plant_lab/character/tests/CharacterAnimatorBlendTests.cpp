// The animator's bone blending on real transforms: which bones the body mask covers (the root by
// name, everything below a leg), and one bone's blend between its stored pose and this frame's,
// where a covering mask's weight wins over a lower blend weight.
#include "games/plant_lab/character/CharacterAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using CharacterAnimatorBlendTest = engine::testing::EngineFixture;

TEST_F(CharacterAnimatorBlendTest, TheBodyMaskCoversTheRootAndTheLegsAndABoneBlendsByTheHigherWeight) {
    // body_jnt / root_jnt_anim / spine_jnt_anim, and body_jnt / leg_l_jnt_phys / leg_l_knee_jnt_phys
    auto make = [](const char* name, const engine::Ref<engine::GameObject>& parent) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    auto body = make("body_jnt", nullptr);
    auto root = make("root_jnt_anim", body);
    auto spine = make("spine_jnt_anim", root);
    auto hip = make("leg_l_jnt_phys", body);
    auto knee = make("leg_l_knee_jnt_phys", hip);
    const MaskInfo mask = MaskInfo::BodyMask();
    const struct {
        engine::Ref<engine::GameObject> bone;
        bool inMask;
    } covered[] = {{body, false}, {root, true}, {spine, false}, {hip, true}, {knee, true}};
    for (const auto& c : covered)
        EXPECT_EQ(MaskInfo::TransformInMask(mask, *c.bone->transform()), c.inMask) << c.bone->name();

    // Stored pose at x = 0, this frame's at x = 1; the result for a blend weight and a mask weight.
    const struct {
        float weight;
        std::vector<CharacterMaskType> masks;
        float maskWeight;
        float x;
    } blends[] = {
        {0.0f, {}, 1.0f, 0.0f},                              // restores the stored pose
        {1.0f, {}, 0.0f, 1.0f},                              // keeps this frame's
        {0.25f, {}, 1.0f, 0.25f},                            // a mask it is not in does nothing
        {0.25f, {CharacterMaskType::BodyOnly}, 1.0f, 1.0f},  // its mask at full weight keeps it all
        {0.25f, {CharacterMaskType::BodyOnly}, 0.5f, 0.5f},  // the higher of the two
        {0.75f, {CharacterMaskType::BodyOnly}, 0.5f, 0.75f}, //
    };
    for (const auto& b : blends) {
        SCOPED_TRACE(b.weight);
        knee->transform()->SetLocalPosition({0, 0, 0});
        TransformWeight weight(knee->transform(), b.masks);
        knee->transform()->SetLocalPosition({1, 0, 0});
        MaskWeightContainer container;
        container.type = CharacterMaskType::BodyOnly;
        container.currentWeight = b.maskWeight;
        weight.Update(b.weight, {container});
        EXPECT_NEAR(knee->transform()->localPosition().x, b.x, 1e-6f);
        // The next frame starts from what the blend wrote; turned back, the stored pose is that.
        weight.TurnPrevToOriginal();
        EXPECT_NEAR(weight.originalLocalPos().x, b.x, 1e-6f);
    }
}

} // namespace
} // namespace Gruvio
