// MeshSet: the element table and showing one element at a time.
#include "framework/presentation/MeshAnimation/Engine/MeshSet.h"

#include "engine/core/GameObject.h"

namespace VumoEngine {

// Keeps a flat list of keyed animators and switches between them. The list is built once, by Awake
// or by an earlier lookup, so animators added afterwards are not entered. Jump, Play and Stop by
// key all pass through Activate, which first deactivates and hides the other elements, then shows
// the chosen one and runs the given block on it.
MeshSetElement::MeshSetElement(std::string key, engine::Ref<MeshAnimator> animator)
    : Animator(std::move(animator)), Key(std::move(key)) {
    if (Animator) Renderer = Animator->GetComponent<engine::MeshRenderer>();
}

void MeshSetElement::Toggle(bool visible) {
    if (Renderer) Renderer->SetEnabled(visible);
}

std::string MeshSet::GetKey(const engine::Ref<engine::Component>& component) const {
    if (!component) return {};
    const engine::Transform* self = transform().get();
    std::string key;
    // Climbs from the component to the set, putting each name in front: Hand gives "Hand", then
    // its parent Arm gives "Arm/Hand". A component on the set itself gets an empty key, and one
    // outside the set gets its path from the root.
    for (const engine::Transform* t = component->transform().get(); t && t != self; t = t->parentPtr()) {
        const std::string& name = t->gameObjectPtr()->name();
        key = key.empty() ? name : name + "/" + key;
    }
    return key;
}

void MeshSet::Build() {
    // Must be set before the loop: Find, called below, builds when this is false and would recurse
    // without end.
    m_Built = true;
    m_Elements.clear();
    bool kept = false;
    for (auto& animator : GetComponentsInChildren<MeshAnimator>(true)) {
        auto element = std::make_shared<MeshSetElement>(GetKey(engine::Ref<engine::Component>(animator)), animator);
        // Keys are expected to be unique; the first animator of a key keeps it.
        if (element->Key.empty() || Find(element->Key)) continue;
        // The first entered animator whose own object is active is left as it is; with A inactive
        // and B and C active, B is kept while A and C are stopped and hidden.
        if (!kept && animator->gameObject()->activeSelf()) {
            kept = true;
        } else {
            animator->Stop();
            element->Toggle(false);
        }
        m_Elements.push_back(element);
    }
}

const std::vector<MeshSet::Element>& MeshSet::Elements() {
    if (!m_Built) Build();
    return m_Elements;
}

MeshSet::Element MeshSet::Find(const std::string& key) {
    if (key.empty()) return nullptr;
    if (!m_Built) Build();
    for (auto& e : m_Elements)
        if (e->Key == key) return e;
    return nullptr;
}

engine::Ref<MeshAnimator> MeshSet::FindAnimator(const std::string& key) {
    auto e = Find(key);
    return e ? e->Animator : engine::Ref<MeshAnimator>();
}

namespace {
void StopAnimator(const MeshSet::Element& e) {
    if (e->Animator) e->Animator->Stop();
}
} // namespace

void MeshSet::Activate(const std::string& key, const Block& activate) { Activate(Find(key), activate, &StopAnimator); }

void MeshSet::Activate(const std::string& key, const Block& activate, const Block& deactivate) {
    Activate(Find(key), activate, deactivate);
}

void MeshSet::Activate(const Element& element, const Block& activate) { Activate(element, activate, &StopAnimator); }

void MeshSet::Activate(const Element& element, const Block& activate, const Block& deactivate) {
    // Loops over a copy, so the caller's blocks cannot invalidate the iteration.
    const auto elements = Elements();
    for (const auto& e : elements) {
        if (e == element) continue;
        // A custom block replaces the default stop; an empty one leaves the animator alone, and
        // the element is only hidden.
        if (deactivate) deactivate(e);
        e->Toggle(false);
    }
    // An unknown or empty key arrives here as null, after every element has been deactivated and
    // hidden.
    if (!element) return;
    element->Toggle(true);
    if (activate) activate(element);
    // Set last, so during the activate block ActiveElement still answers the earlier element.
    m_ActiveElement = element;
}

void MeshSet::Each(const Block& action) {
    const auto elements = Elements();
    for (const auto& e : elements) action(e);
}

void MeshSet::Jump(const std::string& key, int frame) {
    Activate(
        key,
        [frame](const Element& e) {
            if (e->Animator) e->Animator->Jump(frame);
        },
        &StopAnimator);
}

void MeshSet::Play(const std::string& key) {
    Activate(
        key,
        [](const Element& e) {
            if (e->Animator) e->Animator->Play();
        },
        &StopAnimator);
}

void MeshSet::Play(const std::string& key, int frame) {
    Activate(
        key,
        [frame](const Element& e) {
            if (!e->Animator) return;
            e->Animator->Jump(frame);
            e->Animator->Play();
        },
        &StopAnimator);
}

// Stopping by key also shows that element and hides the others, since it goes through Activate.
void MeshSet::Stop(const std::string& key) {
    Activate(
        key,
        [](const Element& e) {
            if (e->Animator) e->Animator->Stop();
        },
        &StopAnimator);
}

void MeshSet::Awake() {
    if (!m_Built) Build();
}

} // namespace VumoEngine
