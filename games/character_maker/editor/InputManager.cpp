// The editor's gesture router (see the header). Leans on the app's gesture recogniser
// (engine/input/Gestures.h), ray casts against the scene's colliders and the editor controller.
#include "games/character_maker/editor/InputManager.h"

#include "games/character_maker/editor/EditorLimits.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UICamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Dolbo {

namespace {
// Face parts lying within this depth of each other count as one plane: the one drawn later wins.
constexpr float kFacePartDepthTolerance = 0.02f;
// A drag that moved less than this many pixels (sideways, or up and down on a wheel arm) still
// lets the tap that follows through.
constexpr float kSmallMovePixels = 3.0f;

// Every state but EditCharacter counts as zoomed, so a new GameState value would be treated as
// zoomed too.
bool IsZoomed(GameState view) { return view != GameState::EditCharacter; }

bool NameHas(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

float PixelDistance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Drags on these objects leave the next tap alone.
bool IsTapKeepingButton(std::string_view name) {
    static constexpr std::string_view kButtons[] = {"WheelPivotButton", "Button_Clear",   "Button_Photo",
                                                    "Button_Stamps",    "Button_Paint",   "Button_Faceparts",
                                                    "Button_Back",      "Button_Pattern", "Button_Home"};
    for (std::string_view b : kButtons) {
        if (name == b) return true;
    }
    return false;
}

// Sends nothing when the target is empty, so callers can pass a selection that may be null. By
// default a receiver is optional; pass RequireReceiver where the message has to be answered.
void SendToItem(const engine::Ref<engine::GameObject>& target, std::string_view message, const std::any& value = {},
                engine::SendMessageOptions options = engine::SendMessageOptions::DontRequireReceiver) {
    if (target) engine::SendMessage(*target, message, value, options);
}

// An object without a renderer or material gets queue 0, so in FacePartOnTop it does not count as
// drawn later than a part with a queue of 0 or more.
int RenderQueueOf(const engine::GameObject& object) {
    auto renderer = object.GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? material->renderQueue() : 0;
}

// The finders below dereference the collider and its object straight after this test, so a new
// finder has to make the same check first.
bool HitCounts(const engine::RaycastHit& hit) { return hit.collider() && hit.collider()->gameObjectPtr(); }
} // namespace

// The switch turns a menu into a mask. kFacePartLayer and kStampLayer are layer numbers, not
// masks, so they have to go through MaskOf or a shift before they reach a ray cast.
int InputManager::LayerMaskForState(MenuState menu) {
    switch (menu) {
    case MenuState::Accessories: return MaskOf(Layers::kAccessories);
    case MenuState::Headparts: return MaskOf(Layers::kHeadparts);
    case MenuState::Faceparts: return MaskOf(kFacePartLayer);
    case MenuState::Stamps: return MaskOf(kStampLayer);
    default: return 0;
    }
}

int InputManager::LayerMaskForPaint(GameState view) {
    switch (view) {
    case GameState::ZoomedInHead: return MaskOf(Layers::kHeadCollider);
    case GameState::ZoomedInBody: return MaskOf(Layers::kBodyCollider);
    case GameState::ZoomedInLeftArm: return MaskOf(Layers::kArmLCollider);
    case GameState::ZoomedInRightArm: return MaskOf(Layers::kArmRCollider);
    case GameState::ZoomedInLegs: return MaskOf(Layers::kLegsCollider);
    default: return 0;
    }
}

// These are pieces of names, not whole names: callers look for them anywhere in a collider's name
// with NameHas. In the left arm view, for example, any collider whose name contains "ArmL" fits.
std::string_view InputManager::ColliderNameForState(GameState view) {
    switch (view) {
    case GameState::ZoomedInHead: return "Head";
    case GameState::ZoomedInBody: return "Body";
    case GameState::ZoomedInLeftArm: return "ArmL";
    case GameState::ZoomedInRightArm: return "ArmR";
    case GameState::ZoomedInLegs: return "Leg";
    default: return {};
    }
}

// References that are already set are kept, and lookups fill just the gaps. The interface camera
// has to be found before the event camera, which is a component on the same object.
void InputManager::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!uiCamera) {
        if (auto object = engine::GameObject::Find("Camera")) uiCamera = object->GetComponent<engine::Camera>();
    }
    if (!uiEventCamera && uiCamera) uiEventCamera = uiCamera->GetComponent<GamesKit::UICamera>();
    if (!userInteraction) {
        if (auto ui = engine::GameObject::Find("UI")) userInteraction = ui->GetComponent<UserInteraction>();
    }
    selectedObject = nullptr;
    draggableObject = nullptr;
}

