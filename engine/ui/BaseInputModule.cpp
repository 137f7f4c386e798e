// BaseInputModule: pointer enter and exit, and the best hit.
#include "engine/ui/BaseInputModule.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine {

// Tracks which objects a pointer is inside and sends exit and enter events as that changes.
// HandlePointerExitAndEnter keeps its state in the event data: pointerEnter is the innermost
// object, and hovered lists it with its ancestors. FindCommonRoot tells it where to stop climbing.
// Enabling or disabling a module makes the event system on the same object update its modules.
EventSystem* BaseInputModule::eventSystem() const {
    auto es = GetComponent<EventSystem>();
    return es ? es.get() : nullptr;
}

void BaseInputModule::OnEnable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const auto& c : candidates)
        if (c.gameObject) return c;
    return RaycastResult{};
}

// Returns the nearest object that is a, or above a, and also is b or above b. For two buttons
// under one panel that is the panel; if a is the panel itself and b a button in it, the panel
// again. Empty when either is null or they share no ancestor.
Ref<GameObject> BaseInputModule::FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    if (!a || !b) return {};
    for (Transform* ta = a->transformPtr(); ta; ta = ta->parentPtr()) {
        for (Transform* tb = b->transformPtr(); tb; tb = tb->parentPtr()) {
            if (ta == tb) return ta->gameObjectPtr()->self();
        }
    }
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnterTarget) {
    auto exitFn = [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
    auto enterFn = [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); };
    // Leaving everything (or entering from nothing): exit every hovered object.
    if (!newEnterTarget || !data.pointerEnter()) {
        // Loops over a copy, since a handler may change the hovered list while exits are being
        // sent.
        auto hovered = data.hovered();
        for (auto& go : hovered) ExecuteEvents::Execute<IPointerExitHandler>(go, data, exitFn);
        data.hovered().clear();
        if (!newEnterTarget) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() && data.pointerEnter().get() == newEnterTarget.get()) return;
    Ref<GameObject> commonRoot = FindCommonRoot(data.pointerEnter(), newEnterTarget);
    auto& hovered = data.hovered();
    if (data.pointerEnter()) {
        for (Transform* t = data.pointerEnter()->transformPtr(); t; t = t->parentPtr()) {
            // The common root and all above it contain both targets, so they get no exit here and
            // no enter below.
            if (commonRoot && commonRoot->transformPtr() == t) break;
            Ref<GameObject> go = t->gameObjectPtr()->self();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, exitFn);
            hovered.erase(std::remove_if(hovered.begin(), hovered.end(),
                                         [&](const Ref<GameObject>& h) { return h.get() == go.get(); }),
                          hovered.end());
        }
    }
    data.SetPointerEnter(newEnterTarget);
    for (Transform* t = newEnterTarget->transformPtr(); t; t = t->parentPtr()) {
        if (commonRoot && commonRoot->transformPtr() == t) break;
        Ref<GameObject> go = t->gameObjectPtr()->self();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, enterFn);
        hovered.push_back(go);
    }
}

} // namespace engine
