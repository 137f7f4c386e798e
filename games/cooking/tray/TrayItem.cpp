// The tray's condiments (see the header). Sections: life; touches; per frame; spice; sound.
#include "games/cooking/tray/TrayItem.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

void PlayTraySound(const char* name);

namespace {

float TrayDepthOfTrayItem() {
    auto tray = TrayController::Instance();
    return tray && tray->TrayShelf ? tray->TrayShelf->position().z : 0.0f;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

void PlayEffectOfTrayItem(const engine::Ref<SAEffect>& effect) {
    if (!effect) return;
    if (auto player = VovadiDudov::Instance()) player->PlayEffect(effect, 1.0f, -1.0f);
}

} // namespace

// [SECTION] Life ----------------------------------------------------------------------------------

void TrayItem::StartUp() {
    if (started) return;
    started = true;
    boxCol = GetComponent<engine::BoxCollider>();
    trans = transform();
    orgPos = trans->localPosition();
    orgRot = trans->rotation();
    orgScale = trans->localScale().x;
    if (auto manager = DedozaZazad::Instance(); manager && !registered_) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayItem::OnTouch), TouchPriority::TRAY_ITEMS);
        manager_ = manager;
        registered_ = true;
    }
    if (auto tray = TrayController::Instance()) tray->OnTrayClose.Add(this, &TrayItem::OnTrayClose);
    if (particleSystem)
        if (auto relay = particleSystem->gameObject()->GetComponent<ParticleDelegate>()) {
            relay->OnParticleHit.Add(this, &TrayItem::OnParticleHit);
            relay_ = relay;
        }
}

void TrayItem::Start() { StartUp(); }

void TrayItem::OnDestroy() {
    if (auto manager = manager_.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayItem::OnTouch));
    if (auto tray = TrayController::Instance()) tray->OnTrayClose.Remove(this, &TrayItem::OnTrayClose);
    if (auto relay = relay_.Lock()) relay->OnParticleHit.Remove(this, &TrayItem::OnParticleHit);
}

// [SECTION] Touches -------------------------------------------------------------------------------

bool TrayItem::CheckTouch(const STTouch& t) const { return TrayRays::Hits(t, TrayRays::TrayCamera(), boxCol.get()); }

bool TrayItem::TouchOutsideTrayFilter(const STTouch& t) const {
    auto tray = TrayController::Instance();
    return !tray || !TrayRays::Hits(t, TrayRays::MainCamera(), tray->TrayCollider.get());
}

void TrayItem::OnTouch(const STTouchList& touches) {
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press || !CheckTouch(*t)) continue;
            touch = t;
            if (!drag.longPressing) {
                TrayFinger::Carry(*t, this);
                t->Used = true;
                waitingForSound = true;
                const engine::Vector3 p = TrayRays::OnPlaneZ(*t, TrayRays::TrayCamera(), TrayDepthOfTrayItem() - 2.0f);
                firstTouchPos = {p.x, p.y};
                drag.Press(firstTouchPos, engine::Time::time());
            }
            break;
        }
        return;
    }
    if (touch->Ended()) {
        touch = nullptr;
        lastP = engine::Vector3(0.0f);
        drag.Release();
        // Let go over the kitchen it floats home at once: it counts as back on the tray from now,
        // so what waits for the condiments to be home (the oven's touches) is not kept waiting
        // until the tray closes.
        if (outsideTray) {
            if (auto tray = TrayController::Instance()) tray->OnTrayItemReturnedToTray(this);
            outsideTray = false;
        }
        return;
    }
    if (!drag.longPressing && TouchOutsideTrayFilter(*touch)) {
        // The finger left the tray: the condiment follows it.
        if (!drag.held) drag.Press(firstTouchPos, engine::Time::time());
        drag.GoFull();
        if (auto tray = TrayController::Instance()) tray->LoseScrollTouch();
    }
}

void TrayItem::StopLongPress() { drag.StopLongPress(); }

