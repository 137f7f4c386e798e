// The food manager taking food away on the built restaurant: a tray over its limit shrinks one
// food away (the oldest of the fullest temporary plate, else of the fullest normal plate), a food
// thrown away flies off with its attached pieces (a piece only on the tray shrinks away instead),
// a cut group over its limit loses its smallest untouched table piece (or a piece on the tray),
// and a food from the tray lands where the station puts its foods, within the view.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/ThrownFood.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

class FoodRemovalSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        // With the game's content: its limits and curves among it.
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::FoodPreparation);
    }
    std::shared_ptr<FoodInstance> Make(FoodType type) { return foods->CreateFoodInstance(foods->Blueprint(type)); }
    // A table food of the kind on the bench, left untouched since long ago.
    std::shared_ptr<FoodInstance> OnTable(FoodType type, Vector3 offset) {
        auto instance = Make(type);
        if (!instance) return nullptr;
        engine::Transform* spawn = manager->station()->GetFoodSpawnTransform();
        foods->SpawnSceneFood(instance, (spawn ? spawn->position() : Vector3(0.0f)) + offset);
        instance->lastInteractionTime = -100.0f;
        return instance;
    }
    bool Alive(const std::shared_ptr<FoodInstance>& instance) const {
        const auto& all = foods->instances();
        return std::find(all.begin(), all.end(), instance) != all.end();
    }
    TrayPlate* PlateOf(const std::shared_ptr<FoodInstance>& instance) const {
        auto food = instance->trayFood.Lock();
        return food ? food->trayPlate : nullptr;
    }
    void OpenFully() {
        tray->Open(true, false);
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    }
    void Clear() {
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
};

