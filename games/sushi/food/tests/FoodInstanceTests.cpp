// A food piece's own rules: what a new piece copies from its blueprint, the attachment tree (a
// joined piece keeps its place, one pair of points between two pieces, released pieces left out,
// the inside pieces of a roll in turn), bounds, messages through the tree, and the drawing state:
// frying, the property block's values, tastes, the condiment's splat and the material kinds.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using engine::Matrix4x4;
using engine::Vector3;

// A flat square of side 2 about the origin in the x-y plane, in the colour given (none: no colours).
engine::Ref<engine::Mesh> Square(const engine::Color32* colour = nullptr) {
    // Each call makes a new mesh, so tests that change colours or release a piece never touch
    // another's square.
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    // A mesh holds one colour for each vertex, so the one colour is repeated four times. Without a
    // colour the mesh has an empty colour list, not a white one.
    if (colour) mesh->SetColors32(std::vector<engine::Color32>(4, *colour));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Each call gives a separate blueprint, so a test may change its hull, tastes or texture freely.
// They all name the same texture, and the material test relies on that name being there until it
// clears it.
std::shared_ptr<FoodBlueprint> Blueprint(FoodType type, const engine::Color32* colour = nullptr) {
    auto b = std::make_shared<FoodBlueprint>();
    b->Type = type;
    b->Texture = "FoodColours";
    b->DisplayMesh = Square(colour);
    return b;
}

// A piece standing at a pose of its own (a root shown by nothing, its matrices set by hand).
std::unique_ptr<FoodInstance> Piece(const Matrix4x4& pose, FoodType type = FoodType::TUNA) {
    auto p = std::make_unique<FoodInstance>(Blueprint(type), true);
    p->localToWorldMatrix = pose;
    // Both matrices must describe the same pose. With no transform to refresh them, a test that
    // changed one by hand would have to change the other as well.
    p->worldToLocalMatrix = glm::inverse(pose);
    return p;
}

// The turn is in degrees about z, so squares stay in the x-y plane, and the scale is the same on
// all axes.
Matrix4x4 Pose(Vector3 at, float degrees, float scale = 1.0f) {
    return engine::TRS(at, engine::Quat::Euler(0.0f, 0.0f, degrees), Vector3(scale));
}

// Joins in three steps. The pair of points is made at the piece's own origin, taken into world
// space (a piece at (1, 0, 0) is attached at (1, 0, 0)), then the piece switches to its new root,
// and last its root pointer is set. The root is held by plain pointer, so it must outlive the use
// of the piece.
void Join(FoodInstance& root, FoodInstance& piece) {
    root.AttachFood(piece, engine::MultiplyPoint3x4(piece.localToWorldMatrix, Vector3(0.0f)), 30.0f);
    piece.SwitchRootInstance(root);
    piece.rootFoodInstance = &root;
}

// Compares all sixteen numbers with a tolerance of 1e-4, since products of turned and scaled
// matrices carry rounding errors. The first index is the column, as glm stores them.
bool Near(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > 1e-4f) return false;
    return true;
}

// Reads a value from the piece's block by the name behind the id. A piece without a block gives
// -99, which none of the tests expect, so a missing block fails a comparison and cannot pass for a
// real 0.
float Block(const FoodInstance& p, int id) {
    return p.GetPropertyBlock() ? p.GetPropertyBlock()->GetFloat(engine::Shader::IDToPropertyName(id)) : -99.0f;
}

class FoodInstanceTest : public engine::testing::EngineFixture {};

