// Colour followers: the world's paint colour on icons, renderers and particles, the stretch
// marker's fade and the delayed self-destruct.
#include "games/inventions/kit/ColorFollowers.h"

#include "games/inventions/kit/WorldColors.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Tinkra::Scripts::Utilities {

// Keeps objects in step with the world's paint colour, fades a marker and destroys objects after a
// delay. UpdateColor goes through the shared WorldColors: its first colour and later changes both
// arrive at SetColor, which blends once and hands the result to the targets its flags choose. The
// icon setter here is one static function shared by the instances; while it is empty, the object's
// own sprite is tinted. StretchManIndicator carries its alpha from one call of show to the next.
std::function<void(engine::GameObject&, const engine::Color&)>& UpdateColor::iconColorSetter() {
    static std::function<void(engine::GameObject&, const engine::Color&)> setter;
    return setter;
}

void UpdateColor::Start() {
    auto& world = WorldColors::Current();
    if (!world.present()) return;
    if (world.subscribe) {
        // The callback holds a weak reference, so a change that arrives after the component is
        // gone does nothing.
        engine::WeakRef<UpdateColor> self(SelfRef<UpdateColor>());
        m_Subscription = world.subscribe([self](int color) {
            if (auto alive = self.Lock()) alive->SetColor(color);
        });
    }
    SetColor(world.currentColor());
}

void UpdateColor::OnDestroy() {
    auto& world = WorldColors::Current();
    // -1 stands for no subscription, as when Start found no world or no subscribe function.
    if (m_Subscription >= 0 && world.unsubscribe) world.unsubscribe(m_Subscription);
    m_Subscription = -1;
}

void UpdateColor::SetColor(int colorIndex) {
    auto& world = WorldColors::Current();
    if (!world.colorForBlockType) return;
    const engine::Color color =
        engine::Color::Lerp(world.colorForBlockType(colorIndex), lerpTowardsColor, engine::Mathf::Clamp01(lerpFactor));
    if (shouldUpdateUISprite) {
        if (auto& setter = iconColorSetter()) setter(*gameObject(), color);
        else if (auto sprite = GetComponent<GamesKit::UISprite>()) sprite->SetColor(color);
    }
    if (shouldUpdateRenderer)
        if (auto renderer = GetComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->SetColor(color);
    if (shouldUpdateParticleSystem)
        if (auto particles = GetComponent<engine::ParticleSystem>()) particles->main().startColor = color;
}

void StretchManIndicator::show(bool shouldShow) {
    isShowing = shouldShow;
    const float dt = engine::Time::deltaTime();
    if (shouldShow) {
        gameObject()->SetActive(true);
        alpha += 2.0f * dt;
    } else {
        // This tests the alpha left by the previous call. From 0.3 with a step of 0.1 s, one call
        // clamps alpha to 0 and draws it clear, and the next one deactivates the object.
        if (alpha <= 0.0f) gameObject()->SetActive(false);
        alpha -= 4.0f * dt;
    }
    alpha = engine::Mathf::Clamp01(alpha);
    if (auto renderer = GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void AutoDestroyAfterDelay::Start() { StartCoroutine(DestroyLater()); }

engine::Routine AutoDestroyAfterDelay::DestroyLater() {
    co_await engine::WaitForSeconds(delay);
    engine::Object::Destroy(gameObject());
}

} // namespace Tinkra::Scripts::Utilities
