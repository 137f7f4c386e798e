// The lab's toy box as a child meets it, in the lab entered from the tile: taps shoot a toy each,
// three at most (a fourth only moves the box), each leaving the opening leftwards and up with its
// sound; a fresh toy cannot be grabbed for its first 15 physics steps and collides as its spawn
// bits say meanwhile; a toy carried within 4 units of the opening shrinks and flies back in when
// let go, one let go further out stays, and while one is held there a tap on the box does nothing;
// a magnetic creature finds the tin robot laid out; and the
// decorated elements wear their decorations, iron on its rigid body with the lab's shield.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/lab/ToyMagnetic.h"
#include "games/elements_lab/lab/ToyShadow.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Box2DApi;

// Counts the physics steps a toy has seen since it was put on it.
class ToyStepProbe : public engine::Component {
public:
    int steps = 0;
    int touchableAt = -1;
    void FixedUpdate() override {
        ++steps;
        auto drag = GetComponent<ToyDrag>();
        if (touchableAt < 0 && drag && drag->Touchable()) touchableAt = steps;
    }
};

class ToysHosted : public testing::ElementsHosted {
protected:
    // A child who has played before, so that the first start's introduction stays away.
    void EnterLab() {
        WriteProgress("<PersistentData LastUsedElement=\"Li\" FirstStart=\"true\" ResetCount=\"0\">"
                      "<EvolvedElements /></PersistentData>");
        testing::ElementsHosted::EnterLab();
    }
    static engine::Ref<engine::Camera> MainCamera() {
        auto go = engine::GameObject::Find("Main Camera");
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    static engine::Ref<ToyBox> Box() { return ToyBox::Instance(); }
    // Where a world point of the creature's plane shows.
    static Vector2 Screen(Vector3 world) { return OnScreen(*MainCamera(), world); }
    // The middle of the box's front, where a finger taps it.
    static Vector2 BoxOnScreen() {
        auto collider = Box()->GetComponent<engine::BoxCollider>();
        const Vector3 c = collider->bounds().center;
        return Screen({c.x, c.y, c.z - collider->bounds().extents.z});
    }
    // Taps the box and lets its clip play out.
    void TapBox() {
        Tap(BoxOnScreen());
        Frames(40);
    }
    static B2Handle BodyOf(const engine::Ref<ToyDrag>& toy) {
        auto body = toy->GetComponent<GamesKit::B2DBody>();
        return body ? body->body : nullptr;
    }
    // Holds a toy still at a free place above the room's middle.
    static void PutToy(const engine::Ref<ToyDrag>& toy, Vector2 at) {
        const B2Handle body = BodyOf(toy);
        ASSERT_TRUE(body);
        Box2DApi::SetTransform(body, {at.x, at.y}, 0.0f);
        Box2DApi::SetLinearVelocity(body, {0.0f, 0.0f});
        Box2DApi::SetAngularVelocity(body, 0.0f);
        toy->transform()->SetPosition({at.x, at.y, 0.0f});
    }
    // A finger takes the toy at `from` (up in the air, clear of the creature, whose reach is wider
    // than it is), carries it to `to` over `frames` and holds it there.
    void CarryToy(const engine::Ref<ToyDrag>& toy, Vector2 from, Vector2 to, int frames, int hold) {
        PutToy(toy, from);
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen({from.x, from.y, 0.0f}));
        Frames(2);
        for (int i = 1; i <= frames + hold; ++i) {
            const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(frames));
            const Vector2 p = from + (to - from) * t;
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen({p.x, p.y, 0.0f}));
            Frames(1);
        }
    }
    void LetGo(Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen({at.x, at.y, 0.0f}));
        Frames(2);
    }
};