// Runs the same checks for a food that keeps its vertex colours and for rice, which loses them.
// Every vertex is pink in the blueprint, so tuna must show pink four times and rice (0, 0, 0, 0)
// four times.
TEST_F(FoodInstanceTest, ANewPieceDrawsItsOwnCopyRiceWithoutColoursAndKeepsItsOwnOutlines) {
    const engine::Color32 pink{250, 120, 130, 255};
    for (FoodType type : {FoodType::TUNA, FoodType::RICE}) {
        auto b = Blueprint(type, &pink);
        auto hull = std::make_shared<HullData>();
        hull->paths.push_back(HullPath({{0, 0}, {1, 0}, {0, 1}}, {0, 0}, 1, 1));
        // The hull data is shared with the blueprint, so the test can look at the authored outline
        // after the piece has been given another.
        b->HullData = hull;
        FoodInstance piece(b, true);
        ASSERT_TRUE(piece.displayMesh);
        EXPECT_NE(piece.displayMesh, b->DisplayMesh) << "its own copy";
        const engine::Color32 expected = type == FoodType::RICE ? engine::Color32(0, 0, 0, 0) : pink;
        ASSERT_EQ(piece.displayMesh->colors32().size(), 4u);
        for (const auto& c : piece.displayMesh->colors32()) EXPECT_EQ(c, expected) << ToString(type);
        EXPECT_EQ(b->DisplayMesh->colors32()[0], pink) << "the blueprint's mesh is untouched";
        ASSERT_EQ(piece.hullPaths.size(), 1u);
        std::vector<std::vector<engine::Vector2>> cut{{{5, 5}, {6, 5}, {5, 6}}};
        piece.UpdateHullPaths(cut);
        // The caller's list is changed after it was handed over. The piece must still hold (5, 5)
        // as its first point, which shows that it does not keep a view of the caller's vectors.
        cut[0][0] = {9, 9};
        EXPECT_EQ(piece.hullPaths[0][0], engine::Vector2(5, 5)) << "stored outlines are copies";
        EXPECT_EQ(hull->paths[0].path[0], engine::Vector2(0, 0)) << "the authored outline never changes";
        EXPECT_TRUE(piece.isWhole && piece.IsFreshFromBox() && piece.IsRoot());
    }
}

// The poses run from a plain shift to turned and scaled pairs, because an error in the order of
// the matrices would not show when the root is the identity.
TEST_F(FoodInstanceTest, AJoinedPieceKeepsItsPlaceAndTwoPiecesShareOnePairOfPoints) {
    struct Case {
        Matrix4x4 root, piece;
    } cases[] = {{Pose({0, 0, 0}, 0), Pose({1, 0, 0}, 0)},
                 {Pose({2, -1, 0.5f}, 37, 1.5f), Pose({-1, 3, 0}, -80, 0.5f)},
                 {Pose({0, 0, 0}, 180, 2), Pose({0.3f, 0.2f, 0}, 90)}};
    for (const auto& c : cases) {
        auto a = Piece(c.root);
        auto b = Piece(c.piece);
        Join(*a, *b);
        // The root's matrix times the piece's root-local matrix must give back the piece's first
        // pose. In the third case the root is turned by 180 degrees at scale 2, so a piece at
        // (0.3, 0.2) lies at (-0.15, -0.1) in the root's space, at half its own scale.
        EXPECT_TRUE(Near(a->localToWorldMatrix * b->objectToRootLocalMatrix, c.piece)) << "in place";
        EXPECT_EQ(b->rootFoodInstance, a.get());
        Join(*a, *b);
        EXPECT_EQ(a->foodAttachments.size(), 1u) << "joined again: still one pair";
        EXPECT_EQ(b->foodAttachments.size(), 1u);
        EXPECT_TRUE(Near(a->localToWorldMatrix * b->objectToRootLocalMatrix, c.piece)) << "still in place";
        auto attached = a->GetAttachedFoodInstances();
        ASSERT_TRUE(attached && attached->size() == 1u);
        EXPECT_EQ((*attached)[0], b.get());
    }
    auto a = Piece(Pose({0, 0, 0}, 0));
    // Logs from earlier are counted first, so only the message of this one refusal is measured.
    const int logged = CountLogs(engine::LogType::Log, "attach food to itself");
    auto p = a->AddAttachmentPoint({0, 0, 0}, {0, 1, 0});
    auto q = a->AddAttachmentPoint({1, 0, 0}, {0, 1, 0});
    // Both points belong to the same piece. The join is refused with a log line and no connection
    // is stored; an expired connection here also covers one that was never set.
    a->AttachFoodToAttachment(p, q);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "attach food to itself"), logged + 1);
    EXPECT_TRUE(p->connectedPoint.expired()) << "refused";
}

