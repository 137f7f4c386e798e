// The budgie's treatment scene built from the real content and played in the hosted app by a scripted finger: five
// strands pulled until they snap (each snap a size less of the lump, the bird a little higher, the chirp after snap k
// the list's element 5 - k), the flight and the stars on to the feeding with the bird healed; the touches that pull
// nothing (away from the lump, during the spring-back, on after a snap); and lists shorter than the pulls, logged once
// and skipped.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Undulat.h"

#include "engine/core/Debug.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealUndulatScene : public testing::HealSceneHosting {
protected:
    Ref<Heal_Undulat> Enter() {
        IntoTreatment("Undulat");
        auto bird = engine::Object::FindObjectOfType<Heal_Undulat>();
        EXPECT_TRUE(bird);
        return bird;
    }
    // Where the strand snaps: straight down from its root, this share of the snap distance away.
    static Vector3 Below(const Ref<Heal_Undulat>& bird, float share) {
        const Vector3 root = At(bird->TuggummiRootJoint);
        return root + Vector3{0.0f, -std::abs(bird->distToPull) * share, 0.0f};
    }
    // The one lump size that shows.
    static int Showing(const Ref<Heal_Undulat>& bird) {
        int shown = -1, count = 0;
        for (size_t k = 0; k < bird->BigGumParts.size(); ++k)
            if (bird->BigGumParts[k]->activeSelf()) shown = static_cast<int>(k), ++count;
        return count == 1 ? shown : -2;
    }
    // Down on the grab spot, drawn to `to` and up: a pull.
    void Pull(const Ref<Heal_Undulat>& bird, Vector3 to, int steps = 10) {
        Drag(At(bird->TuggummiGrabSpot), to, steps);
    }
};

TEST_F(HealUndulatScene, FiveSnapsEachChirpFromTheEndOfTheListThenTheFlightToTheFeeding) {
    auto bird = Enter();
    ASSERT_TRUE(bird);
    ASSERT_TRUE(bird->TuggummiObj && bird->BirdTransform && bird->TuggummiRootJoint && bird->TuggummiSpetsJoint &&
                bird->TuggummiGrabSpot && bird->TuggummiScaleJoint && bird->GumParticle && bird->GumSplats);
    ASSERT_EQ(bird->BigGumParts.size(), 5u);
    ASSERT_EQ(bird->birdHeighOffsets.size(), 5u);
    ASSERT_EQ(bird->Chirps.size(), 5u);
    for (const auto& chirp : bird->Chirps) EXPECT_TRUE(chirp);
    EXPECT_TRUE(bird->GumPick && bird->GumSound && bird->ChirpLong);
    for (const auto& anim : {bird->BirdAnim, bird->GumAnim}) {
        ASSERT_TRUE(anim);
        for (const char* clip : {Heal_Undulat::kSelect, Heal_Undulat::kIdle, Heal_Undulat::kFly})
            EXPECT_TRUE(anim->HasClip(clip)) << clip;
    }
    EXPECT_FALSE(bird->TuggummiObj->activeSelf()) << "the strand shows only while pulled";
    EXPECT_EQ(Showing(bird), 4) << "the big lump of the start";
    // The snap distance is the world height 21 % up the screen's left edge: 2.9 units of the 10-unit design screen.
    EXPECT_NEAR(std::abs(bird->distToPull), 2.9f, 0.02f);

    struct Snap {
        int remaining, lump;
        float height;
    };
    const Snap snaps[] = {{4, 3, 0.09f}, {3, 2, 0.18f}, {2, 1, 0.27f}, {1, 0, 0.36f}, {0, 0, 0.36f}};
    const Vector3 saved = bird->birdSavePos;
    int k = 0;
    for (const Snap& row : snaps) {
        ++k;
        SCOPED_TRACE("snap " + std::to_string(k));
        ASSERT_TRUE(FramesUntil([&] { return !bird->gumBusy; }, 3.0));
        // (drawn on past the snap and then lifted: the snap ended this touch's pull)
        Pull(bird, Below(bird, 1.3f), 12);
        EXPECT_EQ(bird->snaps(), k);
        EXPECT_EQ(bird->stepsToFinish, row.remaining);
        EXPECT_FALSE(bird->grabbed);
        EXPECT_FALSE(bird->TuggummiObj->activeSelf()) << "the strand snapped off";
        EXPECT_EQ(Showing(bird), row.lump);
        EXPECT_NEAR(At(bird->BirdTransform).y - saved.y, row.height, 1e-4f) << "the lighter bird sits higher";
        ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(bird->chirped().size()) == k; }, 3.0));
        EXPECT_EQ(bird->chirped().back(), bird->Chirps[static_cast<size_t>(5 - k)]) << "the chirp after snap k";
        if (row.remaining > 0) {
            EXPECT_FALSE(VirtualTouch::inputBusy);
        }
    }
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the bird flies off: no touch any more";
    EXPECT_TRUE(bird->BirdAnim->IsPlaying(Heal_Undulat::kFly));
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Undulat"));
    ASSERT_TRUE(OnToTheFeeding(8.0));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Undulat"));
}