TEST_F(ToysHosted, EachTapShootsAToyUpToThreeAndTheFourthOnlyMovesTheBox) {
    engine::AudioTrace::Start();
    EnterLab();
    auto box = Box();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->ToyPrefabs.size(), 4u) << "the ball, the duck, the block and the robot";
    EXPECT_EQ(box->MagneticToysAmongPrefabs, std::vector<int>{3});
    ASSERT_TRUE(box->ToyPrefabs[3]->GetComponent<ToyMagnetic>()) << "the robot is the magnetic one";
    EXPECT_EQ(box->ammo, 3) << "lithium is no magnet: nothing laid out";
    auto clips = box->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips && clips->HasClip(ToyBox::kClickedClip));
    EXPECT_FALSE(pipkin_test::Heard("toyPick"));
    std::set<const engine::GameObject*> out;
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        Tap(BoxOnScreen());
        EXPECT_TRUE(clips->IsPlaying(ToyBox::kClickedClip)) << "every tap moves the box";
        const size_t expected = std::min(tap, 3);
        ASSERT_EQ(box->activeToys.size(), expected);
        EXPECT_EQ(box->ammo, 3 - static_cast<int>(expected));
        EXPECT_EQ(box->prefabList.size() + box->activeToys.size(), 4u) << "each toy in the box or out";
        if (tap <= 3) {
            auto toy = box->activeToys.back();
            EXPECT_TRUE(out.insert(toy->ToyPrefab.get()).second) << "a toy not already out";
            EXPECT_EQ(toy->transform()->parent(), box->transform()->root()) << "under the lab";
            // Out of the opening, leftwards and up.
            B2Vec2 v{};
            Box2DApi::GetLinearVelocity(BodyOf(toy), &v);
            EXPECT_LT(v.x, -5.0f);
            EXPECT_GT(toy->transform()->position().y, box->OpeningPosition().y - 1.0f);
            EXPECT_TRUE(toy->GetComponent<ToyShadowHandler>()->shadow) << "it casts a shadow";
            EXPECT_TRUE(pipkin_test::Heard("toyPick")) << pipkin_test::HeardClips();
            // Out of the way of the next tap, across the room.
            Frames(20);
            PutToy(toy, {-3.0f - static_cast<float>(tap), 2.0f});
        }
        Frames(40);
    }
}

TEST_F(ToysHosted, AFreshToyCollidesByItsSpawnBitsAndCannotBeGrabbedForFifteenSteps) {
    EnterLab();
    auto box = Box();
    ASSERT_TRUE(box);
    // The spawn bits of every toy in the box, for the toy to show them while it leaves.
    for (auto& prefab : box->prefabList) prefab->GetComponent<ToyDrag>()->SpawnMaskBits = 2;
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, BoxOnScreen());
    Frames(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, BoxOnScreen());
    for (int i = 0; i < 3 && box->activeToys.empty(); ++i) Frames(1);
    ASSERT_EQ(box->activeToys.size(), 1u);
    auto toy = box->activeToys.front();
    auto probe = toy->gameObject()->AddComponent<ToyStepProbe>();
    auto shape = toy->GetComponent<GamesKit::B2DShape>();
    ASSERT_TRUE(shape);
    int32_t category = 0, mask = 0, group = 0;
    Frames(3);
    Box2DApi::GetFilterData(shape->fixture, &category, &mask, &group);
    EXPECT_EQ(mask, 2) << "leaving the box";
    EXPECT_FALSE(toy->Touchable());
    // A finger on it halfway through the protection does not take it.
    PutToy(toy, {2.5f, 2.0f});
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen({2.5f, 2.0f, 0.0f}));
    Frames(2);
    EXPECT_FALSE(toy->Draging);
    LetGo({2.5f, 2.0f});
    ASSERT_TRUE(FramesUntil([&] { return probe->touchableAt > 0; }, 2.0));
    // Fifteen steps protected, then one with its own bits back.
    EXPECT_GE(probe->touchableAt, ToyDrag::kSpawnProtectionSteps + 1);
    EXPECT_LE(probe->touchableAt, ToyDrag::kSpawnProtectionSteps + 2);
    Box2DApi::GetFilterData(shape->fixture, &category, &mask, &group);
    EXPECT_EQ(mask & 0xFFFF, 0xFFFF) << "its own bits again";
    EXPECT_EQ(group, 0);
    Frames(60); // the appearing bounce is over
    CarryToy(toy, {2.5f, 2.0f}, {2.0f, 2.5f}, 10, 5);
    EXPECT_TRUE(toy->Draging) << "taken once the protection is over";
    EXPECT_TRUE(toy->mouseJoint);
    LetGo({2.0f, 2.5f});
}

