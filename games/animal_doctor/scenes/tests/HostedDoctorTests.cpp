// The animal doctor hosted by the app, as a child meets it: in from the tile in portrait with the
// skin weights raised, the intro on to the menu; Play fades to the waiting room (white in 0.74 s,
// done 0.37 s after the screen starts clearing, touch busy throughout); Stars dips the music to
// 0.15 with the jingle and raises it back to 0.5; the home button goes home once however often it
// is tapped, with orientation, skin weights and every static put back; and the next visit works.
// What the speakers get: the menu's music, and Play's press and release under a finger.
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/scenes/tests/FeedingPlay.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace Pawlo {
namespace {

using TransitionType = GUI_Controller::TransitionType;

class DoctorHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterDoctorScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool SettledOn(const char* scene) {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        return nav && nav->IsReady() && engine::SceneManager::GetActiveScene().name() == scene;
    }
    void Enter() {
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0)) << "the intro moves on by itself";
        ASSERT_TRUE(GUI_Controller::GUIController);
        Frames(10);
    }
    // Steps a switch frame by frame until it ends, calling `each` after every frame with the time since
    // it started.
    template <class F>
    float RunSwitch(F each) {
        auto* gui = GUI_Controller::GUIController;
        const double start = engine::Time::timeAsDouble();
        float elapsed = 0.0f;
        while (gui->switching() && elapsed < 20.0f) {
            Frames(1);
            elapsed = static_cast<float>(engine::Time::timeAsDouble() - start);
            each(elapsed);
        }
        return elapsed;
    }
};

TEST_F(DoctorHosted, InFromTheTilePlayFadesToTheWaitingRoomStarsDuckTheMusicAndHomeGoesBackOnce) {
    const auto orientation = engine::Screen::orientation();
    const bool rotatesToLandscape = engine::Screen::autorotateToLandscapeLeft();
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
        EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::FourBones);
        EXPECT_EQ(Game_Controller::SelectedCharacter, "Undulat");
        EXPECT_TRUE(Game_Controller::HealedAnimal.empty());
        EXPECT_TRUE(Game_Controller::newGameStarted);
        auto* gui = GUI_Controller::GUIController;
        ASSERT_TRUE(gui->FadePlane && gui->WhitePlane);

        // Play: the screen whitens over 0.74 s, the white cover holds through the loads, and the
        // switch ends 0.37 s after the screen starts clearing.
        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        float opaqueAt = -1.0f, clearingAt = -1.0f;
        bool busyThroughout = true, coveredThroughLoads = true, covered = false;
        const float total = RunSwitch([&](float t) {
            busyThroughout = busyThroughout && (VirtualTouch::inputBusy || !gui->switching());
            const bool fading = gui->FadePlane->gameObject()->activeSelf();
            const float alpha = gui->FadePlane->sharedMaterial()->color().a;
            if (opaqueAt < 0.0f && fading && alpha >= 0.999f) opaqueAt = t;
            // The screen starts clearing as the white cover goes.
            covered = covered || gui->WhitePlane->activeSelf();
            if (covered && clearingAt < 0.0f && !gui->WhitePlane->activeSelf() && fading) clearingAt = t;
            if (Game_Controller::isLoading && !gui->WhitePlane->activeSelf()) coveredThroughLoads = false;
        });
        EXPECT_TRUE(busyThroughout) << "touch ignored for the whole switch";
        EXPECT_TRUE(coveredThroughLoads);
        EXPECT_NEAR(opaqueAt, 0.74f, 2.5f / 60.0f);
        ASSERT_GT(clearingAt, 0.0f);
        EXPECT_NEAR(total - clearingAt, 0.37f, 2.5f / 60.0f);
        EXPECT_FALSE(VirtualTouch::inputBusy);
        EXPECT_TRUE(SettledOn(SceneNames::CharacterSelect));
        EXPECT_EQ(Game_Controller::curLevelType, CurrentLevelType::CharacterSelect);

        // Stars with music on: down to 0.15 in the first third of the closing, the jingle, back to 0.5.
        const std::vector<float> tone(4410, 0.1f);
        gui->Jingle = engine::AudioClip::Create("Jingle", 1, 44100, tone);
        gui->music_enabled = true;
        gui->Music_SoundSource->SetVolume(0.5f);
        const float L = GUI_Controller::CurtainLength(gui->curtainStars);
        ASSERT_GT(L, 0.0f);
        GUI_Controller::SwitchScene("_Heal_Cat", TransitionType::Stars, false, false);
        float lowest = 1.0f, lowestAt = -1.0f;
        bool jingled = false;
        busyThroughout = true;
        RunSwitch([&](float t) {
            busyThroughout = busyThroughout && (VirtualTouch::inputBusy || !gui->switching());
            const float v = gui->Music_SoundSource ? gui->Music_SoundSource->volume() : 1.0f;
            if (v < lowest - 1e-4f) lowest = v, lowestAt = t;
            for (auto& p : VumoAudio::AudioManager::Instance()->GetComponentsInChildren<VumoAudio::AudioPlayer>(true))
                jingled = jingled || (p->Source()->clip() == gui->Jingle);
        });
        EXPECT_TRUE(busyThroughout);
        EXPECT_NEAR(lowest, 0.15f, 1e-3f);
        EXPECT_NEAR(lowestAt, L * 0.333f, 2.5f / 60.0f);
        EXPECT_TRUE(jingled);
        EXPECT_NEAR(gui->Music_SoundSource->volume(), gui->musicMinVolume, 1e-3f) << "back up after the opening";
        EXPECT_TRUE(SettledOn("_Heal_Cat"));

        // The back key mid-switch does nothing; home goes home, and a second tap while leaving does
        // nothing.
        auto home = GUI_Button_Home::Instance;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GoHome());
        EXPECT_FALSE(home->GoHome());
        EXPECT_EQ(ShellBridge::timesLeft, visit + 1);
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_EQ(engine::Screen::orientation(), orientation);
        EXPECT_EQ(engine::Screen::autorotateToLandscapeLeft(), rotatesToLandscape);
        EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::TwoBones);
        EXPECT_FALSE(Game_Controller::GameController);
        EXPECT_FALSE(GUI_Controller::GUIController);
        EXPECT_FALSE(VirtualTouch::VTHandler);
        EXPECT_EQ(Game_Controller::curLevelType, CurrentLevelType::None);
        EXPECT_FALSE(VirtualTouch::inputBusy);
    }
}

