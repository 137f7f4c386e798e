// The toys' rules on their own: where a dropped toy goes back into the box, the box's count that
// never passes its maximum and its checks of the authored magnetic indexes, the magnet's pull by
// distance, and a toy's shadow on a real collider below it, fading with the distance and hidden
// beyond its reach.
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/lab/ToyMagnetic.h"
#include "games/elements_lab/lab/ToyShadow.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;

// Each test builds its objects in code and fills in the authored fields by hand. MakeBox hands out
// a box that has not started, so a test decides whether it ever does: the count test activates it
// and runs a frame, while the range and magnetic tests call its methods directly on the unstarted
// box.
class ToysTest : public engine::testing::EngineFixture {
protected:
    // A box with its opening at (2, 1), not started.
    engine::Ref<ToyBox> MakeBox() {
        auto go = engine::GameObject::Create("ToyBox");
        // Switched off before the component is added, so the box cannot start before a test has
        // set its lists and maximum.
        go->SetActive(false);
        auto box = go->AddComponent<ToyBox>();
        auto opening = engine::GameObject::Create("Opening");
        opening->transform()->SetParent(go->transform(), false);
        opening->transform()->SetPosition({2.0f, 1.0f, 0.0f});
        box->Opening = opening->transform();
        return box;
    }
};

TEST_F(ToysTest, ADroppedToyGoesBackWithinFourUnitsOfTheOpeningAndNotMoreThanFourBelowIt) {
    auto box = MakeBox();
    struct Case {
        Vector2 offset;
        bool back;
    };
    // The reach is a circle, not a square: (2.8, 2.8) is about 3.96 away and goes back, (2.9, 2.9)
    // is about 4.10 away and does not. The edge itself is outside, as the two offsets of exactly 4
    // show.
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{3.9f, 0.0f}, true},   {{-3.99f, 0.0f}, true}, {{4.0f, 0.0f}, false},
        {{0.0f, -3.9f}, true},  {{0.0f, -4.0f}, false}, {{2.8f, 2.8f}, true},   {{2.9f, 2.9f}, false},
        {{-2.8f, -2.8f}, true}, {{0.0f, 3.99f}, true},  {{0.0f, 4.01f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        // The point lies 5 deep, which alone is beyond the range of 4, so a true answer shows that
        // z takes no part in the distance.
        EXPECT_EQ(box->NearOpening({2.0f + c.offset.x, 1.0f + c.offset.y, 5.0f}), c.back) << "(depth aside)";
    }
    // A larger range reaches further.
    box->DELETE_RANGE = 6.0f;
    // x = 7.9 is 5.9 from the opening at x = 2, inside the new range of 6.
    EXPECT_TRUE(box->NearOpening({7.9f, 1.0f, 0.0f}));
    // y = -3.1 is 4.1 below the opening at y = 1. That is well within 6, so the limit downwards is
    // a separate one that does not grow with DELETE_RANGE.
    EXPECT_FALSE(box->NearOpening({2.0f, -3.1f, 0.0f})) << "still no more than 4 below";
}

TEST_F(ToysTest, TheBoxTakesAToyBackWithItsTemplateAndNeverCountsPastItsMaximum) {
    auto box = MakeBox();
    auto a = engine::GameObject::Create("A"), b = engine::GameObject::Create("B");
    // The templates and the maximum are set while the box is still inactive, because the count and
    // the working list checked below are filled from them when it starts.
    box->ToyPrefabs = {a, b};
    box->MaxToyAmmo = 3;
    box->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(box->ammo, 3);
    ASSERT_EQ(box->prefabList.size(), 2u);
    auto toyObject = engine::GameObject::Create("Toy");
    auto toy = toyObject->AddComponent<ToyDrag>();
    toy->ToyPrefab = a;
    // Imitates a toy that has left the box: one template is out of the list and the toy is among
    // the active ones. The count is left at 3 on purpose, so that the return would make it 4
    // without the limit.
    box->prefabList.erase(box->prefabList.begin());
    box->activeToys.push_back(toy);
    box->RemoveToy(*toy);
    EXPECT_EQ(box->ammo, 3) << "never above the maximum";
    EXPECT_TRUE(box->activeToys.empty());
    ASSERT_EQ(box->prefabList.size(), 2u);
    EXPECT_EQ(box->prefabList.back(), a) << "back at the end of the list";
    box->ammo = 1;
    // The toy is no longer among the active ones, yet a second return still counts: below the
    // maximum of 3 the count rises by one, from 1 to 2.
    box->RemoveToy(*toy);
    EXPECT_EQ(box->ammo, 2);
}

