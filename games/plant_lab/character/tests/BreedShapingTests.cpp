// Breed shaping and the curve combiner: the combine modes, the offsets' sign and mirror rules,
// turns the same for either sign, a turn limited on its side, a joint lifted to its height partner,
// children kept as they were, the size factors, a bad joint pattern logged once, and the real lily
// shaped twice the same from its seed, within its limits, with a changed seed shaping it otherwise.
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CrossBreedManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/game/tests/GameManagerFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Combiner = CharacterCurveCombiner;
using Mode = CharacterCurveCombiner::CombineModeEnum;

// Drives the breed shaping on small hand-built joint trees and on a lily made by the plant
// manager, then reads the transforms back. RecordWith makes a save record with one attribute set,
// OneChange makes the matching joint change, and SetupBreedJoints applies the one to the other on
// a LittleRig. The size of a change is drawn from a seed that includes the plant id, so expected
// values are ranges, or two runs compared with each other. Limits are measured from the pose a
// joint had when its limit info was built, so that must happen before any shaping. The combiner
// and the size factors draw nothing and are checked against worked numbers.
class BreedShaping : public engine::testing::EngineFixture {};

// The same modes must hold for plain numbers and for turns, first through the static Combine and
// then through a combiner holding two curve sets.
TEST_F(BreedShaping, TheCombinerMixesNumbersAndTurnsByItsModes) {
    // Blend is a + (b - a) * value and is not clamped: 2 + 4 * 1.5 = 8. The additive mode gives a
    // + b * value, so 2 + 6 * 0.5 = 5. Replace gives b whatever the value, and an unknown mode
    // gives 0 rather than a.
    const struct {
        float a, b;
        Mode mode;
        float value, out;
    } numbers[] = {
        {2, 6, Mode::Blend, 0.25f, 3},  {2, 6, Mode::Addhitive, 0.5f, 5},   {2, 6, Mode::None, 1, 2},
        {2, 6, Mode::Replace, 0.1f, 6}, {2, 6, static_cast<Mode>(7), 1, 0}, {2, 6, Mode::Blend, 1.5f, 8},
    };
    for (const auto& n : numbers)
        EXPECT_FLOAT_EQ(Combiner::Combine(n.a, n.b, n.mode, n.value), n.out) << static_cast<int>(n.mode);
    const Quaternion a = engine::Quat::Euler(0, 0, 20), b = engine::Quat::Euler(0, 0, 60);
    // The same sums in degrees about z: a quarter of the way from 20 to 60 is 30, 20 plus half of
    // 60 is 50, and a value of 1.5 runs past the second turn to 80.
    const struct {
        Mode mode;
        float value, z;
    } turns[] = {{Mode::None, 0.5f, 20},
                 {Mode::Replace, 0.5f, 60},
                 {Mode::Blend, 0.25f, 30},
                 {Mode::Addhitive, 0.5f, 50},
                 {Mode::Blend, 1.5f, 80}};
    for (const auto& t : turns)
        EXPECT_LT(engine::Quat::Angle(Combiner::Combine(a, b, t.mode, t.value), engine::Quat::Euler(0, 0, t.z)), 0.05f)
            << static_cast<int>(t.mode);
    EXPECT_LT(engine::Quat::Angle(Combiner::Combine(a, b, static_cast<Mode>(9), 1), engine::Quat::identity), 1e-3f)
        << "an unknown mode gives the identity, not the first";

    // A plant's own walk curves, and a second set blended in at its own durations.
    auto own = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
    own->footRaiseCurve = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    own->movingVerticalOffset = engine::AnimationCurve::Linear(0, 0, 2, 0.2f);
    own->bodyMovingRotationOffset.rotationZ = engine::AnimationCurve::Linear(0, 0, 1, 10);
    own->bodyMovingRotationOffset.alternateSignOnLegChangeRotationZ = true;
    // The lengths are cached by hand for this set; the second set gets its own from
    // SetOverrideCurves.
    own->CacheCurveLengths();
    Combiner combiner(own);
    EXPECT_EQ(combiner.combineMode, Mode::None);
    EXPECT_FLOAT_EQ(combiner.value, 0.5f);
    // The argument is a share of the curve's duration, not seconds: 0.5 of this half-second curve
    // is 0.25 s, where the line has reached 0.5. Read as seconds it would give 1.
    EXPECT_FLOAT_EQ(combiner.GetFootRaise(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(combiner.GetBodyMovingOffset(1.0f), 0.2f);
    auto other = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
    other->footRaiseCurve = engine::AnimationCurve::Linear(0, 0, 4, 3);
    combiner.SetOverrideCurves(other);
    EXPECT_FLOAT_EQ(other->footRaiseCurveDuration, 4.0f) << "the second set's durations are cached";
    combiner.combineMode = Mode::Blend;
    combiner.value = 0.25f;
    // Each set is read at its own duration before the mix: half of 4 s gives 1.5 on the second
    // curve, half of 0.5 s gives 0.5 on the first, and the blend is 0.75.
    EXPECT_FLOAT_EQ(combiner.GetFootRaise(0.5f), 0.5f + (1.5f - 0.5f) * 0.25f);
    // The -1 is the leg's sign. It turns the curve's 5 degrees into -5 because the alternate-sign
    // flag is set for z.
    EXPECT_LT(engine::Quat::Angle(combiner.GetBodyMovingRotationOffset(0.5f, -1), engine::Quat::Euler(0, 0, -3.75f)),
              0.05f)
        << "-5 degrees blended a quarter of the way to the second set's none";
}

// A record whose one attribute is f (the others 0).
PlantSaveData RecordWith(InfluenceType influence, float f, int id = 7) {
    PlantSaveData record;
    record.id = id;
    record.isCrossBred = true;
    auto& a = record.crossBreedData.breedAttributes;
    // Every attribute is zeroed first, so that a change seen on a joint can come only from the one
    // set below.
    for (float* x : {&a.size, &a.crookedness, &a.bodySize, &a.headSize, &a.mouthSize, &a.eyeSize, &a.branchiness,
                     &a.blobbiness, &a.animationSpeed, &a.walkingSpeed})
        *x = 0.0f;
    // Only these three influences are mapped. Asking for another one gives a record of zeros,
    // which shapes nothing, so add a line here before testing a new influence.
    if (influence == InfluenceType::Size) a.size = f;
    if (influence == InfluenceType::HeadSize) a.headSize = f;
    if (influence == InfluenceType::Crookedness) a.crookedness = f;
    return record;
}

// The joint is a regular expression that may match part of a name: "^spine" finds spine_jnt_anim.
// With counter set, the changed joint's children are corrected to keep their size.
std::vector<AttributeModificationInfo> OneChange(InfluenceType influence, const std::string& joint,
                                                 const JointConstraintContainer& c, bool counter = false) {
    AttributeModificationInfo m;
    m.influence = influence;
    m.constraints.push_back({joint, counter, c});
    return {m};
}

// plant / body / spine_jnt_anim / head_jnt_anim / flower ; the spine at (0, 1, 0).
struct LittleRig {
    // With no scale or turn on the joints, the heights add up: the spine stands at 1.2 in the
    // world, the head at 1.7 and the flower at 2.0.
    engine::Ref<engine::GameObject> root, body, spine, head, flower;
    LittleRig() {
        root = engine::GameObject::Create("plant");
        body = Under(root, "body_jnt", {0, 0.2f, 0});
        spine = Under(body, "spine_jnt_anim", {0, 1, 0});
        head = Under(spine, "head_jnt_anim", {0, 0.5f, 0});
        flower = Under(head, "flower", {0.1f, 0.3f, 0});
    }
    static engine::Ref<engine::GameObject> Under(const engine::Ref<engine::GameObject>& parent, const char* name,
                                                 const Vector3& at) {
        auto go = engine::GameObject::Create(name);
        // Parenting without keeping the world pose, then setting the local position, makes the
        // given numbers local to the parent.
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go;
    }
};

TEST_F(BreedShaping, OffsetsFollowTheirFlagsAndTurnsIgnoreTheSign) {
    const struct {
        const char* what;
        float f;
        bool signed_, mirror;
        int direction; // -1 down, 0 still, 1 up
    } cases[] = {
        {"no flags, negative: still", -0.6f, false, false, 0},
        {"signed, negative: down", -0.6f, true, false, -1},
        {"mirrored, negative: up", -0.6f, false, true, 1},
        {"no flags, positive: up", 0.6f, false, false, 1},
    };
    // Below zero means that no move has been measured yet; the first case stays still and so
    // leaves it unset.
    float moved = -1.0f;
    for (const auto& c : cases) {
        // A fresh rig for each case, since the shaping changes the joints in place and the check
        // below counts from a height of 1.
        LittleRig rig;
        JointConstraintContainer k;
        // An offset of 1 makes the measured move equal to the influence's size times the drawn
        // share.
        k.offsetConstraints = {0, 1, 0};
        k.offsetSignBasedOnInfluenceSign = c.signed_;
        k.mirrorInfluence = c.mirror;
        // The last argument is a bit mask of the influences to apply; -1 has all bits set. The
        // null is the limiter, so nothing here cuts the move.
        CrossBreedManager::SetupBreedJoints(rig.root->transform(), RecordWith(InfluenceType::Size, c.f),
                                            OneChange(InfluenceType::Size, "^spine", k), nullptr, 0, 1.0f, -1);
        const float dy = rig.spine->transform()->localPosition().y - 1.0f;
        if (c.direction == 0) {
            EXPECT_FLOAT_EQ(dy, 0.0f) << c.what;
            continue;
        }
        EXPECT_EQ(dy > 0, c.direction > 0) << c.what;
        // The drawn share lies between a quarter and one, so an influence of 0.6 moves the joint
        // by 0.15 to 0.6.
        EXPECT_GE(std::fabs(dy), 0.6f * 0.25f - 1e-5f) << c.what;
        EXPECT_LE(std::fabs(dy), 0.6f + 1e-5f) << c.what;
        if (moved >= 0.0f) {
            EXPECT_FLOAT_EQ(std::fabs(dy), moved) << c.what << ": the same seed, the same share";
        }
        moved = std::fabs(dy);
    }

    // A turn of 30 degrees about z at full influence turns the same way for 0.6 and -0.6.
    Quaternion turned[2];
    for (int i = 0; i < 2; ++i) {
        LittleRig rig;
        JointConstraintContainer k;
        k.rotationConstraints = {0, 0, 30};
        CrossBreedManager::SetupBreedJoints(rig.root->transform(),
                                            RecordWith(InfluenceType::Crookedness, i == 0 ? 0.6f : -0.6f),
                                            OneChange(InfluenceType::Crookedness, "^spine", k), nullptr, 0, 1.0f, -1);
        turned[i] = rig.spine->transform()->localRotation();
    }
    // With the same lowest share of a quarter as for offsets, 30 * 0.6 * 0.25 is 4.5 degrees, so 4
    // lies just under the smallest turn.
    EXPECT_GT(engine::Quat::Angle(turned[0], engine::Quat::identity), 4.0f);
    // Both records carry the same id and so draw the same share, which lets the two turns be
    // compared directly.
    EXPECT_LT(engine::Quat::Angle(turned[0], turned[1]), 1e-3f);
}

TEST_F(BreedShaping, LimitsHoldTurnsScalesAndHeightPartners) {
    // A joint limited to 10 degrees that the shaping turns 25 ends 10 from where it was, on its side.
    for (float turn : {25.0f, -25.0f}) {
        LittleRig rig;
        // The info notes the joint's pose when it is built, so it must come before the turn; built
        // after it, the 25 degrees would count as the starting pose.
        CrossBreedManager::JointBreedLimitInfo info(rig.spine->transform(), nullptr, nullptr);
        // Limits are per axis in degrees; 360 leaves x and y free in practice.
        info.limits.rotationLimits = {360, 360, 10};
        rig.spine->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, turn));
        info.ApplyLimit();
        EXPECT_LT(engine::Quat::Angle(rig.spine->transform()->localRotation(),
                                      engine::Quat::Euler(0, 0, turn > 0 ? 10.0f : -10.0f)),
                  0.01f)
            << turn;
        // The limit is measured from the noted pose and not from the current one, so applying it
        // twice must not move the joint further.
        info.ApplyLimit();
        EXPECT_LT(engine::Quat::Angle(rig.spine->transform()->localRotation(),
                                      engine::Quat::Euler(0, 0, turn > 0 ? 10.0f : -10.0f)),
                  0.01f)
            << "again: it stays";
    }
    // Scales within [0.5, 1.5] of the noted scale; offsets within their limits.
    LittleRig rig;
    // Set before the info is built, so that the noted scale is 2 and the limits are seen to be
    // relative to it.
    rig.head->transform()->SetLocalScale({2, 2, 2});
    CrossBreedManager::JointBreedLimitInfo head(rig.head->transform(), nullptr, nullptr);
    head.limits.scaleLimits = {0.5f, 1.5f};
    head.limits.offsetLimits = {0.1f, 0.1f, 0.1f};
    // Around a noted scale of 2 the range is 1 to 3: 5 is cut to 3, 2.2 passes, and 0.1 is raised
    // to 1, each axis by itself.
    EXPECT_TRUE(engine::ApproximatelyEqual(head.LimitScale({5, 2.2f, 0.1f}), {3, 2.2f, 1}));
    // The head was noted at (0, 0.5, 0), so y may run from 0.4 to 0.6 and 0.55 passes, while x and
    // z are cut to 0.1 on their own side.
    EXPECT_TRUE(engine::ApproximatelyEqual(head.LimitPosition({1, 0.55f, -1}), {0.1f, 0.55f, -0.1f}));
    const CrossBreedManager::JointBreedLimitInfo none;
    EXPECT_TRUE(engine::ApproximatelyEqual(none.LimitScale({5, 5, 5}), {5, 5, 5})) << "no joint, no limits";

    // The flower must stay as high as the spine: shaped down below it, it is lifted to its height,
    // keeping its world x and z.
    CrossBreedManager::JointBreedLimitInfo flower(rig.flower->transform(), rig.spine->transform(), nullptr);
    // LimitPosition works in the parent's space, so the world point is converted first. The head
    // stands at 1.7 with scale 2, which makes a world height of 0 a local y of -0.85; lifted to
    // the spine's 1.2 it becomes -0.25.
    const Vector3 below = rig.flower->transform()->parent()->InverseTransformPoint({0.4f, 0.0f, 0.2f});
    const Vector3 limited = flower.LimitPosition(below);
    const Vector3 world = rig.flower->transform()->parent()->TransformPoint(limited);
    EXPECT_NEAR(world.y, rig.spine->transform()->position().y, 1e-5f);
    EXPECT_NEAR(world.x, 0.4f, 1e-5f);
    EXPECT_NEAR(world.z, 0.2f, 1e-5f);
}