// The audio trace: the menu's music from the entry on, and the Play button pressed and let go by a
// finger sounds its press and its release on the way to the waiting room.
TEST_F(DoctorHosted, TheMenusMusicIsHeardAndPlayUnderAFingerSoundsItsPressAndRelease) {
    engine::AudioTrace::Start();
    Enter();
    EXPECT_TRUE(pipkin_test::Heard("WaitingRoomMusic")) << "heard: " << pipkin_test::HeardClips();
    auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
    ASSERT_TRUE(play);
    // It takes touches a moment after it is made, where its interface camera shows it.
    ASSERT_TRUE(FramesUntil([&] { return engine::Time::time() > play->activateDelay + 0.1f; }, 10.0));
    const engine::Vector2 at = play->TestPos;
    EXPECT_FALSE(pipkin_test::Heard("ButtonDown"));
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {at.x, at.y});
    Frames(3);
    EXPECT_TRUE(pipkin_test::Heard("ButtonDown")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("ButtonUp"));
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {at.x, at.y});
    Frames(3);
    EXPECT_TRUE(pipkin_test::Heard("ButtonUp")) << "heard: " << pipkin_test::HeardClips();
    RunSwitch([](float) {});
    EXPECT_TRUE(SettledOn(SceneNames::CharacterSelect)) << "the release went on to the waiting room";
    ASSERT_TRUE(GUI_Button_Home::Instance);
    EXPECT_TRUE(GUI_Button_Home::Instance->GoHome());
    ASSERT_TRUE(WaitFor(State::Project));
}