TEST_F(ToysTest, MagneticIndexesOutsideTheToysAndMissingPlacesLayNothingOut) {
    struct Case {
        std::vector<int> magnetic;
        int places;
        bool laidOut;
    };
    // The list holds two entries, so index 1 is the toy, 2 is one past the end and -1 lies before
    // the start. The last two cases lack an index and a place.
    const Case cases[] = {{{1}, 1, true}, {{2}, 1, false}, {{-1}, 1, false}, {{}, 1, false}, {{1}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.magnetic.empty() ? -99 : c.magnetic[0]) << " / " << c.places);
        auto box = MakeBox();
        auto toy = engine::GameObject::Create("Toy");
        toy->SetActive(false);
        toy->AddComponent<ToyDrag>();
        // The box never starts here, so its working list is written directly instead of coming
        // from ToyPrefabs.
        box->prefabList = {engine::GameObject::Create("Plain"), toy};
        box->MagneticToysAmongPrefabs = c.magnetic;
        for (int i = 0; i < c.places; ++i) {
            auto place = engine::GameObject::Create("Place");
            place->transform()->SetPosition({-3.0f, 0.5f, 0.0f});
            box->PlacementsForMagneticToys.push_back(place->transform());
        }
        box->ammo = 3;
        box->PlaceMagneticToy();
        // A toy laid out costs the box as much as one shot out: the count goes from 3 to 2 and its
        // template leaves the list, 2 entries to 1. A refused index must change none of the three.
        EXPECT_EQ(box->activeToys.size(), c.laidOut ? 1u : 0u);
        EXPECT_EQ(box->ammo, c.laidOut ? 2 : 3);
        EXPECT_EQ(box->prefabList.size(), c.laidOut ? 1u : 2u);
        if (c.laidOut) {
            EXPECT_EQ(box->activeToys[0]->transform()->position(), Vector3(-3.0f, 0.5f, 0.0f));
            // The toy remembers its template, which is what RemoveToy puts back at the end of the
            // list.
            EXPECT_EQ(box->activeToys[0]->ToyPrefab, toy);
            // With this flag off, ToyDrag::StopDrag ends a drag without starting the flight back
            // into the box.
            EXPECT_FALSE(box->activeToys[0]->DestoyOnDrop);
        }
    }
}

