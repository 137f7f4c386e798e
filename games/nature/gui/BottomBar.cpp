// The bar's backing strips and the animal icon's hop.
#include "games/nature/gui/BottomBar.h"

#include "games/nature/ecosystem/AnimalController.h"

#include "framework/core/Easing/Back.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Feldra::Runtime::Gui {

namespace {

// Slides two strips between an offset place and their rest place, and lifts an icon briefly on a
// spawn event. Show and Hide only set a direction and a duration; Step moves one shared timer and
// places both strips from it. Awake has to record the rest positions before the first Step.
void TintStrip(const engine::Ref<engine::Transform>& strip, const engine::Color& color) {
    if (!strip) return;
    auto r = strip->GetComponent<engine::Renderer>();
    if (!r) return;
    if (auto m = r->material()) m->SetColor("_TintColor", color);
}

} // namespace

void BottomBar::Awake() {
    TintStrip(LeftBar, LeftBarColor);
    TintStrip(RightBar, RightBarColor);
    if (LeftBar) originalLeftPos = LeftBar->localPosition();
    if (RightBar) originalRightPos = RightBar->localPosition();
    animationTimer = 0.0f;
}

// Measures length before Step(0), which then puts the strips at their full offset, since the timer
// is 0.
void BottomBar::Start() {
    if (LeftBar) {
        if (auto r = LeftBar->GetComponent<engine::Renderer>()) length = 1.5f * r->bounds().size().x;
    }
    Step(0.0f);
}

void BottomBar::Show() {
    direction = 1;
    duration = ShowDuration;
}

void BottomBar::Hide() {
    direction = -1;
    duration = HideDuration;
}

void BottomBar::Update() { Step(engine::Time::deltaTime()); }

void BottomBar::Step(float deltaTime) {
    // After a full show the timer is 0.8; Hide lowers the limit to 0.5, so the clamp brings it
    // there and the slide out starts from rest.
    animationTimer = std::clamp(animationTimer + deltaTime * static_cast<float>(direction), 0.0f, duration);
    const float f = duration > 0.0f ? animationTimer / duration : 1.0f;
    const float k = 1.0f - VumoEasing::Back::EaseIn(0.0f, 1.0f, f);
    if (LeftBar) LeftBar->SetLocalPosition(originalLeftPos + engine::Vector3(length * k, 0, 0));
    if (RightBar) RightBar->SetLocalPosition(originalRightPos - engine::Vector3(length * k, 0, 0));
}

void AnimalIcon::Start() {
    trans = transform();
    originalPos = trans->localPosition();
    if (auto animals = Nature::AnimalController::Instance()) {
        animals->OnAnimalSpawned.Add(this, &AnimalIcon::OnAnimalSpawnedKind);
        subscribed = true;
    }
}

void AnimalIcon::OnDestroy() {
    if (!subscribed) return;
    // Looked up again, as the controller may have gone first.
    if (auto animals = Nature::AnimalController::Instance())
        animals->OnAnimalSpawned.Remove(this, &AnimalIcon::OnAnimalSpawnedKind);
}

void AnimalIcon::OnAnimalSpawned(int category) {
    if (category == Animal) blend = 0.6f;
}

void AnimalIcon::Update() {
    if (!trans || blend <= 0.0f) return;
    // From 0.6 at 2 per second the hop lasts 0.3 s. Stopping at exactly 0 makes the last lift 0,
    // back at originalPos.
    blend = std::max(0.0f, blend - 2.0f * engine::Time::deltaTime());
    const float lift = 0.1f * std::sin(blend * std::numbers::pi_v<float> / 2.0f);
    trans->SetLocalPosition(originalPos + engine::Vector3(0, lift, 0));
}

} // namespace Feldra::Runtime::Gui
