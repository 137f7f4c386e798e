// The drinking glass, its straw and its shadow (see the header).
//
// The glass and the straw work in the space of the glass's parent (the drinks' corner of the
// character view), so that their heights, lifts and reaches read in the glass's own units whatever
// size the scene draws it at.
#include "games/cooking/kitchen/DrinkingGlass.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/character/DrinkHooks.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/tools/ToolRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;
using GamesKit::Zuduze::STTouchState;

namespace {

// A negative, infinite or NaN frame time counts as 0, so the timers and easing below stand still
// for that frame and no NaN reaches a position.
float FrameTimeOfDrinkingGlass() {
    const float dt = engine::Time::deltaTime();
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}

// The shorter signed turn from a to b, in degrees.
float DeltaAngle(float a, float b) {
    // From 350 to 0 the remainder is -350, which becomes +10: the turn goes on over 360 instead of
    // all the way back.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// The result is in the same space as the glass's localPosition, so it can be compared with orgPos,
// minX and maxX directly. Without a parent, world and local are the same.
Vector3 ToSpace(const engine::Transform& self, const Vector3& world) {
    auto parent = self.parentPtr();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// The constant exists for its initialiser, which registers the callback as the program's statics
// are set up. Once the callback has run, the next glass starts at its scene x.
const bool kGlassStaticsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "kitchen: the glass",
                                   [] { DrinkingGlass::lastX() = DrinkingGlass::NoLastX; });

// The drink as the eater judges it: the glass's own surface while one is shown (pours change only
// its copy until it goes), else the food controller's lasting copy; none without either.
const Liquid::LiquidState* Drink() {
    if (auto g = DrinkingGlass::Instance())
        if (g->liquid && g->shown) return &g->liquid->state;
    auto fc = FoodController::Instance();
    // The pointer leads into the live glass or controller, so the hooks fetch it anew on each call
    // and do not keep it.
    return fc ? &fc->LiquidState : nullptr;
}

// The hooks capture nothing and look the glass up when called, so they may outlive it: with the
// glass gone they fall back to the controller's copy, and without that to NONE, 0, 1.0 or white.
void FillDrinkHooks() {
    auto& hooks = DrinkHooks::Get();
    hooks.GlassGotDrink = [] {
        auto g = DrinkingGlass::Instance();
        return g && g->GotDrink();
    };
    hooks.DrinkOverSpice = [] {
        auto d = Drink();
        return d ? d->EvaluateOverSpice() : FoodValue::NONE;
    };
    hooks.DrinkSpicesPassed = [](const CharacterFoodEvaluation& e) {
        auto d = Drink();
        return d ? d->GetSpicesPassedCount(e) : 0;
    };
    hooks.DrinkWaterPercent = [] {
        auto d = Drink();
        return d ? d->waterPercent : 1.0f;
    };
    hooks.DrinkColour = [] {
        auto g = DrinkingGlass::Instance();
        if (g && g->liquid && g->shown) return g->liquid->currentColor;
        auto d = Drink();
        return d ? d->colorTarget : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    };
    // A spice of the drink that has just become full: the eater looks at the liquid.
    Liquid::hooks().reactToOverSpice = [](SpiceTaste, engine::Transform& liquid) {
        auto& h = DrinkHooks::Get();
        if (!h.ReactToDrinkOverSpice) return;
        auto go = liquid.gameObject();
        if (go) h.ReactToDrinkOverSpice(go->transform());
    };
}

} // namespace

// [SECTION] The glass ----------------------------------------------------------------------------------

float& DrinkingGlass::lastX() {
    // Outlives the glass: OnDestroy leaves the last x here and the next glass's Start stands
    // there.
    static float x = NoLastX;
    return x;
}

// The reference is to the liquid's own flag, so assigning false through it clears that flag.
bool& DrinkingGlass::WasUpdated() { return Liquid::WasPoured(); }

bool DrinkingGlass::GotDrinkOnly() const { return liquid && liquid->state.filledPercent != 0.0f; }

void DrinkingGlass::EmptyLiquid() {
    if (liquid) liquid->EmptyContents();
}

// Finds where a marker appears at the glass's depth, seen from the camera, so that limits at
// another depth line up on screen. With a perspective camera at x 0, z -10, a marker at x 4, z 10
// crosses a glass plane at z 0 at x 2, before the change to the parent's space.
float DrinkingGlass::GetPoint(const engine::Transform& t) const {
    auto gc = GameCamera::Instance();
    engine::Camera* cam = gc && gc->cam ? gc->cam.get() : engine::Camera::main().get();
    if (!cam) return ToSpace(*transform(), t.position()).x;
    const engine::Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(t.position()));
    const float depth = transform()->position().z;
    // A ray running along the plane does not cross it, and the division below would blow up.
    if (std::abs(ray.direction.z) < 1e-6f) return 0.0f;
    const float k = (depth - ray.origin.z) / ray.direction.z;
    return ToSpace(*transform(), ray.origin + ray.direction * k).x;
}