// Callers of the list must be ready for null as well as for a list. Detaching alone does not
// shorten it: after b is detached both b and c are still given, and only the release of c takes
// one away.
TEST_F(FoodInstanceTest, DetachingLeavesThePairAndReleasedPiecesAreLeftOutOfTheList) {
    auto a = Piece(Pose({0, 0, 0}, 0));
    EXPECT_EQ(a->GetAttachedFoodInstances(), nullptr) << "no points: none, not an empty list";
    auto b = Piece(Pose({1, 0, 0}, 0));
    auto c = Piece(Pose({-1, 0, 0}, 0));
    Join(*a, *b);
    Join(*a, *c);
    a->DettachFood(*b);
    auto attached = a->GetAttachedFoodInstances();
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->size(), 2u) << "the pair between two pieces stays";
    // Release empties the piece itself, its mesh and its points, yet the object still exists, as c
    // still owns it here. The root's list must therefore ask whether a piece is released, not just
    // whether it is there.
    c->ReleaseFoodInstanceReferences(true);
    attached = a->GetAttachedFoodInstances();
    ASSERT_TRUE(attached && attached->size() == 1u) << "the released piece is left out";
    EXPECT_EQ((*attached)[0], b.get());
    EXPECT_TRUE(c->IsReleased() && !c->displayMesh && c->foodAttachments.empty());
}

TEST_F(FoodInstanceTest, ARootEndsItsPiecesAndNotItself) {
    auto a = Piece(Pose({0, 0, 0}, 0));
    auto b = Piece(Pose({1, 0, 0}, 0));
    auto c = Piece(Pose({-1, 0, 0}, 0));
    Join(*a, *b);
    Join(*a, *c);
    std::vector<FoodInstance*> ended;
    // The hook is static and so shared by all pieces. Here it only records who would be destroyed,
    // which leaves the three objects alive for the checks.
    FoodInstance::destroyAttachedPiece = [&](FoodInstance& piece) { ended.push_back(&piece); };
    a->DestroyFoodInstance();
    EXPECT_TRUE(ended.empty()) << "a root does nothing";
    // The message goes from the root through the attachment tree. The root gets it too but stays
    // out of the list, and the pieces come in the order they were joined.
    a->SendDestroyFoodInstance();
    EXPECT_EQ(ended, (std::vector<FoodInstance*>{b.get(), c.get()}));
    // The hook refers to the local list, so it has to be cleared before the test ends. Otherwise a
    // later test that ends a piece would write into a list that is gone.
    FoodInstance::destroyAttachedPiece = nullptr;
}

