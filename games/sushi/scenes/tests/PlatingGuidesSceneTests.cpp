// The plating table's guides on the built restaurant: the station's pool of selection rings, each
// with a ring of its own, popping up, drawing round, scrolling and gone a moment after it is told
// to go; the rotation guide's button waiting, growing and keeping to the food's side of the screen
// with a pop as it jumps; the guide's line growing from a turning finger to the food and the guide
// going again; and the line's colours and texture coordinates.
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/plating/LineGUI.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Maroki {
namespace {

using engine::Vector3;

class PlatingGuidesSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::PlatePresentation);
        plating = dynamic_cast<PlatingStation*>(manager->GetStation(StationType::PlatePresentation));
        ASSERT_TRUE(plating);
        guide = engine::Object::FindObjectOfType<RotationGUI>().get();
        ASSERT_TRUE(guide) << "the rotation guide is placed";
    }
    // A point in the plating view at the viewport position, in front of the plate.
    Vector3 AtViewport(float x, float y) const {
        const Vector3 plate = plating->transform()->position();
        const float depth = glm::dot(plate - camera->transform()->position(), camera->transform()->forward());
        return camera->ViewportToWorldPoint({x, y, depth});
    }
    static bool RendererOn(const engine::Ref<CircularMesh>& mesh) {
        return mesh && mesh->ccMeshRenderer && mesh->ccMeshRenderer->enabled();
    }
    // Frames until the condition holds, counted; -1 when it never does.
    template <class Pred>
    int CountFramesUntil(Pred pred, int most = 240) {
        for (int i = 1; i <= most; ++i) {
            Frames(1);
            if (pred()) return i;
        }
        return -1;
    }
    PlatingStation* plating = nullptr;
    RotationGUI* guide = nullptr;
};

TEST_F(PlatingGuidesSceneTest, TheStationsPoolHoldsTenHiddenRingsEachDrawingItsOwnCircle) {
    ASSERT_EQ(plating->selectionGuiPool.size(), size_t(PlatingStation::kPoolSize));
    std::set<const engine::Mesh*> meshes;
    for (const auto& go : plating->selectionGuiPool) {
        ASSERT_TRUE(go);
        auto ring = go->GetComponent<SelectionGUI>();
        ASSERT_TRUE(ring && ring->circularMesh);
        EXPECT_EQ(ring->circularMesh->gameObject().get(), go.get()) << "its own ring, not the template's";
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_FALSE(ring->IsEnabled());
        EXPECT_FALSE(RendererOn(ring->circularMesh)) << "hidden until handed out";
        ASSERT_TRUE(ring->circularMesh->GetMesh());
        meshes.insert(ring->circularMesh->GetMesh().get());
    }
    EXPECT_EQ(meshes.size(), plating->selectionGuiPool.size());
    EXPECT_FALSE(plating->selectionGuiTemplate->activeSelf()) << "the template itself never shows";
}

TEST_F(PlatingGuidesSceneTest, ARingPopsUpDrawsRoundScrollsAndIsGoneAMomentAfterItGoes) {
    auto ring = plating->selectionGuiPool.front()->GetComponent<SelectionGUI>();
    const Vector3 endScale = ring->transform()->localScale();
    ring->SetPosition(AtViewport(0.5f, 0.5f));
    ring->Appear();
    EXPECT_TRUE(ring->IsEnabled());
    EXPECT_TRUE(RendererOn(ring->circularMesh));
    EXPECT_EQ(ring->transform()->localScale(), Vector3(0.0f)) << "it pops up from nothing";

    // A quarter of a second in: half grown, the ring drawn most of the way round.
    Frames(15);
    const float grown = ring->transform()->localScale().x / endScale.x;
    EXPECT_GT(grown, 0.3f);
    EXPECT_LT(grown, 1.2f);
    EXPECT_GT(ring->circularMesh->circleAmount, 0.7f);
    EXPECT_LT(ring->circularMesh->drawnPoints(), ring->circularMesh->detail);

    // Grown: full size and the whole circle; its texture goes round once every three seconds.
    Frames(30);
    EXPECT_NEAR(ring->transform()->localScale().x, endScale.x, 1e-3f);
    EXPECT_FLOAT_EQ(ring->circularMesh->circleAmount, 1.0f);
    EXPECT_EQ(ring->circularMesh->drawnPoints(), ring->circularMesh->detail);
    EXPECT_NEAR(ring->uvOffset(), 45.0f / 60.0f / 3.0f, 1e-3f);
    const auto material = ring->circularMesh->ccMeshRenderer->material();
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, -ring->uvOffset(), 1e-5f);

    // Told to go after a full appear: switched off 0.3 s later, shrinking on the way.
    ring->Disappear();
    Frames(9);
    EXPECT_TRUE(ring->IsEnabled());
    EXPECT_LT(ring->transform()->localScale().x, endScale.x * 0.9f);
    const int more = CountFramesUntil([&] { return !ring->IsEnabled(); });
    EXPECT_GE(more, 8);
    EXPECT_LE(more, 11);
    EXPECT_FALSE(RendererOn(ring->circularMesh));
    EXPECT_EQ(ring->state(), SelectionGUI::SelectionGuiState::None);
}