bool DrinkingGlass::TouchFilter(const GamesKit::Zuduze::STTouch& t) const {
    auto col = gameObject()->GetComponent<engine::Collider>();
    engine::RaycastHit hit;
    return col && col->Raycast(t.ToRay(), hit, 1000.0f);
}

void DrinkingGlass::Start() {
    auto tr = transform();
    // Must come before orgPos is taken, so that the rest position and the limits' fallback include
    // the remembered x.
    if (lastX() != NoLastX) {
        auto p = tr->localPosition();
        tr->SetLocalPosition({lastX(), p.y, p.z});
    }
    orgPos = tr->localPosition();
    lastPos = orgPos;
    if (limitLeft) minX = GetPoint(*limitLeft) + 2.0f;
    if (limitRight) maxX = GetPoint(*limitRight) - 2.0f;
    // Written as a negation so that NaN limits are caught as well as crossed ones. The glass is
    // then pinned to its rest x, and the clamps in Held and Falling keep the ordered bounds they
    // require.
    if (!(minX <= maxX)) minX = maxX = orgPos.x;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &DrinkingGlass::OnTouch}, TouchPriority::GLASS);
        registered_ = true;
    }
    // Done before the early return below, because the hooks have to answer for a hidden glass too.
    FillDrinkHooks();
    started_ = true;
    auto fc = FoodController::Instance();
    if (!fc || fc->LiquidState.filledPercent == 0.0f) {
        Hide(); // no glass without a drink
        return;
    }
    // The flag is read for the argument before Show clears it, so the glass drops in only if
    // something was poured while it was away.
    Show(WasUpdated());
}

// Only the visual and the collider go off. The glass's own object is left as it is, so Update can
// go on watching for the first pour.
void DrinkingGlass::Hide() {
    shown = false;
    touch = nullptr;
    if (visual) visual->SetActive(false);
    if (auto col = gameObject()->GetComponent<engine::Collider>()) col->SetEnabled(false);
}

void DrinkingGlass::Show(bool dropIn) {
    shown = true;
    if (visual) visual->SetActive(true);
    if (auto col = gameObject()->GetComponent<engine::Collider>()) col->SetEnabled(true);
    WasUpdated() = false;
    if (!dropIn) return;
    auto tr = transform();
    // Starts two units above the rest with a downward step of 1 already in gravity; Falling takes
    // over from there, unless a finger holds the glass.
    tr->SetLocalPosition(orgPos + Vector3(0.0f, 2.0f, 0.0f));
    lastPos = tr->localPosition();
    gravity = -1.0f;
    auto& hooks = DrinkHooks::Get();
    if (hooks.ReactToSpawnLiquid) hooks.ReactToSpawnLiquid(tr);
}

void DrinkingGlass::OnDestroy() {
    // A glass destroyed before its Start has not taken up the remembered x, so it must not
    // overwrite it.
    if (started_) lastX() = transform()->localPosition().x;
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &DrinkingGlass::OnTouch});
    registered_ = false;
    touch = nullptr;
    GamesKit::Zuduze::SingleBehaviour<DrinkingGlass>::OnDestroy();
}

