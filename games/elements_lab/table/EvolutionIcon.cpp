// A tool's icon on the periodic table (EvolutionIcon.h).
#include "games/elements_lab/table/EvolutionIcon.h"

#include "games/elements_lab/kit/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Flies an icon to its place on a cell, fades it in and, unless it was activated as new, fades it
// out again. Activate moves it under the cell and resets the timers, Update then drives flight,
// blinking and opacity each frame, and DeActivate hides it and returns it to the parent remembered
// here. Clicks are answered apart from this, with a sound and a shaking coroutine.
void EvolutionIcon::Awake() {
    renderers = GetComponentsInChildren<engine::Renderer>(true);
    originalParentTransform = transform()->parent();
    originalRotation = engine::Quat::identity;
}

void EvolutionIcon::OnDestroy() {
    renderers.clear();
    originalParentTransform = nullptr;
}

void EvolutionIcon::EnableRenderers(bool enable) {
    shown = enable;
    for (auto& r : renderers)
        if (r) r->SetEnabled(enable);
}

void EvolutionIcon::Activate(const engine::Ref<engine::Transform>& parentTransform,
                             const engine::Ref<engine::Transform>& moveFrom, bool isNew) {
    EnableRenderers(true);
    auto t = transform();
    // Already under this parent, the icon is only shown again: flight and fade go on from where
    // they were. DeActivate moves it away, so a later Activate starts afresh.
    if (t->parent() == parentTransform) return;
    t->SetParent(parentTransform, true);
    if (moveFrom) t->SetPosition(moveFrom->position());
    t->SetLocalRotation(engine::Quat::identity);
    isAtTargetPosition = false;
    willFadeOut = !isNew;
    clickableIndicationTimer = 0.0f;
    transparencyTimer = 0.0f;
    UpdateClickIndication();
}

void EvolutionIcon::DeActivate() {
    EnableRenderers(false);
    if (originalParentTransform) transform()->SetParent(originalParentTransform, true);
}

void EvolutionIcon::Update() {
    const float dt = engine::Time::deltaTime();
    auto t = transform();
    engine::Vector3 p = t->localPosition();
    const engine::Vector3 toward = kTarget - p;
    const float distance = glm::length(toward);
    const float step = kFlySpeed * dt;
    // The last step lands exactly on the target instead of passing it, and the zero test keeps the
    // division from running on a zero distance.
    p = distance <= step || distance == 0.0f ? kTarget : p + toward / distance * step;
    p.z = kFrontZ;
    t->SetLocalPosition(p);

    if (isClickable && !willFadeOut) UpdateClickIndication();

    if (isAtTargetPosition && willFadeOut) {
        transparencyTimer -= fadeOutSpeed * dt;
    } else {
        transparencyTimer += kFadeInRate * dt;
        // (the icon stands in front of its cell: only its place across the cell counts)
        if (!isAtTargetPosition && std::hypot(p.x - kTarget.x, p.y - kTarget.y) < kArrived) {
            isAtTargetPosition = true;
            // The timer falls by fadeOutSpeed a second and shows as full opacity while above 1, so
            // the extra part is the waiting time. With fadeOutAfterTime 2 and fadeOutSpeed 0.5 it
            // starts at 2, reaches 1 after 2 s and 0 after 2 s more. For an icon that stays, it
            // just keeps rising and the clamp holds it opaque.
            transparencyTimer = fadeOutAfterTime * fadeOutSpeed + 1.0f;
        }
    }
    SetTransparency(std::clamp(transparencyTimer, 0.0f, 1.0f));
}

void EvolutionIcon::UpdateClickIndication() {
    // The timer wraps every second, 0.98 + 0.03 giving 0.01: white for the first half, faintly red
    // for the second.
    clickableIndicationTimer = std::fmod(clickableIndicationTimer + engine::Time::deltaTime(), 1.0f);
    const float a = tint.a;
    SetTint(clickableIndicationTimer < 0.5f ? engine::Color(1.0f, 1.0f, 1.0f, a) : engine::Color(1.0f, 0.9f, 0.9f, a));
}

void EvolutionIcon::SetTint(engine::Color colour) {
    // The given colour's alpha is ignored and the current one kept, while SetTransparency changes
    // alpha alone, so blinking and fading can run in the same frame without undoing each other.
    tint = engine::Color(colour.r, colour.g, colour.b, tint.a);
    for (auto& r : renderers)
        if (r) r->material()->SetColor("_TintColor", tint);
}

void EvolutionIcon::SetTransparency(float alpha) {
    tint.a = alpha;
    for (auto& r : renderers)
        if (r) r->material()->SetColor("_TintColor", tint);
}

void EvolutionIcon::Clicked() {
    // Ends a shake still running, so quick clicks do not add their movements together.
    StopAllCoroutines();
    // The first click on a clickable icon plays only the selection sound; later ones shake it like
    // any other icon.
    if (isClickable && !clickableHasBeenClicked) {
        clickableHasBeenClicked = true;
        AudioManager::Play("selectTool", false);
        return;
    }
    StartCoroutine("Shaking", Shaking());
    const float now = engine::Time::time();
    // Clicks within kSoundPause of the last sound still shake the icon but stay silent.
    if (now - lastPlayedSoundTime > kSoundPause) {
        lastPlayedSoundTime = now;
        AudioManager::Play(sound, false);
    }
}

engine::Routine EvolutionIcon::Shaking() {
    for (float time = 0.0f; time < 1.0f; time += engine::Time::deltaTime()) {
        auto t = transform();
        // Each offset is added to the current place, not to a fixed one; Update's steady pull
        // towards kTarget brings the icon back.
        t->SetLocalPosition(t->localPosition() + t->up() * 0.2f * std::sin(20.0f * time));
        co_await engine::NextFrame{};
    }
}

} // namespace Zintra