TEST_F(FoodInstanceTest, TheInsidePiecesOfARollComeInTurnAndTheLastGivesTheShape) {
    auto roll = Piece(Pose({0, 0, 0}, 0));
    std::vector<std::unique_ptr<FoodInstance>> inside;
    const FoodExtrusionFoodShapeType shapes[] = {FoodExtrusionFoodShapeType::Round, FoodExtrusionFoodShapeType::Star,
                                                 FoodExtrusionFoodShapeType::Heart};
    for (auto shape : shapes) {
        // The size is read before the new piece is added, so the pieces stand at x = 0, 0.1 and
        // 0.2.
        inside.push_back(Piece(Pose({0.1f * static_cast<float>(inside.size()), 0, 0}, 0)));
        // Extrusion data is what sets these pieces up as the inside of a roll; it and the shape
        // are given before the piece is joined.
        inside.back()->SetExtrusionInfo(engine::Bounds({0, 0, 0}, {1, 1, 1}));
        inside.back()->shapeType = shape;
        Join(*roll, *inside.back());
    }
    EXPECT_EQ(roll->GetRollInsideExtrudedFoodCount(), 3);
    EXPECT_EQ(inside[0]->GetRollInsideExtrudedFoodCount(), 0) << "not a root";
    EXPECT_EQ(roll->GetRollInsideShape(), FoodExtrusionFoodShapeType::Heart) << "the one attached last";
    // The turn moves on before a piece is given: the first call gives index 1, not 0, then 2, and
    // after the last of the three it wraps to 0. Each call changes the roll's state, so it is not
    // a plain getter.
    for (int expected : {1, 2, 0, 1}) EXPECT_EQ(roll->GetConsecutiveInsideFoodInstance(), inside[expected].get());
    // Only a root keeps a turn. A piece inside the roll gives null, which callers have to expect.
    EXPECT_EQ(inside[1]->GetConsecutiveInsideFoodInstance(), nullptr);
    // With both hole flags set, the piece counts as the filling, and the roll then gives that
    // piece's display mesh for collision in place of its own.
    inside[2]->fillSliceHoles = inside[2]->offsetSliceHoles = true;
    EXPECT_EQ(roll->GetInsideFillingFoodInstance(), inside[2].get());
    EXPECT_EQ(roll->GetCollisionMesh(), inside[2]->displayMesh);
}

TEST_F(FoodInstanceTest, ARotatedRootIsMeasuredUnturnedAndItsPiecesAsTheyLie) {
    auto go = engine::GameObject::Create("Root");
    go->transform()->SetPosition({3, 1, 0});
    auto root = Piece(go->transform()->localToWorldMatrix());
    // The transform lets the piece know its own rotation, which the unturned measure needs.
    root->transform = go->transform();
    const engine::Bounds straight = root->GetCombinedBounds(true);
    go->transform()->SetRotation(engine::Quat::Euler(0, 0, 45));
    // Turning the object does not by itself renew the matrices the piece holds. They are brought
    // up to date here, before the bounds are asked for again.
    root->UpdateTRS(*go->transform());
    const engine::Bounds turned = root->GetCombinedBounds(true);
    EXPECT_LT(glm::distance(turned.center, straight.center), 1e-5f);
    EXPECT_LT(glm::distance(turned.extents, straight.extents), 1e-5f);
    // A square of side 2 turned by 45 degrees reaches the square root of 2, about 1.414, to each
    // side, where the unturned one reaches 1.
    EXPECT_GT(root->GetCombinedBounds(false).extents.x, 1.4f) << "turned: wider";
    auto piece = Piece(Pose({6, 1, 0}, 45));
    Join(*root, *piece);
    const engine::Bounds both = root->GetCombinedBounds(true);
    // The piece is centred on x = 6 and turned, so it ends at about 7.414. The root is centred on
    // x = 3 and measured unturned, so it starts at 3 - 1 = 2; measured as it lies it would start
    // at about 1.586.
    EXPECT_NEAR(both.max().x, 6.0f + std::sqrt(2.0f), 1e-4f) << "the piece as it lies, turned";
    EXPECT_NEAR(both.min().x, 2.0f, 1e-4f);
}

