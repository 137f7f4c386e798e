// The creature's controller on real bodies in a real physics world: rules that blend and evolve
// (and lock), bounciness that wears off, the idle hop, landings and their events, freezing and
// thawing, hiding and showing, the element and status kept across a scene reload, and the faults
// it mends (a mixing burst with no loaded target, missing elements, forms that do not freeze,
// contacts at the origin).
#include "games/elements_lab/creature/tests/CreatureFixture.h"

#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;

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
    {"Pb", R"({"$type":"Zintra.BlobDescription","name":"Pb","ShapeType":"MESH","SuperHeavyness":2.0})"},
    {"Ne", R"({"$type":"Zintra.BlobDescription","name":"Ne","ShapeType":"GAS","Restitution":1.0})"},
    {"Mx", R"({"$type":"Zintra.BlobDescription","name":"Mx",
              "evos":[{"TargetDescription":"Lk","Condition":"HEAT"},{"TargetDescription":"Bx","Condition":"MIXING"}]})"},
    {"Mz", R"({"$type":"Zintra.BlobDescription","name":"Mz",
              "evos":[{"TargetDescription":"Gone","Condition":"MIXING"}]})"},
    {"Co", R"({"$type":"Zintra.BlobDescription","name":"Co",
              "evos":[{"TargetDescription":"Bx","Condition":"COLD"}]})"},
};

// Checks the controller through small plays: a test builds a creature from one of the elements
// above, sets its status or hands it contacts, runs frames, and reads back element, body and
// events. Tests that loop over a table call FreshVisit before each case, because the controller
// keeps its element and status in static storage that would carry over into the next case; Done
// removes the creature at the end of the case.
class CreatureController : public testing::CreatureFixture {
protected:
    CreatureController() : CreatureFixture(kCtrlElements) {}

    // A contact of the creature's current body with the ground at `point`, the body having moved
    // by `step` over its last physics step.
    static void Land(BlobController& bc, Vector2 step, Vector2 point = Vector2(0.5f, -1.0f)) {
        // The contact is handed straight to the controller instead of being simulated, so a test
        // fixes its speed and point exactly; only the point of the manifold is filled in.
        GamesKit::B2DCollisionData ground;
        ground.WorldManifold.pointA = {point.x, point.y};
        bc.CurrentBody()->LastFrameVelocity = step;
        bc.OnCollisionBegin(CollisionTag::Blob, CollisionTag::Ground, ground);
    }

    void Done(const engine::Ref<BlobController>& bc) {
        engine::Object::Destroy(bc->gameObject());
        Frames(1);
    }
};

// One frame runs just under, well under and at the 0.985 threshold. Reaching it must swap the
// element, save the new one, raise OnBlobEvo once and reset the heat; below it the element stays
// and the blend scale is compared.
TEST_F(CreatureController, TheLeadingRuleBlendsUntil0985ThenTheCreatureEvolves) {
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
        FreshVisit();
        auto bc = MakeCreature("Lk");
        int evolutions = 0;
        bc->OnBlobEvo.Add([&](const engine::Ref<BlobDescription>&) { ++evolutions; });
        // The frame takes HotnessCooling off before the rule is judged, so it is added on top:
        // 0.98 sets 98 plus the cooling, and the rule sees 98 of 100.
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
        Done(bc);
    }
}

// Lk and Ch both heat into Bx but differ in ChainEvo: without it the creature is locked at Bx,
// with it Bx's own motion rule is loaded and carries it on to Lk.
TEST_F(CreatureController, ARuleWithoutChainLocksEvolutionAndAChainRuleLoadsTheNextRules) {
    struct Case {
        const char* element;
        bool locked;
    };
    for (const Case& c : {Case{"Lk", true}, Case{"Ch", false}}) {
        SCOPED_TRACE(c.element);
        FreshVisit();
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
        Done(bc);
    }
}

// Restitution above 0.9 fades with the hits: with MaxBounce 10, 5 hits take half of the last 0.1,
// so 1.0 becomes 0.95, and 10 hits leave 0.9. Rigid and gas elements go by their own limits
// instead.
TEST_F(CreatureController, BouncinessAboveNineTenthsWearsOffWithCountedBounces) {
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
        FreshVisit();
        auto bc = MakeCreature(c.element);
        ASSERT_TRUE(bc->CurrentBody());
        // No frame runs between these contacts, yet each must count: bounces are not held to one
        // per step as the landing events are.
        for (int i = 0; i < c.bounces; ++i) Land(*bc, Vector2(0.0f, 0.5f));
        EXPECT_EQ(bc->BounceHits(), c.bounces);
        EXPECT_NEAR(bc->ClampRestitution(1.0f), c.restitution, 1e-5f);
        Frames(1); // the settled frame hands it to the body
        EXPECT_NEAR(bc->CurrentBody()->Restitution, c.restitution, 1e-5f);
        Done(bc);
    }
}

