// The character base: the selection order the characters rely on, the start, the grid directions,
// and the places saved and restored by object name.
#include "games/inventions/characters/Character.h"
#include "games/inventions/characters/CharacterPlacement.h"
#include "games/inventions/characters/CharacterShadowFollow.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tinkra::Scripts::Characters;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A character that writes each hook it receives into a shared journal.
class JournalCharacter : public Character {
public:
    // Points at the fixture's vector and owns nothing. The hooks dereference it unchecked, so it
    // has to be set before the first selection or deselection.
    std::vector<std::string>* journal = nullptr;
    // The base runs first, so its own clearing is already done when the entry is written. The base
    // call cannot be dropped: the tests read isActive, the steering values and the indicator after
    // this hook.
    void willDeactivateCharacter() override {
        Character::willDeactivateCharacter();
        journal->push_back(gameObject()->name() + ".willDeactivate");
    }
    void willBecomeActive() override {
        Character::willBecomeActive();
        journal->push_back(gameObject()->name() + ".willBecomeActive");
    }
    // Unlike the two hooks above, this one only writes its entry and does not pass the call on to
    // the base.
    void didDeactivacteCharacter() override { journal->push_back(gameObject()->name() + ".didDeactivate"); }
};

class CharacterTests : public engine::testing::EngineFixture {
protected:
    // Builds a started character without running a frame. The mover, the indicator and the model
    // are all in place before Initialize, which is the call that looks for the mover and hides the
    // indicator.
    Ref<JournalCharacter> Make(const std::string& name) {
        auto go = GameObject::Create(name);
        auto indicator = GameObject::Create(name + "Indicator");
        indicator->transform()->SetParent(go->transform());
        auto model = GameObject::Create(name + "Model");
        model->transform()->SetParent(go->transform());
        go->AddComponent<engine::CharacterController>();
        auto c = go->AddComponent<JournalCharacter>();
        c->journal = &journal;
        c->characterIndicator = indicator;
        c->characterModel = model;
        c->Initialize();
        return c;
    }
    std::vector<std::string> journal;
};

TEST_F(CharacterTests, StartingFindsTheMoverSetsTheBaseBoxAndHidesTheIndicator) {
    auto c = Make("Ball");
    EXPECT_TRUE(c->characterController);
    EXPECT_FALSE(c->characterIndicator->activeSelf());
    EXPECT_EQ(c->bounds.center, Vector3(0, 1.5f, 0));
    EXPECT_EQ(c->bounds.extents, Vector3(0.975f));
    // The head height is a value apart from the box: the box ends at 1.5 + 0.975 = 2.475, below
    // the 3 expected here.
    EXPECT_FLOAT_EQ(c->HeadHeight(), 3.0f);
    EXPECT_FALSE(c->SwitchValue());
    EXPECT_EQ(c->followObject(), c->gameObject());
}