// Only claims or drops a finger; the moving is done by Update through Held. While one finger holds
// the glass, further presses are left unclaimed for other handlers.
void DrinkingGlass::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (touch) {
        if (touch->Ended()) touch = nullptr;
        return;
    }
    if (!shown) return;
    for (const auto& t : touches) {
        if (!t || t->State != STTouchState::Press || t->Used || !TouchFilter(*t)) continue;
        touch = t;
        // The empty deleter makes this a pointer without ownership: dropping the touch's data does
        // not delete the glass.
        t->UserData = std::shared_ptr<void>(static_cast<void*>(this), [](void*) {});
        t->Used = true;
        const Vector3 v = ToSpace(*transform(), t->ScreenPositionAtDepthOnPlane(transform()->position().z));
        // Keeping the distance between finger and glass stops the glass from jumping to the finger
        // when it is grabbed off centre.
        touchOffset = transform()->localPosition() - v;
        float centreY = transform()->localPosition().y;
        if (auto col = gameObject()->GetComponent<engine::Collider>())
            centreY = ToSpace(*transform(), col->bounds().center).y;
        auto fc = FoodController::Instance();
        const float lift = fc ? fc->liftOffset : 1.0f;
        // The higher the grab, the more the glass rises above the finger: none of the lift at 2
        // below the centre, half of it at the centre, all of it from 2 above.
        touchOffset.y += Clamp01((v.y - (centreY - 2.0f)) * 0.25f) * lift;
        lastPos = v + touchOffset;
        return;
    }
}

void DrinkingGlass::PlayHit(float volume) {
    auto player = VovadiDudov::Instance();
    auto hub = GameAudioHub::Instance();
    if (!player || !hub || !std::isfinite(volume)) return;
    if (auto e = hub->Effect("GlassHitTable")) player->PlayEffect(e, volume, -1.0f);
}

void DrinkingGlass::Tilt(float dt, bool onTable) {
    // Leans with the sideways step of the frame: a step of 0.4 gives 10 degrees, and 1 or more
    // gives the full 25.
    const float wanted = onTable ? 0.0f : 25.0f * std::clamp(velocity.x, -1.0f, 1.0f);
    auto e = transform()->localEulerAngles();
    e.z += DeltaAngle(e.z, wanted) * Clamp01(dt * 20.0f);
    transform()->SetLocalEulerAngles(e);
}

// Eases the glass towards the finger, covering a tenth of the gap per 0.01 s and all of it from
// 0.1 s on. Sideways it stays within the limits, and it cannot be pushed below its rest height.
void DrinkingGlass::Held(float dt) {
    const Vector3 v = ToSpace(*transform(), touch->ScreenPositionAtDepthOnPlane(transform()->position().z));
    const Vector3 cur = transform()->localPosition();
    const float k = Clamp01(dt * 10.0f);
    const float x = cur.x + (std::clamp(v.x + touchOffset.x, minX, maxX) - cur.x) * k;
    const float y = std::max(orgPos.y, cur.y + (v.y + touchOffset.y - cur.y) * k);
    const Vector3 now{x, y, orgPos.z};
    // A step per frame, not a speed per second. Falling adds it once a frame in the same way, so a
    // released glass carries on with the motion it had.
    velocity = now - lastPos;
    // True only on the frame that brings the glass down to its rest height, so dragging it along
    // the table does not repeat the sound.
    if (lastPos.y > orgPos.y && orgPos.y >= y) PlayHit(2.0f * glm::length(velocity));
    transform()->SetLocalPosition(now);
    lastPos = now;
    if (glm::length(velocity) > 0.1f && liquid) {
        liquid->MoveSurface();
        // A glass at least 98 percent full spills one drop a frame on the side it moves towards.
        // The colour is set first so that the new drop takes that of the drink.
        if (std::abs(velocity.x) > 0.1f && liquid->state.filledPercent >= 0.98f) {
            auto& drops = velocity.x < 0.0f ? slipLeft : slipRight;
            if (drops) {
                drops->main().startColor = engine::MinMaxGradient(liquid->currentColor);
                drops->Emit(1);
            }
        }
    }
    Tilt(dt, y <= orgPos.y);
    // Whenever the finger lets go, the fall begins with the last vertical step: a glass thrown
    // upwards rises before it drops.
    gravity = velocity.y;
}