TEST_F(FoodInstanceTest, FryingAddsUpToOneReappliesAtZeroAndReachesThePieces) {
    auto root = Piece(Pose({0, 0, 0}, 0));
    auto piece = Piece(Pose({1, 0, 0}, 0));
    Join(*root, *piece);
    const int fry = FoodShaderIDs::Get().fryID;
    // Each call adds 0.3: after three the factor is 0.9, the fourth would make 1.2 and is held at
    // 1, and the fifth leaves it there. Only the root is called, so the piece's equal factor shows
    // that the state travels through the tree.
    for (float expected : {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}) {
        root->UpdateCookingState(FoodCookingState::Fried, 0.3f);
        EXPECT_NEAR(root->friedFactor, expected, 1e-5f);
        EXPECT_NEAR(piece->friedFactor, expected, 1e-5f);
        EXPECT_NEAR(Block(*root, fry), expected, 1e-5f);
    }
    root->EndPlatingPropertyBlock();
    // Neither the end of plating nor an explicit unset may drop the block of a fried food, since
    // the block carries the fried look.
    root->UnsetPropertyBlock();
    EXPECT_NEAR(Block(*root, fry), 1.0f, 1e-5f) << "a fried piece keeps its block";
    auto fresh = Piece(Pose({0, 0, 0}, 0));
    auto part = Piece(Pose({1, 0, 0}, 0));
    Join(*fresh, *part);
    // A state other than fried ignores the amount, so the factor stays 0 and no block is made. It
    // still ends the freshness of the root and of its piece.
    fresh->UpdateCookingState(FoodCookingState::None, 0.5f);
    EXPECT_EQ(fresh->friedFactor, 0.0f);
    EXPECT_FALSE(fresh->IsFreshFromBox() || part->IsFreshFromBox()) << "changed, though not fried";
    EXPECT_EQ(fresh->GetPropertyBlock(), nullptr);
    // The factor is set by hand, so nothing has been written to a block yet. An update by 0 then
    // makes the block and writes 0.4 without raising the factor.
    fresh->friedFactor = 0.4f;
    fresh->UpdateCookingState(FoodCookingState::Fried, 0.0f);
    EXPECT_NEAR(Block(*fresh, fry), 0.4f, 1e-5f) << "delta 0 re-applies the look";
}

TEST_F(FoodInstanceTest, PropertyBlockValuesForPlatingAndShadowsComeAndGo) {
    const FoodShaderIDs& ids = FoodShaderIDs::Get();
    auto p = Piece(Pose({0, 0, 0}, 0));
    // Setting a single value does not create a block; only the calls below, such as the one for
    // shadow strength, do.
    p->SetPropertyBlockFloat(ids.stackHighlightAmountID, 1.0f);
    EXPECT_EQ(p->GetPropertyBlock(), nullptr) << "no block: ignored";
    // The strength runs in a straight line from 1.12 at 0 to -1 at 1, so halfway it is (1.12 - 1)
    // / 2 = 0.06.
    struct Case {
        float lerp, strength;
    } strengths[] = {{0.0f, 1.12f}, {1.0f, -1.0f}, {0.5f, 0.06f}};
    for (const auto& c : strengths) {
        p->SetShadowStrength(c.lerp);
        EXPECT_NEAR(Block(*p, ids.shadowStrengthID), c.strength, 1e-5f);
    }
    p->EndShadowStrength();
    EXPECT_EQ(p->GetPropertyBlock(), nullptr);
    p->SetPlatingPropertyBlock(0.7f, 0.2f, 0.2f);
    EXPECT_NEAR(Block(*p, ids.stackHighlightAmountID), 0.7f, 1e-6f);
    EXPECT_NEAR(Block(*p, ids.presentationViewRenderOffsetID), 0.2f, 1e-6f);
    auto go = engine::GameObject::Create("Shown");
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    p->SetMaterialPropertyBlock(*renderer);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    p->EndPlatingPropertyBlock();
    EXPECT_EQ(p->GetPropertyBlock(), nullptr) << "not fried: dropped";
    // The renderer is handed the piece's present state. When the piece has no block this clears
    // the renderer's, so the call must be repeated after the block is dropped.
    p->SetMaterialPropertyBlock(*renderer);
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "and the renderer's copy goes with it";
    p->RenderShadowAxis(2);
    EXPECT_EQ(Block(*p, ids.shadowDirectionID), 2.0f);
    // Axis 0 stands for no shadow axis: it drops the block and does not store a 0 in it.
    p->RenderShadowAxis(0);
    EXPECT_EQ(p->GetPropertyBlock(), nullptr);
}

