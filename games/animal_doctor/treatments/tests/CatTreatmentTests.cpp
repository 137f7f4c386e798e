// The cat's treatment on pieces built in code: the cotton pad rubbed over real dirt spots by
// scripted fingers, the squeeze bottle held over the wound while its drops fall through the
// engine's 2-D physics, the patch laid on the wound, then the horn, the patch animation and the
// switch to the feeding scene.
#include "games/animal_doctor/treatments/Cotton.h"
#include "games/animal_doctor/treatments/Heal_Cat.h"
#include "games/animal_doctor/treatments/tests/TreatmentTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

// Tries the cotton pad's rules one by one and then plays the whole treatment, with CatScene
// building spots and pad and CatTreatment adding wound, bottle, patch and controller. A touch
// moves the pad, which takes strength from the spots under it and from its own total, then reports
// through its callback into cleaned and cleanedWait. Spots have to exist before the pad that
// counts them. In the full scene one stage opens the next: the pad flies out, the bottle heals the
// wound and is released, the patch is laid, and the feeding scene follows.
class CatScene : public testing::TreatmentFixture {
protected:
    // A dirt spot whose figure runs from dirty (frame 0) to clean (frame 4).
    Ref<DirtSpots> Spot(const char* name, float x, float y, float power, float radius = 0.5f) {
        auto figure = Figure(name, {{"Clean", 0, 4}}, false);
        figure->transform()->SetPosition({x, y, 0});
        auto spot = figure->gameObject()->AddComponent<DirtSpots>();
        spot->POWERRR = power;
        spot->radius = radius;
        figure->gameObject()->SetActive(true);
        return spot;
    }
    // The pad at (0, -3), made after the spots it finds.
    Ref<Cotton> Pad() {
        auto go = engine::GameObject::Create("cotton");
        go->SetActive(false);
        go->transform()->SetPosition({0, -3, 0});
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::AudioSource>();
        auto pad = go->AddComponent<Cotton>();
        pad->BrushAudioClip = Sound("rub");
        pad->OutTransform = Point("pad out", 4, -3);
        // The callback counts its calls and keeps the wait it was given. cleanedWait starts at -1,
        // so a reported wait of 0 can be told from no report at all.
        pad->CorrectCallback.push_back([this](float w) {
            ++cleaned;
            cleanedWait = w;
        });
        go->SetActive(true);
        // The pad takes stock of its spots by the end of these frames; a spot made after this call
        // would be missing from amountOfDirt and totalPower.
        Frames(2);
        return pad;
    }
    void Move(float x, float y) { Touch(1, TouchPhase::Moved, x, y); }

    int cleaned = 0;
    float cleanedWait = -1.0f;
};

// Strength is spent in pixels of finger travel, and the step that cleans one spot leaves the other
// alone: spot a goes 100, 23.2, gone, while spot b goes 300, 223.2 and keeps 223.2 in the step
// that removes a.
TEST_F(CatScene, TwoSpotsUnderThePadBothLoseButACleanedSpotEndsTheStepAndOnlyTheReleaseCompletes) {
    auto a = Spot("spot a", 0.0f, 2.0f, 100.0f);
    auto b = Spot("spot b", 0.2f, 2.0f, 300.0f);
    auto pad = Pad();
    ASSERT_EQ(pad->amountOfDirt, 2);
    ASSERT_FLOAT_EQ(pad->totalPower, 400.0f);
    const float step = 0.6f * 128.0f; // each move below: 0.6 units, in pixels

    Touch(1, TouchPhase::Began, 0, -3);
    ASSERT_TRUE(pad->isPicked);
    Move(0.1f, 1.0f); // (beside both spots)
    EXPECT_FLOAT_EQ(pad->curPower, 400.0f);
    Move(0.1f, 1.6f); // under both
    EXPECT_NEAR(a->POWERRR, 100.0f - step, 0.01f);
    EXPECT_NEAR(b->POWERRR, 300.0f - step, 0.01f);
    EXPECT_NEAR(pad->curPower, 400.0f - 2 * step, 0.01f) << "the pad's strength drops twice";
    EXPECT_EQ(b->MySpriteAnim->GetCurrentFrame(), 1) << "a quarter rubbed off shows the second frame";
    Move(0.1f, 2.2f); // a is cleaned: b waits for the next step
    EXPECT_FALSE(a) << "a cleaned spot goes";
    EXPECT_NEAR(b->POWERRR, 300.0f - step, 0.01f);
    EXPECT_EQ(pad->amountOfDirt, 1);
    // The first move also shifts 0.1 sideways and is about 77.9 pixels long, the other two 76.8.
    // Together they take 231.5 from the 223.2 left on b; two moves would leave about 68.5.
    for (int i = 0; i < 3; ++i) Move(0.2f, i % 2 ? 2.2f : 1.6f);
    EXPECT_FALSE(b);
    EXPECT_EQ(pad->amountOfDirt, 0);
    EXPECT_EQ(cleaned, 0) << "cleaning the last spot does not end the step";
    Touch(1, TouchPhase::Ended, 0.2f, 1.6f);
    EXPECT_EQ(cleaned, 1);
    EXPECT_FLOAT_EQ(cleanedWait, 0.0f);
    EXPECT_FLOAT_EQ(pad->FinishThis(), 0.75f) << "it flies out";
    EXPECT_FLOAT_EQ(pad->FinishThis(), 0.0f) << "once";
    Frames(50);
    EXPECT_FALSE(pad) << "gone after its flight";
}