// The waiting room as the art lays it out, and one round of a treatment: the tile, Play, the fifteen
// places with their sick figures, the cat picked, its treatment ended at once, the feeding (the cat
// healed, its meal eaten, touch held while it falls asleep), the clouds back to the room with the cat's
// healed figure; on the first visit every animal healed brings the night and the panel, whose
// restart makes them all sick again; home; and the same again from a fresh visit.
TEST_F(DoctorHosted, PlayOpensTheWaitingRoomAPickedAnimalComesBackHealedAndHomeReturnsTwice) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        if (visit == 0) Shot("doctor-menu");
        auto* gui = GUI_Controller::GUIController;
        // The interface camera's art: curtains with their clip lengths, both loaders, the panel.
        EXPECT_NEAR(GUI_Controller::CurtainLength(gui->curtainClean), 0.8f, 1e-4f);
        EXPECT_NEAR(GUI_Controller::CurtainLength(gui->curtainStars), 0.8f, 1e-4f);
        EXPECT_NEAR(GUI_Controller::CurtainLength(gui->curtainClouds), 0.8f, 1e-4f);
        EXPECT_TRUE(gui->LoaderNoColor && gui->LoaderColor);
        ASSERT_TRUE(gui->ResetFlerp && gui->FlerpHomeButton && gui->FlerpRestartButton);
        EXPECT_TRUE(gui->ResetFlerp->GetClip("ResetButtonEnter") && gui->ResetFlerp->GetClip("ResetButtonAway"));

        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        RunSwitch([](float) {});
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        auto camera = CharacterSelect_Camera::CamScript;
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->RoomPieces.size(), 8u);
        std::map<std::string, CharacterSelect_Character*> places;
        for (auto& place : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            places[place->animalName()] = place.get();
        ASSERT_EQ(places.size(), std::size(SceneNames::kAnimals));
        for (const char* name : SceneNames::kAnimals) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(places.count(name));
            auto* place = places[name];
            ASSERT_TRUE(place->animal) << "every animal spawned";
            EXPECT_FALSE(place->AnimalAnimationHelpers.empty());
            EXPECT_EQ(place->AnimalAnimationHelpers.front()->currentAnimName, "Idle");
            EXPECT_TRUE(place->animal->GetComponentInChildren<engine::SpriteRenderer>()->sprite());
            EXPECT_FALSE(Game_Controller::HealedAnimal.at(name));
            EXPECT_EQ(place->animal->name().rfind("Sick", 0), 0u);
        }

        // The cat: its treatment, ended at once, on to the feeding with the stars.
        places["Cat"]->StartCoroutine(places["Cat"]->GoToHealScene());
        ASSERT_TRUE(FramesUntil([&] { return gui->switching(); }, 3.0));
        RunSwitch([](float) {});
        ASSERT_TRUE(SettledOn("_Heal_Cat"));
        // (the treatment's happy end, played through in its own scene's tests)
        GUI_Controller::SwitchScene(SceneNames::Feeding, TransitionType::Stars, false, false);
        RunSwitch([](float) {});
        ASSERT_TRUE(SettledOn(SceneNames::Feeding));
        if (visit == 0) Shot("doctor-feeding");
        EXPECT_TRUE(Game_Controller::HealedAnimal.at("Cat"));
        // The cat eats its meal (its bites played through in the feeding's own tests) and sleeps.
        ASSERT_TRUE(testing::PlayTheMeal([this](int n) { Frames(n); })) << "the cat's meal eaten";
        EXPECT_TRUE(VirtualTouch::inputBusy) << "touch held while the fed cat falls asleep";
        ASSERT_TRUE(FramesUntil([&] { return gui->switching(); }, 4.0));
        EXPECT_EQ(gui->UseTransitionType, TransitionType::Clouds);
        RunSwitch([](float) {});
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        EXPECT_FALSE(Game_Controller::gameIsDone) << "fourteen animals still wait";
        for (auto& place : engine::Object::FindObjectsOfType<CharacterSelect_Character>()) {
            SCOPED_TRACE(place->animalName());
            ASSERT_TRUE(place->animal);
            EXPECT_EQ(place->animal->name().rfind("Healed", 0) == 0, place->animalName() == "Cat");
        }
        EXPECT_EQ(Game_Controller::HealedAnimal.size(), std::size(SceneNames::kAnimals))
            << "the feeding adds no animal";

        if (visit == 0) {
            // Every animal healed: the clouds bring the night and the panel rises; its restart
            // brings every sick figure back by day.
            for (auto& [name, healed] : Game_Controller::HealedAnimal) healed = true;
            GUI_Controller::SwitchScene(SceneNames::CharacterSelect, TransitionType::Clouds, false, false);
            RunSwitch([](float) {});
            EXPECT_TRUE(Game_Controller::gameIsDone);
            EXPECT_TRUE(gui->disabledHomeButton && !gui->disabledHomeButton->activeSelf()) << "the room's home hides";
            EXPECT_TRUE(gui->FlerpHomeButton->gameObject()->activeInHierarchy());
            const float panelY = gui->ResetFlerp->transform()->localPosition().y;
            ASSERT_TRUE(FramesUntil([&] { return gui->ResetFlerp->IsPlaying("ResetButtonEnter"); },
                                    gui->FinalCamPanTime + 2.0));
            ASSERT_TRUE(FramesUntil([&] { return !gui->ResetFlerp->isPlaying(); }, 3.0));
            EXPECT_GT(gui->ResetFlerp->transform()->localPosition().y, panelY + 5.0f) << "the panel came up";
            Shot("doctor-night");
            gui->FlerpRestartButton->NotifyTouchFinish();
            ASSERT_TRUE(FramesUntil([] { return Game_Controller::HealedAnimal.empty(); }, 3.0));
            ASSERT_TRUE(FramesUntil([] { return !VirtualTouch::inputBusy; }, 5.0));
            EXPECT_FALSE(Game_Controller::gameIsDone);
            Frames(30);
            Shot("doctor-day-again");
            for (auto& place : engine::Object::FindObjectsOfType<CharacterSelect_Character>()) {
                SCOPED_TRACE(place->animalName());
                ASSERT_TRUE(place->animal);
                EXPECT_EQ(place->animal->name().rfind("Sick", 0), 0u);
            }
        }

        auto home = GUI_Button_Home::Instance;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GoHome());
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_FALSE(GUI_Controller::GUIController);
        EXPECT_TRUE(Game_Controller::HealedAnimal.empty());
    }
}

} // namespace
} // namespace Pawlo