// The listener id doubles as the "registered" flag: below 0 means not listening, so enabling twice
// does not route each gesture twice. The lambda holds a bare this, so OnDisable has to remove it
// before the router goes away.
void InputManager::OnEnable() {
    if (m_Listener < 0) m_Listener = engine::Gestures::AddListener([this](const engine::Gesture& g) { Route(g); });
}

void InputManager::OnDisable() {
    if (m_Listener >= 0) engine::Gestures::RemoveListener(m_Listener);
    m_Listener = -1;
}

void InputManager::Route(const engine::Gesture& e) {
    switch (e.kind) {
    case engine::GestureKind::FingerDown: OnFingerDown(e); break;
    case engine::GestureKind::FingerUp: OnFingerUp(e); break;
    case engine::GestureKind::Tap: OnTap(e); break;
    case engine::GestureKind::LongPress: OnLongPress(e); break;
    case engine::GestureKind::Drag: OnDrag(e); break;
    case engine::GestureKind::Twist: OnTwist(e); break;
    case engine::GestureKind::Pinch: OnPinch(e); break;
    default: break;
    }
}

// Clears the progress flags but leaves the selection and the finger count alone. Since
// OnFingerDown and OnFingerUp run regardless of inputEnabled, the count still follows the fingers
// while input is off, and the last finger up still ends the selected object's gesture.
void InputManager::DisableInput() {
    inputEnabled = false;
    dragInProgress = false;
    twistInProgress = false;
    pinchInProgress = false;
    if (uiEventCamera) {
        uiEventCamera->SetUseMouse(false);
        uiEventCamera->SetUseTouch(false);
    }
}

void InputManager::EnableInput() {
    inputEnabled = true;
    if (uiEventCamera) {
        uiEventCamera->SetUseMouse(true);
        uiEventCamera->SetUseTouch(true);
    }
}

engine::Ref<engine::GameObject> InputManager::TappableMenuItemAtPosition(engine::Vector2 position) {
    if (!uiCamera) return nullptr;
    engine::RaycastHit hit;
    auto ray = uiCamera->ScreenPointToRay({position.x, position.y, 0.0f});
    // One cast covers both menu layers, so the nearer of a draggable and a tappable item wins.
    if (!engine::Physics::Raycast(ray, hit, kRayLength, draggableMenuItemLayer | tappableMenuItemLayer) ||
        !HitCounts(hit))
        return nullptr;
    return hit.collider()->gameObject();
}

engine::Ref<engine::GameObject> InputManager::DraggableMenuItemAtPosition(engine::Vector2 position) {
    if (!uiCamera) return nullptr;
    engine::RaycastHit hit;
    auto ray = uiCamera->ScreenPointToRay({position.x, position.y, 0.0f});
    // Casts on the draggable layer alone, so a tappable item lying in front does not hide a
    // draggable one.
    if (!engine::Physics::Raycast(ray, hit, kRayLength, draggableMenuItemLayer) || !HitCounts(hit)) return nullptr;
    return hit.collider()->gameObject();
}