TEST_F(CharacterTests, ReplacingTheSelectionCallsTheHooksInOrder) {
    auto a = Make("A");
    auto b = Make("B");
    // Takes the place of the code that builds a character's controls. Its entry shows at which
    // point ReplaceSelection calls it: after the new character's willBecomeActive and before the
    // old one's didDeactivate.
    auto build = [&](Character& next) { journal.push_back(next.gameObject()->name() + ".controls"); };

    struct Case {
        const char* name;
        Character* from;
        Character* to;
        std::vector<std::string> expected;
    };
    // The rows depend on each other and must stay in this order: the first leaves A selected for
    // the second to replace, and the second leaves B selected for the third to choose again. An
    // empty list means that no hook runs and no controls are built.
    const Case cases[] = {
        {"first selection", nullptr, a.get(), {"A.willBecomeActive", "A.controls"}},
        {"another character",
         a.get(),
         b.get(),
         {"A.willDeactivate", "B.willBecomeActive", "B.controls", "A.didDeactivate"}},
        {"the selected one again", b.get(), b.get(), {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        // Raised before each call so that the outcome can be told apart: a real change of
        // selection clears it, while choosing the selected character again leaves it true.
        c.to->isIdling = true;
        const bool wasSame = c.from == c.to;
        Character::ReplaceSelection(c.from, *c.to, build);
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_TRUE(c.to->isActive) << c.name;
        EXPECT_EQ(c.to->isIdling, wasSame) << c.name << ": a new selection is not idling";
        EXPECT_TRUE(c.to->characterIndicator->activeSelf()) << c.name;
        // The first row has no old character to look at. In the last row the old and the new are
        // the same object, which must stay active with its indicator showing, so these checks
        // would fail there.
        if (c.from && !wasSame) {
            EXPECT_FALSE(c.from->isActive) << c.name;
            EXPECT_FALSE(c.from->characterIndicator->activeSelf()) << c.name;
        }
    }
}

TEST_F(CharacterTests, DeselectingStopsTheSteeringEvenWhileAControlHoldsAFinger) {
    auto a = Make("A");
    // The callback is left empty, since this test needs a selected character but no controls.
    Character::ReplaceSelection(nullptr, *a, {});
    // All three values start away from zero, so each check below can fail on its own if the hook
    // leaves one of them standing.
    a->ballRotationSpeed = {4.0f, -2.0f};
    a->wheelDirection = 2;
    a->wheelAngle = 35.0f;
    a->willDeactivateCharacter();
    EXPECT_EQ(a->ballRotationSpeed, engine::Vector2(0.0f));
    EXPECT_EQ(a->wheelDirection, 0);
    EXPECT_EQ(a->wheelAngle, 0.0f);
    EXPECT_FALSE(a->isActive);
}

TEST_F(CharacterTests, DirectionsTurnTheModelsFacing) {
    auto c = Make("A");
    // Direction 0 is the model's own facing and each step up to 3 adds a quarter turn from +z
    // towards +x. With the model at yaw 90, direction 3 takes 90 off again and gives +z. Values
    // outside 0 to 3, here 7 and -1, count as straight ahead.
    struct Case {
        float modelYaw;
        int direction;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 1}},  {0, 1, {1, 0, 0}},  {0, 2, {0, 0, -1}}, {0, 3, {-1, 0, 0}},   {0, 7, {0, 0, 1}},
        {0, -1, {0, 0, 1}}, {90, 0, {1, 0, 0}}, {90, 3, {0, 0, 1}}, {-90, 0, {-1, 0, 0}}, {180, 1, {-1, 0, 0}},
    };
    // A position away from the origin separates the two queries: directionVector gives the bare
    // offset, gridPositionRelativeToCharacter adds the position. At yaw 90 and direction 0 the
    // offset is (1, 0, 0) and the place has x = 4 and z = -2.
    c->transform()->SetPosition({3, 0, -2});
    for (const Case& k : cases) {
        // Only the model is turned, not the character's root, so a direction taken from the root's
        // rotation would fail every row with a yaw other than 0.
        c->characterModel->transform()->SetEulerAngles({0, k.modelYaw, 0});
        const auto d = static_cast<CharacterDirection>(k.direction);
        const Vector3 v = c->directionVector(d);
        EXPECT_NEAR(v.x, k.expected.x, 1e-5f) << k.modelYaw << " " << k.direction;
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_NEAR(v.z, k.expected.z, 1e-5f) << k.modelYaw << " " << k.direction;
        const Vector3 p = c->gridPositionRelativeToCharacter(d);
        EXPECT_NEAR(p.x, 3 + k.expected.x, 1e-5f);
        EXPECT_NEAR(p.z, -2 + k.expected.z, 1e-5f);
    }
    // Left is the signed -90 and not 270, which matters to code that compares or blends the angle.
    // A value that names no direction gives 0.
    EXPECT_EQ(Character::angleForDirection(CharacterDirection::left), -90.0f);
    EXPECT_EQ(Character::angleForDirection(static_cast<CharacterDirection>(9)), 0.0f);
}