TEST_F(BreedShaping, ACounterModifiedJointsChildrenKeepTheirPlaceAndSize) {
    // A bud at the spine's own origin keeps its place and size; the head above keeps its size.
    LittleRig rig;
    auto bud = LittleRig::Under(rig.spine, "bud", {0, 0, 0});
    // Noted in world terms before the shaping, because the children's local values have to change
    // for their world ones to stay.
    const Vector3 budAt = bud->transform()->position();
    const Vector3 headSize = rig.head->transform()->lossyScale();
    JointConstraintContainer k;
    k.maxScaleModifier = 1.5f;
    k.offsetConstraints = {0, 0.2f, 0};
    CrossBreedManager::SetupBreedJoints(rig.root->transform(), RecordWith(InfluenceType::Size, 1.0f),
                                        OneChange(InfluenceType::Size, "^spine_jnt_anim$", k, true), nullptr, 0, 1.0f,
                                        -1);
    // The largest growth is half again, and a quarter of that gives 1.125, so 1.1 is passed even
    // at the smallest share.
    EXPECT_GT(rig.spine->transform()->localScale().x, 1.1f) << "the joint grew";
    EXPECT_GT(rig.spine->transform()->localPosition().y, 1.0f) << "and moved";
    // A child at the origin needs both corrections: under a spine scaled to 1.25 and raised by
    // 0.1, its local y must become -0.08 and its local scale 0.8.
    EXPECT_TRUE(engine::ApproximatelyEqual(bud->transform()->position(), budAt));
    EXPECT_LT(glm::length(bud->transform()->lossyScale() - Vector3(1.0f)), 1e-5f);
    EXPECT_LT(glm::length(rig.head->transform()->lossyScale() - headSize), 1e-5f);

    // The influence's bit not in the mask, or an attribute of 0: nothing changes.
    LittleRig still;
    // All bits but the size influence's own, so the only change offered is masked out although the
    // attribute is at full strength.
    CrossBreedManager::SetupBreedJoints(still.root->transform(), RecordWith(InfluenceType::Size, 1.0f),
                                        OneChange(InfluenceType::Size, "^spine", k), nullptr, 0, 1.0f,
                                        ~(1 << static_cast<int>(InfluenceType::Size)));
    CrossBreedManager::SetupBreedJoints(still.root->transform(), RecordWith(InfluenceType::Size, 0.0f),
                                        OneChange(InfluenceType::Size, "^spine", k), nullptr, 0, 1.0f, -1);
    // Both calls ran on this one rig, so a single exact comparison covers the mask and the zero
    // attribute.
    EXPECT_EQ(still.spine->transform()->localScale(), Vector3(1.0f));
    EXPECT_EQ(still.spine->transform()->localPosition(), Vector3(0, 1, 0));
}

