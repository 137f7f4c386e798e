// The creature's controller on real bodies in a real physics world: rules that blend and evolve
// (and lock), bounciness that wears off, the idle hop, the element and status kept across a scene
// reload, and the faults it mends (a mixing burst with no loaded target, missing elements,
// forms that do not freeze, contacts at the origin).
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace Zintra {
namespace {

using engine::Vector2;

// The elements of these tests, as content files would give them.
const std::map<std::string, std::string> kCtrlElements = {
    {"Lk", R"({"$type":"Zintra.BlobDescription","name":"Lk","AtomicNumber":3,
              "evos":[{"TargetDescription":"Bx","Condition":"HEAT","Percent":1.0,"ChainEvo":false}]})"},
    {"Ch", R"({"$type":"Zintra.BlobDescription","name":"Ch","AtomicNumber":4,
              "evos":[{"TargetDescription":"Bx","Condition":"HEAT","Percent":1.0,"ChainEvo":true}]})"},
    {"Bx", R"({"$type":"Zintra.BlobDescription","name":"Bx","AtomicNumber":5,
              "evos":[{"TargetDescription":"Lk","Condition":"MOTION","Percent":1.0}]})"},
    {"Bo", R"({"$type":"Zintra.BlobDescription","name":"Bo","Restitution":1.0})"},
    {"Fe", R"({"$type":"Zintra.BlobDescription","name":"Fe","ShapeType":"MESH","Restitution":1.0})"},
    {"Ne", R"({"$type":"Zintra.BlobDescription","name":"Ne","ShapeType":"GAS","Restitution":1.0})"},
    {"Mx", R"({"$type":"Zintra.BlobDescription","name":"Mx",
              "evos":[{"TargetDescription":"Lk","Condition":"HEAT"},{"TargetDescription":"Bx","Condition":"MIXING"}]})"},
    {"Mz", R"({"$type":"Zintra.BlobDescription","name":"Mz",
              "evos":[{"TargetDescription":"Gone","Condition":"MIXING"}]})"},
    {"Co", R"({"$type":"Zintra.BlobDescription","name":"Co",
              "evos":[{"TargetDescription":"Bx","Condition":"COLD"}]})"},
};

// A unit square, the rigid element's shape.
engine::Ref<engine::Mesh> CtrlSquare() {
    auto mesh = engine::Ref<engine::Mesh>(std::make_shared<engine::Mesh>());
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

class Controller : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        BlobController::SetDescriptionLookup([this](const std::string& symbol) { return Element(symbol); });
        world = engine::GameObject::Create("World");
        world->AddComponent<GamesKit::B2DWorld>()->CollisionManager = true;
    }

    engine::Ref<BlobDescription> Element(const std::string& symbol) {
        auto known = loaded.find(symbol);
        if (known != loaded.end()) return known->second;
        auto text = kCtrlElements.find(symbol);
        if (text == kCtrlElements.end()) return nullptr;
        std::string error;
        auto d = BlobDescription::FromJsonText(text->second, error);
        EXPECT_TRUE(d) << symbol << ": " << error;
        if (d && d->ShapeType == BlobShapeType::MESH) d->SetShapeMesh(CtrlSquare());
        loaded[symbol] = d;
        return d;
    }

    // The creature object as the lab puts it together, with the authored element; started.
    engine::Ref<BlobController> MakeCreature(const std::string& symbol, bool inheritState = true) {
        auto go = engine::GameObject::Create("Creature");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<B2DBlob>();
        go->AddComponent<B2DMeshBlob>();
        go->AddComponent<B2DGasBlob>();
        go->AddComponent<BlobDrag>();
        auto bc = go->AddComponent<BlobController>();
        bc->MainDescription = Element(symbol);
        bc->InheritState = inheritState;
        go->SetActive(true);
        Frames(1);
        return bc;
    }

    void MakeLabCamera() {
        auto cam = engine::GameObject::Create("LabCamera");
        cam->AddComponent<LabCamera>();
    }

    engine::Ref<engine::GameObject> world;
    std::map<std::string, engine::Ref<BlobDescription>> loaded;
};

