// What reacts to the creature around the lab, against the real creature and the engine's 3-D
// physics: the shadow's size and fade with height, the water surface that lifts only floating
// elements, and the magnet that pulls only above 0.2 volts.
#include "games/elements_lab/creature/tests/CreatureFixture.h"

#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/BlobMagnet.h"
#include "games/elements_lab/creature/BlobShadow.h"
#include "games/elements_lab/creature/BlobSmoke.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <map>
#include <string>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;

const std::map<std::string, std::string> kAroundElements = {
    {"Fl", R"({"$type":"Zintra.BlobDescription","name":"Fl","Floats":true})"},
    {"Sk", R"({"$type":"Zintra.BlobDescription","name":"Sk","Floats":false})"},
};

class CreatureSurroundings : public testing::CreatureFixture {
protected:
    CreatureSurroundings() : CreatureFixture(kAroundElements) {
        gravity = Vector2(0.0f); // the creature stays where it is put
    }
};

TEST_F(CreatureSurroundings, TheShadowShrinksAndFadesWithHeightAndHidesWithNoSurfaceBelow) {
    auto floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f}); // its top at y = 0
    floor->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});

    struct Case {
        float height;
        bool shown;
        float widthFactor, alphaFactor;
    };
    for (const Case& c : {Case{2.0f, true, 0.75f, 0.5f}, Case{1.0f, true, 0.875f, 0.75f}, Case{5.0f, false, 0, 0}}) {
        SCOPED_TRACE(c.height);
        FreshVisit();
        auto bc = MakeCreature("Fl", true, Vector3(0.0f, c.height, 0.0f));
        auto go = engine::GameObject::Create("Shadow");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        auto rend = go->AddComponent<engine::MeshRenderer>();
        rend->SetSharedMaterial(engine::Ref<engine::Material>(std::make_shared<engine::Material>(nullptr)));
        auto shadow = go->AddComponent<BlobShadow>();
        shadow->MaxDistance = 4.0f;
        shadow->ShadowColor = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
        go->SetActive(true);
        Frames(1);                                     // the shadow starts
        shadow->Update();                              // placed from the creature where it is now
        const float d = bc->transform()->position().y; // the ray's length to the floor's top
        EXPECT_EQ(rend->enabled(), c.shown);
        if (c.shown) {
            const engine::Vector4 scale = shadow->Material()->GetVector("_Scale");
            const float width = bc->ShadowWidth;
            ASSERT_GT(width, 0.0f);
            const float t = d / 4.0f;
            EXPECT_NEAR(scale.x, width - width / 2.0f * t, 1e-3f);
            EXPECT_NEAR(t, c.height / 4.0f, 0.02f);
            EXPECT_NEAR(scale.x / width, c.widthFactor, 0.01f);
            EXPECT_NEAR(shadow->Material()->GetColor("_Color").a, 0.8f * c.alphaFactor, 0.01f);
            EXPECT_NEAR(go->transform()->position().y, d / 2.0f - 0.2f, 1e-3f); // lifted into the surface
        }
        engine::Object::Destroy(go);
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(CreatureSurroundings, TheWaterLiftsAFloatingElementAndLetsAnotherSink) {
    struct Case {
        const char* element;
        float depth;
        float lift; // the upward speed it is given; 0: untouched
    };
    for (const Case& c : {Case{"Fl", 1.0f, 2.0f}, Case{"Fl", 3.0f, 4.0f}, Case{"Sk", 1.0f, 0.0f}}) {
        SCOPED_TRACE(std::string(c.element) + " at " + std::to_string(c.depth));
        FreshVisit();
        auto water = engine::GameObject::Create("Water");
        auto limit = water->AddComponent<BlobWaterLimit>();
        auto bc = MakeCreature(c.element, true, Vector3(0.0f, -c.depth, 0.0f));
        Frames(1); // the water starts
        bc->ApplyForce(Vector2(0.5f, 0.0f));
        limit->Update(); // one frame of the water, with no physics step after it
        EXPECT_NEAR(bc->GetForce().x, 0.5f, 1e-4f) << "the sideways speed is kept";
        EXPECT_NEAR(bc->GetForce().y, c.lift, 0.02f);
        EXPECT_NEAR(water->transform()->position().x, bc->transform()->position().x, 0.05f);
        engine::Object::Destroy(water);
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(CreatureSurroundings, TheMagnetPullsOnlyAboveTwoTenthsOfAVolt) {
    struct Case {
        float voltage;
        bool pulls;
    };
    for (const Case& c : {Case{0.2f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.voltage);
        FreshVisit();
        auto bc = MakeCreature("Fl");
        auto magnetObject = engine::GameObject::Create("Magnet");
        magnetObject->transform()->SetPosition({5.0f, 1.0f, 0.0f});
        magnetObject->SetActive(false);
        auto magnet = magnetObject->AddComponent<BlobMagnet>();
        magnet->Voltage = [&] { return c.voltage; };
        magnetObject->SetActive(true);
        Frames(1); // the magnet starts
        bc->ApplyForce(Vector2(0.0f));
        const Vector3 at = bc->transform()->position();
        magnet->Update(); // one frame of the magnet, with no physics step after it
        const Vector2 v = bc->GetForce();
        if (!c.pulls) {
            EXPECT_EQ(v.x, 0.0f);
            EXPECT_EQ(v.y, 0.0f);
        } else {
            // Ten times the offset from a point up to 2 units left or right of the magnet.
            EXPECT_GE(v.x, 10.0f * (3.0f - at.x) - 1e-3f);
            EXPECT_LE(v.x, 10.0f * (7.0f - at.x) + 1e-3f);
            EXPECT_NEAR(v.y, 10.0f * (1.0f - at.y), 1e-3f);
        }
        engine::Object::Destroy(magnetObject);
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(CreatureSurroundings, TheSmokeRidesOnTheCreatureAndDiesOutAfterItsDistance) {
    auto bc = MakeCreature("Fl");
    auto go = engine::GameObject::Create("Smoke");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, 0.5f, 0.0f}); // an offset from the creature
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = 0.5f;
    auto smoke = go->AddComponent<BlobSmoke>();
    smoke->DistanceLife = 2.0f;
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(go->transform()->parent(), bc->transform());
    const float x0 = bc->transform()->position().x;
    int frames = 0;
    while (!smoke->Dead() && frames < 120) {
        bc->ApplyForce(Vector2(6.0f, 0.0f)); // 0.1 units a frame
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(smoke->Dead());
    EXPECT_NEAR(bc->transform()->position().x - x0, 2.0f, 0.15f) << "out once the creature has gone two units";
    EXPECT_EQ(ps->main().startColor.colorMax, bc->SmokeColor); // the element's smoke colour
    EXPECT_EQ(ps->emission().rateOverTime.constantMax, 0.0f);
    EXPECT_TRUE(go->activeSelf());
    Frames(31); // the particles' lifetime later it goes
    EXPECT_FALSE(go->activeSelf());
}

} // namespace
} // namespace Zintra