TEST_F(CatScene, ThePadDarkensInTwoStagesAndTheRubbingSoundFollowsTheFinger) {
    // A strength of 1000 outlasts the test: the finger travels 3 units to the spot and 0.55 more
    // in the rows below, 454.4 pixels at most.
    auto spot = Spot("spot", 0.0f, 0.0f, 1000.0f, 2.0f);
    auto pad = Pad();
    pad->firstTargetColor = {1, 0, 0, 1};
    pad->secondTargetColor = {0, 0, 1, 1};
    struct Tint {
        float removed;
        engine::Color expected;
    };
    // At 0.125 the ease gives 1 - 0.5³ = 0.875, so green falls from 1 to 0.125. At 0.25 the second
    // stage already applies and mixes in 0.25³ = 1/64 of the second colour, where the first stage
    // would end on the plain first one.
    const Tint tints[] = {
        {0.0f, {1, 1, 1, 1}},
        // the first quarter: white to the first colour along a cubic ease-out (0.875 half way)
        {0.125f, {1, 0.125f, 0.125f, 1}},
        // from there on: the first colour to the second at the cube of the share removed
        {0.25f, {1 - 1 / 64.0f, 0, 1 / 64.0f, 1}},
        {0.5f, {0.875f, 0, 0.125f, 1}},
        {1.0f, {0, 0, 1, 1}},
    };
    for (const Tint& t : tints) {
        const engine::Color c = pad->TintFor(t.removed);
        EXPECT_NEAR(c.r, t.expected.r, 1e-4f) << t.removed;
        EXPECT_NEAR(c.g, t.expected.g, 1e-4f) << t.removed;
        EXPECT_NEAR(c.b, t.expected.b, 1e-4f) << t.removed;
    }

    Touch(1, TouchPhase::Began, 0, -3);
    Move(0, 0);
    ASSERT_TRUE(pad->useBrushAudio) << "the rubbing loop is ready";
    struct Rub {
        const char* what;
        float x; // the pad's next x (from where it was)
        TouchPhase phase;
        float volume, pitch;
    };
    // The rows depend on their order, as each step is measured from the pad's last place: x goes
    // 0, 0.05, 0.25, -0.05, which makes steps of 0.05, 0.2 and 0.3. The audible volumes are ten
    // times the square of the step, and the leftward step counts like a rightward one.
    const Rub rubs[] = {
        {"under 0.1 units: a silent rub", 0.05f, TouchPhase::Moved, 0.0f, 0.75f},
        {"0.2 units", 0.25f, TouchPhase::Moved, 0.4f, 0.75f},
        {"0.3 units", -0.05f, TouchPhase::Moved, 0.9f, 1.25f},
        {"a still finger fades to silence", -0.05f, TouchPhase::Stationary, 0.0f, 0.75f},
        {"a release fades to pitch 0", -0.05f, TouchPhase::Ended, 0.0f, 0.0f},
    };
    for (const Rub& r : rubs) {
        Touch(1, r.phase, r.x, 0);
        EXPECT_NEAR(pad->targVolume, r.volume, 1e-3f) << r.what;
        EXPECT_NEAR(pad->targPitch, r.pitch, 1e-3f) << r.what;
    }
    const float f = 1.0f - pad->curPower / pad->totalPower;
    const engine::Color shown = pad->rend->material()->color();
    EXPECT_NEAR(shown.g, pad->TintFor(f).g, 1e-4f) << "the pad wears the tint of the dirt removed";
    EXPECT_TRUE(spot);
}

