// The dog's flea treatment hosted by the app from the real content: picked in the waiting room, the
// scene has its coat, hair, leg, jar and flea with their named ranges, clips and events; a scripted
// finger carries every flea of the three waves into the jar, and the game goes on to the feeding
// with the stars and back to the room with the dog healed. Going home with a flea held lets go of
// the whole scene.
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Dog.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Pawlo {
namespace {

class DogScene : public testing::HealSceneHosting {
protected:
    // Finger 1 at a window pixel, then a frame.
    void Finger(engine::TouchPhase phase, engine::Vector2 at) {
        engine::Input::InjectTouch(1, phase, at);
        Frames(1);
    }
    // Where a flea is touched: a little above its feet, as its own touch test looks.
    static engine::Vector2 OnScreen(const Bug& flea) {
        auto cam = engine::Camera::main();
        const engine::Vector3 s = cam->WorldToScreenPoint(flea.transform()->position() +
                                                          0.5f * (cam->transform()->rotation() * engine::Vec3::up));
        return {s.x, s.y};
    }
};

TEST_F(DogScene, EveryFleaCarriedIntoTheJarEndsOnTheFeedingAndTheDogComesBackHealed) {
    IntoTreatment("Dog");
    auto* dog = Heal_Dog::HealDogInstance;
    ASSERT_TRUE(dog);
    ASSERT_TRUE(dog->FootAnim) << "the hind leg is there";
    ASSERT_TRUE(dog->FootAnim->GetClip("Scratch"));
    std::set<std::string> events;
    for (const auto& e : dog->FootAnim->GetClip("Scratch")->events()) events.insert(e.functionName);
    EXPECT_EQ(events, (std::set<std::string>{"BugsLaugh", "Scratch", "SpawnBugs"}));
    auto leg = dog->FootAnim->GetComponent<FootAnimEvents>();
    ASSERT_TRUE(leg && leg->SpawnBugsPos);
    EXPECT_EQ(leg->SpawnBugsPos->parent().get(), dog->FootAnim->transform().get())
        << "the live leg shakes fleas out at its own toes, not the template's";
    EXPECT_EQ(leg->MyOwnerScript.get(), dog);
    EXPECT_EQ(dog->HairMeshes.size(), 3u);
    ASSERT_TRUE(dog->HairMeshHolder);
    auto hair = dog->HairMeshHolder->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(hair && hair->sharedMesh());
    EXPECT_GT(hair->sharedMesh()->vertexCount(), 0) << "the tufts are combined into one drawn mesh";
    EXPECT_EQ(dog->fleaShouts.size(), 2u);
    ASSERT_EQ(dog->BugPrefabs.size(), 1u);
    auto figure = dog->BugPrefabs.front()->GetComponentInChildren<SpriteAnimsHelper>(true);
    ASSERT_TRUE(figure);
    std::set<std::string> ranges;
    for (const auto& r : figure->AtlasAnimations) ranges.insert(r.AnimationName);
    EXPECT_EQ(ranges, (std::set<std::string>{"Idle", "Jump", "Struggle", "Walk"}));

    // The jar: at the bottom middle of the screen, lid on, with its clips and sticker.
    ASSERT_TRUE(dog->burken && Burken::BurkAnim);
    for (const char* clip : {"hundBucketOpen", Burken::kShakeClip, "hundBucketClose"})
        EXPECT_TRUE(Burken::BurkAnim->GetClip(clip)) << clip;
    EXPECT_NEAR(Burken::BurkOnScreenPos.x, engine::Screen::width() * 0.5f, 1.0f);
    EXPECT_GT(Burken::BurkOnScreenSize.y, 50.0f);
    EXPECT_LT(Burken::BurkOnScreenPos.y, engine::Screen::height() * 0.25f);
    ASSERT_TRUE(dog->burken->StickerAnim);
    EXPECT_FALSE(dog->burken->StickerAnim->gameObject()->activeSelf());
    ASSERT_TRUE(GUI_Button_Home::Instance);

    // The finger carries each flea to the jar as it comes, wave after wave.
    int caught = 0;
    for (int round = 0; round < 80 && !dog->finishing; ++round) {
        Frames(20);
        for (auto& flea : engine::Object::FindObjectsOfType<Bug>()) {
            if (flea->BugDone || dog->finishing || VirtualTouch::inputBusy) continue;
            const engine::Vector2 at = OnScreen(*flea);
            Finger(engine::TouchPhase::Began, at);
            Finger(engine::TouchPhase::Moved, (at + Burken::BurkOnScreenPos) * 0.5f);
            Finger(engine::TouchPhase::Ended, Burken::BurkOnScreenPos);
            if (flea->BugDone) ++caught;
        }
    }
    ASSERT_TRUE(dog->finishing) << "caught " << caught;
    EXPECT_EQ(dog->wave, 3);
    EXPECT_GE(caught, 3);
    ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 6.0));
    EXPECT_TRUE(dog->burken->StickerAnim->gameObject()->activeSelf()) << "the sticker is on the closed jar";
    EXPECT_EQ(GUI_Controller::GUIController->UseTransitionType, GUI_Controller::TransitionType::Stars);
    RunSwitch();
    ASSERT_TRUE(SettledOn(SceneNames::Feeding));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Dog"));
    EXPECT_FALSE(Heal_Dog::HealDogInstance);
    EXPECT_FALSE(Burken::BurkAnim);
    EatTheMeal();
    IntoWaitingRoom();
    GUI_Button_Home::Instance->GoHome();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(DogScene, HomeWithAFleaHeldLetsGoOfTheWholeScene) {
    IntoTreatment("Dog");
    engine::WeakRef<Heal_Dog> dog;
    engine::WeakRef<Bug> flea;
    engine::WeakRef<engine::GameObject> jar;
    dog = engine::WeakRef<Heal_Dog>(engine::Object::FindObjectOfType<Heal_Dog>());
    ASSERT_TRUE(FramesUntil([] { return !engine::Object::FindObjectsOfType<Bug>().empty(); }, 4.0));
    Frames(60);
    {
        auto held = engine::Object::FindObjectsOfType<Bug>().front();
        flea = engine::WeakRef<Bug>(held);
        jar = engine::WeakRef<engine::GameObject>(Heal_Dog::HealDogInstance->burken->gameObject());
        Finger(engine::TouchPhase::Began, OnScreen(*held));
        Finger(engine::TouchPhase::Moved, {300.0f, 700.0f});
        ASSERT_TRUE(held->holder) << "the flea hangs under the finger";
        const int picked = engine::LayerMask::NameToLayer("PickedObjects");
        EXPECT_GT(picked, 0) << "the game's layer map names the carried fleas' layer";
        EXPECT_EQ(held->gameObject()->layer(), picked);
    }
    ASSERT_TRUE(GUI_Button_Home::Instance->GoHome());
    ASSERT_TRUE(WaitFor(State::Project));
    Finger(engine::TouchPhase::Ended, {300.0f, 700.0f});
    EXPECT_TRUE(dog.Expired());
    EXPECT_TRUE(flea.Expired());
    EXPECT_TRUE(jar.Expired());
    EXPECT_FALSE(Heal_Dog::HealDogInstance);
    EXPECT_FALSE(Burken::BurkAnim);
    EXPECT_EQ(Burken::BurkOnScreenSize, engine::Vector2(0.0f));
}

} // namespace
} // namespace Pawlo
