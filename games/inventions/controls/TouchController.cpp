// The touch routing: each finger's owner chosen as it comes down (interface, a control through the
// tool controller, or the camera) and kept until it lifts; tap-to-select over the same character;
// pinch and two-finger drag to the camera while no control holds a finger.
#include "games/inventions/controls/TouchController.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/MoveToTargetPosition.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/CameraController.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Tinkra::Scripts::TouchControl {

using Characters::Character;

namespace {
// The pick box: the character's bounds extents, centred one unit above its position.
bool RayHitsPickBox(const engine::Ray& ray, const engine::GameObject& object, const Character& character) {
    // The box is rebuilt from the object's position on every call, so it follows a moving
    // character; only the extents come from bounds, whose own centre is not used. Extents are half
    // sizes: with the object at (2, 0, 3) and extents (0.5, 1, 0.5) the box spans x 1.5 to 2.5, y
    // 0 to 2 and z 2.5 to 3.5.
    engine::Bounds box;
    box.center = object.transform()->position() + engine::Vec3::up;
    box.extents = character.bounds.extents;
    return box.IntersectRay(ray);
}
} // namespace

void TouchController::Awake() {
    // The callback captures this and is held by a member of the same object. It has to be in place
    // before Update first feeds the passes.
    m_Passes.AddGestures([this](const engine::Gesture& gesture) { Gesture(gesture); });
}

void TouchController::Start() {
    if (toolControllerHolder) toolController = toolControllerHolder->GetComponent<ToolController>();
    if (cameraControllerHolder) cameraController = cameraControllerHolder->GetComponent<CameraController>();
    std::vector<engine::Ref<Character>> all;
    for (const auto& object : characters)
        if (auto character = object ? object->GetComponent<Character>() : engine::Ref<Character>()) all.push_back(character);
    // This needs a second loop because each character receives the complete list, itself included.
    // Empty entries and objects without a Character were left out above.
    for (const auto& character : all) character->allCharacters = all;
}

void TouchController::Update() { m_Reader.Frame(m_Touches, m_Passes, false); }

void TouchController::Gesture(const engine::Gesture& gesture) {
    switch (gesture.kind) {
    case engine::GestureKind::FingerDown: OnFingerDown(gesture); break;
    case engine::GestureKind::FingerMove: OnFingerMove(gesture); break;
    case engine::GestureKind::FingerUp: OnFingerUp(gesture); break;
    case engine::GestureKind::Pinch: OnPinch(gesture); break;
    case engine::GestureKind::TwoFingerDrag: OnTwoFingerDrag(gesture); break;
    default: break;
    }
}

void TouchController::OnFingerDown(const engine::Gesture& gesture) { HandleFingerDown(gesture.fingerId, gesture.position); }

void TouchController::OnFingerMove(const engine::Gesture& gesture) {
    // The gesture carries only the current position and the step, so the previous position is
    // worked back: at (120, 80) with a step of (5, -2) it is (115, 82). HandleFingerMove subtracts
    // again to get the step for the camera.
    HandleFingerMove(gesture.fingerId, gesture.position, gesture.position - gesture.deltaPosition);
}

void TouchController::OnFingerUp(const engine::Gesture& gesture) {
    HandleFingerUp(gesture.fingerId, gesture.position, gesture.duration);
}

void TouchController::OnPinch(const engine::Gesture& gesture) {
    if (gesture.phase != engine::GesturePhase::Updated || AnyFingerOwned()) return;
    // The gesture has a single position, which stands in for both fingers; the change in spread
    // travels separately as deltaDistance.
    HandlePinchMove(gesture.position, gesture.position, gesture.deltaDistance);
}

void TouchController::OnTwoFingerDrag(const engine::Gesture& gesture) {
    if (gesture.phase != engine::GesturePhase::Updated) return;
    HandleTwoFingerDragMove(gesture.position, gesture.deltaPosition);
}

void TouchController::HandleFingerDown(int fingerIndex, const engine::Vector2& fingerPos) {
    if (didHitUI(fingerPos)) {
        // Remembering the finger lets HandleFingerUp swallow its lift. Until then its moves reach
        // nobody, as it is neither in receivers nor the camera's finger.
        m_InterfaceFingers.insert(fingerIndex);
        return;
    }
    // The pick comes before the controls are asked, but a finger that a control takes cannot
    // select: its lift goes to the owner instead. There is one candidate for all fingers, so a
    // later finger replaces it, with null when it lands on no character.
    if (selectCharactersInWorld) pickedCharacterCandidate = pickCharacter(fingerPos);
    if (toolController && toolController->acceptTouch(fingerIndex, fingerPos)) {
        // The owner stored here is the tool controller, not the single control; the tool
        // controller passes the finger on. The entry also makes AnyFingerOwned true, which stops
        // pinch and two-finger drag.
        receivers[fingerIndex] = toolController;
        toolController->FingerDown(fingerIndex, fingerPos);
        return;
    }
    // One finger at a time orbits, and the latest one wins: if finger 0 and then finger 1 land on
    // open ground, only finger 1 turns the camera from then on.
    cameraReceiver = fingerIndex;
}