TEST_F(BreedShaping, SizeFactorsRunFromMinThroughOneToMax) {
    // A min or max of -1 means the default, 0.8 and 1.5. The two sides have their own slopes: -0.5
    // goes half of the way from 1 down to 0.8, giving 0.9, and 0.5 goes half of the way up to 1.5,
    // giving 1.25. An influence of 3 counts as 1.
    const struct {
        float f, min, max, factor;
    } cases[] = {{-1, -1, -1, 0.8f}, {-0.5f, -1, -1, 0.9f}, {0, -1, -1, 1},         {0.5f, -1, -1, 1.25f},
                 {1, -1, -1, 1.5f},  {3, -1, -1, 1.5f},     {-1, 0.5f, 1.5f, 0.5f}, {1, 0.5f, 2, 2}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CrossBreedManager::GetSizeChangeBasedOnInfluenceType(RecordWith(InfluenceType::Size, c.f),
                                                                             InfluenceType::Size, c.min, c.max),
                        c.factor)
            << c.f;

    // A fern's first potted segment: size times head, cut to [0.8, 1.5]; the points under its
    // drawn part keep their size.
    const struct { float f, scale; } segments[] = {{1, 1.5f}, {-1, 0.8f}, {0.2f, 1.1f * 1.1f}};
    // The cut comes after the product: 1.5 * 1.5 = 2.25 is cut to 1.5, 0.8 * 0.8 = 0.64 is raised
    // to 0.8, and 1.1 * 1.1 = 1.21 passes untouched.
    for (const auto& s : segments) {
        auto segment = engine::GameObject::Create("segment");
        PlantBlueprint fern;
        fern.group = PlantGroupID::Fern;
        auto record = RecordWith(InfluenceType::Size, s.f);
        record.crossBreedData.breedAttributes.headSize = s.f;
        CrossBreedManager::LoadPottedPlantBreedData(segment->transform(), 0, record, fern);
        EXPECT_NEAR(segment->transform()->localScale().x, s.scale, 1e-5f) << s.f;
    }
}

