// The restaurant's foods as the child sees them: the kitchen's foods come from the built food
// data; a table food draws its own copy of the food's mesh with the foods' shared material, its
// fried look through its property block, and the pieces attached to it (a tomato's stem) drawn
// each frame where they sit on it; ending the food ends its pieces.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Follows foods from their blueprints to the screen in the opened restaurant. FoodManager makes a
// FoodInstance from a blueprint, and SpawnSceneFood puts it in the scene as a Food with a renderer
// and a body. Cooking changes are made on the instance and reach the renderer with the next
// frames, so the tests step frames before they look. The first test checks the blueprints, the
// second the drawing state and the attached stem, and the third reads pixels from a screenshot.
class FoodDrawSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods);
    }
    FoodManager* foods = nullptr;
};

TEST_F(FoodDrawSceneTest, TheKitchensFoodsComeFromTheBuiltDataWithTheirOutlines) {
    ASSERT_EQ(foods->blueprints.size(), 6u);
    for (const auto& b : foods->blueprints) {
        EXPECT_EQ(b->GetDisplayName() + "_blueprint", b->name);
        EXPECT_TRUE(b->DisplayMesh) << b->name << ": its built model";
        EXPECT_TRUE(b->HullData) << b->name;
        // A model can be present and still have no size, which the check for a mesh above would
        // not notice.
        EXPECT_NE(b->GetDisplayMeshBounds().extents.x, 0.0f) << b->name;
    }
    // This one trash blueprint is the stem, and it is why making a tomato raises the food count by
    // two in the next test.
    EXPECT_EQ(foods->Blueprint(FoodType::TOMATO)->TrashBlueprints.size(), 1u);
}

TEST_F(FoodDrawSceneTest, ATableFoodDrawsThroughItsBlockAndCarriesItsPiecesUntilItEnds) {
    const int before = foods->GetFoodCount();
    auto tomato = foods->CreateFoodInstance(foods->Blueprint(FoodType::TOMATO), true);
    ASSERT_TRUE(tomato);
    EXPECT_EQ(foods->GetFoodCount(), before + 2) << "the tomato and its stem";
    auto attached = tomato->GetAttachedFoodInstances();
    ASSERT_TRUE(attached && attached->size() == 1u);
    // A plain pointer to a piece that ends with its tomato, so it is not touched after
    // DestroyFoodInstance below.
    FoodInstance* stem = (*attached)[0];
    EXPECT_EQ(stem->type(), FoodType::TRASH);
    EXPECT_EQ(stem->rootFoodInstance, tomato.get());

    const engine::Vector3 at = foods->physics().planePoint + engine::Vector3(0.0f, 1.0f, 0.0f);
    auto food = foods->SpawnSceneFood(tomato, at);
    ASSERT_TRUE(food && food->renderer);
    auto filter = food->renderer->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->sharedMesh(), tomato->displayMesh) << "its own copy of the mesh";
    EXPECT_NE(tomato->displayMesh, tomato->blueprint->DisplayMesh);
    ASSERT_TRUE(food->renderer->sharedMaterial());
    EXPECT_EQ(food->renderer->sharedMaterial()->shader()->desc().name, FoodMaterials::kShaderName);
    EXPECT_EQ(food->renderer->sharedMaterial(), FoodMaterials::Get(*tomato->blueprint, FoodMaterialType::Normal))
        << "shared by every piece of the food";
    EXPECT_FALSE(food->renderer->HasPropertyBlock()) << "fresh: plain material values";

    // Overwritten with a value that is not the tomato's, so finding the right id afterwards proves
    // that the frames wrote it and that it was not left from the making.
    stem->rootFoodInstanceID = -1;
    Frames(3);
    EXPECT_EQ(stem->rootFoodInstanceID, tomato->instanceID) << "drawn with its root each frame";
    // Read from right to left: the stem's own space to the tomato's, then the tomato's to the
    // world. It is worked out after the frames, from where the tomato is now, so a stem left
    // behind by a moving tomato would not match.
    const engine::Matrix4x4 expected =
        food->renderer->transform()->localToWorldMatrix() * stem->objectToRootLocalMatrix;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(stem->localToWorldMatrix[c][r], expected[c][r], 1e-4f);
    const engine::Vector3 stemAt = engine::MultiplyPoint3x4(stem->localToWorldMatrix, engine::Vector3(0.0f));
    const engine::Vector3 tomatoAt = food->renderer->transform()->position();
    EXPECT_NEAR(stemAt.y - tomatoAt.y, 0.26f, 0.05f) << "on top of the tomato, as the food data puts it";

    // Only the tomato is told; the stem's factor is expected to follow by itself. The frame after
    // it lets the renderer receive its block.
    tomato->UpdateCookingState(FoodCookingState::Fried, 0.5f);
    Frames(1);
    ASSERT_TRUE(food->renderer->HasPropertyBlock()) << "fried: its block";
    engine::MaterialPropertyBlock block;
    food->renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_FriedFactor"), 0.5f);
    ASSERT_TRUE(stem->GetPropertyBlock());
    EXPECT_FLOAT_EQ(stem->GetPropertyBlock()->GetFloat("_FriedFactor"), 0.5f) << "the stem browns with it";

    foods->DestroyFoodInstance(tomato, true);
    EXPECT_EQ(foods->GetFoodCount(), before) << "its stem went with it";
    EXPECT_TRUE(tomato->IsReleased());
    // Steps on with the food already ended, so a draw that still reached for it or its stem would
    // happen within this test.
    Frames(2);
}

// A fresh food shows its own colours on screen, and frying browns them there.
TEST_F(FoodDrawSceneTest, AFreshFoodShowsItsColoursAndFryingBrownsThemOnScreen) {
    restFrames = 90;
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::FoodPreparation));
    auto tomato = foods->CreateFoodInstance(foods->Blueprint(FoodType::TOMATO));
    const engine::Vector3 at = foods->physics().planePoint + engine::Vector3(0.0f, 1.2f, 0.0f);
    auto food = foods->SpawnSceneFood(tomato, at);
    ASSERT_TRUE(food && food->body);
    food->body->SetBodyType(engine::RigidbodyType2D::Kinematic); // held still where the camera sees it
    // The frames come first, so that a look just changed is drawn before the shot. The shot may
    // have another size than the screen, so the point is scaled: at twice the width, (100, 50)
    // becomes (200, 100). The width's ratio serves both axes, which holds while the two have the
    // same shape.
    auto pixel = [&] {
        Frames(2);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        const engine::Vector3 s = foods->mainCamera->WorldToScreenPoint(food->renderer->transform()->position());
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        return shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale));
    };
    const engine::Color fresh = pixel();
    EXPECT_GT(fresh.r, 0.6f) << "a red tomato: " << fresh.r << " " << fresh.g << " " << fresh.b;
    // Brightness alone would let a white or grey pixel pass: a grey of 0.7 is above 0.6, but 0.7
    // is not above 0.7 * 1.5 = 1.05.
    EXPECT_GT(fresh.r, fresh.b * 1.5f) << fresh.r << " " << fresh.g << " " << fresh.b;
    tomato->UpdateCookingState(FoodCookingState::Fried, 1.0f);
    const engine::Color fried = pixel();
    EXPECT_LT(fried.r, fresh.r * 0.7f) << "browned: " << fried.r << " " << fried.g << " " << fried.b;
    // The added 0.01 keeps the limit reachable when the fresh pixel has no blue: half of zero
    // would ask for a value below zero.
    EXPECT_LT(fried.b, fresh.b * 0.5f + 0.01f);
}

} // namespace
} // namespace Maroki
