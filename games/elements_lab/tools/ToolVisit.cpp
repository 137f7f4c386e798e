// The tool scenes' shared way out, their plain touch listening and their one-collider ray test.
#include "games/elements_lab/tools/ToolVisit.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/RoomAmbience.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Zintra {

void ToolVisit::OnBlobEvo(const engine::Ref<BlobDescription>& description) {
    newBlobEvolved = false;
    (void)description;
}

bool ToolVisit::OnBackButton() const { return false; }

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