TEST_F(ToysHosted, AToyLetGoWithinFourUnitsOfTheOpeningFliesBackInAndOneFurtherOutStays) {
    EnterLab();
    auto box = Box();
    ASSERT_TRUE(box);
    const Vector3 o = box->OpeningPosition();
    struct Case {
        const char* what;
        Vector2 offset; // from the opening
        bool back;
    };
    // (below the shelves, above the creature)
    const Case cases[] = {{"3.5 units to the left", {-3.35f, 1.0f}, true},
                          {"4.2 units to the left", {-4.08f, 1.0f}, false}};
    // Both toys out first (a toy carried over the creature may push it against the box, whose
    // taps it then refuses), each put out of the way of the next tap.
    std::vector<engine::Ref<ToyDrag>> toys;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TapBox();
        ASSERT_EQ(box->activeToys.size(), i + 1);
        toys.push_back(box->activeToys.back());
        PutToy(toys.back(), {-4.0f - 1.5f * static_cast<float>(i), 2.0f});
    }
    Frames(60); // out of their protection and their bounce
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_NEAR(glm::length(c.offset), c.back ? 3.5f : 4.2f, 0.05f);
        auto toy = toys[i];
        const int ammo = box->ammo;
        const size_t inBox = box->prefabList.size();
        const Vector2 to{o.x + c.offset.x, o.y + c.offset.y};
        CarryToy(toy, {-2.0f, 1.5f}, to, 20, 80);
        ASSERT_TRUE(toy->Draging);
        EXPECT_EQ(toy->DestoyOnDrop, c.back);
        if (c.back) {
            EXPECT_LT(toy->transform()->localScale().x, 0.8f) << "it shrinks over the opening";
        } else {
            EXPECT_NEAR(toy->transform()->localScale().x, 1.0f, 0.01f);
        }
        auto toyObject = toy->gameObject();
        LetGo(to);
        Frames(30);
        if (c.back) {
            EXPECT_FALSE(toyObject) << "back in the box";
            EXPECT_EQ(box->ammo, std::min(ammo + 1, box->MaxToyAmmo));
            EXPECT_EQ(box->prefabList.size(), inBox + 1);
        } else {
            EXPECT_TRUE(toyObject) << "still out";
            EXPECT_EQ(box->ammo, ammo);
            EXPECT_EQ(box->prefabList.size(), inBox);
        }
        EXPECT_EQ(box->prefabList.size() + box->activeToys.size(), 4u);
        EXPECT_LE(box->ammo, 3);
        Frames(30);
    }
}

// While a finger holds a toy over the opening, a tap on the box does nothing, not even move it.
TEST_F(ToysHosted, ATapWhileAToyIsCarriedToTheOpeningDoesNothing) {
    EnterLab();
    auto box = Box();
    ASSERT_TRUE(box);
    TapBox();
    ASSERT_EQ(box->activeToys.size(), 1u);
    auto toy = box->activeToys.front();
    Frames(60);
    const Vector3 o = box->OpeningPosition();
    const Vector2 over{o.x - 2.5f, o.y + 1.0f};
    CarryToy(toy, {-2.0f, 1.5f}, over, 20, 80);
    ASSERT_TRUE(toy->Draging);
    ASSERT_TRUE(toy->DestoyOnDrop) << glm::length(Vector2(toy->transform()->position() - o));
    auto clips = box->GetComponent<engine::Animation>();
    // A second finger on the box.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, BoxOnScreen());
    Frames(2);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, BoxOnScreen());
    Frames(2);
    EXPECT_FALSE(clips->IsPlaying(ToyBox::kClickedClip));
    EXPECT_EQ(box->activeToys.size(), 1u);
    EXPECT_EQ(box->ammo, 2);
    LetGo(over);
    Frames(30);
    EXPECT_TRUE(box->activeToys.empty()) << "put back";
    EXPECT_EQ(box->ammo, 3);
}

TEST_F(ToysHosted, AMagneticCreatureFindsTheRobotLaidOutAndPullsIt) {
    EnterLab();
    // Iron now, kept for the next lab: to a tool and back.
    ASSERT_TRUE(BlobController::Instance()->ChangeBlobDescription("Fe", false));
    LoadScene(SceneNames::kBurner);
    LoadScene(SceneNames::kLab);
    auto box = Box();
    ASSERT_TRUE(box);
    ASSERT_TRUE(BlobController::Instance());
    ASSERT_EQ(BlobController::Instance()->MainDescription->name(), "Fe");
    ASSERT_EQ(box->activeToys.size(), 1u) << "the robot, laid out";
    auto robot = box->activeToys.front();
    EXPECT_TRUE(robot->GetComponent<ToyMagnetic>());
    EXPECT_EQ(box->ammo, 2);
    EXPECT_EQ(box->prefabList.size(), 3u);
    // (laid out at one of its places, left of the middle, and pulled from there at once)
    EXPECT_LT(robot->transform()->position().x, box->OpeningPosition().x - 4.0f) << "not shot out of the box";
    // Held a little way off, the robot and the iron creature come together.
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature && creature->MainDescription->Magnetic);
    Frames(60);
    const Vector3 c = creature->transform()->position();
    PutToy(robot, {c.x - 5.0f, c.y + 1.0f});
    const float before = glm::length(Vector2(robot->transform()->position() - c));
    Frames(20);
    const float after = glm::length(Vector2(robot->transform()->position() - creature->transform()->position()));
    EXPECT_LT(after, before - 0.5f) << "pulled together";
}