TEST_F(FoodRemovalSceneTest, ATrayOverItsLimitShrinksTheOldestOfTheFullestPlateAway) {
    ASSERT_EQ(foods->maxTrayFoods, 100) << "the limits hub's count";
    ASSERT_EQ(tray->MaxFoods(), 100);
    OpenFully();
    struct Case {
        const char* what;
        int tuna, salmon;   // onto normal plates
        int shrimp, tomato; // onto temporary plates
        FoodType gone;      // the kind whose first food shrinks away
    } cases[] = {
        {"normal plates only: the fullest normal plate's first", 30, 70, 0, 0, FoodType::SALMON},
        {"a temporary plate holds foods: its fullest one's first", 60, 30, 4, 6, FoodType::TOMATO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<FoodInstance>> made;
        auto put = [&](FoodType type, int count, TrayPlateType plate) {
            for (int i = 0; i < count; ++i) {
                made.push_back(Make(type));
                ASSERT_TRUE(tray->AddFood(made.back(), plate, false));
            }
        };
        put(FoodType::TUNA, c.tuna, TrayPlateType::Normal);
        put(FoodType::SALMON, c.salmon, TrayPlateType::Normal);
        put(FoodType::SHRIMP, c.shrimp, TrayPlateType::Temporal);
        put(FoodType::TOMATO, c.tomato, TrayPlateType::Temporal);
        ASSERT_EQ(foods->trayFoods.size(), 100u) << "the tray holds its whole limit";
        EXPECT_EQ(foods->ShrinkingTrayFoodCount(), 0);
        const auto first = *std::find_if(made.begin(), made.end(), [&](const auto& i) { return i->type() == c.gone; });
        TrayPlate* itsPlate = PlateOf(first);
        ASSERT_TRUE(itsPlate);
        ASSERT_EQ(itsPlate->slots().front().food.Lock()->foodInstance, first) << "at the bottom of its plate";

        // One more: it is taken, and the oldest of the fullest plate shrinks away.
        auto newcomer = Make(FoodType::CUCUMBER);
        ASSERT_TRUE(tray->AddFood(newcomer, TrayPlateType::Normal, true));
        EXPECT_TRUE(newcomer->trayFood.Lock()) << "the newcomer stays";
        EXPECT_EQ(foods->trayFoods.size(), 100u);
        EXPECT_FALSE(first->trayFood.Lock()) << "its tray food goes at once";
        EXPECT_TRUE(Alive(first)) << "its instance lives while it shrinks";
        EXPECT_EQ(foods->ShrinkingTrayFoodCount(), 1);
        for (const auto& other : made) {
            if (other != first) {
                EXPECT_TRUE(other->trayFood.Lock());
            }
        }
        ASSERT_TRUE(FramesUntil([&] { return foods->ShrinkingTrayFoodCount() == 0; }, 3.0));
        EXPECT_FALSE(Alive(first)) << "gone once shrunk";
        EXPECT_TRUE(first->IsReleased());
        EXPECT_EQ(foods->trayFoods.size(), 100u);
        // The tray counts its foods; the manager also lists the trash pieces riding on them (a
        // tomato's stem), which take no place on the tray. The food shrunk away took its own along.
        std::size_t riding = 0;
        for (const auto& onTray : foods->trayFoods)
            if (auto on = onTray->GetAttachedFoodInstances()) riding += on->size();
        EXPECT_EQ(riding, static_cast<std::size_t>(c.tomato - (c.gone == FoodType::TOMATO ? 1 : 0)));
        EXPECT_EQ(foods->GetFoodCount(), 100 + static_cast<int>(riding));
        Clear();
        ASSERT_TRUE(foods->trayFoods.empty());
    }
}

TEST_F(FoodRemovalSceneTest, AFoodThrownAwayFliesOffWithItsPiecesAndATrayPieceShrinksInstead) {
    struct Case {
        const char* what;
        int pieces;  // attached to the thrown food
        bool onTray; // the food lies on the tray only
        bool animate;
        int flights; // pictures flying off
        bool shrinks;
    } cases[] = {
        {"a table food, animated", 0, false, true, 1, false},
        {"a root with two pieces, animated", 2, false, true, 3, false},
        {"a root with two pieces, not animated: the pieces still fly", 2, false, false, 2, false},
        {"a food only on the tray", 0, true, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<FoodInstance> food;
        if (c.onTray) {
            food = Make(FoodType::SALMON);
            ASSERT_TRUE(tray->AddFood(food, TrayPlateType::Normal, false));
            OpenFully();
        } else {
            food = OnTable(FoodType::SALMON, {0.0f, 0.5f, 0.0f});
        }
        ASSERT_TRUE(food);
        Frames(2);
        std::vector<std::shared_ptr<FoodInstance>> pieces;
        for (int i = 0; i < c.pieces; ++i) {
            pieces.push_back(Make(FoodType::CUCUMBER));
            pieces.back()->localToWorldMatrix = food->localToWorldMatrix;
            foods->CombineFoodInstances(*food, *pieces.back(), {0.2f * (i + 1), 0.0f, 0.0f});
            ASSERT_EQ(pieces.back()->rootFoodInstance, food.get());
        }
        if (c.pieces > 0) {
            auto attached = food->GetAttachedFoodInstances();
            ASSERT_TRUE(attached);
            EXPECT_EQ(static_cast<int>(attached->size()), c.pieces);
        }
        const int before = foods->GetFoodCount();
        foods->ThrowAwayFood(food, {0.25f, 1.0f, 0.0f}, c.animate);
        EXPECT_EQ(static_cast<int>(foods->thrownFoods().active().size()), c.flights);
        for (const auto& flight : foods->thrownFoods().active()) {
            EXPECT_NEAR(glm::length(flight->velocity()), ThrownFood::kMaxSpeed, 1.0e-3f) << "shortened to 5";
            EXPECT_GT(flight->velocity().x, 0.0f);
            EXPECT_GT(flight->rotationAngle(), 0.0f) << "spun with its move";
        }
        EXPECT_TRUE(foods->sceneFoods.empty());
        if (c.shrinks) {
            EXPECT_EQ(foods->ShrinkingTrayFoodCount(), 1);
            EXPECT_TRUE(Alive(food)) << "until its shrink is over";
            EXPECT_FALSE(food->trayFood.Lock());
            ASSERT_TRUE(FramesUntil([&] { return foods->ShrinkingTrayFoodCount() == 0; }, 3.0));
        }
        EXPECT_FALSE(Alive(food));
        for (const auto& piece : pieces) EXPECT_FALSE(Alive(piece));
        EXPECT_EQ(foods->GetFoodCount(), before - 1 - c.pieces);
        // Each flight falls out of the picture and is freed for the next.
        ASSERT_TRUE(FramesUntil([&] { return foods->thrownFoods().active().empty(); }, 5.0));
        EXPECT_GE(foods->thrownFoods().freeCount(), static_cast<std::size_t>(c.flights));
        Clear();
        tray->Close(false, false);
        Frames(2);
    }
}

// A thrown food spins along the game's own spin curve, and one drawn with shader values of its
// own (here a highlight) flies with a copy of them, drawn by the main view alone.
TEST_F(FoodRemovalSceneTest, AThrownFoodSpinsByTheGamesCurveAndKeepsItsShaderValues) {
    ASSERT_TRUE(foods->curves);
    const engine::AnimationCurve& authored = foods->curves->food.fallOffCurve;
    ASSERT_FALSE(authored.keys().empty());
    struct Case {
        const char* what;
        bool ownValues;
    } cases[] = {{"a plain food", false}, {"a food with its own shader values", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto food = OnTable(FoodType::SALMON, {0.0f, 0.5f, 0.0f});
        ASSERT_TRUE(food);
        Frames(2);
        if (c.ownValues) food->SetPlatingPropertyBlock(0.75f, 0.0f, 0.0f);
        foods->ThrowAwayFood(food, {0.25f, 1.0f, 0.0f}, true);
        ASSERT_EQ(foods->thrownFoods().active().size(), 1u);
        const ThrownFood& flight = *foods->thrownFoods().active().front();
        for (float t : {0.0f, 0.1f, 0.3f, 0.45f, 2.0f})
            EXPECT_FLOAT_EQ(flight.fallOffCurve().Evaluate(t), authored.Evaluate(t)) << "at " << t << " s";
        EXPECT_LT(authored.Evaluate(0.0f), 0.05f) << "no spin at the start";
        EXPECT_GT(authored.Evaluate(2.0f), 0.95f) << "the full spin later";
        if (c.ownValues) {
            ASSERT_TRUE(flight.propertyBlock()) << "drawn with the food's values";
            EXPECT_FLOAT_EQ(flight.propertyBlock()->GetFloat("_StackHighlightAmount"), 0.75f);
            EXPECT_EQ(flight.camera(), foods->mainCamera) << "by the main view alone";
        } else {
            EXPECT_FALSE(flight.propertyBlock()) << "a food with no values of its own draws without";
        }
        EXPECT_FALSE(Alive(food)) << "the food itself is gone, its picture flies";
        ASSERT_TRUE(FramesUntil([&] { return foods->thrownFoods().active().empty(); }, 5.0));
        Clear();
    }
}

TEST_F(FoodRemovalSceneTest, ACutGroupOverItsLimitLosesItsSmallestUntouchedPieceOrItsTrayPiece) {
    ASSERT_EQ(foods->maxCutsPerFood, 10) << "the limits hub's count";
    foods->maxCutsPerFood = 4;
    // Five pieces of one food cut up, the smallest kind among them, laid out on the bench.
    const FoodType kinds[] = {FoodType::TUNA, FoodType::SALMON, FoodType::CUCUMBER, FoodType::AVOCADO,
                              FoodType::TOMATO};
    struct Case {
        const char* what;
        int pieces;
        bool smallestTouched; // the smallest was touched in this frame
        int onTray;           // index of a piece put on the tray (-1: none)
        bool trayOpen;
        int gone; // index of the piece removed (-1: none; -2: the smallest; -3: the second smallest)
    } cases[] = {
        {"four pieces: within the limit", 4, false, -1, false, -1},
        {"five pieces: the smallest is thrown off", 5, false, -1, false, -2},
        {"the smallest touched in this frame: the next smallest", 5, true, -1, false, -3},
        {"a piece on the open tray shrinks away", 5, false, 3, true, 3},
        {"a piece on the shut tray goes at once", 5, false, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<FoodInstance>> pieces;
        for (int i = 0; i < c.pieces; ++i) {
            pieces.push_back(OnTable(kinds[i], {-1.2f + 0.6f * static_cast<float>(i), 0.5f, 0.0f}));
            ASSERT_TRUE(pieces.back() && pieces.back()->sceneFood.Lock());
        }
        const int group = pieces[0]->cutPiecesGroupID;
        for (const auto& p : pieces) p->cutPiecesGroupID = group;
        // Another food's pieces are no part of it.
        auto other = OnTable(FoodType::SHRIMP, {1.8f, 0.5f, 0.0f});
        ASSERT_NE(other->cutPiecesGroupID, group);
        // The pieces by size, as the table measures them.
        std::vector<int> bySize(pieces.size());
        for (std::size_t i = 0; i < bySize.size(); ++i) bySize[i] = static_cast<int>(i);
        std::stable_sort(bySize.begin(), bySize.end(), [&](int a, int b) {
            return pieces[a]->sceneFood.Lock()->polygonArea < pieces[b]->sceneFood.Lock()->polygonArea;
        });
        if (c.onTray >= 0) {
            ASSERT_TRUE(foods->MoveSceneFoodToTray(*pieces[c.onTray]->sceneFood.Lock()));
        }
        if (c.trayOpen) {
            ASSERT_NO_FATAL_FAILURE(OpenFully());
        } else {
            tray->Close(false, false);
            Frames(2);
        }
        if (c.smallestTouched) pieces[bySize[0]]->lastInteractionTime = FrameTimes::Current().time;
        const int gone = c.gone == -2 ? bySize[0] : c.gone == -3 ? bySize[1] : c.gone;
        // A piece thrown off takes the trash pieces riding on it (an avocado's stone) along.
        std::size_t ridingOnGone = 0;
        if (gone >= 0)
            if (auto on = pieces[gone]->GetAttachedFoodInstances()) ridingOnGone = on->size();
        foods->LimitFoodCuts(group);
        for (int i = 0; i < c.pieces; ++i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            const auto& p = pieces[i];
            if (i != gone) {
                EXPECT_TRUE(Alive(p));
                EXPECT_TRUE(p->sceneFood.Lock() || p->trayFood.Lock());
            } else if (c.onTray >= 0 && c.trayOpen) {
                EXPECT_FALSE(p->trayFood.Lock());
                EXPECT_EQ(foods->ShrinkingTrayFoodCount(), 1);
            } else {
                EXPECT_FALSE(Alive(p));
            }
        }
        EXPECT_TRUE(Alive(other) && other->sceneFood.Lock());
        const bool thrown = gone >= 0 && c.onTray < 0;
        ASSERT_EQ(foods->thrownFoods().active().size(), thrown ? 1u + ridingOnGone : 0u);
        if (thrown) {
            // Up, a little to a random side: 0.2 to 0.3 of its rise.
            const Vector3 v = foods->thrownFoods().active()[0]->velocity();
            EXPECT_GT(v.y, 0.0f);
            EXPECT_GE(std::abs(v.x / v.y), 0.2f - 1.0e-4f);
            EXPECT_LE(std::abs(v.x / v.y), 0.3f + 1.0e-4f);
        }
        // At most one piece per call: a second call within the limit takes none.
        const int left = foods->GetFoodCount();
        foods->LimitFoodCuts(group);
        if (gone >= 0) {
            EXPECT_EQ(foods->GetFoodCount(), left);
        }
        ASSERT_TRUE(FramesUntil(
            [&] { return foods->thrownFoods().active().empty() && foods->ShrinkingTrayFoodCount() == 0; }, 5.0));
        Clear();
    }
}

TEST_F(FoodRemovalSceneTest, AFoodLandsWhereTheStationPutsItWithinTheView) {
    auto* bench = dynamic_cast<FoodPreparationStation*>(manager->station());
    ASSERT_TRUE(bench && !bench->entrances.empty());
    ASSERT_NE(bench->gravity.y, 0.0f);
    ASSERT_FALSE(bench->foodSpawnTransform) << "until a sub-station is chosen, the bench has no spawn point";
    // A spawn point of the bench's own: where the foods taken into the first sub-station come from.
    engine::Transform* spawn = bench->entrances[0].foodSpawnTransform.get();
    ASSERT_TRUE(spawn);
    auto instance = OnTable(FoodType::TUNA, {0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(instance);
    Food& food = *instance->sceneFood.Lock();
    const Vector3 s = spawn->position();
    const float planeZ = bench->physicsPlaneTransform->position().z;
    struct Case {
        const char* what;
        float x; // asked, beside the spawn point
        bool clamp, dragged, givenSpawn;
        float expectX; // beside the spawn point; NAN: at a screen edge
    } cases[] = {
        {"clamped: at the spawn point", 0.7f, true, false, true, 0.0f},
        {"not clamped: where asked across", 0.7f, false, false, true, 0.7f},
        {"dragged: where asked", -0.5f, true, true, true, -0.5f},
        {"no spawn point: where asked", 0.4f, true, false, false, 0.4f},
        {"far to the left of the view: at its left edge", 40.0f, false, true, true, NAN},
        {"far to the right of the view: at its right edge", -40.0f, false, true, true, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 asked{s.x + c.x, s.y + 0.3f, planeZ + 1.0f};
        const Vector3 at = foods->GetSpawnPosition(food, asked, engine::Quat::identity, c.clamp,
                                                   c.givenSpawn ? spawn : nullptr, c.dragged);
        EXPECT_FLOAT_EQ(at.z, planeZ) << "on the plane";
        if (std::isnan(c.expectX)) {
            const Vector2 screen = ScreenOf(*camera, at);
            EXPECT_NEAR(screen.x, c.x > 0.0f ? 0.0f : static_cast<float>(camera->pixelWidth()), 1.0f);
            continue;
        }
        EXPECT_NEAR(at.x, s.x + c.expectX, 1.0e-3f);
        EXPECT_GE(at.y, c.dragged || !c.givenSpawn ? asked.y : s.y)
            << "never below where it was asked (the spawn height)";
        // Clear of the table: put there, it is not pushed up out of it, and it settles on it.
        food.body->SetVelocity({0.0f, 0.0f});
        food.body->SetAngularVelocity(0.0f);
        food.body->SetRotation(0.0f);
        food.transform()->SetPositionAndRotation(at, engine::Quat::identity);
        food.body->SetPosition({at.x, at.y});
        float highest = at.y;
        Frames(2);
        ASSERT_TRUE(FramesUntil(
            [&] {
                highest = std::max(highest, food.transform()->position().y);
                return glm::length(food.body->velocity()) < 0.05f;
            },
            3.0));
        EXPECT_LE(highest, at.y + 0.05f) << "not put inside the table";
        EXPECT_LT(std::abs(food.transform()->position().x - at.x), 0.5f) << "settled on the table there";
        EXPECT_GT(food.transform()->position().y, at.y - 3.0f);
    }

    // Passed from the tray without a finger, it lands on the bench's table under the tray food and
    // its look flies there; it rests where it landed.
    foods->DestroyFoodInstance(instance, true);
    auto onTray = Make(FoodType::SALMON);
    ASSERT_TRUE(tray->AddFood(onTray, TrayPlateType::Normal, false));
    Frames(2);
    auto passed = foods->PassTrayFoodToScene(*onTray->trayFood.Lock(), true, false, false, false);
    ASSERT_TRUE(passed);
    const Vector3 landed = passed->transform()->position();
    EXPECT_FLOAT_EQ(landed.z, planeZ);
    EXPECT_TRUE(passed->IsLerpingGraphics());
    float highest = landed.y;
    ASSERT_TRUE(FramesUntil(
        [&] {
            highest = std::max(highest, passed->transform()->position().y);
            return !passed->IsLerpingGraphics();
        },
        3.0));
    EXPECT_LE(highest, landed.y + 0.05f) << "not put inside the table";
    EXPECT_NEAR(passed->transform()->position().y, landed.y, 0.15f) << "on the table where it landed";
}

TEST_F(FoodRemovalSceneTest, APieceJoinsAtItsOffsetInTheRootsSpaceAndLeavesWithItsCollider) {
    // A tomato comes with its stem, joined where its blueprint puts it, a part of its collider.
    auto tomato = foods->CreateFoodInstance(foods->Blueprint(FoodType::TOMATO), true);
    ASSERT_TRUE(tomato);
    auto attached = tomato->GetAttachedFoodInstances();
    ASSERT_TRUE(attached && attached->size() == 1u) << "its stem";
    FoodInstance& stem = *attached->front();
    ASSERT_EQ(stem.rootFoodInstance, tomato.get());
    EXPECT_NEAR(stem.objectToRootLocalMatrix[3].y, stem.blueprint->TrashOriginOffset.y, 1.0e-5f);
    engine::Transform* plane = manager->station()->GetFoodSpawnTransform();
    auto food = foods->SpawnSceneFood(tomato, plane->position() + Vector3(0.0f, 0.5f, 0.0f));
    ASSERT_TRUE(food && food->polygonCollider);
    ASSERT_TRUE(food->GetSubFoodCollider(stem)) << "the stem is a part of the tomato's collider";
    const int paths = food->polygonCollider->pathCount();

    // Joining another piece: it moves by the offset in the root's own space, however it is turned.
    struct Case {
        const char* what;
        float turn; // of the piece against the root, degrees
        Vector3 offset;
    } cases[] = {
        {"no offset: where it is", 0.0f, {0.0f, 0.0f, 0.0f}},
        {"beside the root", 0.0f, {0.3f, 0.0f, 0.0f}},
        {"a piece turned a quarter: still along the root's own axis", 90.0f, {0.3f, -0.1f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = Make(FoodType::CUCUMBER);
        piece->localToWorldMatrix =
            tomato->localToWorldMatrix * glm::mat4_cast(glm::angleAxis(glm::radians(c.turn), Vector3(0, 0, 1)));
        foods->CombineFoodInstances(*tomato, *piece, c.offset);
        EXPECT_EQ(piece->rootFoodInstance, tomato.get());
        const Vector3 at(piece->objectToRootLocalMatrix[3]);
        EXPECT_LT(glm::length(at - c.offset), 1.0e-4f);
        auto now = tomato->GetAttachedFoodInstances();
        ASSERT_TRUE(now);
        EXPECT_NE(std::find(now->begin(), now->end(), piece.get()), now->end());
        foods->SeparateFoodInstances(*piece);
        EXPECT_TRUE(piece->IsRoot());
        foods->DestroyFoodInstance(piece, true);
    }

    // Separated, the stem is its own root and no part of the tomato's collider any more.
    foods->SeparateFoodInstances(stem);
    EXPECT_TRUE(stem.IsRoot());
    EXPECT_EQ(stem.rootFoodInstance, &stem);
    EXPECT_FALSE(food->GetSubFoodCollider(stem));
    EXPECT_EQ(food->polygonCollider->pathCount(), paths - 1);
    const Matrix4x4 identity(1.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(glm::length(stem.objectToRootLocalMatrix[i] - identity[i]), 1.0e-4f) << "column " << i;
    // A root separated from nothing stays as it is.
    foods->SeparateFoodInstances(*tomato);
    EXPECT_TRUE(tomato->IsRoot());

    // A piece's joined points let go on both sides; an index out of range changes nothing.
    auto piece = Make(FoodType::CUCUMBER);
    piece->localToWorldMatrix = tomato->localToWorldMatrix;
    foods->CombineFoodInstances(*tomato, *piece, {0.2f, 0.0f, 0.0f});
    const auto point = tomato->GetAttachmentPoint(piece.get());
    ASSERT_TRUE(point);
    const std::size_t ours = tomato->foodAttachments.size(), theirs = piece->foodAttachments.size();
    for (int bad : {-1, static_cast<int>(ours)}) foods->RemoveAttachment(*tomato, bad);
    EXPECT_EQ(tomato->foodAttachments.size(), ours);
    const int index =
        static_cast<int>(std::find(tomato->foodAttachments.begin(), tomato->foodAttachments.end(), point) -
                         tomato->foodAttachments.begin());
    foods->RemoveAttachment(*tomato, index);
    EXPECT_EQ(tomato->foodAttachments.size(), ours - 1);
    EXPECT_EQ(piece->foodAttachments.size(), theirs - 1);
    EXPECT_FALSE(tomato->GetAttachmentPoint(piece.get()));
    foods->DestroyFoodInstance(piece, true);

    // Thrown away, the tomato takes no piece separated from it before (its point still there).
    auto stemHeld = foods->FindInstance(&stem);
    ASSERT_TRUE(stemHeld);
    ASSERT_TRUE(tomato->GetAttachmentPoint(&stem)) << "separation leaves the joined points";
    foods->ThrowAwayFood(tomato, {0.0f, 0.0f, 0.0f}, true);
    EXPECT_FALSE(Alive(tomato));
    EXPECT_TRUE(Alive(stemHeld)) << "no longer of its tree";
    EXPECT_EQ(foods->thrownFoods().active().size(), 1u) << "the tomato alone flies";
}

} // namespace
} // namespace Maroki