TEST_F(CatScene, ASceneWithoutSpotsCompletesAtTheFirstRelease) {
    auto pad = Pad();
    EXPECT_EQ(pad->amountOfDirt, 0);
    Drag({{0, -3}, {0.5f, -2}});
    EXPECT_EQ(cleaned, 1);
    EXPECT_FLOAT_EQ(pad->targVolume, 0.0f);
}

// The whole scene, played to its end.
class CatTreatment : public CatScene {
protected:
    // The pieces come first and the controller last, kept off until its references are set. The
    // dirt spot has to precede Pad(), which counts it.
    void SetUp() override {
        CatScene::SetUp();
        eyes = Figure("eyes", {{"Blink", 0, 3},
                               {"Angry0", 4, 11},
                               {"Angry1", 12, 15},
                               {"Angry2", 16, 17, true},
                               {"Happy0", 18, 21},
                               {"Happy1", 22, 23, true}});
        whiskers = Figure("whiskers", {{"Blink", 0, 3},
                                       {"Angry0", 4, 11},
                                       {"Angry1", 12, 15},
                                       {"Angry2", 16, 17, true},
                                       {"Happy0", 18, 21},
                                       {"Happy1", 22, 23, true}});
        patchAnim = Figure("patch animation", {{"Patch", 0, 15}}, false); // 15 frames: 0.9375 s
        Spot("dirt", 0.0f, 2.0f, 200.0f);

        auto woundObject = engine::GameObject::Create("wound");
        woundObject->transform()->SetPosition({0, -3, 0});
        woundObject->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
        wound = woundObject->AddComponent<Wound>();
        // Two stages mean that two landed drops heal the wound. Its box reaches from y -3.5 to
        // -2.5, below the place where the bottle will hang.
        wound->Wounds = {engine::GameObject::Create("stage 0"), engine::GameObject::Create("stage 1")};

        auto bottle = engine::GameObject::Create("bottle");
        bottle->SetActive(false);
        bottle->transform()->SetPosition({2, 4, 0});
        flask = bottle->AddComponent<FlaskNew>();
        flask->InTransform = Point("bottle in", 0, 0);
        flask->OutTransform = Point("bottle out", 4, 0);
        flask->followSpeed = 1000.0f;
        auto spout = Point("spout", 0, -0.6f);
        // As a child the spout keeps its offset of 0.6 below the bottle wherever that is carried,
        // so a bottle held at (0, 0) drips from y -0.6 onto the wound.
        spout->SetParent(bottle->transform(), false);
        flask->spawnDropsTransform = spout;

        auto patchObject = engine::GameObject::Create("patch");
        patchObject->SetActive(false);
        patchObject->transform()->SetPosition({2, -6, 0});
        patch = patchObject->AddComponent<DragDropObject>();
        patch->InTransform = Point("patch in", 2, -4);
        patch->OutTransform = Point("patch out", 2, -6);
        patch->MoveToTransform = Point("on the wound", 0, -3);
        patch->followSpeed = 1000.0f;

        auto controller = engine::GameObject::Create("Heal_Cat");
        controller->SetActive(false);
        auto audio = controller->AddComponent<engine::AudioSource>();
        audio->SetClip(Sound("angry"));
        cat = controller->AddComponent<Heal_Cat>();
        cat->EyeAnim = eyes;
        cat->WhiskersAnim = whiskers;
        cat->patchAnim = patchAnim;
        cat->wound = wound;
        cat->flask = flask;
        cat->patch = patch;
        cat->CarHorn = Sound("horn", 0.5f);
        cat->carHornVolume = 0.8f;
        pad = Pad();
        cat->cottonPiece = pad;
        controller->SetActive(true);
        Frames(1);
    }
    // A drop of medicine as the bottle's template: a small body that falls.
    void DropTemplate() {
        auto go = engine::GameObject::Create("drop");
        // The template is itself a body that falls, so it starts 50 units to the side, well clear
        // of the wound, where it can't be taken for a drop of medicine.
        go->transform()->SetPosition({-50, 50, 0});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        go->AddComponent<Drop>()->outForce = 10.0f;
        flask->drop = go;
    }

    Ref<SpriteAnimsHelper> eyes, whiskers, patchAnim;
    Ref<Wound> wound;
    Ref<FlaskNew> flask;
    Ref<DragDropObject> patch;
    Ref<Cotton> pad;
    Ref<Heal_Cat> cat;
};