TEST_F(Controller, TheLeadingRuleBlendsUntil0985ThenTheCreatureEvolves) {
    struct Case {
        const char* what;
        float progressAfterDecay; // heat / 100 once the frame's decay is taken
        bool evolves;
        float evoScale;
    };
    const Case cases[] = {
        {"0.98 keeps blending", 0.98f, false, 0.651f},
        {"0.90 shrinks a little", 0.90f, false, 0.037f},
        {"0.985 evolves", 0.985f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ProcessState::ResetScope(kStaticsScope);
        BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
        auto bc = MakeCreature("Lk");
        int evolutions = 0;
        bc->OnBlobEvo.Add([&](const engine::Ref<BlobDescription>&) { ++evolutions; });
        bc->StatusData->Hotness = c.progressAfterDecay * 100.0f + BlobStatusData::HotnessCooling;
        Frames(1);
        EXPECT_EQ(bc->MainDescription->name(), c.evolves ? "Bx" : "Lk");
        EXPECT_EQ(BlobController::savedMainDescription(), bc->MainDescription);
        EXPECT_EQ(evolutions, c.evolves ? 1 : 0);
        if (!c.evolves) {
            EXPECT_NEAR(bc->EvoScale(), c.evoScale, 0.001f);
        } else {
            EXPECT_FLOAT_EQ(bc->StatusData->Hotness, 0.0f); // the status starts afresh
        }
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(Controller, ARuleWithoutChainLocksEvolutionAndAChainRuleLoadsTheNextRules) {
    struct Case {
        const char* element;
        bool locked;
    };
    for (const Case& c : {Case{"Lk", true}, Case{"Ch", false}}) {
        SCOPED_TRACE(c.element);
        engine::ProcessState::ResetScope(kStaticsScope);
        BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
        auto bc = MakeCreature(c.element);
        bc->StatusData->Hotness = 100.0f;
        Frames(1);
        ASSERT_EQ(bc->MainDescription->name(), "Bx");
        EXPECT_EQ(bc->EvoLock, c.locked);
        // Bx evolves by motion: only an unlocked creature has that rule, and only it evolves on.
        EXPECT_EQ(bc->GotEvolutionForCondition(BlobEvoCondition::MOTION), !c.locked);
        bc->StatusData->Motion = 100.0f;
        Frames(1);
        EXPECT_EQ(bc->MainDescription->name(), c.locked ? "Bx" : "Lk");
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(Controller, BouncinessAboveNineTenthsWearsOffWithCountedBounces) {
    struct Case {
        const char* element;
        int bounces;
        float restitution;
    };
    const Case cases[] = {
        {"Bo", 0, 1.0f}, {"Bo", 5, 0.95f}, {"Bo", 10, 0.9f}, // a ring element, MaxBounce 10
        {"Fe", 5, 0.9f},                                     // rigid: capped at 0.9
        {"Ne", 5, 0.0f},                                     // gas: never bounces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " after " + std::to_string(c.bounces));
        engine::ProcessState::ResetScope(kStaticsScope);
        BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
        auto bc = MakeCreature(c.element);
        ASSERT_TRUE(bc->CurrentBody());
        GamesKit::B2DCollisionData ground;
        ground.WorldManifold.pointA = {0.5f, -1.0f};
        for (int i = 0; i < c.bounces; ++i) {
            bc->CurrentBody()->LastFrameVelocity = Vector2(0.0f, 0.5f);
            bc->OnCollisionBegin(CollisionTag::Blob, CollisionTag::Ground, ground);
        }
        EXPECT_EQ(bc->BounceHits(), c.bounces);
        EXPECT_NEAR(bc->ClampRestitution(1.0f), c.restitution, 1e-5f);
        Frames(1); // the settled frame hands it to the body
        EXPECT_NEAR(bc->CurrentBody()->Restitution, c.restitution, 1e-5f);
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(Controller, LeftAloneForTenSecondsTheCreatureHopsThenEveryFiveButNeverFrozenOrAsAGas) {
    struct Case {
        const char* element;
        bool frozen;
        float hop; // 0: no hop
    };
    const Case cases[] = {{"Bo", false, 15.0f}, {"Fe", false, 5.0f}, {"Ne", false, 0.0f}, {"Bo", true, 0.0f}};
    MakeLabCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + (c.frozen ? " frozen" : ""));
        engine::ProcessState::ResetScope(kStaticsScope);
        BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
        auto bc = MakeCreature(c.element, false);
        bc->StatusData->Frozzen = c.frozen;
        int hops = 0;
        float firstHopAt = 0.0f, secondHopAt = 0.0f;
        for (int frame = 1; frame <= 16 * 60; ++frame) {
            const float before = bc->IdleTimer();
            Frames(1);
            if (bc->IdleTimer() < before) {
                ++hops;
                EXPECT_NEAR(bc->GetForce().y, c.hop, 1e-4f);
                (hops == 1 ? firstHopAt : secondHopAt) = frame / 60.0f;
            }
        }
        if (c.hop == 0.0f) {
            EXPECT_EQ(hops, 0);
        } else {
            EXPECT_EQ(hops, 2);
            EXPECT_NEAR(firstHopAt, 10.0f, 0.05f);
            EXPECT_NEAR(secondHopAt - firstHopAt, 5.0f, 0.05f);
        }
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

TEST_F(Controller, TheElementAndStatusAreKeptAcrossASceneReloadUntilTheGameIsLeft) {
    bool inherit = true;
    engine::Ref<BlobController> made;
    engine::SceneManager::RegisterScene("Assets/Tests/CtrlLab.scene", [&](engine::Scene) {
        auto w = engine::GameObject::Create("World");
        w->AddComponent<GamesKit::B2DWorld>();
        made = nullptr;
        auto go = engine::GameObject::Create("Creature");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<B2DBlob>();
        go->AddComponent<BlobDrag>();
        made = go->AddComponent<BlobController>();
        made->MainDescription = Element("Lk"); // the authored element
        made->InheritState = inherit;
        go->SetActive(true);
    });
    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->ChangeBlobDescription("Bo", false));
    made->StatusData->Motion = 40.0f;
    auto record = made->StatusData;

    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    EXPECT_EQ(made->MainDescription->name(), "Bo");
    EXPECT_EQ(made->StatusData, record);
    EXPECT_GT(made->StatusData->Motion, 39.0f);

    inherit = false; // a scene that starts from fresh values keeps the element only
    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    EXPECT_EQ(made->MainDescription->name(), "Bo");
    EXPECT_NE(made->StatusData, record);
    EXPECT_FLOAT_EQ(made->StatusData->Motion, 0.0f);

    // Leaving the game clears both; the next visit starts from the authored element.
    ResetStatics();
    EXPECT_FALSE(BlobController::savedMainDescription());
    EXPECT_FALSE(BlobController::savedStatusData());
    BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
    inherit = true;
    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    EXPECT_EQ(made->MainDescription->name(), "Lk");
}

TEST_F(Controller, FaultsAreMendedInsteadOfPassedOn) {
    struct Case {
        const char* what;
        const char* element;
        std::function<bool(BlobController&)> act; // answers what the operation returned
        bool answer;
        const char* elementAfter;
        bool exploded, frozen;
    };
    const Case cases[] = {
        {"a mixing burst evolves by the first MIXING rule, the second here", "Mx",
         [](BlobController& bc) {
             bc.ExplodeEvo();
             return true;
         },
         true, "Bx", false, false},
        {"a mixing burst whose target did not load only bursts", "Mz",
         [](BlobController& bc) {
             bc.ExplodeEvo();
             return true;
         },
         true, "Mz", true, false},
        {"an element with no mixing rule bursts", "Bo",
         [](BlobController& bc) {
             bc.ExplodeEvo();
             return true;
         },
         true, "Bo", true, false},
        {"an unknown element is refused", "Bo", [](BlobController& bc) { return bc.ChangeBlobDescription("Zz", true); },
         false, "Bo", false, false},
        {"a gas does not freeze", "Ne", [](BlobController& bc) { return bc.Frezz(); }, false, "Ne", false, false},
        {"an element that evolves by cold does not freeze", "Co", [](BlobController& bc) { return bc.Frezz(); }, false,
         "Co", false, false},
        {"a contact at the origin causes nothing", "Bo",
         [](BlobController& bc) {
             GamesKit::B2DCollisionData atOrigin;
             bc.CurrentBody()->LastFrameVelocity = Vector2(0.0f, 1.0f);
             bc.OnCollisionBegin(CollisionTag::Blob, CollisionTag::Ground, atOrigin);
             return bc.BounceHits() == 0;
         },
         true, "Bo", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ProcessState::ResetScope(kStaticsScope);
        BlobController::SetDescriptionLookup([this](const std::string& s) { return Element(s); });
        auto bc = MakeCreature(c.element);
        ASSERT_TRUE(bc->CurrentBody());
        EXPECT_EQ(c.act(*bc), c.answer);
        EXPECT_EQ(bc->MainDescription->name(), c.elementAfter);
        EXPECT_EQ(bc->StatusData->Exploded, c.exploded);
        EXPECT_EQ(bc->StatusData->Frozzen, c.frozen);
        EXPECT_TRUE(bc->CurrentBody()); // a body is still built
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Zintra
