// The waiting room with its fifteen patients, entered from the tile: eight rooms, every place with
// its sick figure; each of the eight later animals picked at its place goes to its own treatment
// scene and, through the feeding, comes back healed; and the night comes only once all fifteen are
// healed, whichever one is left.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/systems/CurrentLevelType.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"

#include "engine/core/Object.h"

#include <iterator>
#include <map>
#include <string>

namespace Pawlo {
namespace {

using testing::HealSceneHosting;

class FifteenPlaces : public HealSceneHosting {
protected:
    // In from the tile and Play: the waiting room, every animal come out at its place.
    void IntoTheWaitingRoom() {
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
        Frames(10);
        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        ASSERT_TRUE(FramesUntil([] { return Places().size() == std::size(SceneNames::kAnimals) && AllOut(); }, 5.0));
    }
    static std::map<std::string, CharacterSelect_Character*> Places() {
        std::map<std::string, CharacterSelect_Character*> places;
        for (auto& place : engine::Object::FindObjectsOfType<CharacterSelect_Character>())
            places[place->animalName()] = place.get();
        return places;
    }
    static bool AllOut() {
        for (auto& [name, place] : Places())
            if (!place->animal) return false;
        return true;
    }
    // Home from the night's panel (the room's own home button hides at night).
    void NightHome() {
        auto* gui = GUI_Controller::GUIController;
        ASSERT_TRUE(gui);
        auto* home = dynamic_cast<GUI_Button_Home*>(gui->FlerpHomeButton.get());
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GoHome());
        ASSERT_TRUE(WaitFor(State::Project));
    }
    // Back to the waiting room with the clouds, as a feeding ends.
    void CloudsToTheRoom() {
        GUI_Controller::SwitchScene(SceneNames::CharacterSelect, TransitionType::Clouds, false, false);
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
    }
};

TEST_F(FifteenPlaces, EachLaterAnimalGoesToItsSceneAndComesBackHealedTheNightAfterTheFifteenth) {
    IntoTheWaitingRoom();
    ASSERT_TRUE(CharacterSelect_Camera::CamScript);
    EXPECT_EQ(CharacterSelect_Camera::CamScript->RoomPieces.size(), 8u);
    for (auto& [name, place] : Places()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(place->animal->name().rfind("Sick", 0), 0u);
        EXPECT_FALSE(place->AnimalAnimationHelpers.empty()) << "the figure has its named frames";
    }
    // The first seven healed already (their visits are played in their own scenes' tests).
    for (const char* name : {"Cat", "Kanarie", "Dog", "Duva", "Kanin", "Spider", "Mus"})
        Game_Controller::HealedAnimal.at(name) = true;
    const char* later[] = {"Grodilainen", "Leguan", "Marsvin", "Snakey", "Snigel", "Turtle", "Undulat", "Worm"};
    for (size_t i = 0; i < std::size(later); ++i) {
        const std::string name = later[i];
        SCOPED_TRACE(name);
        auto places = Places();
        ASSERT_TRUE(places.count(name));
        places[name]->StartCoroutine(places[name]->GoToHealScene());
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 3.0));
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::HealPrefix + name));
        EXPECT_EQ(Game_Controller::curLevelType, CurrentLevelType::Heal);
        EXPECT_EQ(Game_Controller::SelectedCharacter, name);
        // (the treatment's happy end, played through in its own scene's tests)
        GUI_Controller::SwitchScene(SceneNames::Feeding, TransitionType::Stars, false, false);
        OnThroughTheFeeding(name);
        EXPECT_EQ(Game_Controller::gameIsDone, i + 1 == std::size(later)) << "night only after the fifteenth";
    }
    EXPECT_EQ(Game_Controller::HealedAnimal.size(), std::size(SceneNames::kAnimals));
    NightHome();
}

TEST_F(FifteenPlaces, TheNightWaitsForWhicheverAnimalIsLeft) {
    IntoTheWaitingRoom();
    // Every animal healed but one: the clouds bring the day back.
    for (const char* left : {"Cat", "Mus", "Grodilainen", "Turtle", "Worm"}) {
        SCOPED_TRACE(left);
        for (auto& [name, healed] : Game_Controller::HealedAnimal) healed = name != left;
        CloudsToTheRoom();
        EXPECT_FALSE(Game_Controller::gameIsDone);
        for (auto& [name, place] : Places()) {
            ASSERT_TRUE(place->animal) << name;
            EXPECT_EQ(place->animal->name().rfind(name == left ? "Sick" : "Healed", 0), 0u) << name;
        }
    }
    // All fifteen: the night.
    for (auto& [name, healed] : Game_Controller::HealedAnimal) healed = true;
    CloudsToTheRoom();
    EXPECT_TRUE(Game_Controller::gameIsDone);
    auto* gui = GUI_Controller::GUIController;
    ASSERT_TRUE(gui);
    EXPECT_TRUE(gui->disabledHomeButton && !gui->disabledHomeButton->activeSelf()) << "the room's home hides";
    NightHome();
}

} // namespace
} // namespace Pawlo
