// The tool scenes' shared way out, their plain touch listening and their one-collider ray test.
#include "games/elements_lab/tools/ToolVisit.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Zintra {

void ToolVisit::OnBlobEvo(const engine::Ref<BlobDescription>& description) {
    // (asked before the tracker counts the new element as made; an element without a number of the
    // table is one the table cannot show, so it brings no congratulations)
    newBlobEvolved = description && PersistentData::IsElementNumber(description->AtomicNumber) &&
                     !EvolutionTracker::ElementHasBeenEvolved(description->AtomicNumber);
    if (auto sceneSwitch = SceneSwitch::Instance()) sceneSwitch->ForceCongratulations = newBlobEvolved;
}

bool ToolVisit::OnBackButton() const {
    auto sceneSwitch = SceneSwitch::Instance();
    if (!sceneSwitch) {
        engine::Debug::LogWarning("[Tools] The scene has no scene switch; the back button goes nowhere");
        return false;
    }
    if (newBlobEvolved) {
        sceneSwitch->StartFaidOut(ToolScenes::kCongratulations, engine::Vector3(0.0f));
        RoomAmbience::SetPlaying(false);
    } else {
        sceneSwitch->StartFaidOut(ToolScenes::kLab, engine::Vector3(0.0f));
    }
    return true;
}

bool ToolTouchListener::Attach(const Handler& handler) {
    if (m_Dispatcher.Lock()) return true;
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) return false;
    m_Handler = handler;
    dispatcher->OnTouch.Add(m_Handler);
    m_Dispatcher = dispatcher;
    return true;
}

void ToolTouchListener::Detach() {
    if (auto dispatcher = m_Dispatcher.Lock()) dispatcher->OnTouch.Remove(m_Handler);
    m_Dispatcher = {};
}

engine::Ref<engine::Camera> ToolTouchListener::Camera() const {
    auto dispatcher = m_Dispatcher.Lock();
    if (!dispatcher) dispatcher = DedozaZazad::Instance();
    return dispatcher ? dispatcher->MainCamera : nullptr;
}

bool TouchHits(const STTouch& touch, const engine::Camera* camera, const engine::Collider& collider) {
    engine::RaycastHit hit;
    return collider.Raycast(touch.ToRay(camera), hit, ToolScenes::kRayReach);
}

} // namespace Zintra