// Picks the face part that appears on top. The first cast takes the nearest hit on the whole mask
// and gives up if that is no face part, for then something else covers the face here. The second
// gathers all face parts along the ray and compares them by depth and render queue.
engine::Ref<engine::GameObject> InputManager::FacePartOnTop(const engine::Ray& ray, int layerMask) {
    engine::RaycastHit first;
    if (!engine::Physics::Raycast(ray, first, kRayLength, layerMask) || !HitCounts(first)) return nullptr;
    if (first.collider()->gameObjectPtr()->layer() != kFacePartLayer) return nullptr;
    auto hits = engine::Physics::RaycastAll(ray, kRayLength, 1 << kFacePartLayer);
    const engine::RaycastHit* chosen = nullptr;
    for (const auto& h : hits) {
        if (!HitCounts(h)) continue;
        if (!chosen) {
            chosen = &h;
            continue;
        }
        bool drawsLater =
            RenderQueueOf(*h.collider()->gameObjectPtr()) > RenderQueueOf(*chosen->collider()->gameObjectPtr());
        float deeper = h.distance() - chosen->distance();
        // Example with a chosen part at distance 1.00: a part at 1.01 with a higher render queue
        // replaces it, since 0.01 is within the 0.02 tolerance, but at 1.05 it is too far behind.
        // A part at 0.97 replaces it even with a lower queue, because it is 0.03 nearer.
        if ((drawsLater && deeper <= kFacePartDepthTolerance) || (!drawsLater && -deeper > kFacePartDepthTolerance))
            chosen = &h;
    }
    return chosen ? chosen->collider()->gameObject() : nullptr;
}

engine::Ref<engine::GameObject> InputManager::ItemAtPosition(engine::Vector2 position, int layerMask) {
    // The comparison is for the exact interface mask. A mask that mixes the interface layer with
    // others is cast from the main camera.
    const engine::Ref<engine::Camera>& camera = layerMask == uiLayer ? uiCamera : mainCamera;
    if (!camera) return nullptr;
    auto ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    engine::RaycastHit hit;
    // This mask is the one the other overload builds for the Faceparts menu (placed layer plus tap
    // layer), so the two have to stay in step. The cast on the tap layer comes first: a part
    // counts only where the ray also meets a tap collider.
    if (Game::menuState == MenuState::Faceparts && layerMask == ((1 << kFacePartLayer) | tapLayer)) {
        if (!engine::Physics::Raycast(ray, hit, kRayLength, tapLayer)) return nullptr;
        return FacePartOnTop(ray, layerMask);
    }
    if (Game::menuState == MenuState::Stamps && layerMask == ((1 << kStampLayer) | tapLayer)) {
        if (!engine::Physics::Raycast(ray, hit, kRayLength, tapLayer)) return nullptr;
        // The second cast takes the nearest hit of stamps and tap colliders together, so a stamp
        // behind a tap collider, such as one on the far side, fails the layer check below.
        if (!engine::Physics::Raycast(ray, hit, kRayLength, layerMask) || !HitCounts(hit)) return nullptr;
        auto stamp = hit.collider()->gameObject();
        if (stamp->layer() != kStampLayer) return nullptr;
        // With the hook set, a stamp is taken only if the collider name it reports contains the
        // piece for the current view, such as "Body" in the body view. Without the hook any stamp
        // that was hit is taken.
        if (userInteraction && userInteraction->hooks.stampPreviousColliderName) {
            std::string collider = userInteraction->hooks.stampPreviousColliderName(*stamp);
            if (!NameHas(collider, ColliderNameForState(Game::gameState))) return nullptr;
        }
        return stamp;
    }
    if (!engine::Physics::Raycast(ray, hit, kRayLength, layerMask) || !HitCounts(hit)) return nullptr;
    return hit.collider()->gameObject();
}