TEST_F(ToysTest, TheMagnetPullsAsHardFromCloseByAsFromJustInsideEightUnitsAndNotAtAllBeyond) {
    struct Case {
        Vector2 toy;
        float pull;
    };
    // The pull is constant inside the reach and stops at exactly 8; (6, 6) is about 8.49 away and
    // gets none. A toy right on the creature has no direction to be pulled in, so the result must
    // be zero and not NaN.
    const Case cases[] = {{{0.1f, 0.0f}, 2.5f}, {{7.9f, 0.0f}, 2.5f}, {{0.0f, -5.0f}, 2.5f},
                          {{8.0f, 0.0f}, 0.0f}, {{6.0f, 6.0f}, 0.0f}, {{0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toy.x << ", " << c.toy.y);
        const Vector2 f = ToyMagnetic::Pull(c.toy, {0.0f, 0.0f});
        EXPECT_NEAR(glm::length(f), c.pull, 1e-5f);
        // Along the line from the creature to the toy.
        if (c.pull > 0.0f) {
            // The dot product equals the full pull only when the force points exactly from the
            // creature to the toy; the opposite direction would give -2.5. Cases without pull are
            // left out, as a zero offset cannot be normalized.
            EXPECT_NEAR(glm::dot(f, glm::normalize(c.toy)), c.pull, 1e-5f);
        }
    }
}

TEST_F(ToysTest, AToysShadowLiesOnWhatIsBelowItFadingWithTheDistanceAndHidesOutOfReach) {
    // The floor: a real collider whose top is at y = 0, sinking shadows by 0.5.
    auto floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 4.0f});
    floor->AddComponent<ShadowDepth>()->Depth = 0.5f;
    // A toy two units wide.
    auto toy = engine::GameObject::Create("Toy");
    auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->transform()->SetParent(toy->transform(), false);
    quad->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto handler = toy->AddComponent<ToyShadowHandler>();
    auto shadowTemplate = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    shadowTemplate->SetActive(false);
    shadowTemplate->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent")));
    auto authored = shadowTemplate->AddComponent<ToyShadow>();
    authored->MaxDistance = 4.0f;
    authored->ShadowColor = engine::Color(0.2f, 0.1f, 0.3f, 0.8f);
    authored->ZOffset = 0.25f;
    handler->ShadowPrefab = shadowTemplate;
    Frames(2);
    ASSERT_TRUE(handler->shadow);
    auto shadow = handler->shadow;
    shadow->gameObject()->SetActive(true);
    Frames(1);
    struct Case {
        float height; // of the toy's middle above the floor
        bool shown;
        float width;
        float alpha;
    };
    // Width and alpha both fall linearly with height over the MaxDistance of 4. At height 1 a
    // quarter is gone: width 2 - 0.25 = 1.75, alpha 0.8 * 0.75 = 0.6. Height 4.5 is out of reach.
    const Case cases[] = {{1.0f, true, 2.0f - 1.0f * 0.25f, 0.8f * 0.75f},
                          {2.0f, true, 2.0f - 1.0f * 0.5f, 0.8f * 0.5f},
                          {3.9f, true, 2.0f - 1.0f * (3.9f / 4.0f), 0.8f * (1.0f - 3.9f / 4.0f)},
                          {4.5f, false, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        toy->transform()->SetPosition({3.0f, c.height, 0.0f});
        Frames(1);
        auto renderer = shadow->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer->enabled(), c.shown);
        // A hidden shadow is judged by its renderer alone; the zeros in its case are not compared.
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(shadow->maxScale, 2.0f);
        EXPECT_FLOAT_EQ(shadow->minScale, 1.0f);
        const Vector3 at = shadow->transform()->position();
        EXPECT_NEAR(at.x, 3.0f, 1e-4f);
        // At height 2 this gives 2 / 2 - 0.5 = 0.5, and at height 1 it gives 0.
        EXPECT_NEAR(at.y, c.height / 2.0f - 0.5f, 1e-4f) << "lifted by half the distance, sunk by the floor's depth";
        EXPECT_NEAR(at.z, 0.25f, 1e-4f);
        // The size is read from the material, since the shadow hands it to the shader as a
        // property.
        const engine::Vector4 scale = shadow->mat->GetVector("_Scale");
        EXPECT_NEAR(scale.x, c.width, 1e-4f);
        EXPECT_NEAR(scale.y, c.height / 2.0f, 1e-4f);
        EXPECT_NEAR(shadow->mat->GetColor("_Color").a, c.alpha, 1e-4f);
    }
    // The toy goes, and its shadow at once.
    auto shadowObject = shadow->gameObject();
    // Destroyed without running another frame, so the shadow has to go within this very call; the
    // reference kept above then tests false.
    engine::Object::DestroyImmediate(toy);
    EXPECT_FALSE(shadowObject);
}

} // namespace
} // namespace Zintra