TEST_F(FoodInstanceTest, TastesAddWithinLimitsNeverLoweredByAdding) {
    struct Case {
        float start, add, lo, hi, result;
    } cases[] = {{25, 5, -20, 20, 25}, {25, -1, 0, 20, 20},     {3, 4, -20, 20, 7},
                 {18, 5, -20, 20, 20}, {-5, -30, -20, 20, -20}, {2, -1, 0, 20, 1}};
    // The upper limit stops a rise but does not pull down a taste that is above it already: 25 + 5
    // with a limit of 20 stays 25. Taking away does bring it within the limits: 25 - 1 = 24
    // becomes 20. Otherwise the sum is simply held between the limits, as 18 + 5 = 23 becomes 20
    // and -5 - 30 = -35 becomes -20.
    for (const auto& c : cases) {
        FoodInstance f;
        // The slots are indexed by the effect's own number, so the order of the enum and of the
        // slots must agree.
        f.condimentsAffectances[static_cast<int>(FoodEffect::Warm)].amount = c.start;
        f.AddFoodEffect(FoodEffect::Warm, c.add, c.lo, c.hi);
        EXPECT_FLOAT_EQ(f.GetFoodAffectance(FoodEffect::Warm), c.result) << c.start << " + " << c.add;
    }
    FoodInstance f;
    // Slot 2 belongs to Sour. When its label says otherwise, the amount is not added to the wrong
    // taste: the call logs a line and leaves the slot at 0.
    f.condimentsAffectances[2].foodEffect = FoodEffect::Salt; // a slot holding the wrong effect
    const int logged = CountLogs(engine::LogType::Log, "strangeThings");
    f.AddFoodEffect(FoodEffect::Sour, 5, -20, 20);
    EXPECT_EQ(f.GetFoodAffectance(FoodEffect::Sour), 0.0f);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "strangeThings"), logged + 1);

    auto b = Blueprint(FoodType::SALMON);
    b->foodAffectanceWhole = {{FoodEffect::Salt, 2}};
    FoodInstance salmon(b, true);
    salmon.AddFoodEffect(FoodEffect::Salt, 1, -20, 20);
    const auto first = salmon.GetFoodAffectances();
    const auto second = salmon.GetFoodAffectances();
    // The whole food's 2 from the blueprint and the 1 added by hand make 3. The second answer
    // would be 5 if the blueprint's amount were added into the stored tastes.
    EXPECT_FLOAT_EQ(first[3].amount, 3.0f);
    EXPECT_FLOAT_EQ(second[3].amount, 3.0f);
    // The single-effect getter gives just the stored amount, without the blueprint's 2; the list
    // above gives both together.
    EXPECT_FLOAT_EQ(salmon.GetFoodAffectance(FoodEffect::Salt), 1.0f) << "asking changes nothing";
    FoodInstance roll;
    roll.RememberFood(salmon);
    // The type is kept once, but each call adds the full tastes, 3 + 3 = 6. A caller that must not
    // count a food twice has to see to that itself.
    roll.RememberFood(salmon);
    EXPECT_EQ(roll.rememberedFoodTypes, std::vector<FoodType>{FoodType::SALMON}) << "once";
    EXPECT_FLOAT_EQ(roll.GetFoodAffectance(FoodEffect::Salt), 6.0f) << "its tastes added each time";
}

