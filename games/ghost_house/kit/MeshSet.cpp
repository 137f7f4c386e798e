/*
 * Shows one of several child animators at a time, addressed by their path below the set. Awake
 * collects them into Elements, and Activate stops and hides the others before it shows the chosen
 * one and runs its callback. Hiding switches the renderer and leaves the game object active.
 */
#include "games/ghost_house/kit/MeshSet.h"

#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Wispen {

MeshSetElement::MeshSetElement(std::string key, MeshAnimator* animator) : Animator(animator), Key(std::move(key)) {
    if (animator)
        if (auto r = animator->GetComponent<engine::MeshRenderer>()) Renderer = r.get();
}

void MeshSetElement::Toggle(bool visible) {
    if (Renderer) Renderer->SetEnabled(visible);
}

// Joins object names from the set's child down to the component: an animator on Arm under Body
// gives "Body/Arm", and one on the set's own object gives an empty key.
std::string MeshSet::GetKey(const engine::Component& component) const {
    auto own = transform();
    std::string key;
    for (auto t = component.transform(); t && t != own; t = t->parent())
        key = key.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + key;
    return key;
}

void MeshSet::Awake() {
    Elements.clear();
    bool shownOne = false;
    for (auto& animator : GetComponentsInChildren<MeshAnimator>(true)) {
        const std::string key = GetKey(*animator);
        // Siblings of the same name share a key, so the first one found is kept.
        if (key.empty() || Elements.count(key)) {
            engine::Debug::LogWarning("MeshSet of " + gameObject()->name() +
                                      ": an animator without a key of its own (" + key + ") is left out");
            continue;
        }
        auto [it, added] = Elements.emplace(key, MeshSetElement(key, animator.get()));
        // The first active animator stays visible and is not stopped; the rest start stopped and
        // hidden.
        if (!shownOne && animator->gameObject()->activeSelf()) {
            shownOne = true;
            continue;
        }
        animator->Stop();
        it->second.Toggle(false);
    }
    ActiveElement = nullptr;
}

// The pointer leads into Elements, so it does not survive Awake filling the set again.
MeshSetElement* MeshSet::Find(const std::string& key) {
    auto it = Elements.find(key);
    return it == Elements.end() ? nullptr : &it->second;
}

MeshAnimator* MeshSet::FindAnimator(const std::string& key) {
    MeshSetElement* e = Find(key);
    return e ? e->Animator : nullptr;
}

void MeshSet::Activate(MeshSetElement* element, const Block& activate, const Block& deactivate) {
    for (auto& [key, e] : Elements) {
        // Compared by address: `element` must come from this set, not be a copy. Null matches
        // nothing and hides them all.
        if (&e == element) continue;
        if (e.Animator && deactivate) deactivate(e);
        e.Toggle(false);
    }
    if (!element) return;
    element->Toggle(true);
    if (element->Animator && activate) activate(*element);
    ActiveElement = element;
}

void MeshSet::Activate(MeshSetElement* element, const Block& activate) {
    // No null check is needed, as the callback is skipped for elements without an animator.
    Activate(element, activate, [](MeshSetElement& e) { e.Animator->Stop(); });
}

void MeshSet::Each(const Block& action) {
    for (auto& [key, e] : Elements)
        if (e.Animator) action(e);
}

void MeshSet::Jump(const std::string& key, int frame) {
    Activate(key, [frame](MeshSetElement& e) { e.Animator->Jump(frame); });
}
void MeshSet::Play(const std::string& key) {
    Activate(key, [](MeshSetElement& e) { e.Animator->Play(1.0f); });
}
void MeshSet::Play(const std::string& key, int frame) {
    Activate(key, [frame](MeshSetElement& e) {
        // The frame is set before playback starts.
        e.Animator->Jump(frame);
        e.Animator->Play(1.0f);
    });
}
void MeshSet::Stop(const std::string& key) {
    Activate(key, [](MeshSetElement& e) { e.Animator->Stop(); });
}

} // namespace Wispen