TEST_F(BreedShaping, ABadJointPatternIsLoggedOnceAndMatchesNothing) {
    LittleRig rig;
    JointConstraintContainer k;
    // A factor this large would show clearly if the broken pattern matched a joint after all.
    k.maxScaleModifier = 2.0f;
    for (int i = 0; i < 3; ++i)
        CrossBreedManager::SetupBreedJoints(rig.root->transform(), RecordWith(InfluenceType::Size, 1.0f),
                                            OneChange(InfluenceType::Size, "([spine", k), nullptr, 0, 1.0f, -1);
    // Three calls and one message: the failed pattern has to be remembered from one call to the
    // next.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Not a regular expression: ([spine"), 1);
    for (const auto& go : {rig.root, rig.body, rig.spine, rig.head})
        EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f)) << go->name();
}

class BreedShapingRealLily : public GameManagerFixture {
protected:
    // Every joint's local pose under a fresh lily shaped by its record (null: unshaped).
    std::vector<std::pair<std::string, engine::Matrix4x4>> ShapedLily(const PlantSaveData* record, int extra = 0) {
        // The caller must have checked the manager and its plant manager; neither is tested here.
        auto& plants = *manager->plantManager;
        auto made = plants.MakePlant(plants.GetPlantIdForType(PlantTypeID::FlowerLily));
        // An ASSERT cannot be used in a function that returns a value, so a missing root is
        // reported here and answered with an empty list below.
        EXPECT_TRUE(made.root && made.blueprint);
        std::vector<std::pair<std::string, engine::Matrix4x4>> out;
        if (!made.root) return out;
        const auto root = made.root->transform();
        if (record) {
            // Built while the lily is still unshaped, since its limits count from the pose it
            // finds.
            const CrossBreedManager::JointBreedLimiter limiter(root, made.blueprint.get());
            EXPECT_FALSE(limiter.infos().empty());
            // The plant's own changes go first and the shared ones on top, both with the same
            // limiter and extra number.
            CrossBreedManager::SetupBreedJoints(root, *record, made.blueprint->breedConstraints.attributeModificables,
                                                &limiter, extra, 1.0f, -1);
            CrossBreedManager::SetupBreedJoints(
                root, *record, made.blueprint->sharedBreedConstraints->breedConstraints.attributeModificables, &limiter,
                extra, 1.0f, -1);
            // Applied once after both passes, so the limits hold for the sum of the changes.
            limiter.ApplyLimits();
        }
        // The walk's order depends only on the tree, so the lists of two lilies line up index by
        // index.
        std::vector<engine::Transform*> stack{root.get()};
        while (!stack.empty()) {
            auto* t = stack.back();
            stack.pop_back();
            // Poses are local, so a joint merely carried along by a shaped parent reads as
            // unchanged.
            out.emplace_back(t->gameObject()->name(),
                             engine::TRS(t->localPosition(), t->localRotation(), t->localScale()));
            for (const auto& c : t->childObjects()) stack.push_back(c->transform().get());
        }
        // Switched off, because the test makes several lilies one after another in the same scene.
        made.root->SetActive(false);
        return out;
    }
};