// The order sets the priority: interface, then the paint collider, then objects the menu places,
// then the plain tap colliders. Each step runs when the ones before it found nothing.
engine::Ref<engine::GameObject> InputManager::ItemAtPosition(engine::Vector2 position) {
    if (auto item = ItemAtPosition(position, uiLayer)) return item;
    // Paint colliders are looked up just during a drag, so OnDrag has to set dragInProgress before
    // it searches. A tap in the Paint menu goes on to the tap layer.
    if (Game::menuState == MenuState::Paint && dragInProgress) {
        if (int paint = LayerMaskForPaint(Game::gameState)) {
            if (auto item = ItemAtPosition(position, paint)) return item;
        }
    }
    if (int placed = LayerMaskForState(Game::menuState)) {
        if (auto item = ItemAtPosition(position, placed | tapLayer)) return item;
    }
    return ItemAtPosition(position, tapLayer);
}

// Judges the whole move since the start, not the last step, against paintAngle. OnDrag stops
// asking once the answer is yes, so a stroke that has begun to paint keeps painting when it bends
// sideways.
bool InputManager::ShouldPaint(const engine::Gesture& e) const {
    return EditorLimits::PaintsStroke(e.position - e.startPosition, paintAngle);
}

// A new finger clears didDrag, so a drag from an earlier touch cannot swallow the tap of this one.
void InputManager::OnFingerDown(const engine::Gesture&) {
    ++numberOfFingers;
    longPressInProgress = false;
    didDrag = false;
}

void InputManager::OnFingerUp(const engine::Gesture& e) {
    --numberOfFingers;
    // Lifting the first finger ends the one-finger drag at once, even if other fingers stay down.
    // The selection is kept until the last finger is up.
    if (e.fingerIndex == 0) dragInProgress = false;
    // A finger up without a matching down would leave the count negative, and later gestures would
    // be judged by a wrong count. It is logged and set back to 0, and the clean-up below still
    // runs.
    if (numberOfFingers < 0) {
        engine::Debug::LogError("ERROR! numberOfFingers is less than zero!");
        numberOfFingers = 0;
    }
    if (numberOfFingers > 0) return;
    dragInProgress = false;
    twistInProgress = false;
    pinchInProgress = false;
    isPainting = false;
    if (IsZoomed(Game::gameState) && userInteraction && !userInteraction->zooming() &&
        userInteraction->hooks.resumeAnimation)
        userInteraction->hooks.resumeAnimation();
    if (selectedObject) {
        // The local reference makes both messages go to the same object, even if a receiver
        // changes selectedObject while handling the first.
        auto selected = selectedObject;
        SendToItem(selected, "DragEnded");
        SendToItem(selected, "GestureEnded");
    }
    selectedObject = nullptr;
    draggableObject = nullptr;
}

void InputManager::PlayButtonSound(const engine::GameObject& item) {
    if (!userInteraction) return;
    const std::string& tag = item.tag();
    // Tags are tested before names, so an item tagged "UIButton" gets that sound even if its name
    // contains "WheelButton". An item that matches nothing stays silent.
    if (tag == "UIButton") {
        userInteraction->PlayClip(userInteraction->stickerJump);
    } else if (tag == "ButtonStamps" || tag == "ButtonPaint" || tag == "ButtonFaceparts" ||
               tag == "ButtonAccessories" || tag == "Button3DObjects") {
        userInteraction->PlayClip(userInteraction->menuButtonClip);
    } else if (NameHas(item.name(), "ColorPickerButton") || NameHas(item.name(), "WheelButton")) {
        userInteraction->PlayClip(userInteraction->colorPickerButtonClip);
    }
}