TEST_F(CatTreatment, CottonThenDropsThenPatchThenHornAndTheFeedingScene) {
    // Cleaning: the bottle and the patch wait.
    Touch(1, TouchPhase::Began, 0, -3);
    // After the approach come three strokes of 0.6 units, 230.4 pixels in all: more than the
    // spot's 200, whatever the approach itself takes off.
    for (int i = 0; i < 4; ++i) Move(0.0f, i % 2 ? 1.7f : 2.3f);
    ASSERT_EQ(pad->amountOfDirt, 0);
    Touch(1, TouchPhase::Ended, 0, 2.3f);
    EXPECT_FALSE(flask->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(pad->busy) << "the pad leaves the frame after the release";
    Frames(50);
    EXPECT_FALSE(pad);
    EXPECT_TRUE(flask->gameObject()->activeSelf()) << "the bottle comes once the pad has flown out";
    EXPECT_FALSE(patch->gameObject()->activeSelf());

    // Medicine: the bottle waits 2 s, flies in, and drips while held over the wound.
    Frames(4 * 60);
    ASSERT_NEAR(flask->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_NE(eyes->currentAnimName, "Angry0") << "no anger before the first drop";
    DropTemplate();
    Touch(1, TouchPhase::Began, 0, 0);
    bool angry = false;
    // Anger is remembered inside the loop because Angry0 lasts 7/16 s and may be over before the
    // second drop heals the wound. If no drops land, the wait ends after 180 frames, 3 s.
    for (int i = 0; i < 180 && !wound->healed(); ++i) {
        Touch(1, TouchPhase::Stationary, 0, 0);
        angry = angry || eyes->currentAnimName == "Angry0";
    }
    ASSERT_TRUE(wound->healed()) << "two drops landed";
    EXPECT_TRUE(angry) << "the first drop angers the cat";
    EXPECT_EQ(whiskers->currentAnimName, eyes->currentAnimName);
    EXPECT_FALSE(flask->busy) << "the bottle is held: it leaves at the release";
    // Angry0 and Angry1 take 0.4375 s and 0.1875 s at 16 frames a second, so one second is enough
    // to reach Angry2. The finger stays down meanwhile, since no Ended was sent.
    Frames(60);
    EXPECT_EQ(eyes->currentAnimName, "Angry2") << "Angry0, Angry1, then Angry2 stays";
    Touch(1, TouchPhase::Ended, 0, 0);
    EXPECT_TRUE(flask->busy);
    // A flight of 0.75 s is 45 frames: after 40 the patch must still be off, after 50 it must be
    // on.
    Frames(40);
    EXPECT_FALSE(patch->gameObject()->activeSelf()) << "the patch comes the bottle's flight time after";
    Frames(10);
    EXPECT_TRUE(patch->gameObject()->activeSelf());

    // Patch: it flies in to its place, the child lays it on the wound.
    Frames(100);
    const engine::Vector3 at = patch->transform()->position();
    ASSERT_NEAR(at.x, 2.0f, 1e-3f);
    Drag({{at.x, at.y}, {1.0f, -3.5f}, {0.0f, -3.0f}});
    // The patch may need some frames to settle after the release, so the loop waits up to a second
    // for input to be shut out. The frame count further down starts from that moment.
    for (int i = 0; i < 60 && !VirtualTouch::inputBusy; ++i) Frames(1);
    ASSERT_TRUE(VirtualTouch::inputBusy) << "no touch reaches the scene once the patch is on";
    EXPECT_TRUE(cat->finishing());
    EXPECT_EQ(eyes->currentAnimName, "Happy0");
    EXPECT_TRUE(patchAnim->gameObject()->activeSelf());
    EXPECT_EQ(patchAnim->currentAnimName, "Patch");
    EXPECT_EQ(cat->MyAudio->clip(), cat->CarHorn);
    EXPECT_FLOAT_EQ(cat->MyAudio->volume(), 0.8f);
    // At 60 frames a second 1.9375 s are 116.25 frames; 200 is just the limit of the wait.
    const int frames = FramesUntilFeeding(200);
    // the "Patch" length plus 1 s: 1.9375 s
    EXPECT_NEAR(frames, 116, 2);
    EXPECT_EQ(eyes->currentAnimName, "Happy1");
    EXPECT_EQ(feedingSwitches(), 1);
}

} // namespace
} // namespace Pawlo