void TouchController::HandleFingerMove(int fingerIndex, const engine::Vector2& fingerPos,
                                       const engine::Vector2& previousPos) {
    if (auto it = receivers.find(fingerIndex); it != receivers.end()) {
        if (it->second) it->second->FingerMove(fingerIndex, fingerPos);
        // An owned finger stops here even if its owner reference is empty, so it can't start to
        // orbit halfway through.
        return;
    }
    if (fingerIndex == cameraReceiver && cameraController) cameraController->OnDragMove(fingerPos, fingerPos - previousPos);
}

void TouchController::HandleFingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) {
    // An interface finger ends here and leaves the tap candidate and the camera's finger as they
    // were.
    if (m_InterfaceFingers.erase(fingerIndex) > 0) return;
    if (auto it = receivers.find(fingerIndex); it != receivers.end()) {
        // The copy keeps the owner reachable once erase has invalidated the iterator. Erasing
        // first means the finger no longer counts as owned while FingerUp runs.
        engine::Ref<TouchReceiver> owner = it->second;
        receivers.erase(it);
        if (owner) owner->FingerUp(fingerIndex, fingerPos, timeHeldDown);
    } else if (pickedCharacterCandidate && pickCharacter(fingerPos) == pickedCharacterCandidate) {
        SelectCharacter(pickedCharacterCandidate, true);
        AudioManager::Play("select", 1.0f);
    }
    if (fingerIndex == cameraReceiver) cameraReceiver = -1;
    pickedCharacterCandidate = nullptr;
}

void TouchController::HandlePinchMove(const engine::Vector2& fingerPos1, const engine::Vector2& fingerPos2,
                                      float delta) {
    if (AnyFingerOwned() || !cameraController) return;
    cameraController->OnPinchMove(fingerPos1, fingerPos2, delta);
}

void TouchController::HandleTwoFingerDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta) {
    if (AnyFingerOwned() || !cameraController) return;
    cameraController->OnTwoFingerDragMove(fingerPos, delta);
}

// Resolves the object to its Character, hands over to selectCharacter and then turns off the
// world's colliders. An object that is null or has no Character changes nothing, colliders
// included.
void TouchController::SelectCharacter(const engine::Ref<engine::GameObject>& character, bool activateControllers) {
    auto picked = character ? character->GetComponent<Character>() : engine::Ref<Character>();
    if (!picked) return;
    selectCharacter(picked, activateControllers);
    if (auto world = Map::World::Instance()) world->disableColliders();
}

void TouchController::selectCharacter(const engine::Ref<Character>& character, bool activateControllers) {
    if (!character) return;
    // With activateControllers false the on-screen controls stay with their present character and
    // only the camera's target changes.
    if (activateControllers && toolController) toolController->SetActiveCharacter(character);
    if (!cameraTarget) return;
    if (auto mover = cameraTarget->GetComponent<MoveToTargetPosition>()) mover->target = character->followObject();
}

void TouchController::TryPickCharacter(const engine::Vector2& fingerPos) {
    auto camera = engine::Camera::main();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(fingerPos, 0.0f));
    for (const auto& object : characters) {
        auto character = object ? object->GetComponent<Character>() : engine::Ref<Character>();
        if (!character) continue;
        if (RayHitsPickBox(ray, *object, *character)) {
            SelectCharacter(object, true);
            // The array order decides here, not the distance as in pickCharacter. The selection
            // happens at once, without a candidate or a sound.
            return;
        }
    }
}

bool TouchController::didHitUI(const engine::Vector2& position) const {
    auto camera = UICameraHolder ? UICameraHolder->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>();
    // Without an interface camera no finger counts as the interface's, so each goes on to the
    // characters and controls.
    if (!camera) return false;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(position, 0.0f)), hit, kInterfaceRayLength,
                                    kInterfaceMask);
}

engine::Ref<engine::GameObject> TouchController::pickCharacter(const engine::Vector2& fingerPos) const {
    auto camera = engine::Camera::main();
    if (!camera) return {};
    engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(fingerPos, 0.0f));
    engine::Vector3 eye = camera->transform()->position();
    engine::Ref<engine::GameObject> best;
    float bestDistance = 0.0f;
    for (const auto& object : characters) {
        auto character = object ? object->GetComponent<Character>() : engine::Ref<Character>();
        if (!character) continue;
        if (!RayHitsPickBox(ray, *object, *character)) continue;
        // The distance runs from the camera to the character's position, not to the point where
        // the ray enters its box.
        float distance = glm::distance(eye, object->transform()->position());
        // The first hit is taken whatever its distance, so the initial 0 is never compared. The
        // strict comparison keeps the earlier one on a tie: for distances 12, 9 and 9 the second
        // character wins.
        if (!best || distance < bestDistance) {
            best = object;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Tinkra::Scripts::TouchControl
