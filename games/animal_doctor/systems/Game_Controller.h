// Game_Controller: the state the animal doctor's scenes share, in statics (the selected animal, the
// healed table, the waiting room's scroll spot, the level type of the switch under way and the
// flags that guard navigation), and the keeper of the game's persistent objects: when the first
// one is made it survives scene loads and makes the virtual touch handler and the interface camera
// if they are missing; a later copy destroys itself. CleanUpGame tears all three down and puts
// every static back; the shell's leave hook runs it.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/systems/CurrentLevelType.h"

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Game_Controller : public engine::Component {
public:
    static constexpr const char* kDefaultCharacter = "Undulat";

    static inline std::string SelectedCharacter = kDefaultCharacter;
    // Per animal, whether it was healed in this visit (the game writes nothing).
    static inline std::map<std::string, bool> HealedAnimal;
    static inline float WaitingRoomCameraSpot = 1.0f;
    static inline CurrentLevelType curLevelType = CurrentLevelType::None;
    static inline bool gameIsDone = false;
    static inline bool characterWasSelected = false;
    static inline bool newGameStarted = true;
    static inline bool isLoading = false;
    static inline float ScreenSizeMultiplier = 0.0f;
    static inline float ScreenHeight = 0.0f;
    static inline Game_Controller* GameController = nullptr;

    // The sprite kit's register of loaded atlases and table of atlas paths, emptied by the clean-up
    // (the kit hands these in; unset, there is nothing to empty).
    static inline std::function<void()> clearAtlasRegister;
    static inline std::function<void()> clearAtlasPaths;

    // Makes the interface camera (with its controller) when none lives; the scenes hand it in.
    std::function<engine::Ref<engine::GameObject>()> GUICamera;

    void Awake() override;
    void OnDestroy() override;

    // Every static except GameController back to its first value, the sprite kit's tables emptied
    // and the log hook's flags cleared.
    void CleanUp();
    static void ResetStaticFields();
    // The three persistent objects, each only if it exists: the game controller, the interface
    // controller, the touch handler.
    static void CleanUpGame();
};

} // namespace Pawlo