void InputManager::OnTap(const engine::Gesture& e) {
    // A tap counts only after its finger up has brought the count to 0, so it depends on the
    // recogniser's finger reports arriving first.
    if (!inputEnabled || numberOfFingers > 0) return;
    // The tap that follows a real drag is dropped, and the flag is used up so that the next tap
    // gets through.
    if (didDrag) {
        didDrag = false;
        return;
    }
    // Menu items come first, then the general search. Finding nothing in a zoomed view leads back
    // to the full body; in the full view it does nothing.
    auto item = TappableMenuItemAtPosition(e.position);
    if (!item) item = ItemAtPosition(e.position);
    if (!item) {
        if (IsZoomed(Game::gameState) && userInteraction) {
            userInteraction->ZoomFullBody();
            userInteraction->TweenToEditCharacterState();
        }
    } else {
        if (item->CompareTag("BodyColliders")) {
            if (userInteraction) userInteraction->Tap(TFTapEvent(e, item));
        } else {
            SendToItem(item, "Tap", TFTapEvent(e, item));
        }
        PlayButtonSound(*item);
    }
    selectedObject = nullptr;
    draggableObject = nullptr;
}

void InputManager::OnLongPress(const engine::Gesture& e) {
    if (numberOfFingers > 1) return;
    // The draggable layer is tried on its own first, so a draggable item wins even when a tappable
    // one lies nearer.
    auto item = DraggableMenuItemAtPosition(e.position);
    if (!item) item = TappableMenuItemAtPosition(e.position);
    if (!item) return;
    if (Game::menuState == MenuState::Stamps && userInteraction) userInteraction->SwitchCurrentStamp();
    selectedObject = item;
    // Tells OnDrag that the selection came from a long press, so a drag that starts now may carry
    // on with this item instead of being refused.
    longPressInProgress = true;
    SendToItem(item, "LongPress", TFLongPressEvent(e, item), engine::SendMessageOptions::RequireReceiver);
}

void InputManager::OnDrag(const engine::Gesture& e) {
    if (!inputEnabled || numberOfFingers > 1) return;
    if (e.phase == engine::GesturePhase::Started) {
        isPainting = false;
        // Has to be set before ItemAtPosition below, which looks for paint colliders only while a
        // drag is in progress.
        dragInProgress = true;
        if (!selectedObject) {
            if (auto item = ItemAtPosition(e.startPosition)) {
                if (Game::menuState == MenuState::Stamps && userInteraction) userInteraction->SwitchCurrentStamp();
                selectedObject = item;
                draggableObject = DraggableMenuItemAtPosition(e.startPosition);
            }
        } else if (!longPressInProgress) {
            // An object is already selected, and not by a long press, for example by a twist or
            // pinch. The drag is given up so that it does not compete for that object.
            dragInProgress = false;
        }
    }
    if (!dragInProgress) return;

    engine::Vector2 moved = e.position - e.startPosition;
    bool farEnough = PixelDistance(e.position, e.startPosition) > minDragDistance;
    // Decides once per drag whether the finger pulls an item out of the menu or moves the selected
    // object. With the default distance of 5, a move of (3, 4) measures exactly 5 and is not yet
    // enough. Both outcomes clear draggableObject, so later updates do not decide again.
    if (e.phase == engine::GesturePhase::Updated && selectedObject && draggableObject &&
        !NameHas(selectedObject->name(), "Wheel") && farEnough) {
        if (EditorLimits::PullsOut(moved, dragAngle)) {
            // The old object is told its gesture is over before the new one gets "DragStarted", so
            // the two are not dragged at once.
            SendToItem(selectedObject, "GestureEnded");
            selectedObject = draggableObject;
            draggableObject = nullptr;
            SendToItem(selectedObject, "DragStarted", TFDragEvent(e, selectedObject),
                       engine::SendMessageOptions::RequireReceiver);
        } else {
            draggableObject = nullptr;
        }
    }

    // An update in which the finger did not move is skipped. Started and Ended reports pass even
    // with a zero delta.
    bool stillUpdate =
        e.phase == engine::GesturePhase::Updated && e.deltaPosition.x == 0.0f && e.deltaPosition.y == 0.0f;
    if (!stillUpdate) {
        auto selected = selectedObject;
        bool onBody = selected && selected->CompareTag("BodyColliders");
        if (!isPainting && Game::menuState == MenuState::Paint && onBody && farEnough) isPainting = ShouldPaint(e);
        if (selected && !onBody && !selected->CompareTag("NonDraggable")) {
            SendToItem(selected, "Drag", TFDragEvent(e, selected));
            const std::string& name = selected->name();
            bool keepsTap = (name == "Panel_ColorPicker" && std::fabs(moved.x) < kSmallMovePixels) ||
                            IsTapKeepingButton(name) ||
                            (NameHas(name, "WheelArm") && std::fabs(moved.y) < kSmallMovePixels);
            // Worked out afresh at each report from the distance to the start, so a wheel arm
            // pulled 10 pixels up and brought back to within 3 allows the tap again.
            didDrag = !keepsTap;
        } else if (onBody && Game::menuState == MenuState::Paint && isPainting &&
                   NameHas(selected->name(), ColliderNameForState(Game::gameState))) {
            SendToItem(selected, "Drag", TFDragEvent(e, selected));
            didDrag = true;
        } else if (!selected || !selected->CompareTag("NonDraggable")) {
            // Reached with nothing selected, or on a body part while the stroke is not painting:
            // the drag turns the character. Up to 3 pixels sideways still lets the tap through.
            if (userInteraction) userInteraction->RotateCharacter(TFDragEvent(e, selected));
            didDrag = std::fabs(moved.x) > kSmallMovePixels;
        }
    }

    if (e.phase == engine::GesturePhase::Ended) {
        isPainting = false;
        dragInProgress = false;
        twistInProgress = false;
        pinchInProgress = false;
        if (selectedObject) {
            auto selected = selectedObject;
            // The closing "Drag" carries the Ended phase and goes to whatever is selected, body
            // parts included; LinePaint::Drag stops its stroke on that phase.
            SendToItem(selected, "Drag", TFDragEvent(e, selected));
            SendToItem(selected, "GestureEnded");
            didDrag = true;
        }
        selectedObject = nullptr;
    }
}