void DrinkingGlass::Falling(float dt) {
    gravity = std::clamp(gravity + GravityVelocity * dt, MaxGravity, -MaxGravity);
    // The drift shrinks by dt each frame and stops at 0 without changing sign: 0.3 at 0.02 s a
    // frame dies out in about 15 frames.
    velocity.x = velocity.x > 0.0f ? std::max(0.0f, velocity.x - dt) : std::min(0.0f, velocity.x + dt);
    const Vector3 cur = transform()->localPosition();
    float y = cur.y + gravity;
    const float x = std::clamp(cur.x + velocity.x, minX, maxX);
    if (y < orgPos.y) {
        // A fifth of the landing step comes back upwards: -0.5 turns into 0.1.
        gravity = -0.2f * gravity; // a bounce
        // The rebound reaches 0.025 only from a landing step of 0.125 or more, so the tiny
        // landings of a resting glass stay silent. So do landings on frames of 0.09 s or longer.
        if (gravity >= 0.025f && dt < 0.09f) PlayHit(2.0f * gravity);
        y = orgPos.y;
    }
    transform()->SetLocalPosition({x, y, orgPos.z});
    lastPos = transform()->localPosition();
    Tilt(dt, true);
}

void DrinkingGlass::Update() {
    const float dt = FrameTimeOfDrinkingGlass();
    if (!shown) {
        // The first pour into the hidden glass (the hose) brings it in.
        if (liquid && liquid->state.filledPercent > 0.0f) Show(true);
        return;
    }
    // Shown, the glass has seen every pour: only one made while it is away drops it in again.
    WasUpdated() = false;
    // Checked before the choice below, so that a finished touch no longer steers the glass and the
    // fall starts on this frame.
    if (touch && touch->Ended()) touch = nullptr;
    if (touch) Held(dt);
    else Falling(dt);
}

// [SECTION] The straw ----------------------------------------------------------------------------------

engine::Transform* DrinkingStraw::Space() const {
    // A null result means world space: In and Out then return their argument unchanged.
    if (space) return space.get();
    auto glass = DrinkingGlass::Instance();
    return glass ? glass->transform()->parentPtr() : nullptr;
}

Vector3 DrinkingStraw::In(const Vector3& world) const {
    auto s = Space();
    return s ? s->InverseTransformPoint(world) : world;
}

Vector3 DrinkingStraw::Out(const Vector3& local) const {
    auto s = Space();
    return s ? s->TransformPoint(local) : local;
}

// Without a mouth, or with one that is not finite, the current aim is returned, so the straw stays
// where it points and NaN does not get into the bend.
Vector3 DrinkingStraw::Mouth() const {
    auto& hooks = DrinkHooks::Get();
    if (!hooks.MouthCenter) return targetPosTarget;
    const Vector3 m = hooks.MouthCenter();
    return std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z) ? In(m) : targetPosTarget;
}