TEST_F(FoodInstanceTest, ASplatTintsTheVerticesNearTheHitFaintly) {
    auto go = engine::GameObject::Create("Root");
    auto b = Blueprint(FoodType::TUNA);
    // A long strip of vertices along x, so some lie far from the hit.
    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<Vector3> vertices;
    for (int i = 0; i <= 20; ++i) vertices.push_back({static_cast<float>(i), 0.0f, 0.0f});
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    b->DisplayMesh = mesh;
    FoodInstance piece(b, true);
    // The hit is given in world space and the piece needs its transform to relate it to the mesh.
    // The object stands at the origin, so the hit falls on vertex 0.
    piece.transform = go->transform();
    Condiment ketchup;
    ketchup.foodAffectances = {{FoodEffect::Sour, 2}};
    ketchup.splatFood = true;
    ketchup.splatColor = {200, 30, 20, 255};
    piece.OnCondimentParticleCollision(ketchup, {0, 0, 0});
    EXPECT_FLOAT_EQ(piece.GetFoodAffectance(FoodEffect::Sour), 2.0f);
    EXPECT_FALSE(piece.IsFreshFromBox());
    // The strip came without colours, so the splat has to make the list before it can tint. New
    // entries start as (0, 0, 0, 0).
    const auto colours = piece.displayMesh->colors32();
    ASSERT_EQ(colours.size(), vertices.size()) << "one colour per vertex";
    // A tenth of (200, 30, 20) on top of black is (20, 3, 2). Alpha follows another rule: it goes
    // up by a fixed 20, where a tenth of 255 would give 25.
    EXPECT_EQ(colours[0], engine::Color32(20, 3, 2, 20)) << "at the hit: a tenth of the way, alpha up 20";
    EXPECT_EQ(colours[20], engine::Color32(0, 0, 0, 0)) << "far away: untouched";
}

TEST_F(FoodInstanceTest, MaterialKindsCarryTheirKeywordsStencilsAndCulling) {
    auto b = Blueprint(FoodType::TUNA);
    const FoodShaderIDs& ids = FoodShaderIDs::Get();
    // Each row lists everything that sets a kind apart, so a state left over from another kind
    // would show. Only the presentation view has its keyword and a render offset.
    struct Case {
        FoodMaterialType type;
        bool presentation;
        float stencil, stencilOp, passOp, cull, zTest, offset;
    } cases[] = {{FoodMaterialType::Normal, false, 0, 8, 0, 0, 4, 0},
                 {FoodMaterialType::PresentationView, true, 0, 8, 0, 0, 4, 0.2f},
                 {FoodMaterialType::ShapeMachine, false, 15, 3, 0, 0, 4, 0},
                 {FoodMaterialType::RollBackSide, false, 0, 8, 0, 1, 2, 0},
                 {FoodMaterialType::FryingPanView, false, 14, 3, 2, 0, 4, 0}};
    for (const auto& c : cases) {
        auto m = FoodMaterials::Get(*b, c.type);
        ASSERT_TRUE(m) << static_cast<int>(c.type);
        // The same pointer comes back for the same food and kind, so a change to one material
        // reaches every food drawn with it. Values of one piece belong in its property block.
        EXPECT_EQ(m, FoodMaterials::Get(*b, c.type)) << "shared";
        EXPECT_TRUE(m->IsKeywordEnabled("SPLATING_ON"));
        EXPECT_FALSE(m->IsKeywordEnabled("SPLATING_OFF"));
        EXPECT_EQ(m->IsKeywordEnabled("PRESENTATIONVIEW_ON"), c.presentation);
        EXPECT_EQ(m->GetFloat(ids.stencilID), c.stencil);
        EXPECT_EQ(m->GetFloat(ids.stencilOpID), c.stencilOp);
        EXPECT_EQ(m->GetFloat(ids.stencilPassOpID), c.passOp);
        EXPECT_EQ(m->GetFloat(ids.cullingModeID), c.cull);
        EXPECT_EQ(m->GetFloat(ids.zTestOpID), c.zTest);
        EXPECT_FLOAT_EQ(m->GetFloat(ids.presentationViewRenderOffsetID), c.offset);
    }
    // These two states are also held in the shader's description, apart from the material's
    // numbers, and both have to agree with the kind.
    EXPECT_EQ(FoodMaterials::Get(*b, FoodMaterialType::RollBackSide)->shader()->desc().cull, engine::CullMode::Front);
    EXPECT_TRUE(FoodMaterials::Get(*b, FoodMaterialType::ShapeMachine)->shader()->desc().stencil.enabled);
    // The normal material was already made for this very blueprint, yet none is given once the
    // name is empty. The name is looked at on each request.
    b->Texture.clear();
    EXPECT_FALSE(FoodMaterials::Get(*b, FoodMaterialType::Normal)) << "no material name: no material";
}

} // namespace
} // namespace Maroki
