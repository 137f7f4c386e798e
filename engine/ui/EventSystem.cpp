// EventSystem: the app's event system, selection, and ordering of raycast hits.
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>

namespace engine {

namespace {
// Runs the app's event system: the enabled systems sit in one shared list in the order they were
// enabled, and the first usable one is current. Only that system's Update does work: it drops a
// destroyed selection, picks an input module when it has none, and lets that module process input.
// Changes of selection go through SetSelectedGameObject, which refuses nested changes while
// handlers run. RaycastAll gathers hits from the active raycasters and sorts them with
// RaycastLess.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> v;
    return v;
}

// Best hit first: nearer cameras (higher depth), then overlay order, sorting layer and order,
// then draw order within one root canvas, then distance.
bool RaycastLess(const RaycastResult& lhs, const RaycastResult& rhs) {
    // Camera depth and the two priorities belong to the raycaster, so they can differ only between
    // hits of different modules. The module pointers are read without a check and must not be
    // null.
    if (lhs.module != rhs.module) {
        Camera* lc = lhs.module->eventCamera();
        Camera* rc = rhs.module->eventCamera();
        if (lc && rc && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
        if (lhs.module->sortOrderPriority() != rhs.module->sortOrderPriority())
            return lhs.module->sortOrderPriority() > rhs.module->sortOrderPriority();
        if (lhs.module->renderOrderPriority() != rhs.module->renderOrderPriority())
            return lhs.module->renderOrderPriority() > rhs.module->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Draw depth is compared only under the same root raycaster; numbers from separate roots do
    // not share one scale.
    if (lhs.depth != rhs.depth && lhs.module->rootRaycaster() == rhs.module->rootRaycaster())
        return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    // The last tie-breaker. Hits equal even here keep the order in which the raycasters added
    // them, because the sort is stable.
    return lhs.index < rhs.index;
}
} // namespace

EventSystem* EventSystem::currentOrNull() {
    for (EventSystem* s : Systems())
        if (!s->IsDestroyed() && s->isActiveAndEnabled()) return s;
    return nullptr;
}

EventSystem* EventSystem::current() {
    if (EventSystem* s = currentOrNull()) return s;
    auto go = GameObject::Create("EventSystem");
    // The input module joins after the event system, so a scan made before that misses it. Update
    // scans again while it has no current module and finds it then.
    go->AddComponent<EventSystem>();
    go->AddComponent<StandaloneInputModule>();
    Object::DontDestroyOnLoad(go);
    return currentOrNull();
}

void EventSystem::InstallBeforeFirstScene() {
    RuntimeInitialize::Register(
        RuntimeInitializeLoadType::BeforeSceneLoad, [] { current(); }, "EventSystem");
}

float EventSystem::scaledDragThreshold() const {
    float dpi = Screen::dpi();
    // A density of zero or less counts as unknown, which gives a scale of 1.
    if (dpi <= 0) dpi = Screen::fallbackDpi();
    // With a fallback of 160 dpi and a threshold of 10, a 320 dpi screen gives 20 pixels, while an
    // 80 dpi screen stays at 10.
    float scale = std::max(1.0f, dpi / Screen::fallbackDpi());
    return static_cast<float>(m_DragThreshold) * scale;
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected, BaseEventData* pointer) {
    // Select and deselect handlers may call back into this method. Such a nested call is logged
    // and dropped, so the outer change finishes with the object it was given.
    if (m_Selecting) {
        Debug::LogError("Attempting to select while already selecting an object.");
        return;
    }
    GameObject* next = selected ? selected.get() : nullptr;
    GameObject* prev = m_Selected ? m_Selected.get() : nullptr;
    if (next == prev) return;
    m_Selecting = true;
    BaseEventData fallback(this);
    BaseEventData& data = pointer ? *pointer : fallback;
    Ref<GameObject> old = m_Selected;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, data,
                                                 [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); });
    // Assigned between the two deliveries: deselect handlers still see the old object as selected,
    // select handlers already see the new one. A null selection only deselects.
    m_Selected = selected;
    if (selected)
        ExecuteEvents::Execute<ISelectHandler>(selected, data,
                                               [](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); });
    m_Selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Loops over a local copy, so a raycaster that joins or leaves the registered list during a
    // Raycast call does not disturb the iteration.
    auto raycasters = BaseRaycaster::allRaycasters();
    for (BaseRaycaster* r : raycasters) {
        if (!r || r->IsDestroyed() || !r->IsActive()) continue;
        r->Raycast(const_cast<PointerEventData&>(eventData), results);
    }
    std::stable_sort(results.begin(), results.end(), RaycastLess);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return m_CurrentInputModule && m_CurrentInputModule->IsPointerOverGameObject(pointerId);
}

void EventSystem::UpdateModules() {
    m_Modules.clear();
    if (GameObject* go = gameObjectPtr()) {
        for (auto& c : go->components()) {
            if (auto* m = dynamic_cast<BaseInputModule*>(c.get()); m && !c->IsDestroyed() && c->isActiveAndEnabled())
                m_Modules.push_back(m);
        }
    }
    // The current module is only dropped here, never replaced; Update chooses the next one.
    if (m_CurrentInputModule && std::find(m_Modules.begin(), m_Modules.end(), m_CurrentInputModule) == m_Modules.end())
        m_CurrentInputModule = nullptr;
}

void EventSystem::OnEnable() {
    auto& v = Systems();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    UpdateModules();
}

void EventSystem::OnDisable() {
    auto& v = Systems();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    m_CurrentInputModule = nullptr;
    m_Modules.clear();
}

void EventSystem::Update() {
    if (currentOrNull() != this) return;
    // A destroyed object is let go without calling its deselect handlers.
    if (m_Selected && m_Selected->IsDestroyed()) m_Selected = nullptr;
    if (!m_CurrentInputModule) {
        UpdateModules();
        for (BaseInputModule* m : m_Modules) {
            if (m->IsModuleSupported()) {
                m_CurrentInputModule = m;
                // The first selection is applied only at the moment a module is picked, and it
                // does not override an existing selection.
                if (m_FirstSelected && !m_Selected) SetSelectedGameObject(m_FirstSelected);
                break;
            }
        }
    }
    if (m_CurrentInputModule && !m_CurrentInputModule->IsDestroyed() && m_CurrentInputModule->isActiveAndEnabled())
        m_CurrentInputModule->Process();
}

} // namespace engine