void DrinkingStraw::Start() {
    if (midJoint && bottomJoint) {
        // The joints' rest: where the mid joint sits and the way each piece points, in the joints'
        // frame (the bottom joint's parent), so that the bend turns the pieces from their rest
        // whatever way the model's bones face.
        auto frame = bottomJoint->parentPtr();
        const engine::Quaternion inv = frame ? glm::inverse(frame->rotation()) : engine::Quaternion(1, 0, 0, 0);
        // The mid joint's rest in the joints' frame, which moves and tilts with the glass.
        midOrg = frame ? frame->InverseTransformPoint(midJoint->position()) : midJoint->position();
        restBottomDir_ = inv * (midJoint->position() - bottomJoint->position());
        restMidDir_ = inv * (transform()->position() - midJoint->position());
        restBottomRot_ = inv * bottomJoint->rotation();
        restMidRot_ = inv * midJoint->rotation();
        restTipRot_ = inv * transform()->rotation();
        restTip_ = frame ? frame->InverseTransformPoint(transform()->position()) : transform()->position();
        targetPos = targetPosTarget = In(transform()->position());
        StrawLength = glm::length(In(transform()->position()) - In(midJoint->position()));
        // Also catches NaN. A length of 0 would leave the tip sitting on the mid joint.
        if (!(StrawLength > 0.0f)) StrawLength = 2.0f;
        restLength_ = StrawLength;
    }
    framesToAim_ = 2;
    DrinkHooks::Get().StrawCanDrink = [] {
        auto s = DrinkingStraw::Instance();
        return s && s->CanDrink();
    };
}

void DrinkingStraw::OnDestroy() {
    auto& hooks = DrinkHooks::Get();
    if (hooks.StrawCanDrink) hooks.StrawCanDrink = nullptr;
    GamesKit::Zuduze::SingleBehaviour<DrinkingStraw>::OnDestroy();
}

// First decides from the mid joint's distance to the mouth whether the eater is sipping, then
// eases the aim and the straw's length, and last hands the new joint positions to Bend.
void DrinkingStraw::Update() {
    if (!midJoint || !bottomJoint) return;
    const float dt = FrameTimeOfDrinkingGlass();
    auto& hooks = DrinkHooks::Get();
    // Two frames after start the straw takes its first aim at the mouth.
    if (framesToAim_ > 0 && --framesToAim_ == 0 && hooks.MouthCenter) targetPos = targetPosTarget = Mouth();
    auto glass = DrinkingGlass::Instance();
    const bool held = glass && glass->GotTouch();
    const bool notEmpty = glass && glass->GotDrinkOnly();
    const Vector3 mouth = Mouth();
    const engine::Vector2 m{mouth.x, mouth.y};
    const Vector3 jw = In(midJoint->position());
    const engine::Vector2 j{jw.x, jw.y};

    // The pause after a sip: no new one can begin until GetOutTime has passed or the glass is let
    // go.
    if (needsToGetOut) {
        getOutTimer += dt;
        if (getOutTimer > GetOutTime || !held) needsToGetOut = false;
        isDrinkingForReal = false;
    } else {
        // Once a sip is under way the distance is taken from where the mouth was when it began,
        // and against a range of its own, so a moving head does not break it off.
        const float d = glm::length(j - (isDrinkingForReal ? storedCP : m));
        if (hooks.MouthCenter && d < (isDrinkingForReal ? DrinkingForRealRange : DrinkingRange)) {
            drinkTime += dt;
            // The eater is asked only after DrinkDelay within reach, and then on each frame. A
            // refusal resets drinkTime2 but not drinkTime, so the next frame asks again without a
            // new delay.
            if (drinkTime > DrinkDelay && hooks.Drink && hooks.Drink()) {
                if (!isDrinkingForReal) storedCP = m;
                isDrinkingForReal = true;
                drinkTime2 += dt;
                if (drinkTime2 > DrinkForRealDelay) {
                    // From DrinkForRealDelay up to SipLength the glass is emptied a frame at a
                    // time; at SipLength the sip ends and the pause begins.
                    if (drinkTime2 < SipLength) {
                        if (glass) glass->EmptyLiquid();
                    } else {
                        needsToGetOut = true;
                        getOutTimer = drinkTime = drinkTime2 = 0.0f;
                        isDrinkingForReal = false;
                    }
                }
            } else {
                drinkTime2 = 0.0f;
                isDrinkingForReal = false;
            }
        } else {
            // Out of reach with a drink in hand, the eater is told to quit. If a real sip was
            // under way, that also needs EaterCanDrink to agree.
            if (held && notEmpty && hooks.QuitDrinking &&
                (!isDrinkingForReal || (hooks.EaterCanDrink && hooks.EaterCanDrink())))
                hooks.QuitDrinking();
            // Breaking off a sip that had begun brings the same pause as finishing it.
            if (drinkTime2 > 0.0f) {
                needsToGetOut = true;
                getOutTimer = 0.0f;
            }
            drinkTime = drinkTime2 = 0.0f;
            isDrinkingForReal = false;
        }
    }
    // The aim follows the mouth only during a real sip; otherwise it stays at its last place.
    if (held && notEmpty && isDrinkingForReal) targetPosTarget = mouth;
    // With no eater to aim at, the straw keeps its rest aim in the glass.
    if (!hooks.MouthCenter) {
        // The rest tip is stored in the joints' frame, so converting it on each frame lets the aim
        // move and tilt with the glass.
        auto f = bottomJoint->parentPtr();
        targetPosTarget = In(f ? f->TransformPoint(restTip_) : restTip_);
    }
    targetPos += (targetPosTarget - targetPos) * Clamp01(dt * 30.0f);

    // The bend: the mid joint leans against the aim, and the tip reaches out from it towards the aim.
    const Vector3 g = targetPos - jw;
    auto frame = bottomJoint->parentPtr();
    const Vector3 restW = frame ? frame->TransformPoint(midOrg) : midOrg;
    auto s = Space();
    // A fifth of the sideways aim, the other way: an aim 5 to the right puts the mid joint 1 to
    // the left. It is added to the rest place, so the lean does not pile up over frames.
    const Vector3 lean{-0.2f * g.x, 0.0f, 0.0f};
    const Vector3 mid = In(restW + (s ? s->TransformVector(lean) : lean));
    StrawLengthTarget = glm::length(targetPos - mid);
    // The straw stretches to the mouth only during a real sip in a held glass that is not empty;
    // in other cases it eases back to its rest length.
    const float L = held && isDrinkingForReal && !needsToGetOut && notEmpty ? StrawLengthTarget : restLength_;
    StrawLength += (L - StrawLength) * Clamp01(dt * 20.0f);
    const float len = glm::length(g);
    const Vector3 tip = mid + (len > 0.00001f ? g / len * StrawLength : Vector3(0.0f));
    Bend(Out(mid), Out(tip));
}