void TrayItem::OnTrayClose() {
    touch = nullptr;
    if (outsideTray) {
        if (auto tray = TrayController::Instance()) tray->OnTrayItemReturnedToTray(this);
        outsideTray = false;
    }
}

void TrayItem::StartDrag(const STTouchRef& t) {
    if (!t) return;
    touch = t;
    TrayFinger::Carry(*t, this);
    t->Used = true;
    drag.Press({0.0f, 0.0f}, engine::Time::time());
    drag.GoFull();
    lastShake = engine::Time::time() - 10.0f;
}

// [SECTION] Per frame -----------------------------------------------------------------------------

void TrayItem::Update() { Step(engine::Time::deltaTime()); }

void TrayItem::Step(float dt) {
    auto root = ToolRootController::Instance();
    if (!root || !trans) return;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    auto tray = TrayController::Instance();
    engine::Quaternion r = trans->localRotation();
    float s = trans->localScale().x;
    const float k = 30.0f * dt;
    const float now = engine::Time::time();

    if (!touch) {
        const engine::Vector3 p = trans->localPosition();
        const engine::Vector3 np = p + (orgPos - p) * Clamp01(12.5f * dt);
        trans->SetLocalPosition(np);
        r = glm::slerp(r, orgRot, Clamp01(12.5f * dt));
        lastP = engine::Vector3(0.0f);
        s += (orgScale - s) * Clamp01(k);
        if (waitingForSound && glm::length(np - orgPos) < 1.5f && drag.state == DragState::FULL) {
            PlayTraySound("PutDownTrayItem");
            waitingForSound = false;
        }
    } else if (drag.state == DragState::LIMITED) {
        // The long press (0.2 s, or a move of more than 1 upwards) makes it FULL; a move more
        // sideways than upwards hands the finger to the tray's scroll and leaves the item in place.
        const engine::Vector3 p = TrayRays::OnPlaneZ(*touch, TrayRays::TrayCamera(), TrayDepthOfTrayItem() - 2.0f);
        const STTouchRef finger = touch;
        drag.onFull = [tray] {
            if (tray) tray->LoseScrollTouch();
        };
        drag.takeDrag = [tray, finger] {
            if (tray) tray->TakeDrag(finger);
        };
        // Handed over, the item keeps following its finger's story: should the finger then leave
        // the tray, the condiment still comes along with it (OnTouch).
        if (drag.Hold({p.x, p.y}, now) == ItemDrag::Step::HandedOver) return;
    } else {
        const bool overTray = tray && TrayRays::Hits(*touch, TrayRays::MainCamera(), tray->TrayCollider.get());
        const float t = Clamp01(k);
        engine::Vector3 newPos = trans->position();
        if (overTray) {
            if (outsideTray) {
                tray->OnTrayItemReturnedToTray(this);
                outsideTray = false;
            }
            const engine::Vector3 q = TrayRays::OnPlaneZ(*touch, TrayRays::MainCamera(), TrayDepthOfTrayItem() - 4.0f);
            newPos += (q - newPos) * t;
            r = glm::slerp(r, orgRot, Clamp01(k));
            lastP = engine::Vector3(0.0f);
            s += (orgScale - s) * t;
        } else {
            if (!outsideTray) {
                lastDrip = 0.0f;
                if (tray) tray->OnTrayItemMoved(this);
                outsideTray = true;
            }
            upsideDownRot =
                orgRot *
                engine::Quaternion(glm::radians(engine::Vector3(root->TrayItemAngleOffset, 0.0f, UpsideDownAngle)));
            const engine::Vector3 q = TrayRays::OnPlaneZ(*touch, TrayRays::MainCamera(), root->TrayItemDepthOffset);
            r = glm::slerp(r, upsideDownRot, Clamp01(k));
            if (IsLemon() && now - lastDrip > engine::Random::Range(1.5f, 2.3f)) {
                lastDrip = now;
                if (particleSystem) particleSystem->Emit(engine::Random::Range(LemonMinDrop, LemonMaxDrop));
            }
            newPos += (q - newPos) * t;
            const float d = lastP.y - newPos.y;
            const bool hadLast = glm::dot(lastP, lastP) > 1e-10f;
            if (d < -0.001f && now - lastShake > ShakeIntervalSpeed && lastDiff > 0.001f && hadLast) Shake();
            lastP = newPos;
            lastDiff = d;
            s += (root->TrayItemDownScale - s) * t;
        }
        trans->SetPosition(newPos);
    }
    trans->SetLocalRotation(r);
    trans->SetLocalScale(engine::Vector3(s));
}

