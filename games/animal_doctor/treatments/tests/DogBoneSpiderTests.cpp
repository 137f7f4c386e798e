// The dog's, pigeon's, rabbit's and spider's treatments built in code and played to their end by
// scripted touches on the live touch handler (720 x 1280, 128 pixels a unit, camera at z -10),
// with a bare interface controller that records the switch each treatment ends with.
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"
#include "games/animal_doctor/treatments/Heal_Dog.h"
#include "games/animal_doctor/treatments/Heal_Spider.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pawlo {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using Transition = GUI_Controller::TransitionType;

// Builds small scenes, plays them by touch and checks whether they end by asking the interface
// controller for the feeding scene. A finger's phases go into the engine's input, the pieces
// (fleas, bones, eyes) react and report to their treatment's component, and that one shuts out
// input through VirtualTouch and sets the switch that SwitchedToFeeding reads. Some state is
// static, such as the jar's place on screen and the dog's instance, so looped cases begin with
// Fresh() and make the controller again where they need it. Derived fixtures add bones and eyes.
class DoctorTreatments : public testing::DoctorTouchFixture {
protected:
    void SetUp() override {
        DoctorTouchFixture::SetUp();
        // With a fixed seed, whatever the treatments draw from engine::Random repeats from run to
        // run.
        engine::Random::InitState(7);
        MakeGui();
    }
    void MakeGui() {
        auto cam = GameObject::Create("GUICamera");
        cam->SetActive(false);
        cam->AddComponent<engine::Camera>();
        gui = cam->AddComponent<GUI_Controller>();
        cam->SetActive(true);
    }
    // Matches the whole switch and not just the scene's name: the Stars transition, no loader and
    // no forced music fade. A controller that is gone counts as no switch.
    bool SwitchedToFeeding() const {
        return gui && gui->newScene == "_Feeding" && gui->UseTransitionType == Transition::Stars && !gui->useLoader &&
               !gui->forceMusicFade;
    }
    static engine::Ref<engine::Transform> Point(const char* name, float x, float y, float z = 0.0f) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, z});
        return go->transform();
    }
    static engine::Ref<engine::AnimationClip> Clip(float length) {
        // The clip has a length but no curves: the tests need its timing and its end, not any
        // movement.
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetLength(length);
        return clip;
    }
    // A unit square of two triangles along a shared diagonal. It has no vertex colours, which lets
    // the spider's test tell whether the shared mesh was written to.
    static engine::Ref<engine::Mesh> Quad() {
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
    // Takes screen pixels, where Touch takes world units, and runs a frame so that the scene
    // handles this phase before the next one arrives.
    void Pixel(TouchPhase phase, engine::Vector2 p) {
        engine::Input::InjectTouch(1, phase, p);
        Frames(1);
    }
    // The jar at the bottom middle: its box is 2 x 2 units (128 px half size) around (0, -4).
    engine::Ref<Burken> MakeJar() {
        auto go = GameObject::Create("jar");
        go->SetActive(false);
        go->transform()->SetPosition({0, -4, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto anim = go->AddComponent<engine::Animation>();
        anim->AddClip(Clip(0.2f), "idle");
        anim->SetClip(anim->GetClip("idle"));
        anim->AddClip(Clip(0.3f), Burken::kShakeClip);
        anim->AddClip(Clip(0.2f), "close");
        auto jar = go->AddComponent<Burken>();
        jar->useAbsoluteWorldPosition = true;
        // The mouth lies on the top face of the box: the centre at y -4 plus half the height of 2.
        jar->BugEnterPos = Point("mouth", 0, -3);
        jar->FinishAnimName = "close";
        auto sticker = GameObject::Create("sticker");
        // Off from the start, so finding it on after the dog's treatment shows that the finish
        // switched it on.
        sticker->SetActive(false);
        auto stickerAnim = sticker->AddComponent<engine::Animation>();
        stickerAnim->AddClip(Clip(0.3f), "stick");
        stickerAnim->SetClip(stickerAnim->GetClip("stick"));
        jar->StickerAnim = stickerAnim;
        go->SetActive(true);
        return jar;
    }
    static engine::Ref<GameObject> FleaTemplate() {
        auto go = GameObject::Create("flea");
        go->SetActive(false);
        go->AddComponent<engine::AudioSource>();
        go->AddComponent<Bug>();
        return go;
    }

    engine::Ref<GUI_Controller> gui;
};

// The jar takes a flea released strictly within 128 pixels of its middle on each axis: 127 is in,
// 128 is out. The middle is at pixel y 640 - 4 x 128 = 128, so the bottom edge row lets go at the
// very bottom of the screen.
TEST_F(DoctorTreatments, AFleaReleasedOnePixelInsideTheJarGoesInAndOnTheEdgeIsFlung) {
    const struct {
        const char* name;
        float dx, dy;
        bool inJar;
    } cases[] = {{"1 px inside the right edge", 127, 0, true},
                 {"on the right edge", 128, 0, false},
                 {"1 px inside the top edge", 0, 127, true},
                 {"on the bottom edge", 0, -128, false},
                 {"the middle", 0, 0, true},
                 {"far above", 0, 600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeGui();
        MakeJar();
        // The jar's place and half size are statics that the lines below read, so the jar needs a
        // frame to measure itself first.
        Frames(1);
        ASSERT_NEAR(Burken::BurkOnScreenSize.x, 128.0f, 0.5f);
        const engine::Vector2 mid = Burken::BurkOnScreenPos;
        auto go = FleaTemplate();
        go->transform()->SetPosition({0, 2, 0});
        go->SetActive(true);
        auto flea = go->GetComponent<Bug>();
        Frames(60); // (its first jump lands)
        // The flea has jumped by now, so the finger goes to where it is and not to where it was
        // put.
        const engine::Vector3 at = mainCamera->WorldToScreenPoint(go->transform()->position());
        Pixel(TouchPhase::Began, {at.x, at.y});
        Pixel(TouchPhase::Moved, {mid.x + c.dx, mid.y + c.dy});
        Pixel(TouchPhase::Ended, {mid.x + c.dx, mid.y + c.dy});
        EXPECT_EQ(flea->BugDone, c.inJar);
    }
}

TEST_F(DoctorTreatments, TheDogsFleasComeInWavesAndTheLastInTheJarEndsOnTheFeedingScene) {
    auto jar = MakeJar();
    // The foot: its scratch clip shakes one flea out and lets the fleas laugh.
    auto foot = GameObject::Create("foot");
    foot->SetActive(false);
    auto footAnim = foot->AddComponent<engine::Animation>();
    auto scratch = Clip(0.3f);
    // The events set the order within a scratch: laughter at 0.05 s, a new flea at 0.1 s and the
    // scratch itself at 0.15 s, well inside the clip's 0.3 s.
    scratch->AddEvent({0.05f, "BugsLaugh", 0, 0, ""});
    scratch->AddEvent({0.1f, "SpawnBugs", 0, 0, ""});
    scratch->AddEvent({0.15f, "Scratch", 0, 0, ""});
    footAnim->AddClip(scratch, "scratch");
    footAnim->SetClip(scratch);
    footAnim->SetPlayAutomatically(false);
    foot->AddComponent<FootAnimEvents>()->SpawnBugsPos = Point("spawn", 0, 2);

    auto dogGo = GameObject::Create("dog");
    dogGo->SetActive(false);
    auto dog = dogGo->AddComponent<Heal_Dog>();
    // Three waves with at most one flea a scratch keep the total small and known: 2 + 1 + 1 = 4
    // fleas to catch.
    dog->Waves = 3;
    dog->MaxBugsPerScratch = 1;
    dog->BugPrefabs = {FleaTemplate()};
    dog->FootPrefab = foot;
    dog->HairMeshes = {Quad()};
    dog->burken = jar;
    dogGo->SetActive(true);
    Frames(2);
    ASSERT_EQ(Heal_Dog::HealDogInstance, dog.get());

    // The hair: no two tufts shown nearer than 0.3 of the width; of 75, most find no place.
    int shown = 0;
    // HairPlaced and HairScreenPoints run in step by index. Comparing a shown tuft with the shown
    // ones before it covers each pair once; the least distance allowed is 0.3 x 720 = 216 pixels.
    for (size_t i = 0; i < dog->HairPlaced.size(); ++i) {
        if (!dog->HairPlaced[i]) continue;
        ++shown;
        for (size_t j = 0; j < i; ++j) {
            if (!dog->HairPlaced[j]) continue;
            EXPECT_GE(glm::distance(dog->HairScreenPoints[i], dog->HairScreenPoints[j]), 0.3f * 720.0f);
        }
    }
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 40);
    EXPECT_TRUE(dog->HairMeshHolder);

    int caught = 0;
    // 40 rounds of half a second, plus the touches, bound the game at a little over 20 s. A flea
    // that got away is tried again in the next round.
    for (int round = 0; round < 40 && !dog->finishing; ++round) {
        Frames(30);
        for (auto& flea : engine::Object::FindObjectsOfType<Bug>()) {
            // A flea already in the jar may still be found as an object, and counting it again
            // would spoil the total. Once the dog is finishing, the rest of the list is skipped.
            if (flea->BugDone || dog->finishing) continue;
            const engine::Vector3 at = mainCamera->WorldToScreenPoint(flea->transform()->position());
            Pixel(TouchPhase::Began, {at.x, at.y});
            Pixel(TouchPhase::Ended, Burken::BurkOnScreenPos);
            if (flea->BugDone) ++caught;
        }
    }
    ASSERT_TRUE(dog->finishing);
    EXPECT_EQ(dog->wave, 3);
    EXPECT_EQ(caught, 4) << "two fleas of the first wave, one scratched out by each later wave";
    EXPECT_TRUE(VirtualTouch::inputBusy);
    // Two seconds leave room for the jar's closing clip of 0.2 s and the sticker's 0.3 s before
    // the switch is checked.
    Frames(120);
    EXPECT_TRUE(jar->StickerAnim->gameObject()->activeSelf()) << "the sticker is on the closed jar";
    EXPECT_TRUE(SwitchedToFeeding());

    // Leaving the scene lets go of every static that pointed into it.
    engine::Object::DestroyImmediate(dogGo);
    engine::Object::DestroyImmediate(jar->gameObject());
    // No frame runs between the destruction and these checks, so the statics must be cleared by
    // the destruction itself. One left behind would carry a dead dog or an old jar's size into the
    // next scene.
    EXPECT_FALSE(Heal_Dog::HealDogInstance);
    EXPECT_FALSE(Burken::BurkAnim);
    EXPECT_EQ(Burken::BurkOnScreenSize, engine::Vector2(0.0f));
    Heal_Dog::BugDone(); // (safe with no scene)
}

TEST_F(DoctorTreatments, ADogWithoutFootLogsAndNeverStartsItsWaves) {
    auto dogGo = GameObject::Create("dog");
    auto dog = dogGo->AddComponent<Heal_Dog>();
    dog->BugPrefabs = {FleaTemplate()};
    // More than three seconds pass, yet the error is counted once: the missing foot is not
    // reported frame by frame, and no wave, flea or hair follows.
    Frames(200);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No foot O_o?"), 1);
    EXPECT_EQ(dog->wave, 0);
    EXPECT_EQ(dog->currentBugs, 0);
    EXPECT_FALSE(dog->HairMeshHolder);
}

class DoctorBones : public DoctorTreatments {
protected:
    // The goal may be null, which one test relies on. The broken picture is on from its creation
    // and goes off when the piece is placed.
    engine::Ref<Bone> MakeBone(float x, float y, engine::Ref<engine::Transform> goal) {
        auto go = GameObject::Create("bone");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        auto bone = go->AddComponent<Bone>();
        bone->followSpeed = 1000.0f; // (keeps up with the finger in one frame)
        bone->MoveToTransform = std::move(goal);
        bone->brokenBone = GameObject::Create("broken");
        go->SetActive(true);
        return bone;
    }
    // A single move is enough, as the piece covers the distance within that frame; the release
    // then finds it under the finger.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Touch(1, TouchPhase::Began, from.x, from.y);
        Touch(1, TouchPhase::Moved, to.x, to.y);
        Touch(1, TouchPhase::Ended, to.x, to.y);
    }
};

// The reach is a circle that includes its rim: 0.3 and 0.4 give √(0.09 + 0.16) = 0.5 and still
// snap, while 0.51 along one axis does not. With the goal at depth 5, a distance taken in three
// dimensions would be at least 5 and no case could hit.
TEST_F(DoctorBones, APieceSnapsWithinHalfAUnitInXAndYWhateverTheDepthAndGlidesBackBeyond) {
    const struct {
        const char* name;
        float dx, dy;
        bool hits;
    } cases[] = {{"0.5 to the right", 0.5f, 0.0f, true},
                 {"0.51 to the right", 0.51f, 0.0f, false},
                 {"0.3 and 0.4: 0.5 away", 0.3f, -0.4f, true},
                 {"on the goal", 0.0f, 0.0f, true},
                 {"0.51 below", 0.0f, -0.51f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto bone = MakeBone(0, -3, Point("goal", 0, 1, 5)); // (the goal's depth plays no part)
        float reported = -1.0f;
        bone->CorrectCallback.push_back([&](float wait) { reported = wait; });
        Frames(1);
        Drag({0, -3}, {c.dx, 1 + c.dy});
        Frames(30);
        EXPECT_EQ(bone->placed(), c.hits);
        if (c.hits) {
            EXPECT_FLOAT_EQ(reported, 0.5f);
            EXPECT_FALSE(bone->brokenBone->activeSelf());
            EXPECT_NEAR(bone->transform()->position().z, 5.0f, 1e-4f) << "settled on the goal";
        } else {
            EXPECT_LT(reported, 0.0f);
            EXPECT_TRUE(bone->brokenBone->activeSelf());
            EXPECT_NEAR(bone->transform()->position().y, -3.0f, 1e-4f) << "back at rest";
        }
    }
}

TEST_F(DoctorBones, AScenesWithoutPiecesNeverFinishAndAPieceWithoutGoalTakesNoTouch) {
    auto lost = MakeBone(0, -3, nullptr);
    auto sceneGo = GameObject::Create("kanin scene");
    auto rabbit = sceneGo->AddComponent<Heal_Kanin>();
    Frames(1);
    Drag({0, -3}, {0, 1});
    // Ten seconds go by to show that having nothing to place is not taken for having placed it
    // all.
    Frames(600);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "has no goal"), 1);
    EXPECT_NEAR(lost->transform()->position().y, -3.0f, 1e-4f);
    EXPECT_FALSE(rabbit->finishing());
    EXPECT_NE(gui->newScene, "_Feeding");
}