TEST_F(PlatingGuidesSceneTest, TheRotationButtonWaitsGrowsAndKeepsToTheFoodsSideWithAPop) {
    const Vector3 endScale = guide->rotationButtonMesh->transform()->localScale();
    const Vector3 food = AtViewport(0.5f, 0.5f);
    guide->SetFoodPosition(food);
    guide->AppearRotationButton();
    EXPECT_TRUE(guide->IsRotationButtonEnabled());
    EXPECT_TRUE(RendererOn(guide->rotationButtonMesh));
    EXPECT_TRUE(guide->rotationButtonArrowRenderer->enabled());
    // Invisible for half a second, then it grows over the next half.
    Frames(27);
    EXPECT_EQ(guide->rotationButtonMesh->transform()->localScale(), Vector3(0.0f));
    const int shown = CountFramesUntil([&] { return guide->rotationButtonMesh->transform()->localScale().x > 0.0f; });
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 5);
    Frames(15);
    const float half = guide->rotationButtonMesh->transform()->localScale().x / endScale.x;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 1.2f);
    Frames(30);
    EXPECT_NEAR(guide->rotationButtonMesh->transform()->localScale().x, endScale.x, 1e-3f);

    struct Case {
        const char* what;
        float x, y;
        bool right, above;
    };
    const Case cases[] = {
        {"left part of the screen: the button on its left", 0.2f, 0.5f, false, true},
        {"from 0.4 across: on its right", 0.45f, 0.5f, true, true},
        {"near the top: below it", 0.7f, 0.85f, true, false},
        {"top left", 0.2f, 0.9f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 at = AtViewport(c.x, c.y);
        guide->SetFoodPosition(at);
        EXPECT_TRUE(guide->IsRotationButtonChangingPosition()) << "it pops as it jumps sides";
        const Vector3 button = camera->WorldToViewportPoint(guide->rotationButtonMesh->transform()->position());
        const Vector3 held = camera->WorldToViewportPoint(at);
        EXPECT_EQ(button.x > held.x, c.right);
        EXPECT_EQ(button.y > held.y, c.above);
        EXPECT_NEAR(glm::length(guide->rotationButtonTargetLocalPos()), 0.3f * std::sqrt(2.0f), 1e-4f);
        // The pop passes; the same side again makes none.
        EXPECT_GT(CountFramesUntil([&] { return !guide->IsRotationButtonChangingPosition(); }), 0);
        guide->SetFoodPosition(at);
        EXPECT_FALSE(guide->IsRotationButtonChangingPosition());
    }
}