// Watches sixteen seconds of an untouched creature. Its form decides the force of the hop, 15 for
// the ring and 5 for the rigid mesh, while a gas or frozen creature must let the time pass without
// hopping.
TEST_F(CreatureController, LeftAloneForTenSecondsTheCreatureHopsThenEveryFiveButNeverFrozenOrAsAGas) {
    struct Case {
        const char* element;
        bool frozen;
        float hop; // 0: no hop
    };
    const Case cases[] = {{"Bo", false, 15.0f}, {"Fe", false, 5.0f}, {"Ne", false, 0.0f}, {"Bo", true, 0.0f}};
    engine::GameObject::Create("LabCamera")->AddComponent<LabCamera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + (c.frozen ? " frozen" : ""));
        FreshVisit();
        auto bc = MakeCreature(c.element, false);
        // Setting the flag directly, without Frezz, leaves the ice body out, so the case tests the
        // idle rule alone.
        bc->StatusData->Frozzen = c.frozen;
        int hops = 0;
        float firstHopAt = 0.0f, secondHopAt = 0.0f;
        // 960 frames at 60 a second cover the hops due at 10 and 15 seconds and stop short of the
        // one at 20, hence exactly two.
        for (int frame = 1; frame <= 16 * 60; ++frame) {
            const float before = bc->IdleTimer();
            Frames(1);
            // The idle timer otherwise grows or stands still, so a fall between two frames marks a
            // hop; the force is read in that same frame.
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
        Done(bc);
    }
}

// Loads one scene four times: with the authored Lk, after a change to Bo with inheriting on, again
// with it off, and after FreshVisit. The saved element outlives both middle reloads, the saved
// status only the one that inherits.
TEST_F(CreatureController, TheElementAndStatusAreKeptAcrossASceneReloadUntilTheGameIsLeft) {
    bool inherit = true;
    engine::Ref<BlobController> made;
    // The builder captures by reference, so changing `inherit` between loads alters the next
    // creature, and `made` points at the newest one.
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
    // Holding the record itself lets the checks after a reload compare identity: the same object
    // must come back, not one with equal values.
    auto record = made->StatusData;
    const engine::WeakRef<BlobController> unloaded = made;

    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    EXPECT_TRUE(unloaded.Expired()) << "the unloaded scene's creature is still held";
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
    FreshVisit();
    EXPECT_FALSE(BlobController::savedMainDescription());
    EXPECT_FALSE(BlobController::savedStatusData());
    // Inheriting is on again, so Lk can come back only because nothing was saved.
    inherit = true;
    engine::SceneManager::LoadScene("Tests/CtrlLab");
    Frames(1);
    EXPECT_EQ(made->MainDescription->name(), "Lk");
}

// Each case performs one act, then compares its answer, the element and the burst and frozen
// flags, and expects a body still in place. Acts around ExplodeEvo answer true by themselves, so
// for them only the state counts.
TEST_F(CreatureController, FaultsAreMendedInsteadOfPassedOn) {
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
             // Mx lists a HEAT rule to Lk first, so ending at Bx shows that the rule is chosen by
             // condition, not by place; a burst that evolves leaves Exploded unset.
             bc.ExplodeEvo();
             return true;
         },
         true, "Bx", false, false},
        {"a mixing burst whose target did not load only bursts", "Mz",
         [](BlobController& bc) {
             // Gone is not among the elements above, so the rule has no target: Mz must keep its
             // element and burst like one without a mixing rule.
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
             // An upward step is counted as a bounce elsewhere in these tests; here the point at
             // zero has to make the controller drop the contact.
             Land(bc, Vector2(0.0f, 1.0f), Vector2(0.0f, 0.0f));
             return bc.BounceHits() == 0;
         },
         true, "Bo", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshVisit();
        auto bc = MakeCreature(c.element);
        ASSERT_TRUE(bc->CurrentBody());
        EXPECT_EQ(c.act(*bc), c.answer);
        EXPECT_EQ(bc->MainDescription->name(), c.elementAfter);
        EXPECT_EQ(bc->StatusData->Exploded, c.exploded);
        EXPECT_EQ(bc->StatusData->Frozzen, c.frozen);
        EXPECT_TRUE(bc->CurrentBody()); // a body is still built
        Done(bc);
    }
}

