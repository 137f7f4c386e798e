// CanvasGroup: inherited alpha and interactability, and telling the controls below of changes.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Runs depth first, an object's own behaviours before its children's. Both lists are local copies,
// so a callback that adds or removes components or children can't break the loop, and a component
// destroyed by an earlier callback is skipped.
void NotifySubtree(GameObject* go) {
    auto comps = go->components();
    for (auto& c : comps) {
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && !c->IsDestroyed()) b->OnCanvasGroupChanged();
    }
    auto children = go->transformPtr()->childObjects();
    for (auto& child : children) NotifySubtree(child.get());
}

template <class F>
void ForEachGroupUp(const GameObject* go, F&& fn) {
    for (const Transform* t = go ? go->transformPtr() : nullptr; t; t = t->parentPtr()) {
        bool stop = false;
        for (auto& c : t->gameObjectPtr()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            // A disabled group counts for nothing, so its ignoreParentGroups doesn't cut the walk
            // either.
            if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
            if (!fn(*g)) return;
            // Takes effect only after this object's remaining groups are visited, whereas fn
            // returning false ends the walk at once.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == m_Alpha) return;
    m_Alpha = a;
    // Unlike the interactable setter, this doesn't call OnCanvasGroupChanged on the behaviours
    // below.
    ui_internal::MarkCanvasDirty();
}

void CanvasGroup::SetInteractable(bool v) {
    if (v == m_Interactable) return;
    m_Interactable = v;
    NotifyChanged();
}

// Nothing is notified here; IsRaycastLocationValid reads the field at each call.
void CanvasGroup::SetBlocksRaycasts(bool v) { m_BlocksRaycasts = v; }

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v == m_IgnoreParentGroups) return;
    m_IgnoreParentGroups = v;
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    ui_internal::MarkCanvasDirty();
    if (GameObject* go = gameObjectPtr()) NotifySubtree(go);
}

// The upward walk skips disabled groups, so toggling one can change the results below with its
// fields untouched.
void CanvasGroup::OnEnable() { NotifyChanged(); }
void CanvasGroup::OnDisable() { NotifyChanged(); }

float CanvasGroup::GetInheritedAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroupUp(go, [&](const CanvasGroup& g) {
        // Nested groups at 0.5 and 0.5 give 0.25; a null object visits no group and gives 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allow = true;
    ForEachGroupUp(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) {
            allow = false;
            return false;
        }
        return true;
    });
    return allow;
}

} // namespace engine
