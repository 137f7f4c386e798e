// LayoutRebuilder: the layout pass over a root's subtree, and the queue of marked roots.
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Finds the root of a marked layout, keeps one rebuilder per root in this map, and runs the layout
// pass when the canvas update calls Rebuild. The map owns the queued rebuilders while the registry
// gets plain pointers to them. An entry leaves the map in LayoutComplete or, if its root was
// destroyed first, at a later mark. ForceRebuildLayoutImmediate runs the same pass at once,
// without the map.
std::unordered_map<RectTransform*, std::unique_ptr<LayoutRebuilder>>& Pending() {
    static std::unordered_map<RectTransform*, std::unique_ptr<LayoutRebuilder>> m;
    return m;
}

template <class I>
std::vector<I*> Enabled(GameObject* go) {
    std::vector<I*> out;
    if (!go) return out;
    for (auto& c : go->components()) {
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* i = dynamic_cast<I*>(c.get())) out.push_back(i);
    }
    return out;
}

// With groupOnly false, any layout controller counts, including one that only sizes its own
// object.
bool HasEnabled(GameObject* go, bool groupOnly) {
    if (!go) return false;
    for (auto& c : go->components()) {
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (groupOnly ? dynamic_cast<ILayoutGroup*>(c.get()) != nullptr
                      : dynamic_cast<ILayoutController*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

std::vector<RectTransform*> RectChildren(RectTransform* rect) {
    std::vector<RectTransform*> out;
    for (auto& child : rect->childObjects()) {
        if (auto* crt = dynamic_cast<RectTransform*>(child->transformPtr())) out.push_back(crt);
    }
    return out;
}

// Works from the leaves up, because a group computes its answer from its children's answers.
void PerformLayoutCalculation(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    GameObject* go = rect->gameObjectPtr();
    if (!go || !go->activeInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(go);
    // Subtrees without layout elements or groups answer nothing, so the walk stops there.
    if (elements.empty() && !HasEnabled(go, true)) return;
    for (auto* child : RectChildren(rect)) PerformLayoutCalculation(child, horizontal);
    // Collected again, so the list reflects what is enabled after the children's calculations have
    // run.
    for (auto* e : Enabled<ILayoutElement>(go)) {
        if (horizontal) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    }
}

// Works from the top down, the reverse of the calculation: a parent must size its children before
// they divide that size among their own. The walk ends at an object without an enabled controller,
// so a group below such an object is laid out as a root of its own.
void PerformLayoutControl(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    GameObject* go = rect->gameObjectPtr();
    if (!go || !go->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(go);
    if (controllers.empty()) return;
    // Self controllers first: a fitter sizes the object before a group on it places the children.
    for (auto* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) continue;
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    }
    for (auto* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) continue;
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    }
    for (auto* child : RectChildren(rect)) PerformLayoutControl(child, horizontal);
}
} // namespace

LayoutRebuilder::LayoutRebuilder(RectTransform* root)
    : m_Root(root ? root->transform().As<RectTransform>() : Ref<RectTransform>()) {}

// Runs however the rebuilder goes away, so the registry is not left with a pointer to a dead
// element.
LayoutRebuilder::~LayoutRebuilder() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

Transform* LayoutRebuilder::elementTransform() const { return m_Root.get(); }
bool LayoutRebuilder::IsDestroyedElement() const { return !m_Root; }

// The order matters: widths are set before the vertical calculation, so heights that depend on
// width, such as wrapped text, are computed from the final width. Canvas update stages other than
// Layout are ignored.
void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::Layout || !m_Root) return;
    RectTransform* r = m_Root.get();
    PerformLayoutCalculation(r, true);
    PerformLayoutControl(r, true);
    PerformLayoutCalculation(r, false);
    PerformLayoutControl(r, false);
}

void LayoutRebuilder::LayoutComplete() {
    auto& m = Pending();
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it->second.get() == this) {
            m.erase(it); // destroys this rebuilder; nothing may follow
            return;
        }
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) { MarkLayoutForRebuild(rect.get()); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDestroyed() || !rect->gameObjectPtr()) return;
    RectTransform* root = rect;
    // Climbs while the parent has an enabled group. If A and B are groups, A holds B and B holds
    // C, marking C queues A; if B has no enabled group, the climb stops at C.
    for (;;) {
        auto* parent = dynamic_cast<RectTransform*>(root->parentPtr());
        if (!parent || !HasEnabled(parent->gameObjectPtr(), true)) break;
        root = parent;
    }
    // With no group above it and no controller of its own, the object has nothing to lay out. A
    // root found by climbing has a group, so it needs no test.
    if (root == rect && !HasEnabled(root->gameObjectPtr(), false)) return;
    auto& m = Pending();
    // Roots destroyed while they were queued never completed; forget them.
    for (auto i = m.begin(); i != m.end();) {
        if (i->second->IsDestroyedElement()) i = m.erase(i);
        else ++i;
    }
    auto it = m.find(root);
    if (it != m.end()) {
        // Already pending; a rebuilder queued during a layout pass waits for the next update.
        CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(it->second.get());
        return;
    }
    auto rb = std::make_unique<LayoutRebuilder>(root);
    // Taken before the move empties rb; it stays valid because the map holds the object by
    // pointer.
    LayoutRebuilder* raw = rb.get();
    m.emplace(root, std::move(rb));
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(raw);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& root) {
    ForceRebuildLayoutImmediate(root.get());
}

// Starts at exactly the given object without climbing to its layout root, and leaves a queued
// rebuild of it in place. The rebuilder lives on the stack and is never queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || root->IsDestroyed()) return;
    LayoutRebuilder rb(root);
    rb.Rebuild(CanvasUpdate::Layout);
}

} // namespace engine
