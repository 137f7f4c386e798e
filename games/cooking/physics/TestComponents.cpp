#include "games/cooking/physics/TestComponents.h"

#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Brasko {

// ---- ForceToMouse ----

void ForceToMouse::Start() {
    if (!body) body = GetComponent<B2DBody>();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &ForceToMouse::OnTouch}, 0);
        registered_ = true;
    }
}

void ForceToMouse::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (touch) {
        if (touch->State == GamesKit::Zuduze::STTouchState::Release) touch = nullptr;
        return;
    }
    for (const auto& t : touches)
        if (t && t->State == GamesKit::Zuduze::STTouchState::Press) {
            touch = t;
            return;
        }
}

void ForceToMouse::Update() {
    if (!touch || !body || !body->body) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 pull = PullImpulse(at, touch->ScreenPositionAtDepth(10.0f));
    NativeBox2D::B2D::ApplyLinearImpulse(body->body, {pull.x, pull.y}, {at.x, at.y});
}

void ForceToMouse::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &ForceToMouse::OnTouch});
    registered_ = false;
    touch = nullptr;
}

// ---- SoftBody ----

void SoftBody::Start() {
    if (auto r = GetComponent<engine::Renderer>()) mat = r->material();
    strength = 0.0f;
    pos = {0.0f, 0.0f};
}

void SoftBody::Ease(float dt) {
    const float k = std::clamp(10.0f * dt, 0.0f, 1.0f);
    strengthTarget += (0.0f - strengthTarget) * k;
    strength += (strengthTarget - strength) * k;
    if (!mat) return;
    mat->SetFloat("_X", pos.x);
    mat->SetFloat("_Y", pos.y);
    mat->SetFloat("_Str", strength);
}

void SoftBody::Update() { Ease(engine::Time::deltaTime()); }

// ---- FoodGameObjectTest ----

void FoodGameObjectTest::Start() {
    initialScale = currentScale = transform()->localScale();
    initialLiquidAmount = LiquidAmount;
}

float FoodGameObjectTest::Liquidify(float strength) {
    const float taken = std::min(LiquidAmount, strength);
    LiquidAmount = std::max(LiquidAmount - taken, 0.0f);
    if (taken > 0.0f) {
        const float left =
            initialLiquidAmount > 0.0f ? std::clamp(LiquidAmount / initialLiquidAmount, 0.0f, 1.0f) : 0.0f;
        currentScale = initialScale * left;
        transform()->SetLocalScale(currentScale);
        if (shape) shape->Recreate();
    }
    return taken;
}

// ---- Clickers and pourer: no particle system, so nothing to click or pour ----

void BodyClicker::Update() {
    if (!engine::Input::GetMouseButton(0)) clickedBody = nullptr;
}

void ParticleClicker::Update() {
    if (!engine::Input::GetMouseButton(0)) clickedGroup = nullptr;
}

void LiquidPourer::Liquify(FoodGameObjectTest*, float strength) {
    pourTime -= engine::Time::deltaTime() * strength;
    if (strength > 0.1f && pourTime < 0.0f) pourTime = PourFrequency;
}

} // namespace Brasko