TEST_F(DoctorBones, TheRabbitIsPatchedUpAndThePigeonsWingMendedToTheFeedingScene) {
    for (const bool pigeon : {false, true}) {
        SCOPED_TRACE(pigeon ? "pigeon" : "rabbit");
        Fresh();
        MakeGui();
        // Both pieces exist before the scene object is switched on, so that the treatment can
        // count them. The rabbit's body, which is found by name, is made ahead of that moment too.
        auto first = MakeBone(-2, -3, Point("goal 1", -1, 1));
        auto second = MakeBone(2, -3, Point("goal 2", 1, 1));
        auto sceneGo = GameObject::Create("scene");
        sceneGo->SetActive(false);
        engine::Ref<Heal_Duva> duva;
        engine::Ref<Heal_Kanin> kanin;
        engine::Ref<ScrubObject> bandage;
        if (pigeon) {
            duva = sceneGo->AddComponent<Heal_Duva>();
            auto wing = sceneGo->AddComponent<engine::Animation>();
            wing->AddClip(Clip(0.4f), "wing");
            wing->SetClip(wing->GetClip("wing"));
            duva->WingAnim = duva->WingFinishAnim = wing;
            auto bandageGo = GameObject::Create("bandage");
            bandageGo->SetActive(false);
            bandage = bandageGo->AddComponent<ScrubObject>();
            duva->Bandage = bandage;
        } else {
            auto body = GameObject::Create(Heal_Kanin::kAnimalName)->AddComponent<engine::Animation>();
            body->AddClip(Clip(0.3f), "kaninMinigameInteract");
            body->AddClip(Clip(0.3f), "kaninMinigameIdle");
            kanin = sceneGo->AddComponent<Heal_Kanin>();
        }
        sceneGo->SetActive(true);
        Frames(1);
        if (kanin) {
            EXPECT_EQ(kanin->patchesAmount, 2);
            EXPECT_TRUE(kanin->animal);
        }
        Drag({-2, -3}, {-1, 1});
        Frames(60);
        EXPECT_FALSE(VirtualTouch::inputBusy) << "one piece still to place";
        Drag({2, -3}, {1, 1});
        Frames(120);
        EXPECT_TRUE(first->placed() && second->placed());
        if (duva) {
            EXPECT_EQ(duva->bonesAmount, 0);
            ASSERT_TRUE(duva->bandageShown());
            EXPECT_TRUE(bandage->gameObject()->activeSelf());
            EXPECT_FALSE(duva->finishing());
            // The pigeon has one stage more than the rabbit: with bonesAmount at 0 the bandage
            // appears, and its end, called directly here in place of the rubbing, starts the
            // finish within the same call.
            bandage->FinishThis(); // (rubbed on to its end)
            EXPECT_TRUE(duva->finishing());
        } else {
            EXPECT_TRUE(kanin->finishing());
        }
        EXPECT_TRUE(VirtualTouch::inputBusy);
        Frames(400);
        EXPECT_TRUE(SwitchedToFeeding());
    }
}