TEST_F(HealUndulatScene, TouchesThatPullNothing) {
    auto bird = Enter();
    ASSERT_TRUE(bird);
    const Vector3 grab = At(bird->TuggummiGrabSpot);
    const Vector3 tipRest = bird->TuggummiSpetsLocalStartPos;

    // Away from the lump (past the pick radius of 1.4 units): nothing.
    Drag(grab + Vector3{1.9f, 0.0f, 0.0f}, Below(bird, 1.3f), 10);
    EXPECT_EQ(bird->snaps(), 0);
    EXPECT_FALSE(bird->TuggummiObj->activeSelf());
    EXPECT_FALSE(bird->gumBusy);

    // Let go half way: the strand springs back, and a touch meanwhile pulls nothing.
    Touch(TouchPhase::Began, grab);
    EXPECT_TRUE(bird->grabbed);
    EXPECT_TRUE(bird->TuggummiObj->activeSelf());
    Touch(TouchPhase::Moved, Below(bird, 0.6f));
    EXPECT_GT(bird->TuggummiScaleJoint->localScale().x, 0.0f);
    EXPECT_LT(bird->TuggummiScaleJoint->localScale().x, 1.0f) << "the middle thins as it stretches";
    Touch(TouchPhase::Ended, Below(bird, 0.6f));
    EXPECT_TRUE(bird->gumBusy) << "springing back";
    Touch(TouchPhase::Began, grab);
    EXPECT_FALSE(bird->grabbed) << "a touch during the spring-back is ignored";
    Touch(TouchPhase::Ended, grab);
    ASSERT_TRUE(FramesUntil([&] { return !bird->gumBusy; }, 2.0));
    EXPECT_FALSE(bird->TuggummiObj->activeSelf());
    EXPECT_LT(glm::length(bird->TuggummiSpetsJoint->localPosition() - tipRest), 1e-4f) << "the tip is home";
    EXPECT_NEAR(bird->TuggummiScaleJoint->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(bird->stepsToFinish, 5);
    EXPECT_EQ(Showing(bird), 4);

    // A drag begun on the spot may go anywhere: far to the side snaps it as well.
    Pull(bird, grab + Vector3{-2.7f, -1.6f, 0.0f}, 12);
    EXPECT_EQ(bird->snaps(), 1);
    Home();
}

TEST_F(HealUndulatScene, ListsShorterThanThePullsAreLoggedOnceAndSkipped) {
    auto bird = Enter();
    ASSERT_TRUE(bird);
    // (the scene as content might give it: two sizes, one height, three chirps)
    for (size_t k = 2; k < bird->BigGumParts.size(); ++k) bird->BigGumParts[k]->SetActive(false);
    bird->BigGumParts.resize(2);
    bird->BigGumParts[1]->SetActive(true);
    bird->birdHeighOffsets.resize(1);
    bird->Chirps.resize(3);
    std::vector<std::string> logged;
    const int hook = engine::Debug::AddHook([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Error && message.find("budgie") != std::string::npos) logged.push_back(message);
    });
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(FramesUntil([&] { return !bird->gumBusy; }, 3.0));
        Pull(bird, Below(bird, 1.3f), 12);
        ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(bird->chirped().size()) == k; }, 3.0));
    }
    engine::Debug::RemoveHook(hook);
    EXPECT_EQ(bird->snaps(), 5);
    // Chirps 4 and 3 are past the list's end: none played; 2, 1 and 0 are its own.
    const std::vector<Ref<engine::AudioClip>> expected{nullptr, nullptr, bird->Chirps[2], bird->Chirps[1],
                                                       bird->Chirps[0]};
    EXPECT_EQ(bird->chirped(), expected);
    EXPECT_TRUE(bird->BigGumParts[0]->activeSelf()) << "the last speck stays";
    size_t sizes = 0, heights = 0, chirps = 0;
    for (const auto& line : logged) {
        sizes += line.find("lump") != std::string::npos;
        heights += line.find("height") != std::string::npos;
        chirps += line.find("chirp") != std::string::npos;
    }
    EXPECT_EQ(sizes, 1u);
    EXPECT_EQ(heights, 1u);
    EXPECT_EQ(chirps, 1u);
    ASSERT_TRUE(OnToTheFeeding(8.0)) << "the bird still flies off";
}

} // namespace
} // namespace Pawlo