TEST_F(PlatingGuidesSceneTest, ASecondFingersLineGrowsToTheFoodAndTheGuideGoesWithIt) {
    const Vector3 food = AtViewport(0.5f, 0.5f), finger = AtViewport(0.7f, 0.3f);
    guide->SetFoodPosition(food);
    guide->AppearRotationButton();
    Frames(70);
    guide->SetTouchWorldPosition(finger);
    guide->Appear();
    EXPECT_TRUE(guide->IsEnabled());
    EXPECT_TRUE(RendererOn(guide->backMesh));
    EXPECT_TRUE(RendererOn(guide->touchPositionDiscMesh));
    LineGUI* line = guide->touchPositionLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_EQ(guide->buttonState(), RotationGUI::RotationGuiState::Disappear) << "the button makes way";

    // Part way: the line's far end between the finger and the food.
    Frames(6);
    const Vector3 farEnd = (line->vertices()[2] + line->vertices()[3]) * 0.5f;
    const float along = glm::distance(finger, farEnd) / glm::distance(finger, food);
    EXPECT_GT(along, 0.2f);
    EXPECT_LT(along, 0.8f);
    // Grown (a quarter of a second): from the finger, 0.08 wide there, to a point at the food.
    Frames(14);
    const auto& v = line->vertices();
    EXPECT_NEAR(glm::distance(v[2], food), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(v[3], food), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance((v[0] + v[1]) * 0.5f, finger), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(v[0], v[1]), 0.08f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(v[0] - v[1]), glm::normalize(food - finger))), 0.0f, 1e-4f)
        << "across the line";
    EXPECT_NEAR(glm::distance(guide->touchPositionDiscMesh->transform()->position(), finger), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(guide->transform()->position(), food), 0.0f, 1e-4f);
    EXPECT_FALSE(guide->IsRotationButtonEnabled());

    // The finger lifts once the guide has fully appeared: it goes 0.3 s later, and the button comes
    // back.
    Frames(12);
    guide->Disappear(true);
    EXPECT_EQ(guide->buttonState(), RotationGUI::RotationGuiState::Appear);
    const int gone = CountFramesUntil([&] { return !guide->IsEnabled(); });
    EXPECT_GE(gone, 17);
    EXPECT_LE(gone, 20);
    EXPECT_FALSE(RendererOn(guide->backMesh));
    EXPECT_FALSE(RendererOn(guide->touchPositionDiscMesh));
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_TRUE(guide->IsRotationButtonEnabled());
}

TEST_F(PlatingGuidesSceneTest, TheLinesAlphaRoundsHalvesToEvenAndItsTextureRepeatsAlongIt) {
    LineGUI* line = guide->touchPositionLine();
    ASSERT_TRUE(line);
    struct Case {
        float alpha;
        int expected;
    };
    const Case cases[] = {{0.5f, 128}, {0.502f, 128}, {0.0f, 0}, {1.0f, 255}, {2.0f, 255}, {-1.0f, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        line->UpdateAlpha(c.alpha);
        for (const auto& color : line->colors()) EXPECT_EQ(color.a, c.expected) << c.alpha;
    }
    line->UpdateColor({255, 0, 0, 255}, {0, 0, 255, 255});
    line->UpdateLine({0, 0, 0}, {2, 0, 0}, 0.2f, 0.1f, 1.25f);
    const auto& v = line->vertices();
    EXPECT_NEAR(glm::distance(v[0], v[1]), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(v[2], v[3]), 0.1f, 1e-5f);
    // Offset 1.25 is 0.25; half the length is 1; twenty repeats a unit.
    const auto& uv = line->uvs();
    EXPECT_NEAR(uv[0].x, -0.75f, 1e-5f);
    EXPECT_NEAR(uv[1].y, 20.25f, 1e-4f);
    EXPECT_NEAR(uv[3].x, 20.25f, 1e-4f);
    const auto colors = line->mesh()->colors32();
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[0], engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(colors[3], engine::Color32(0, 0, 255, 255));
    // The start's width alone: the end and the texture stay.
    line->UpdateLine({0, 0, 0}, {2, 0, 0}, 0.4f);
    EXPECT_NEAR(glm::distance(v[0], v[1]), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(v[2], v[3]), 0.1f, 1e-5f);
    EXPECT_NEAR(line->uvs()[0].x, -0.75f, 1e-5f);
    // Switched off with a reset, it collapses; switched to the state it has, nothing happens.
    line->EnableRenderer(true, false);
    line->EnableRenderer(false, true);
    EXPECT_FALSE(line->IsEnabled());
    for (const auto& p : line->vertices()) EXPECT_EQ(p, Vector3(0.0f));
}

} // namespace
} // namespace Maroki