// A mini creature's drag (the same component as a toy's) is asked at once, with no appearing and
// no box.
TEST_F(ToysHosted, AMiniCreaturesDragIsTouchableAtOnceWithNoBounceAndNoBox) {
    EnterLab();
    auto tmpl = ScopedAssets::Load<engine::GameObject>(ScopedAssets::TemplateKey("Blob/Minis/MiniBlob"));
    ASSERT_TRUE(tmpl);
    ASSERT_TRUE(tmpl->GetComponent<ToyDrag>());
    EXPECT_TRUE(tmpl->GetComponent<ToyDrag>()->IsMiniBlob);
    auto mini = engine::Object::Instantiate(tmpl, Box()->transform()->root(), false);
    mini->transform()->SetPosition({-3.0f, 2.0f, 0.0f});
    Frames(2);
    auto drag = mini->GetComponent<ToyDrag>();
    EXPECT_TRUE(drag->Touchable()) << "no spawn protection";
    EXPECT_FALSE(drag->ToyBox.Lock());
    const float scale = mini->transform()->localScale().x;
    Frames(10);
    EXPECT_FLOAT_EQ(mini->transform()->localScale().x, scale) << "no appearing bounce";
    engine::Object::Destroy(mini);
    Frames(2);
}

TEST_F(ToysHosted, DecoratedElementsWearTheirDecorationsAndIronItsShieldInTheLab) {
    EnterLab();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature);
    struct Case {
        const char* symbol;
        int outgrowths;
        int fixed;
        int attached; // children that are neither
    };
    for (const Case& c : {Case{"Li", 1, 0, 0}, Case{"Mg", 1, 1, 0}, Case{"Fe", 1, 0, 1}, Case{"Na", 0, 0, 0}}) {
        SCOPED_TRACE(c.symbol);
        ASSERT_TRUE(creature->ChangeBlobDescription(c.symbol, false));
        Frames(5);
        const auto outgrowths = creature->GetComponentsInChildren<BlobOutgrowth>();
        EXPECT_EQ(static_cast<int>(outgrowths.size()), c.outgrowths);
        EXPECT_EQ(static_cast<int>(creature->GetComponentsInChildren<BlobOutgrowthFixed>().size()), c.fixed);
        for (const auto& o : outgrowths) {
            EXPECT_TRUE(o->GetComponent<engine::MeshFilter>()->sharedMesh()) << "drawn";
            EXPECT_EQ(o->transform()->parent(), creature->transform());
        }
        // The bow keeps its place above the face, wherever the face is.
        for (const auto& bow : creature->GetComponentsInChildren<BlobOutgrowthFixed>()) {
            auto face = creature->Face();
            ASSERT_TRUE(face && face->blobFace);
            const Vector3 f = face->blobFace->transform()->position(), b = bow->transform()->position();
            const Vector3 up = face->blobFace->transform()->up();
            EXPECT_NEAR(b.x, f.x + up.x * bow->Instance.position.y, 1e-3f);
            EXPECT_NEAR(b.y, f.y + up.y * bow->Instance.position.y, 1e-3f);
        }
        int attached = 0;
        for (int i = 0; i < creature->transform()->childCount(); ++i)
            if (creature->transform()->GetChild(i)->gameObject()->name().rfind("AttachedObject", 0) == 0) ++attached;
        EXPECT_EQ(attached, c.attached);
    }
    // Iron: the rigid body of its real mesh, a vertex triple an edge, shielded in the lab.
    ASSERT_TRUE(creature->ChangeBlobDescription("Fe", false));
    Frames(2);
    auto body = creature->MeshBody();
    ASSERT_TRUE(body);
    ASSERT_TRUE(creature->CurrentBody() == body) << ToString(creature->Form());
    auto mesh = creature->MainDescription->GetShapeMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(body->Edges, static_cast<int>(mesh->vertices().size() / 3));
    EXPECT_TRUE(body->shieldFixture);
    EXPECT_FLOAT_EQ(body->Width, 2.0f * mesh->bounds().extents.x);
    EXPECT_FLOAT_EQ(body->SuperHeavyness, 1.5f);
    EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), 1.0f);
    body->StartDrag(body->Center);
    body->StopDrag();
    EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), 7.0f) << "thrown: 4 x 1.5 + 1";
}

} // namespace
} // namespace Zintra