// Two equal contacts arrive within one step, so an expected count of 1 shows that the repeat is
// dropped. The heavy event is expected of Pb with its SuperHeavyness of 2, not of Bo, and a
// dragged creature raises neither.
TEST_F(CreatureController, LandingsRaiseTheirEventsOncePerStepAndNotWhileDragged) {
    struct Case {
        const char* what;
        const char* element;
        bool dragged;
        int normal, heavy; // events from two contacts in one step
        float strength;    // of the heavy event
    };
    const Case cases[] = {
        {"a ring lands softly", "Bo", false, 1, 0, 0.0f},
        {"a heavy rigid element shakes the lab", "Pb", false, 1, 1, 0.6f}, // speed 0.3 x weight 2
        {"a dragged creature does not land", "Pb", true, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshVisit();
        auto bc = MakeCreature(c.element);
        int normal = 0, heavy = 0;
        float strength = 0.0f;
        Vector2 normalSeen(0.0f);
        Vector3 where(0.0f);
        bc->OnBlobNormalCollision.Add([&](float, Vector2 n, Vector3 p) {
            ++normal;
            normalSeen = n;
            where = p;
        });
        bc->OnBlobHeavyCollision.Add([&](float s, Vector2, Vector3) {
            ++heavy;
            strength = s;
        });
        bc->GetBlobDrag()->Draging = c.dragged;
        Frames(1); // a physics step makes the controller ready
        // Set a second time so that the contacts meet the case's value whatever the frame has done
        // to the flag.
        bc->GetBlobDrag()->Draging = c.dragged;
        Land(*bc, Vector2(0.0f, 0.3f), Vector2(0.25f, -1.0f));
        Land(*bc, Vector2(0.0f, 0.3f), Vector2(0.25f, -1.0f));
        EXPECT_EQ(normal, c.normal);
        EXPECT_EQ(heavy, c.heavy);
        if (c.normal) {
            EXPECT_NEAR(normalSeen.y, 1.0f, 1e-5f); // the unit direction of the last step
            EXPECT_FLOAT_EQ(where.x, 0.25f);
        }
        if (c.heavy) {
            EXPECT_NEAR(strength, c.strength, 1e-5f);
        }
        Done(bc);
    }
}

// Freezing moves the creature from its ring body to the body TakeIceBlock hands out and switches
// the ring off; thawing reverses this and sets Coldness to 70, whatever it was held at.
TEST_F(CreatureController, AFrozenCreatureSitsInTheIceBodyAndThawsAtColdness70) {
    auto iceObject = engine::GameObject::Create("IceBlock");
    auto ice = iceObject->AddComponent<B2DIceBlob>();
    ice->CollisionMesh = Square();
    int taken = 0;
    BlobController::TakeIceBlock = [&] {
        ++taken;
        return ice;
    };
    auto bc = MakeCreature("Bo");
    bc->StatusData->Coldness = 90.0f;
    ASSERT_TRUE(bc->Frezz());
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(bc->Frozen());
    EXPECT_EQ(bc->CurrentBody(), engine::Ref<AB2DBlob>(ice));
    EXPECT_FALSE(bc->RingBody()->enabled());
    Frames(3);
    // Coldness was set to 90 and three frames have run, yet it must stand exactly at the limit:
    // neither the 90 nor any decay may show.
    EXPECT_FLOAT_EQ(bc->StatusData->Coldness, BlobStatusData::FrezzLimit); // held while frozen
    EXPECT_GT(bc->ShadowWidth, 0.0f);

    bc->Unfrezz();
    EXPECT_FALSE(bc->Frozen());
    EXPECT_FLOAT_EQ(bc->StatusData->Coldness, 70.0f);
    EXPECT_EQ(bc->CurrentBody(), engine::Ref<AB2DBlob>(bc->RingBody()));
    EXPECT_FALSE(ice->enabled());
}

// Suspending takes away both the body and the shared Instance; resuming restores both at the given
// position, with the body passing through two builds before it settles.
TEST_F(CreatureController, ASuspendedCreatureHasNoBodyAndResumesWhereItIsShown) {
    auto bc = MakeCreature("Bo");
    bc->Supend();
    EXPECT_FALSE(BlobController::Instance());
    EXPECT_FALSE(bc->CurrentBody());
    bc->Resume(Vector3(3.0f, 2.0f, 0.0f), false);
    EXPECT_EQ(BlobController::Instance(), bc);
    ASSERT_TRUE(bc->CurrentBody());
    EXPECT_TRUE(bc->CurrentBody()->BuildMode); // built once to be built again
    Frames(2);
    ASSERT_TRUE(bc->CurrentBody());
    EXPECT_FALSE(bc->CurrentBody()->BuildMode);
    EXPECT_NEAR(bc->CurrentBody()->Center.x, 3.0f, 0.1f);
    EXPECT_NEAR(bc->CurrentBody()->Center.y, 2.0f, 0.2f);
}

} // namespace
} // namespace Zintra