void TrayItem::Shake() {
    ++shakes;
    if (IsLemon() && LemonAnimation)
        if (auto* squeeze = (*LemonAnimation)["Squeeze"]) {
            squeeze->SetTime(0.0f);
            squeeze->SetSpeed(2.0f);
            LemonAnimation->Play("Squeeze");
        }
    const engine::Vector3 from =
        (particleSystem ? particleSystem->transform()->position() : trans->position()) - engine::Vector3(0, 0, 50.0f);
    auto food = FoodController::Instance();
    const int mask = 1 << (food ? food->FoodLayer : 8);
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(engine::Ray(from, {0.0f, 0.0f, 1.0f}), 0.1f, hit, 100.0f, mask) && hit.collider()) {
        ++directHits;
        if (burstParticleSystem) burstParticleSystem->Emit(30);
        SpiceFgoFromCollider(*hit.collider(),
                             burstParticleSystem ? burstParticleSystem->transform()->position() : hit.point(), true);
        LogSeasoning(*hit.collider());
    } else if (particleSystem) {
        particleSystem->Emit(ShakeEmitRate);
    }
    StartCoroutine(PlayAudioEffectDelayed());
    lastShake = engine::Time::time();
}

// [SECTION] Spice ---------------------------------------------------------------------------------

// A shake straight onto a food says which spice went on which kind of food.
void TrayItem::LogSeasoning(const engine::Collider& collider) const {
    auto go = collider.gameObject();
    auto fgo = go ? go->GetComponent<FoodGameObject>() : nullptr;
    if (!fgo || !fgo->Instance) return;
    const auto& blueprint = fgo->Instance->OriginBlueprint;
    engine::Debug::Log(std::string("A shake of ") + ToString(taste) +
                       " seasons a food: " + (blueprint ? ToString(blueprint->Type) : "TRASH"));
}

void TrayItem::SpiceFgoFromCollider(const engine::Collider& collider, const engine::Vector3& intersection,
                                    bool projectIntersection) {
    auto go = collider.gameObject();
    if (!go) return;
    if (auto fgo = go->GetComponent<FoodGameObject>(); fgo && fgo->Instance) {
        fgo->Instance->RootAddSpiceTaste(taste, 1.0f);
        if (UseSplat)
            if (FoodInstance* piece = fgo->FindFoodInstanceForColliderIncludeTrash(&collider))
                piece->RootAddSpiceSplat(
                    engine::Color32(Byte(SplatColor.r), Byte(SplatColor.g), Byte(SplatColor.b), Byte(SplatColor.a)),
                    intersection, projectIntersection);
    }
    if (spiceDrink) spiceDrink(collider, taste, UseLiquidColor, LiquidColor);
}

void TrayItem::OnParticleHit(ParticleDelegate&, const engine::ParticleCollisionEvent& collisionEvent) {
    auto* collider = dynamic_cast<engine::Collider*>(collisionEvent.colliderComponent.get());
    if (!collider) return;
    SpiceFgoFromCollider(*collider, collisionEvent.intersection, false);
}

// [SECTION] Sound ---------------------------------------------------------------------------------

engine::Routine TrayItem::PlayAudioEffectDelayed() {
    if (SoundEffectDelay > 0.0f) co_await engine::WaitForSeconds(SoundEffectDelay);
    if (FartSoundEffect && FartChansIn > 0 && engine::Random::Range(0, FartChansIn) == 0)
        PlayEffectOfTrayItem(FartSoundEffect);
    else PlayEffectOfTrayItem(ShakeSoundEffect);
}

} // namespace Brasko