// Gives the first joint of that name, or null if there is none. The pointer leads into the given
// list and is good only while that list lives.
const engine::Matrix4x4* PoseOf(const std::vector<std::pair<std::string, engine::Matrix4x4>>& joints,
                                const std::string& name) {
    for (const auto& [n, m] : joints)
        if (n == name) return &m;
    return nullptr;
}

TEST_F(BreedShapingRealLily, TheSameRecordShapesTheLilyTheSameTwiceWithinItsLimits) {
    ASSERT_TRUE(manager && manager->plantManager);
    // Used here to zero every attribute and set the id; the mix of positive and negative
    // influences is filled in below.
    PlantSaveData record = RecordWith(InfluenceType::Size, 0.0f, 41);
    auto& a = record.crossBreedData.breedAttributes;
    a.size = 0.7f;
    a.bodySize = -0.6f;
    a.headSize = 1.0f;
    a.crookedness = 0.9f;
    a.branchiness = 0.8f;
    a.blobbiness = -0.5f;
    record.baseType = PlantTypeID::FlowerLily;
    const auto plain = ShapedLily(nullptr);
    const auto first = ShapedLily(&record);
    const auto second = ShapedLily(&record);
    // These stop the test, since the loop below uses one index for both lists. The comparison with
    // the plain lily shows that shaping adds and removes no joints.
    ASSERT_EQ(first.size(), second.size());
    ASSERT_EQ(first.size(), plain.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first, second[i].first);
        EXPECT_TRUE(engine::ApproximatelyEqual(first[i].second, second[i].second)) << first[i].first;
    }
    for (const char* changed : {"body_jnt", "root_jnt_anim", "flower_jnt_anim", "leaf_l_jnt_anim"}) {
        // A missing joint gives null, so the test must stop before the pose is read.
        ASSERT_TRUE(PoseOf(plain, changed)) << changed;
        EXPECT_FALSE(engine::ApproximatelyEqual(*PoseOf(plain, changed), *PoseOf(first, changed))) << changed;
    }
    for (const char* leg : {"leg_l_jnt_phys", "leg_r_knee_jnt_phys", "leg_r_foot_jnt_phys"})
        EXPECT_TRUE(engine::ApproximatelyEqual(*PoseOf(plain, leg), *PoseOf(first, leg))) << "legs are never shaped";
    for (const char* face : {"spine_jnt_anim", "head_jnt_anim"})
        EXPECT_TRUE(engine::ApproximatelyEqual(*PoseOf(plain, face), *PoseOf(first, face)))
            << face << ", which carries the face, moves only with the body";
    // The flower grew at most by its limit (1.6), whatever the draw.
    const auto flowerScale = glm::length(glm::vec3((*PoseOf(first, "flower_jnt_anim"))[0]));
    const auto flowerPlain = glm::length(glm::vec3((*PoseOf(plain, "flower_jnt_anim"))[0]));
    EXPECT_GT(flowerScale, flowerPlain * 1.01f);
    EXPECT_LE(flowerScale, flowerPlain * 1.6f + 1e-4f);

    // Another plant id, or another extra number (a potted segment's count), draws otherwise.
    PlantSaveData other = record;
    other.id = 42;
    // The list made inside the call lives until the whole expression is done, so the pointer into
    // it is still good during the comparison.
    EXPECT_FALSE(
        engine::ApproximatelyEqual(*PoseOf(first, "flower_jnt_anim"), *PoseOf(ShapedLily(&other), "flower_jnt_anim")));
    // The same record and id as the first lily; only the extra number differs, so it must be part
    // of the seed.
    EXPECT_FALSE(engine::ApproximatelyEqual(*PoseOf(first, "flower_jnt_anim"),
                                            *PoseOf(ShapedLily(&record, 1), "flower_jnt_anim")));
}

} // namespace
} // namespace Gruvio