// Shared by twist and pinch, which can run at the same time on one object. inProgress refers to
// the caller's own flag and is changed here; otherInProgress is just read.
void InputManager::OnTwoFingerGesture(const engine::Gesture& e, bool& inProgress, bool otherInProgress,
                                      std::string_view message) {
    if (!inputEnabled) return;
    if (e.phase == engine::GesturePhase::Started) {
        inProgress = true;
        // The target is looked up once, at the start, and an object that is already selected is
        // kept, so fingers drifting off it do not change the target.
        if (!selectedObject) selectedObject = ItemAtPosition(e.position);
    }
    if (inProgress && selectedObject) {
        didDrag = true;
        if (e.kind == engine::GestureKind::Twist) SendToItem(selectedObject, message, TFTwistEvent(e, selectedObject));
        else SendToItem(selectedObject, message, TFPinchEvent(e, selectedObject));
    }
    if (e.phase == engine::GesturePhase::Ended) {
        inProgress = false;
        // If a twist ends while a pinch still runs, the object stays selected, and the end of the
        // pinch sends "GestureEnded". This way it is sent once, after the last of them.
        if (!dragInProgress && !otherInProgress) {
            SendToItem(selectedObject, "GestureEnded");
            selectedObject = nullptr;
        }
    }
}

void InputManager::OnTwist(const engine::Gesture& e) {
    OnTwoFingerGesture(e, twistInProgress, pinchInProgress, "Twist");
}

// The two flags swap places compared with OnTwist: the first is the gesture's own, the second the
// other one's.
void InputManager::OnPinch(const engine::Gesture& e) {
    OnTwoFingerGesture(e, pinchInProgress, twistInProgress, "Pinch");
}

// Just the input switches are registered by name here. The gesture handlers are reached through
// Route and the recogniser's listener.
void RegisterInputManager() {
    engine::MessageTable::Register("EnableInput", &InputManager::EnableInput);
    engine::MessageTable::Register("DisableInput", &InputManager::DisableInput);
}

} // namespace Dolbo
