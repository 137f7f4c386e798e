// Food on the table, with the real 2-D physics, real meshes and the engine's frames: the tree's
// fixtures and box colliders on one body, joining and pulling apart, the drawing order and the
// front textures by cooking state, the food limits with and without a tray, the contact filter
// and the hit sounds' throttles, spawn points between walls, eating, falling and the inner trash
// rule, and that spawning and removing food leaves no object, body or fixture behind.
#include "games/cooking/food/FoodBodies.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodToolContext.h"

#include "games/cooking/physics/Physics.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Brasko {
namespace {

using NativeBox2D::B2D;

// A square of side `side` as two triangles, lying in the x-y plane from (0, 0).
engine::Ref<engine::Mesh> SquareMesh(float side = 1.0f) {
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices({{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}});
    // Each square gives two triangles, and so two fixtures per piece. The fixture counts in the
    // tests below rest on this.
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// The four texture names are plain markers that the cooking-state test reads back from
// ChooseFront. The side sizes both meshes, so a smaller one makes a smaller piece on the table as
// well.
engine::Ref<FoodBlueprint> FoodKind(FoodType type, bool trashObject = false,
                                    std::vector<engine::Ref<FoodBlueprint>> trash = {}, float side = 1.0f) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->TrashObject = trashObject;
    b->Texture = "raw";
    b->FryedTexture = "fried";
    b->BakedTexture = "baked";
    b->DeepFryedTexture = "deep";
    b->SetDisplayMesh(SquareMesh(side));
    b->SetHullMesh(SquareMesh(side));
    b->SetTrashBlueprints(std::move(trash));
    return b;
}

// A drag that records what the controller tells it.
struct RecordingDrag : FoodDragBase {
    // Set by the test to stand for a drag that wants to attach its food. The controller asks for
    // it through IsLookingForAttachment before it reports a contact.
    bool looking = false;
    int contacts = 0;
    bool IsLookingForAttachment() const override { return looking; }
    void OnCollidingWithFood(B2Handle, B2Handle) override { ++contacts; }
};

// Gives each test a fresh physics world, a started controller and tool settings it can change in
// place. The context holds a pointer to the tool member, so a change to a setting is seen at the
// controller's next check.
class FoodOnTheTable : public GamesKit::testing::Physics2DFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        auto go = engine::GameObject::Create("food controller");
        controller = go->AddComponent<FoodController>();
        controller->Start();
        FoodToolContext::SetTool(&tool);
        // Effects are written to a list in place of being played, so tests can check name and
        // volume.
        FoodToolContext::PlayEffect() = [this](const std::string& name, float volume) {
            played.push_back({name, volume});
        };
    }
    void TearDown() override {
        // The context points at a member of this fixture, so the pointer is cleared before the
        // fixture goes away.
        FoodToolContext::SetTool(nullptr);
        Physics2DFixture::TearDown();
    }

    // Makes the instance first and then its game object on the food layer. The returned pointer is
    // for use while the food stands; tests that look at a food after its removal keep its shared
    // Instance instead.
    FoodGameObject* Spawn(const engine::Ref<FoodBlueprint>& b, engine::Vector3 at = {0, 5, 0}) {
        return controller->CreateFood(controller->CreateFoodInstance(b), nullptr, at, engine::Quat::identity, true,
                                      true, controller->FoodLayer);
    }
    int Bodies() const { return B2D::GetBodyCount(world->World()); }
    int Fixtures(FoodGameObject* f) const { return B2D::GetFixtureCount(f->NativeBody()); }

    struct Played {
        std::string name;
        float volume;
    };
    std::vector<Played> played;
    FoodToolSettings tool;
    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> controller;
};

