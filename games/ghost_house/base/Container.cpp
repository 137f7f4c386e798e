// Container: listener ownership, area lookups and screen bounds.
#include "games/ghost_house/base/Container.h"

#include "games/ghost_house/base/CBArea.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Wispen {

// Ties message subscriptions to the lifetime of the object that added them, and gives derived
// classes area lookups and shared screen edges. Erasing an entry of m_Listeners ends its
// subscription, and removal by name drops every entry with that name. The screen edges are static,
// so one UpdateScreenBounds call changes them for all containers.
void Container::RemoveListener(std::string_view message) {
    if (isApplicationQuitting || message.empty()) return;
    for (auto it = m_Listeners.begin(); it != m_Listeners.end();) {
        if (it->name() == message) it = m_Listeners.erase(it); // the subscription detaches as it goes
        else ++it;
    }
}

void Container::RemoveAllListeners() { m_Listeners.clear(); }

// The first component with the name wins when several share it; a null transform or no match gives
// null without a log entry.
CBArea* Container::FindArea(std::string_view areaTestName, const engine::Transform* transform) {
    if (!transform) return nullptr;
    auto go = transform->gameObject();
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* area = dynamic_cast<CBArea*>(c.get()); area && area->areaName == areaTestName) return area;
    return nullptr;
}

CBArea* Container::GetCBAreaForTransform(std::string_view areaTestName, const engine::Transform* transform) {
    CBArea* area = FindArea(areaTestName, transform);
    // A miss is logged but null still goes back, so callers must check the result.
    if (!area)
        engine::Debug::LogError("Found no CBArea called " + std::string(areaTestName) +
                                " for: " + (transform ? transform->gameObject()->name() : std::string("(none)")));
    return area;
}

CBArea* Container::GetCBArea(std::string_view areaTestName) const {
    return GetCBAreaForTransform(areaTestName, myTransform);
}

CBArea* Container::GetCBAreaOptional(std::string_view areaTestName) const {
    return FindArea(areaTestName, myTransform);
}

void Container::UpdateScreenBounds() {
    auto camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError(
            "No main camera, unable to setup screen bounds! Make sure main camera exists before calling this");
        return;
    }
    const engine::Vector3 a = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 b = camera->ViewportToWorldPoint({1, 1, 1});
    // For a view spanning x -8 to 8 and y -5 to 5 this stores (-8, 5, 8), and screenBottom becomes
    // -5.
    screenBounds = {a.x, b.y, b.x};
    rightCameraEdge = b.x;
    screenBottom = a.y;
}

std::string ComponentExtensions::GetPathInHierarchy(const engine::Component& component) {
    auto t = component.transform();
    if (!t) return {};
    std::string path = t->gameObject()->name();
    // Puts each parent's name in front while walking up: C under B under A grows from C to B/C to
    // A/B/C.
    for (auto p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

} // namespace Wispen