TEST_F(CharacterTests, PlacesAreSavedAndRestoredByObjectName) {
    auto a = Make("BallCharacter");
    auto b = Make("CraneCharacter");
    const std::vector<Ref<Character>> characters{a, b};
    a->transform()->SetPositionAndRotation({1, 0, 2}, engine::Quat::Euler(0, 90, 0));
    b->transform()->SetPositionAndRotation({-5, 0, 7}, engine::Quat::Euler(0, -45, 0));

    const CharacterPositions saved = CapturePositions(characters);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].first, "BallCharacter");
    EXPECT_EQ(saved[1].first, "CraneCharacter");

    a->transform()->SetPosition({0, 0, 0});
    b->transform()->SetPosition({0, 0, 0});
    CharacterPositions loaded = saved;
    // The list now has four entries but only two match a character. The unknown name and the empty
    // one are passed over without stopping the rest, and the returned count covers the characters
    // placed.
    loaded.push_back({"NoSuchCharacter", {{9, 9, 9}, engine::Quat::identity}});
    loaded.push_back({"", {{9, 9, 9}, engine::Quat::identity}});
    EXPECT_EQ(RestorePositions(characters, loaded), 2) << "names no character bears are skipped";
    EXPECT_TRUE(engine::ApproximatelyEqual(a->transform()->position(), {1, 0, 2}));
    EXPECT_TRUE(engine::ApproximatelyEqual(b->transform()->position(), {-5, 0, 7}));
    // Repeat brings the angle into 0 to 360, so the saved -45 is compared as 315 whichever form
    // eulerAngles returns.
    EXPECT_NEAR(engine::Mathf::Repeat(b->transform()->eulerAngles().y, 360.0f), 315.0f, 1e-3f);

    // A rotation damaged in the file stands the character upright rather than squashing it.
    const CharacterPositions damaged{{"BallCharacter", {{0, 0, 0}, engine::Quaternion(0, 0, 0, 0)}},
                                     {"CraneCharacter", {{0, 0, 0}, engine::Quaternion(2, 0, 0, 0)}}};
    // The first rotation has length 0 and cannot simply be divided by its length; the second has
    // length 2. Both must come out with length 1, as a rotation of another length would distort
    // the model.
    RestorePositions(characters, damaged);
    EXPECT_NEAR(glm::length(a->transform()->rotation()), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(b->transform()->rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(FindCharacter(characters, "CraneCharacter"), b);
    EXPECT_FALSE(FindCharacter(characters, "Nobody"));
}

TEST_F(CharacterTests, TheShadowLeavesTheCharacterAndStandsTwoUnitsAboveItsFeet) {
    auto c = Make("A");
    auto shadow = GameObject::Create("Shadow");
    shadow->transform()->SetParent(c->transform());
    auto follow = shadow->AddComponent<CharacterShadowFollow>();
    follow->followTransform = c->transform();
    follow->rotationTransform = c->characterModel->transform();
    // The first frame lets the component start and take the shadow out of the tree. Both
    // transforms have to be assigned before it.
    Frames(1);
    EXPECT_FALSE(shadow->transform()->parent() == c->transform()) << "out of the character's tree";
    // Read after the shadow has left the tree and before the character grows, so it is the size
    // that must not change.
    const Vector3 scale = shadow->transform()->lossyScale();

    // The character grows, tilts, turns its model and moves: the shadow only follows and turns.
    c->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetEulerAngles({30, 0, 0});
    c->characterModel->transform()->SetEulerAngles({0, 45, 0});
    c->transform()->SetPosition({4, 1, -3});
    Frames(1);
    // The height is the character's 1 plus 2. Neither the doubled scale nor the 30 degree tilt
    // touches that offset: scaled with the character, it would put the shadow at 5.
    EXPECT_TRUE(engine::ApproximatelyEqual(shadow->transform()->position(), {4, 3, -3}));
    EXPECT_TRUE(engine::ApproximatelyEqual(shadow->transform()->lossyScale(), scale));
    EXPECT_NEAR(engine::Quat::Angle(shadow->transform()->rotation(), c->characterModel->transform()->rotation()), 0.0f,
                1e-2f);
}

TEST_F(CharacterTests, ABooleanIsSetOnceTheAnimatorReachesTheState) {
    auto c = Make("A");
    auto controller = engine::MakeRef<engine::AnimatorController>();
    controller->parameters().push_back({"Go", engine::AnimatorControllerParameterType::Bool});
    controller->parameters().push_back({"Arrived", engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorLayerDefinition layer;
    // The layer's name is part of the state's full path, so it has to agree with the "Base
    // Layer.Walk" hashed below.
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    engine::AnimatorStateDefinition idle, walk;
    idle.name = "Idle";
    engine::AnimatorTransition go;
    go.to = "Walk";
    go.conditions.push_back({"Go", engine::AnimatorConditionMode::If, 0});
    idle.transitions.push_back(go);
    walk.name = "Walk";
    layer.states = {idle, walk};
    controller->layers().push_back(layer);
    c->characterModel->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    // Make has already initialised the character, but before its model had an Animator. The second
    // call is what fills c->animator.
    c->Initialize();
    ASSERT_TRUE(c->animator);

    // The coroutine starts while the animator is still in Idle, so it has to wait over several
    // frames. Nothing in the controller reads Arrived, which means only the coroutine can raise
    // it.
    c->StartCoroutine(
        c->SetBooleanWhenReachedState(engine::Animator::StringToHash("Base Layer.Walk"), "Arrived", true));
    Frames(5);
    EXPECT_FALSE(c->animator->GetBool("Arrived")) << "still idle";
    c->animator->SetBool("Go", true);
    Frames(3);
    // Despite its name the index is the hash of the state's full path, not a position in the
    // layer's list.
    EXPECT_EQ(c->currentAnimationIndex(), engine::Animator::StringToHash("Base Layer.Walk"));
    EXPECT_TRUE(c->animator->GetBool("Arrived"));
}

} // namespace