// Which hull triangles become fixtures, judged where the native side judges them: after the move.
TEST(FoodFixtureTriangles, SliversAfterTheMoveAreLeftOutAndTheRestKeptUnmoved) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::vector<engine::Vector2> triangle;
        float scale;
        bool kept;
    };
    // Area alone does not decide. The small triangle has an area of 0.00005 before scaling and
    // counts as big enough there, while the thin edge piece has 0.000075 and is left out because
    // it is only 0.00005 high. Scaling by 0.5 halves the small triangle's legs to 0.005, which
    // makes it a sliver.
    const Case cases[] = {
        {"a plain triangle", {{0, 0}, {1, 0}, {0, 1}}, 1.0f, true},
        {"clockwise is kept too", {{0, 0}, {0, 1}, {1, 0}}, 1.0f, true},
        {"big enough unscaled, a sliver once scaled down", {{0, 0}, {0.01f, 0}, {0, 0.01f}}, 0.5f, false},
        {"a thin edge piece", {{0, 0}, {3, 0}, {1.5f, 0.00005f}}, 1.0f, false},
        {"a needle with two corners welded", {{0, 0}, {0.002f, 0}, {0, 1}}, 1.0f, false},
        {"a point that is not a number", {{0, 0}, {1, 0}, {nan, 1}}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The point (9, 9) is there beforehand, so the size must become 1 + 3 = 4 for a kept
        // triangle and stay 1 for a dropped one. A function that cleared the list first would fail
        // both.
        std::vector<B2Vec2> out{{9.0f, 9.0f}};
        // The two vectors are the rows of the move: a scale, and a shift by (2, -1). The shift is
        // not zero so that points moved too early would show up in the comparison below.
        AppendFixtureTriangles(out, c.triangle, {c.scale, 0.0f, 2.0f}, {0.0f, c.scale, -1.0f});
        ASSERT_EQ(out.size(), c.kept ? 4u : 1u) << "appended after what was there";
        if (c.kept)
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(out[1 + k].x, c.triangle[k].x) << "unmoved: the native call moves them";
                EXPECT_EQ(out[1 + k].y, c.triangle[k].y);
            }
    }
    // Whole triangles only: a trailing pair of points is not one.
    std::vector<B2Vec2> out;
    // Five points make one triangle and two left over, so three points come out.
    AppendFixtureTriangles(out, {{0, 0}, {1, 0}, {0, 1}, {5, 5}, {6, 5}}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(FoodOnTheTable, ATreeLaysItsPiecesFixturesAndCollidersOnTheRootsOneBody) {
    auto stalk = FoodKind(FoodType::TRASH, true);
    stalk->TrashOriginOffset = {0.0f, 1.0f, 0.0f};
    // The two trash kinds differ only in the stalk's origin offset. Both must still end up on the
    // carrot's body.
    FoodGameObject* carrot = Spawn(FoodKind(FoodType::CARROT, false, {stalk, FoodKind(FoodType::TRASH, true)}));
    ASSERT_TRUE(carrot && carrot->NativeBody());
    EXPECT_EQ(Bodies(), 1);
    // Two triangles for each of the three pieces.
    EXPECT_EQ(Fixtures(carrot), 6);
    // The count belongs to the single piece, not the tree: three pieces with two each give the six
    // fixtures on the body.
    EXPECT_EQ(carrot->Instance->FixtureCount, 2);
    // Only the two attached pieces have a mapped collider; the root is not in the map.
    EXPECT_EQ(carrot->MappedColliderCount(), 2u);
    for (const auto& p : carrot->Instance->AttachmentPoints) {
        FoodInstance* part = p->farInstance();
        EXPECT_EQ(part->FixtureCount, 2);
        EXPECT_TRUE(part->attachmentCollider);
        // The instance keeps the body as an integer, so the handle is cast for the comparison.
        // Attached pieces report the root's body as their own.
        EXPECT_EQ(part->GetB2DBody(), reinterpret_cast<uintptr_t>(carrot->NativeBody()));
        EXPECT_EQ(carrot->FindFoodInstanceForCollider(part->attachmentCollider.get()), part);
    }
    // The main box covers the root: 5 x its size is the touch radius.
    EXPECT_FLOAT_EQ(carrot->TestRadius, 5.0f);
    // Takes the fixtures from six down to two and empties the collider map, while the food's body
    // stays in the world.
    carrot->Instance->RootDestroyInB2D();
    EXPECT_EQ(Fixtures(carrot), 2);
    EXPECT_EQ(carrot->MappedColliderCount(), 0u);
    // A second call finds nothing left to do.
    carrot->Instance->RootDestroyInB2D();
    EXPECT_EQ(Fixtures(carrot), 2);
}

// The kitchen closing lets go of every tree while the food's objects still stand: the pieces go,
// and a touch on one of their colliders still finds the food, not a piece that was freed.
TEST_F(FoodOnTheTable, ATreeLetGoOfAnswersItsPiecesCollidersWithTheRoot) {
    FoodGameObject* carrot =
        Spawn(FoodKind(FoodType::CARROT, false, {FoodKind(FoodType::TRASH, true), FoodKind(FoodType::TRASH, true)}));
    ASSERT_TRUE(carrot && carrot->Instance);
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    // The loop overwrites this, so it ends up watching the last piece. Being weak, it does not
    // keep the piece alive and can show that the piece was freed.
    std::weak_ptr<FoodInstance> piece;
    for (const auto& p : carrot->Instance->AttachmentPoints) {
        // Holding the colliders keeps them valid for the lookups after the pieces are gone.
        colliders.push_back(p->farInstance()->attachmentCollider);
        piece = p->farInstance()->weak_from_this();
    }
    ASSERT_EQ(colliders.size(), 2u);
    // Drops the links that own the pieces. The root survives because the game object still holds
    // it, so it can answer for colliders whose piece no longer exists.
    carrot->Instance->ReleaseTree();
    EXPECT_TRUE(piece.expired()) << "the links held the pieces";
    for (const auto& c : colliders) {
        EXPECT_EQ(carrot->FindFoodInstanceForCollider(c.get()), carrot->Instance.get());
        EXPECT_EQ(carrot->FindFoodInstanceForColliderIncludeTrash(c.get()), carrot->Instance.get());
    }
}

TEST_F(FoodOnTheTable, JoiningTwoFoodsKeepsThePlacementAndPullingApartGivesTwoRoots) {
    tool.AttachingFoodEnabled = true;
    FoodGameObject* a = Spawn(FoodKind(FoodType::CARROT), {0, 5, 0});
    FoodGameObject* b = Spawn(FoodKind(FoodType::TOMATO), {3, 6, 0});
    // The turn makes the placement check cover rotation as well as position.
    b->transform()->SetEulerAngles({0, 0, 90});
    // The shared pointers keep both instances usable across the join, which takes away the second
    // food's game object.
    std::shared_ptr<FoodInstance> ra = a->Instance, rb = b->Instance;
    // A piece's place in the world is its object's matrix times its own objectTransform. It has to
    // be read before the join, because afterwards the tomato hangs from the carrot's object and
    // only the product can be compared.
    const engine::Matrix4x4 before = b->transform()->localToWorldMatrix() * rb->objectTransform;
    int destroyed = 0;
    controller->OnFoodGameObjectDestroyed.push_back([&](FoodInstance&) { ++destroyed; });
    // The joint lies halfway between the two foods at (0, 5) and (3, 6).
    ra->AttachFood(rb.get(), {1.5f, 5.5f, 0.0f}, 0.3f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(rb->Object, nullptr);
    EXPECT_EQ(rb->rootFoodInstance, ra.get());
    EXPECT_EQ(ra->RootCountInstances(), 2);
    EXPECT_EQ(controller->activeFood.size(), 1u);
    // Two squares of two triangles each, now all on the receiver's body.
    EXPECT_EQ(Fixtures(a), 4);
    // The joined food stays where it was in the world, now hanging from the receiver.
    const engine::Matrix4x4 after = a->transform()->localToWorldMatrix() * rb->objectTransform;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(after[c][r], before[c][r], 1e-4f) << c << "," << r;
    // Joining a piece to its own tree changes nothing.
    ra->AttachFood(rb.get(), {0, 0, 0}, 0.0f);
    EXPECT_EQ(ra->AttachmentPoints.size(), 1u);
    Frames(1);

    // Breaking the link returns the piece on its far side, which becomes a root again with an
    // object and body of its own. The checks below reach that object through rb->Object, since the
    // join had set it to null.
    FoodInstance* apart = ra->DettachAttachment(ra->AttachmentPoints.front().get());
    EXPECT_EQ(apart, rb.get());
    EXPECT_TRUE(ra->Object && rb->Object);
    EXPECT_EQ(rb->rootFoodInstance, rb.get());
    EXPECT_EQ(controller->activeFood.size(), 2u);
    EXPECT_EQ(Fixtures(a), 2);
    EXPECT_EQ(Fixtures(rb->Object), 2);
    EXPECT_TRUE(ra->AttachmentPoints.empty() && rb->AttachmentPoints.empty());
    // Nothing is left to break.
    EXPECT_EQ(ra->DettachAttachment(nullptr), nullptr);
    // The food is already a single piece, so this must change nothing: both bodies are still there
    // a frame later.
    ra->DetachAll();
    Frames(1);
    EXPECT_EQ(Bodies(), 2);
}

TEST_F(FoodOnTheTable, ATreeDrawsItsBacksAtOneQueueThenEachFront) {
    auto shader = engine::Shader::Find("Unlit/Color");
    // The materials are given to the controller before the food is spawned. Each piece then shows
    // render queues of its own, as the checks on frontMaterial and backMaterial prove.
    controller->FoodBackMaterial = engine::MakeRef<engine::Material>(shader);
    controller->FoodFrontMaterial = engine::MakeRef<engine::Material>(shader);
    controller->FoodFrontTex2Material = engine::MakeRef<engine::Material>(shader);
    FoodGameObject* f =
        Spawn(FoodKind(FoodType::PEACH, false, {FoodKind(FoodType::TRASH, true), FoodKind(FoodType::TRASH, true)}));
    int queue = 2010;
    // The queue is passed by reference and comes back as the last value used. All backs share
    // 2011, then the fronts take 2012 for the root and 2013 and 2014 for its pieces. A tree of n
    // pieces thus uses n + 1 values.
    f->Instance->RootRender(engine::Matrix4x4(1.0f), 0, queue, true);
    EXPECT_EQ(queue, 2014);
    EXPECT_EQ(f->Instance->LastBackQueue(), 2011);
    EXPECT_EQ(f->Instance->LastFrontQueue(), 2012);
    EXPECT_EQ(f->Instance->frontMaterial->renderQueue(), 2012);
    std::vector<int> fronts;
    for (const auto& p : f->Instance->AttachmentPoints) {
        EXPECT_EQ(p->farInstance()->LastBackQueue(), 2011);
        EXPECT_EQ(p->farInstance()->backMaterial->renderQueue(), 2011);
        fronts.push_back(p->farInstance()->LastFrontQueue());
    }
    EXPECT_EQ(fronts, (std::vector<int>{2013, 2014}));
    // The controller's pass starts at 2010 and follows the list; two foods of three pieces each.
    Spawn(FoodKind(FoodType::PEACH, false, {FoodKind(FoodType::TRASH, true), FoodKind(FoodType::TRASH, true)}));
    controller->DrawAll();
    EXPECT_EQ(f->LastRenderQueue, 2014);
    // The second tree goes on where the first stopped: 2014 + 1 for its backs + 3 for its fronts =
    // 2018.
    EXPECT_EQ(controller->activeFood.back()->Object->LastRenderQueue, 2018);
    // Without a tool root food at rest is not drawn.
    FoodToolContext::SetTool(nullptr);
    // Zero is not a queue the pass hands out, so it stays only if the food was not drawn.
    f->LastRenderQueue = 0;
    controller->DrawAll();
    EXPECT_EQ(f->LastRenderQueue, 0);
}

TEST_F(FoodOnTheTable, TheFrontFollowsTheCookingState) {
    // When two textures are used, the last effect picks the second one and the blend is that
    // effect's amount, as with baked 0.2 over fried. Deep-frying is the other way round: its
    // texture is the main one and the blend is what remains of the older look, so 0.25 gives 1 -
    // 0.25 = 0.75. The older look is the stronger of fried and baked, or raw if both are 0.
    struct Case {
        const char* what;
        float fried, baked, deep;
        ToolEffect last;
        bool two;
        const char *main, *sec;
        float blend;
    } cases[] = {
        {"raw", 0, 0, 0, ToolEffect::FRYING, false, "raw", "", 0},
        {"fried", 0.4f, 0, 0, ToolEffect::FRYING, true, "raw", "fried", 0.4f},
        {"baked", 0, 0.3f, 0, ToolEffect::BAKEING, true, "raw", "baked", 0.3f},
        {"fried then baked in the oven", 0.5f, 0.2f, 0, ToolEffect::BAKEING, true, "fried", "baked", 0.2f},
        {"baked then fried in the pan", 0.5f, 0.2f, 0, ToolEffect::FRYING, true, "baked", "fried", 0.5f},
        {"deep-fried through", 0.5f, 0.2f, 1, ToolEffect::DEEP_FRYING, false, "deep", "", 0},
        {"half deep-fried after frying", 0.5f, 0.2f, 0.25f, ToolEffect::DEEP_FRYING, true, "deep", "fried", 0.75f},
        {"half deep-fried after baking", 0.1f, 0.2f, 0.25f, ToolEffect::DEEP_FRYING, true, "deep", "baked", 0.75f},
        {"half deep-fried from raw", 0, 0, 0.5f, ToolEffect::DEEP_FRYING, true, "deep", "raw", 0.5f},
    };
    // One piece serves all cases, so each case sets all four cooking fields and nothing carries
    // over from the case before.
    auto piece = FoodInstance::Create(FoodKind(FoodType::FISH), 1, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece->Fryed = c.fried;
        piece->Baked = c.baked;
        piece->DeepFryed = c.deep;
        piece->PrimaryEffect = c.last;
        const auto choice = piece->ChooseFront();
        EXPECT_EQ(choice.twoTextures, c.two);
        EXPECT_EQ(choice.mainTex, c.main);
        EXPECT_EQ(choice.secTex, c.sec);
        // With a single texture there is nothing to blend, so the value is checked only for two.
        if (c.two) {
            EXPECT_FLOAT_EQ(choice.blend, c.blend);
        }
    }
}

TEST_F(FoodOnTheTable, TheLimitsAreThirtySixFourAndSurplusFoodFallsWithoutATray) {
    EXPECT_EQ(controller->MaxTableFood, 30);
    EXPECT_EQ(controller->MaxSlicesPerFood, 6);
    EXPECT_EQ(controller->MaxPiecesPerCombination, 4);
    struct Case {
        const char* what;
        bool absorbs, tray;
        int expectFallen, expectAbsorbed;
    } cases[] = {
        {"a tool that drops extra food", false, false, 1, 0},
        {"a tool that absorbs, but no tray: it falls and the check ends", true, false, 1, 0},
        {"a tool that absorbs, with a tray", true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool.AbsorbExtraFoodPieces = c.absorbs;
        int absorbed = 0;
        // The hook outlives a single case, so it is cleared first and set only where the case has
        // a tray.
        FoodToolContext::AbsorbIntoTray() = nullptr;
        if (c.tray)
            FoodToolContext::AbsorbIntoTray() = [&](FoodGameObject& f) {
                ++absorbed;
                controller->DestroyFoodGameObject(&f);
            };
        // A small limit keeps the sums short. The trees count 2 + 1 = 3, and the first single
        // tomato makes 4, which is still allowed. The second makes 5, so the oldest tree with its
        // 2 goes and 3 remain.
        controller->MaxTableFood = 4;
        // A tree of three pieces counts 2, a tree of two 1, a single piece 1.
        auto part = FoodKind(FoodType::CARROT);
        FoodGameObject* oldest = Spawn(FoodKind(FoodType::TOMATO, false, {part, part}));
        Spawn(FoodKind(FoodType::TOMATO, false, {part}));
        EXPECT_EQ(controller->ComputeTotalFood(), 3);
        Spawn(FoodKind(FoodType::TOMATO));
        EXPECT_EQ(controller->ComputeTotalFood(), 4);
        Spawn(FoodKind(FoodType::TOMATO));
        EXPECT_EQ(controller->ComputeTotalFood(), 3);
        EXPECT_EQ(absorbed, c.expectAbsorbed);
        // With a tray the oldest food has been destroyed by now, so its pointer may be read only
        // in the cases where it falls.
        if (c.expectFallen) {
            EXPECT_TRUE(oldest->falling);
        }
        // Falling food leaves the screen list at once and goes for good on its next frame (no ground).
        Frames(2);
        // Destroying a food takes it out of activeFood, so the loop walks a copy. The shared
        // pointers in the copy also keep each instance alive during the removal.
        for (auto& f : std::vector<std::shared_ptr<FoodInstance>>(controller->activeFood))
            controller->DestroyFoodGameObject(f->Object);
        Frames(1);
        EXPECT_EQ(Bodies(), 0);
    }
}

TEST_F(FoodOnTheTable, OriginsPerToolDropTheOldestBeyondTheLimit) {
    tool.MaxFoodOriginsOnTool = 2;
    FoodGameObject* first = Spawn(FoodKind(FoodType::TOMATO));
    FoodGameObject* second = Spawn(FoodKind(FoodType::TOMATO));
    Spawn(FoodKind(FoodType::TOMATO));
    EXPECT_FALSE(second->falling);
    FoodGameObject* fourth = Spawn(FoodKind(FoodType::TOMATO));
    // The walk from the newest keeps two origins; the entry at index 0 is never examined.
    EXPECT_FALSE(first->falling);
    EXPECT_TRUE(second->falling);
    EXPECT_FALSE(fourth->falling);
    // Three foods are left: the first, third and fourth. Counted this way, the limit of two
    // reaches the entry at index 0 as well, and the first food falls.
    tool.CountFoodOriginsPerSeparate = true;
    controller->CheckMaxFood();
    EXPECT_TRUE(first->falling);
}

TEST_F(FoodOnTheTable, FoodPairsDoNotCollideButTheirDragsHearOfTheContact) {
    auto wallGo = MakeBody("wall", 0, 0, B2_STATIC_BODY, wall);
    FoodGameObject* a = Spawn(FoodKind(FoodType::TOMATO), {0, 5, 0});
    // The offset of 0.2 makes the two unit squares overlap.
    FoodGameObject* b = Spawn(FoodKind(FoodType::TOMATO), {0.2f, 5.2f, 0});
    auto da = a->gameObject()->AddComponent<RecordingDrag>();
    auto db = b->gameObject()->AddComponent<RecordingDrag>();
    a->drag = da;
    b->drag = db;
    // Only the first drag is looking for something to attach to, so the second must hear nothing
    // of the same contact.
    da->looking = true;
    const B2Handle fa = B2D::GetFixtureList(a->NativeBody()), fb = B2D::GetFixtureList(b->NativeBody());
    const B2Handle fw = B2D::GetFixtureList(wallGo->body);
    // False means that the two foods pass through each other. The drag is told from inside the
    // filter, because a pair refused here makes no collision that could report it later.
    EXPECT_FALSE(controller->OnContactFilter(fa, fb));
    EXPECT_EQ(da->contacts, 1);
    EXPECT_EQ(db->contacts, 0);
    EXPECT_TRUE(controller->OnContactFilter(fa, fw));
    // Trees that would be too big together are not told.
    controller->MaxPiecesPerCombination = 1;
    controller->OnContactFilter(fa, fb);
    EXPECT_EQ(da->contacts, 1);
}

TEST_F(FoodOnTheTable, HitSoundsAreThrottledPerBodyAndPerKind) {
    std::vector<FoodGameObject*> foods;
    // The foods stand 3 apart and are one wide, so they do not touch. All move at 25, fast enough
    // to count as a hit.
    for (int i = 0; i < 5; ++i) {
        foods.push_back(Spawn(FoodKind(FoodType::TOMATO), {i * 3.0f, 5, 0}));
        B2D::SetLinearVelocity(foods.back()->NativeBody(), {0, -25});
    }
    std::vector<Box2DCollisionLayers> raised;
    controller->OnFoodCollision.push_back([&](FoodGameObject&, Box2DCollisionLayers k) { raised.push_back(k); });
    // (a contact carries the food's speed as it struck; here the body's speed of the moment)
    auto hit = [&](FoodGameObject* f, int kind) {
        B2DCollisionData d;
        d.thisBody = f->NativeBody();
        B2D::GetLinearVelocity(f->NativeBody(), &d.thisVelocity);
        // The collision is handed to the controller directly. No frame runs during the test, so
        // all hits fall into the same time window.
        controller->OnCollisionBegin(food, kind, d);
    };
    hit(foods[0], container);
    // Hitting a container raises the event but plays no sound.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(played.empty());
    hit(foods[0], wall);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, "FoodHitWall");
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
    hit(foods[0], wall); // the same body and kind in the window
    hit(foods[1], wall);
    hit(foods[2], wall);
    hit(foods[3], wall); // the fourth of a kind
    // The four are one container hit and three wall hits from different foods. The repeat by the
    // first food and the fourth wall hit are both held back.
    EXPECT_EQ(raised.size(), 4u);
    // A slow contact raises nothing but uses up the body's slot.
    B2D::SetLinearVelocity(foods[4]->NativeBody(), {0, -5});
    hit(foods[4], metal);
    B2D::SetLinearVelocity(foods[4]->NativeBody(), {0, -25});
    // This hit is fast and the first fast one on metal, so only the slot used up by the slow
    // contact can hold it back.
    hit(foods[4], metal);
    EXPECT_EQ(raised.size(), 4u);
    hit(foods[4], -3);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Other index was -3"), 1);
    // An index beyond the known layers must raise nothing, just as a negative one does.
    hit(foods[4], 99);
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(FoodOnTheTable, SpawnPointsKeepInsideTheMarkers) {
    // The radius is 5. A right wall at 10 puts the limit at 10 - 5 = 5. With walls at 0 and 6 the
    // left one asks for at least 5 and the right one for at most 1; the right one is applied last,
    // so x becomes 1. Without markers, a start at y = -3 is lifted to 5.
    struct Case {
        const char* what;
        std::optional<float> ground, left, right;
        bool known;
        engine::Vector2 from, expect;
    } cases[] = {
        {"no markers", {}, {}, {}, false, {0, -3}, {0, 5}},
        {"beyond the right wall", 0.0f, -20.0f, 10.0f, false, {30, 8}, {5, 8}},
        {"walls closer than twice the radius: the right wall wins", 0.0f, 0.0f, 6.0f, false, {3, 8}, {1, 8}},
        {"a known position stays", 0.0f, 0.0f, 6.0f, true, {30, -8}, {30, -8}},
    };
    auto go = engine::GameObject::Create("probe");
    auto fgo = go->AddComponent<FoodGameObject>();
    // The probe is a bare component without a food instance, so its touch radius is set by hand.
    fgo->TestRadius = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool.GroundY = c.ground;
        tool.LeftWallX = c.left;
        tool.RightWallX = c.right;
        go->transform()->SetPosition({c.from.x, c.from.y, 0});
        const engine::Vector2 p = controller->SolveSpawnPoint(*fgo, c.known, false);
        EXPECT_NEAR(p.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expect.y, 1e-5f);
    }
}

TEST_F(FoodOnTheTable, EatingFallingAndInnerTrash) {
    // The ground lies far below, so the dropped food cannot reach it before the test takes the
    // marker away.
    tool.GroundY = -100.0f;
    controller->FoodEatTime = 1.0f;
    FoodGameObject* eaten = Spawn(FoodKind(FoodType::TOMATO));
    // At 60 frames a second, 38 frames are 0.633 s and two more make 0.667 s. The food must still
    // stand at the first check and be gone at the second, although the eating time is set to 1 s.
    eaten->EatUp({0, 0, 0});
    Frames(38); // 0.633 s
    EXPECT_TRUE(eaten->Instance && eaten->Instance->Object);
    // The shared instance outlives the game object, so its Object pointer can be read after the
    // food has gone.
    auto instance = eaten->Instance;
    Frames(2); // past 0.65
    EXPECT_EQ(instance->Object, nullptr);

    FoodGameObject* dropped = Spawn(FoodKind(FoodType::TOMATO));
    controller->MakeFoodFallDown(dropped);
    // Falling food leaves the list at once, while its object remains until it passes the ground.
    EXPECT_TRUE(controller->activeFood.empty());
    EXPECT_TRUE(dropped->destroying && dropped->falling);
    // The ground marker goes: the falling food goes on its next frame.
    tool.GroundY.reset();
    auto fallen = dropped->Instance;
    Frames(1);
    EXPECT_EQ(fallen->Object, nullptr);

    auto stone = FoodKind(FoodType::TRASH, true);
    stone->InnerTrash = true;
    FoodGameObject* peach = Spawn(FoodKind(FoodType::PEACH, false, {stone}));
    FoodInstance* pit = peach->Instance->AttachmentPoints.front()->farInstance();
    // Inner trash is hidden until the food is sliced: a touch on the stone's collider answers with
    // the peach. The lookup that includes trash finds the stone either way, and the plain one does
    // so once Sliced is set.
    EXPECT_EQ(peach->FindFoodInstanceForCollider(pit->attachmentCollider.get()), peach->Instance.get());
    EXPECT_EQ(peach->FindFoodInstanceForColliderIncludeTrash(pit->attachmentCollider.get()), pit);
    peach->Instance->Sliced = true;
    EXPECT_EQ(peach->FindFoodInstanceForCollider(pit->attachmentCollider.get()), pit);
    // No collider at all also answers with the root.
    EXPECT_EQ(peach->FindFoodInstanceForCollider(nullptr), peach->Instance.get());
    // The first second of a food's life it cannot stick.
    EXPECT_FALSE(peach->IsAttachable());
}

TEST_F(FoodOnTheTable, ALoneTinyOrTrashPieceFallsOffTheTable) {
    // A side of 0.5 gives a quarter of the full square's area. The peel has full size and falls
    // because it is trash, and the full-sized tomato stays.
    FoodGameObject* crumb = Spawn(FoodKind(FoodType::TOMATO, false, {}, 0.5f));
    EXPECT_TRUE(crumb->falling);
    FoodGameObject* peel = Spawn(FoodKind(FoodType::TRASH, true));
    EXPECT_TRUE(peel->falling);
    FoodGameObject* tomato = Spawn(FoodKind(FoodType::TOMATO));
    EXPECT_FALSE(tomato->falling);
}

TEST_F(FoodOnTheTable, TwentySpawnsAndRemovalsLeaveNothingBehind) {
    const int bodiesBefore = Bodies();
    for (int i = 0; i < 20; ++i) {
        auto part = FoodKind(FoodType::TRASH, true);
        FoodGameObject* f = Spawn(FoodKind(FoodType::CARROT, false, {part, part}), {i * 0.5f, 5, 0});
        ASSERT_TRUE(f);
        Frames(1);
        // The three ways for a food to leave take turns: seven foods fall, seven are eaten and six
        // are destroyed directly. The next food is spawned after two frames, so removals that take
        // longer overlap with new food.
        if (i % 3 == 0) {
            controller->MakeFoodFallDown(f);
        } else if (i % 3 == 1) {
            f->EatUp({0, 0, 0});
        } else {
            controller->DestroyFoodGameObject(f);
        }
        Frames(2);
    }
    // The last food, number 19, is one of the eaten ones. These 70 frames, about 1.17 s, give it
    // time to finish before the counts.
    Frames(70);
    EXPECT_TRUE(controller->activeFood.empty());
    EXPECT_EQ(Bodies(), bodiesBefore);
    // The argument true includes inactive objects, so the controller's template is found and the
    // expected number is one, not zero.
    EXPECT_EQ(engine::Object::FindObjectsOfType<FoodGameObject>(true).size(), 1u);      // the template
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::BoxCollider>(true).size(), 1u); // the template's box
    // No proxies left means that the removed fixtures have gone from the collision search too, not
    // just from their bodies.
    EXPECT_EQ(B2D::GetProxyCount(world->World()), 0);
}

} // namespace
} // namespace Brasko