class DoctorSpider : public DoctorTreatments {
protected:
    engine::Ref<Eye> MakeEye(float x, float y, const engine::Ref<engine::Mesh>& iris) {
        auto go = GameObject::Create("eye");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        auto irisGo = GameObject::Create("iris");
        irisGo->transform()->SetParent(go->transform(), false);
        // The iris gets its mesh as a shared one, so several eyes can start from the same mesh.
        irisGo->AddComponent<engine::MeshFilter>()->SetSharedMesh(iris);
        irisGo->AddComponent<engine::MeshRenderer>();
        auto eye = go->AddComponent<Eye>();
        eye->NotHealedColor = {1, 0, 0, 1};
        go->SetActive(true);
        return eye;
    }
    static engine::Color TintOf(const engine::Ref<Eye>& eye) {
        const auto colors = eye->MyMesh->colors();
        return colors.empty() ? engine::Color::clear() : colors.front();
    }
};

// Eyes that wrote into their common mesh would darken together, so each has to tint a mesh of its
// own. HitMe answers true for the hit that heals the last eye: here it gives false for the left
// eye, false again once that is healed, then true for the right.
TEST_F(DoctorSpider, EyesDrawnFromOneIrisMeshKeepTheirOwnTintAndTheLastWaitsForTheFlasksRelease) {
    auto shared = Quad();
    auto left = MakeEye(-1, 2, shared), right = MakeEye(1, 2, shared);
    auto flaskGo = GameObject::Create("flask");
    flaskGo->SetActive(false);
    flaskGo->transform()->SetPosition({0, -3, 0});
    auto flask = flaskGo->AddComponent<FlaskNew>();
    flask->followSpeed = 1000.0f;
    auto sceneGo = GameObject::Create("spider scene");
    sceneGo->AddComponent<engine::AudioSource>();
    auto spider = sceneGo->AddComponent<Heal_Spider>();
    // The treatment looks for the animal by name, so it is created before the first frame runs.
    GameObject::Create(Heal_Spider::kAnimalName)->AddComponent<engine::Animation>();
    flaskGo->SetActive(true);
    Frames(1);
    ASSERT_EQ(spider->eyesAmount, 2);
    ASSERT_TRUE(spider->animal);

    // Held far away: every eye opens and follows, no iris farther than parallaxMaxDist.
    Touch(1, TouchPhase::Began, 0, -3);
    Touch(1, TouchPhase::Moved, 4.5f, -4.5f);
    flaskGo->transform()->SetPosition({400, -400, 0});
    Frames(120);
    EXPECT_TRUE(left->isGrabbed && right->isGrabbed);
    for (const auto& eye : {left, right})
        EXPECT_LE(glm::distance(eye->IrisTransform->position(), eye->savePos), eye->parallaxMaxDist + 1e-4f);

    // One drop heals one eye: its tint fades to black, the other's stays.
    EXPECT_FALSE(left->HitMe());
    Frames(60);
    EXPECT_EQ(TintOf(left).r, 0.0f);
    EXPECT_EQ(TintOf(right).r, 1.0f) << "the other eye's tint is its own";
    EXPECT_EQ(shared->colors().size(), 0u) << "the authored mesh is left as it was";
    EXPECT_FALSE(left->HitMe()) << "a healed eye takes nothing more";

    // The last eye while the flask is held: the finish waits for the release.
    EXPECT_TRUE(right->HitMe());
    // Both eyes are healed but the finger is still down, so half a second passes without a finish.
    // The release then starts it at once and leaves both eyes busy.
    Frames(30);
    EXPECT_FALSE(spider->finishing());
    Touch(1, TouchPhase::Ended, 4.5f, -4.5f);
    EXPECT_TRUE(spider->finishing());
    EXPECT_TRUE(left->busy && right->busy);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    Frames(240);
    EXPECT_TRUE(SwitchedToFeeding());
}

} // namespace
} // namespace Pawlo