void DrinkingStraw::Bend(const Vector3& midW, const Vector3& tipW) {
    auto frame = bottomJoint->parentPtr();
    const engine::Quaternion rot = frame ? frame->rotation() : engine::Quaternion(1, 0, 0, 0);
    const engine::Quaternion inv = glm::inverse(rot);
    const Vector3 bottomDir = inv * (midW - bottomJoint->position());
    const Vector3 midDir = inv * (tipW - midW);
    auto turn = [](const Vector3& from, const Vector3& to) {
        // A direction of almost no length has no defined turn, so the piece keeps its rest
        // rotation.
        return glm::length(from) > 1e-5f && glm::length(to) > 1e-5f ? engine::Quat::FromToRotation(from, to)
                                                                    : engine::Quaternion(1, 0, 0, 0);
    };
    // Each piece turns from its rest by the turn of its direction; children are placed after
    // their parents so that a parent's turn does not carry them off.
    bottomJoint->SetRotation(rot * turn(restBottomDir_, bottomDir) * restBottomRot_);
    const engine::Quaternion midRot = rot * turn(restMidDir_, midDir) * restMidRot_;
    midJoint->SetPositionAndRotation(midW, midRot);
    transform()->SetPositionAndRotation(tipW, rot * turn(restMidDir_, midDir) * restTipRot_);
}

// [SECTION] The shadow ---------------------------------------------------------------------------------

float DrinkingShadow::Alpha(float orgAlpha, float distance, float shadowDist) {
    // With orgAlpha 0.5 and shadowDist 10, a distance of 1 gives 0.25, and from 6 on the shadow is
    // gone.
    if (!(shadowDist > 0.0f) || !std::isfinite(distance)) return 0.0f;
    return orgAlpha * Clamp01(1.0f - (distance + 4.0f) / shadowDist);
}

