// TouchController: where each finger of the main scene goes. A finger that lands on an interface
// button (layer 13) is the interface's; otherwise the tool controller's controls are offered it,
// and a finger none takes orbits the camera. The choice holds until the finger lifts. A tap that
// comes down and lifts over the same character selects it; a pinch zooms and a two-finger drag pans
// while no control holds a finger. Fingers come from the game's touch source (the kit's gestures).
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine
namespace Tinkra::Scripts::Characters {
class Character;
}

namespace Tinkra::Scripts::TouchControl {

class CameraController;
class ToolController;
class TouchReceiver;

class GAMES_INVENTIONS_API TouchController : public engine::Component {
public:
    // The interface buttons' physics layer and its mask.
    static constexpr int kInterfaceLayer = 13;
    static constexpr int kInterfaceMask = 1 << kInterfaceLayer;
    static constexpr float kInterfaceRayLength = 1000.0f;

    bool selectCharactersInWorld = true;
    engine::Ref<engine::GameObject> cameraHolder, toolControllerHolder, cameraControllerHolder, cameraTarget,
        UICameraHolder;
    std::vector<engine::Ref<engine::GameObject>> characters;
    engine::Ref<ToolController> toolController;
    engine::Ref<CameraController> cameraController;
    std::map<int, engine::Ref<TouchReceiver>> receivers;
    int32_t cameraReceiver = -1;
    engine::Ref<engine::GameObject> pickedCharacterCandidate;

    // The finger front: what the gesture toolkit reports, handed to the Handle operations.
    void OnFingerDown(const engine::Gesture& gesture);
    void OnFingerMove(const engine::Gesture& gesture);
    void OnFingerUp(const engine::Gesture& gesture);
    void OnPinch(const engine::Gesture& gesture);
    void OnTwoFingerDrag(const engine::Gesture& gesture);

    void HandleFingerDown(int fingerIndex, const engine::Vector2& fingerPos);
    void HandleFingerMove(int fingerIndex, const engine::Vector2& fingerPos, const engine::Vector2& previousPos);
    void HandleFingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown);
    void HandlePinchMove(const engine::Vector2& fingerPos1, const engine::Vector2& fingerPos2, float delta);
    void HandleTwoFingerDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta);

    void SelectCharacter(const engine::Ref<engine::GameObject>& character, bool activateControllers);
    void selectCharacter(const engine::Ref<Characters::Character>& character, bool activateControllers);
    // Selects the first character in the array whose pick box the finger's ray hits.
    void TryPickCharacter(const engine::Vector2& fingerPos);
    // Whether the interface camera's ray through the point hits an interface button.
    bool didHitUI(const engine::Vector2& position) const;
    // Of the characters whose pick box the main camera's ray meets, the nearest to the camera (the
    // earlier in the array on a tie); null when none.
    engine::Ref<engine::GameObject> pickCharacter(const engine::Vector2& fingerPos) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Gesture(const engine::Gesture& gesture);
    bool AnyFingerOwned() const { return !receivers.empty(); }

    GamesKit::TouchPasses m_Passes{GamesKit::TouchPolicy{GamesKit::TouchPolicy::WhileBusy::PassEndings, 11}};
    GamesKit::TouchReader m_Reader;
    std::vector<GamesKit::VTouchPtr> m_Touches;
    // Fingers that came down on an interface button: the interface's until they lift.
    std::set<int> m_InterfaceFingers;
};

} // namespace Tinkra::Scripts::TouchControl
