// The climbing victim and the run-out-of-door figure.
#include "games/ghost_house/house/Figures.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

// Projects the eight corners of the bounds and tests whether the rectangle around them overlaps
// the 0 to 1 viewport. A width from -0.2 to 0.1 counts as in view, -0.3 to -0.1 does not, and
// touching an edge does. Depth is not tested. A missing renderer or camera gives false, which
// callers read as out of view.
bool IsInMainCameraView(const engine::Renderer* renderer) {
    auto cam = engine::Camera::main();
    if (!renderer || !cam) return false;
    engine::Bounds b = renderer->bounds();
    // Nothing to draw yet (no mesh): the object's own place stands for it.
    if (b.size() == engine::Vector3(0.0f)) b = engine::Bounds(renderer->transform()->position(), engine::Vector3(0.0f));
    const engine::Vector3 mn = b.min(), mx = b.max();
    // The starting values lie outside the viewport on the failing side. If every corner is beyond
    // 2, x0 stays 2 and the test fails; if every corner is below -1, x1 stays -1 and it fails too.
    float x0 = 2, x1 = -1, y0 = 2, y1 = -1;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the maximum or minimum per axis: i = 5 has bits one and three
        // set and gives mx.x, mn.y, mx.z.
        const engine::Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        const engine::Vector3 v = cam->WorldToViewportPoint(corner);
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return x0 <= 1 && x1 >= 0 && y0 <= 1 && y1 >= 0;
}

namespace {
const engine::Renderer* FirstRenderer(const engine::Component& c) {
    auto r = c.GetComponentInChildren<engine::Renderer>(true);
    return r ? r.get() : nullptr;
}
} // namespace

// [SECTION] Climbing victim -----------------------------------------------------------------------

ClimbingVictimContainer::ClimbingVictimContainer() = default;
ClimbingVictimContainer::~ClimbingVictimContainer() = default;

void ClimbingVictimContainer::OnEnable() {
    myTransform = transform().get();
    RoomsHandler::finishedTutorial = false;
    // The name sent with the event is ignored, so whichever victim leaves the screen starts the
    // climb.
    AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { Climb(); });
}

void ClimbingVictimContainer::OnDisable() { RemoveAllListeners(); }

// Only the first call has an effect. Without an asset the list stays empty, but the figure still
// moves and still announces its exit.
void ClimbingVictimContainer::Climb() {
    if (m_Climbing) return;
    auto list = std::make_shared<AnimList>();
    if (animAssetToUse) list->push_back(animAssetToUse);
    animatorToUse = std::make_unique<AnimateQueued>(list, myTransform, true);
    animatorToUse->AnimateReversed(-1);
    m_Climbing = true;
}

void ClimbingVictimContainer::Update() {
    if (!m_Climbing || m_Exited) return;
    // Scaled by frame time so the speed does not depend on the frame rate: at moveSpeed 2, a frame
    // of 0.02 seconds moves it down by 0.04.
    myTransform->Translate(engine::Vector3(0, -1, 0) * (moveSpeed * engine::Time::deltaTime()), false);
    // One watcher is enough: the announcement comes the first frame after being seen and leaving.
    const bool inView = IsInMainCameraView(FirstRenderer(*this));
    if (inView) {
        m_Seen = true;
        return;
    }
    // The figure may begin outside the view. Without this test it would be announced as gone and
    // destroyed before it had ever appeared.
    if (!m_Seen) return;
    m_Exited = true;
    Messenger::Broadcast(Events::ClimbingVictimLeftScreen);
    engine::Object::Destroy(gameObject());
}

// [SECTION] Run-out-of-door figure ----------------------------------------------------------------

RunOutOfDoorAnimatorContainer::RunOutOfDoorAnimatorContainer() = default;
RunOutOfDoorAnimatorContainer::~RunOutOfDoorAnimatorContainer() = default;

// Places the figure on the inner side of the door and sends it outwards. A door at x = 4 puts it
// at 4 - kDoorOffset running right; a door at x = -4 puts it at -4 + kDoorOffset running left, and
// x = 0 is treated like the left side. The animation starts here, but the movement waits for
// FadeToClear.
void RunOutOfDoorAnimatorContainer::Initialize(const DoorContainer& door, float moveSpeed,
                                               const std::string& animationName, const std::string& name) {
    myTransform = transform().get();
    if (name == "woman" || name == "twins") myTransform->SetLocalScale(engine::Vector3(1.7f));
    victimName = name;
    // Needs myTransform, set at the top, because the new animator is built on it.
    m_Animator = CreateAnimateQueued(victimName + "_" + animationName);
    m_MoveSpeed = moveSpeed;
    const float doorX = door.transform()->position().x;
    if (doorX > 0) {
        myTransform->SetPosition({doorX - kDoorOffset, kDefaultY, kDefaultZ});
        m_Direction = {1, 0, 0};
    } else {
        myTransform->SetPosition({doorX + kDoorOffset, kDefaultY, kDefaultZ});
        m_Direction = {-1, 0, 0};
    }
    m_Animator->Animate(0);
}

// Builds asset names from the parts: "twins_run" on a low memory device looks for
// "twins_run_LowMem" and then "twins_run_Light_LowMem". The light one is tried only if the main
// one exists. If nothing is found, the animator is still made, with empty lists.
std::unique_ptr<AnimateQueued> RunOutOfDoorAnimatorContainer::CreateAnimateQueued(const std::string& animationName) {
    // Both lists are members, so a second call would otherwise add its assets to those of the
    // first.
    _loadedAnimList->clear();
    _loadedAnimList_Light->clear();
    const std::string suffix = DeviceMemory::isLow ? "_LowMem" : "";
    if (MeshAssetLoader::AnimationExists(animationName + suffix)) {
        if (auto* a = MeshAssetLoader::LoadAnimationAsset(animationName + suffix)) _loadedAnimList->push_back(a);
        if (MeshAssetLoader::AnimationExists(animationName + "_Light" + suffix))
            if (auto* l = MeshAssetLoader::LoadAnimationAsset(animationName + "_Light" + suffix))
                _loadedAnimList_Light->push_back(l);
    }
    return std::make_unique<AnimateQueued>(_loadedAnimList, _loadedAnimList_Light, nullptr, myTransform, false);
}

void RunOutOfDoorAnimatorContainer::OnEnable() {
    AddListener<float>(Events::FadeToClear, [this](float) { m_Running = true; });
}

void RunOutOfDoorAnimatorContainer::OnDisable() { RemoveAllListeners(); }

// Unlike the climbing victim, this figure has no record of having been seen: the first running
// frame out of view destroys it. It therefore has to be in view when FadeToClear arrives.
void RunOutOfDoorAnimatorContainer::Update() {
    if (!m_Running) return;
    transform()->Translate(m_Direction * (m_MoveSpeed * engine::Time::deltaTime()), false);
    if (!IsInMainCameraView(FirstRenderer(*this))) {
        m_Running = false;
        engine::Object::Destroy(gameObject());
    }
}

} // namespace Wispen
