// InputManager: the editor's gesture router, on the main camera of the editor scene. The app's
// gesture recogniser reports finger downs and ups, taps, long presses, drags, twists and pinches;
// the router picks the object a gesture belongs to by ray casts on fixed layers that depend on
// the editor's view and menu (Game), and hands it on: taps on body parts to the editor controller,
// a tap on empty space in a zoomed view back to the full body, everything else by operation name
// ("Tap", "LongPress", "Drag", "DragStarted", "Twist", "Pinch", "DragEnded", "GestureEnded") with a
// gesture record (TFEvents.h). A sideways one-finger drag that nothing else takes turns the
// character (through the editor controller's hooks).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/Camera.h"

#include <string_view>

namespace GamesKit {
class UICamera;
}

namespace Dolbo {

class UserInteraction;

class GAMES_CHARACTER_MAKER_API InputManager : public engine::Component {
public:
    // Layer bits (bit n for engine layer n).
    static constexpr int kUiLayer = MaskOf(Layers::kUI);
    static constexpr int kTapLayer = kTapLayerMask;
    static constexpr int kDraggableMenuItemLayer = MaskOf(Layers::kDraggableMenuItem);
    static constexpr int kTappableMenuItemLayer = MaskOf(Layers::kTappableMenuItem);
    static constexpr int kFacePartLayer = Layers::kFacePartOnHead;
    static constexpr int kStampLayer = Layers::kStampOnBody;
    // How far the finders' rays reach, world units.
    static constexpr float kRayLength = 10.0f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<GamesKit::UICamera> uiEventCamera; // the interface's event camera, switched with input
    engine::Ref<UserInteraction> userInteraction;

    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::GameObject> draggableObject;
    bool dragInProgress = false;
    bool twistInProgress = false;
    bool pinchInProgress = false;
    bool longPressInProgress = false;
    bool isPainting = false;
    bool didDrag = false;
    int numberOfFingers = 0;
    bool inputEnabled = true;
    float minDragDistance = 5.0f;
    float dragAngle = 65.0f;
    float paintAngle = 50.0f;
    int uiLayer = kUiLayer;
    int tapLayer = kTapLayer;
    int draggableMenuItemLayer = kDraggableMenuItemLayer;
    int tappableMenuItemLayer = kTappableMenuItemLayer;

    // The layers a menu places objects on (0 for a menu that places none), the paint collider of
    // a zoomed view (0 for the full body) and the name piece of a zoomed part's colliders.
    static int LayerMaskForState(MenuState menu);
    static int LayerMaskForPaint(GameState view);
    static std::string_view ColliderNameForState(GameState view);

    // Fills the references (main camera, "Camera", "UI") and clears the selection.
    void Start() override;
    // Lets go of the controller, which holds this router in turn.
    void OnDestroy() override { userInteraction = nullptr; }
    // Listens to the app's gesture recogniser while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The recogniser's reports, by kind (Route calls these).
    void Route(const engine::Gesture& e);
    void OnFingerDown(const engine::Gesture& e);
    void OnFingerUp(const engine::Gesture& e);
    void OnTap(const engine::Gesture& e);
    void OnLongPress(const engine::Gesture& e);
    void OnDrag(const engine::Gesture& e);
    void OnTwist(const engine::Gesture& e);
    void OnPinch(const engine::Gesture& e);

    // Input off also stops the drags and two-finger gestures and the interface's event camera.
    void DisableInput();
    void EnableInput();

    engine::Ref<engine::GameObject> ItemAtPosition(engine::Vector2 position);
    engine::Ref<engine::GameObject> ItemAtPosition(engine::Vector2 position, int layerMask);
    engine::Ref<engine::GameObject> TappableMenuItemAtPosition(engine::Vector2 position);
    engine::Ref<engine::GameObject> DraggableMenuItemAtPosition(engine::Vector2 position);
    // Mostly vertical strokes paint, mostly sideways ones turn the character.
    bool ShouldPaint(const engine::Gesture& e) const;

private:
    void OnTwoFingerGesture(const engine::Gesture& e, bool& inProgress, bool otherInProgress, std::string_view message);
    engine::Ref<engine::GameObject> FacePartOnTop(const engine::Ray& ray, int layerMask);
    void PlayButtonSound(const engine::GameObject& item);
    int m_Listener = -1;
};

// Registers the router's type and the operations it answers by name (EnableInput, DisableInput).
GAMES_CHARACTER_MAKER_API void RegisterInputManager();

} // namespace Dolbo