void DrinkingShadow::Start() {
    if (ShadowMaterial) orgColor = ShadowMaterial->color();
    // A copy, so that the fading in LateUpdate does not change the shared ShadowMaterial.
    mat_ = ShadowMaterial ? engine::MakeRef<engine::Material>(*ShadowMaterial)
                          : engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    if (auto root = ToolRootController::Instance()) shadowDist = root->ShadowDistance;
    auto fc = FoodController::Instance();
    auto go = engine::GameObject::Create("DrinkingShadowQuad");
    if (fc) go->SetLayer(fc->FoodLayer);
    shadow_ = go->transform();
    shadow_->SetParent(transform(), false);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh([] {
        // A flat oval lying on the table: a fan of 24 triangles round its centre.
        auto mesh = engine::MakeRef<engine::Mesh>();
        std::vector<Vector3> v{{0.0f, 0.0f, 0.0f}};
        std::vector<int> tris;
        for (int i = 0; i <= 24; ++i) {
            const float a = 6.2831853f * i / 24.0f;
            // The oval is exactly 1 wide, so the scale set in LateUpdate is its width, and its
            // height is a quarter of that.
            v.push_back({0.5f * std::cos(a), 0.125f * std::sin(a), 0.0f});
            // Vertex 0 is the centre, so rim point i is vertex i + 1. The first rim point has no
            // predecessor to form a triangle with.
            if (i > 0) tris.insert(tris.end(), {0, i + 1, i});
        }
        mesh->SetVertices(v);
        mesh->SetTriangles(tris);
        return mesh;
    }());
    rend_ = go->AddComponent<engine::MeshRenderer>();
    rend_->SetSharedMaterial(mat_);
    rend_->SetEnabled(false);
}

void DrinkingShadow::LateUpdate() {
    if (!Root || !shadow_) return;
    engine::RaycastHit hit;
    // Stays false when the ray meets nothing, so the last line hides the shadow.
    drawn = false;
    if (engine::Physics::Raycast(engine::Ray(Root->position(), {0.0f, -1.0f, 0.0f}), hit, 1000.0f, 1 << ShadowLayer)) {
        alpha = Alpha(orgColor.a, hit.distance(), shadowDist);
        drawn = alpha > 0.0f;
        if (drawn) {
            // Starts from the original colour each time, so the fade does not multiply up over
            // frames.
            auto c = orgColor;
            c.a = alpha;
            mat_->SetColor(c);
            // The spread in x of the bounds' four corners carried through Root.
            float lo = 1e9f, hi = -1e9f;
            // Taking all four corners lets the shadow widen as the glass tilts: half extents of 1
            // and 2 spread 2 upright and about 3.5 at 25 degrees.
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    const Vector3 p =
                        Root->TransformPoint(AABBCenter + Vector3(sx * AABBExtents.x, sy * AABBExtents.y, 0.0f));
                    lo = std::min(lo, p.x);
                    hi = std::max(hi, p.x);
                }
            const float w = hi - lo;
            // Set in world space, so the oval stays level while its parent tilts.
            shadow_->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            // The shadow lies where the ray met the table, as wide as the glass.
            shadow_->SetPosition({Root->position().x, hit.point().y + 0.02f, Root->position().z - 0.05f});
            auto parentScale = transform()->lossyScale();
            // Dividing by the parent's scale cancels it out: a spread of 2 under a parent scale of
            // 0.5 gives a local 6, drawn 3 wide. A zero scale gives width 0 instead of a division
            // by zero.
            const float width = parentScale.x != 0.0f ? 1.5f * w / parentScale.x : 0.0f;
            shadow_->SetLocalScale({width, width, 1.0f});
        }
    }
    if (rend_ && rend_->enabled() != drawn) rend_->SetEnabled(drawn);
}

} // namespace Brasko
