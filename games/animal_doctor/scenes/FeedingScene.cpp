// The feeding scene "_Feeding". For now the stand-in: the selected animal's healed figure beams
// for two seconds while touch is held, the animal counts as healed (only when the waiting room knows
// it), and the clouds take the child back to the waiting room.
#include "games/animal_doctor/scenes/FeedingScene.h"

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"
#include "games/animal_doctor/waiting_room/RoomAssets.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <string>

namespace Pawlo::FeedingScene {

namespace {

class FeedingStandIn : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;

    void Start() override {
        auto& healed = Game_Controller::HealedAnimal;
        if (auto it = healed.find(Game_Controller::SelectedCharacter); it != healed.end()) it->second = true;
        VirtualTouch::inputBusy = true;
        StartCoroutine(Leave());
    }

private:
    engine::Routine Leave() {
        // (the switch that brought the scene up frees touch as it ends: hold it again from then)
        while (GUI_Controller::GUIController && GUI_Controller::GUIController->switching())
            co_await engine::NextFrame();
        VirtualTouch::inputBusy = true;
        co_await engine::WaitForSeconds(kShowSeconds);
        GUI_Controller::SwitchScene(SceneNames::CharacterSelect, GUI_Controller::TransitionType::Clouds, false, false);
    }
};

} // namespace

void BuildFeeding() {
    auto root = ScenePieces::SceneRoot(SceneNames::Feeding);
    ScenePieces::SceneCamera(root, {0.99f, 0.93f, 0.8f, 1.0f});
    ScenePieces::StillRoom(root, 1);
    RoomAssets::templateLoader = [](const std::string& name) { return DoctorArt::FigureTemplate(name); };
    ScenePieces::Standing(root,
                          std::string(CharacterSelect_Character::kHealedFolder) + Game_Controller::SelectedCharacter,
                          {0.0f, -3.1f, 1.0f});
    root->AddComponent<FeedingStandIn>();
}

} // namespace Pawlo::FeedingScene
