// The knife, the cutting board and the slice splash.
#include "games/cooking/tools/Knife.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using GamesKit::Zuduze::STTouchState;

// --- The stroke rules ---

bool KnifeStroke::IsFast(float m, float held, float dy, float liftingDelay) {
    // A downward stroke counts from the first moment, while a sideways or upward one must wait
    // until the finger has been held for liftingDelay. That leaves time for an upward pull to lift
    // food instead of cutting it.
    return m > kMinMovement && (held >= liftingDelay || dy < 0.0f);
}

// Squishiness chooses the sound and its volume. 0.75 gives FoodCut at 0.1 + 0.9 * 0.5 = 0.55, and
// 0.25 gives FoodRoughness at 0.1 + 0.4 * 0.5 = 0.3. Exactly 0.5 still belongs to FoodRoughness,
// at its loudest, 0.5. Zero or less leaves the name empty, which the caller takes as no sound.
void KnifeStroke::CutSound(float q, std::string& name, float& volume) {
    name.clear();
    volume = 0.0f;
    // Infinity would otherwise pass the first comparison and play at full volume.
    if (!std::isfinite(q)) return;
    if (q > 0.5f) {
        name = "FoodCut";
        volume = 0.1f + 0.9f * std::min((q - 0.5f) * 2.0f, 1.0f);
    } else if (q > 0.0f) {
        name = "FoodRoughness";
        volume = 0.1f + 0.4f * std::min(2.0f * q, 1.0f);
    }
}

// --- The knife ---

void NinjaSwordController::Start() {
    // With the LAST priority the knife is asked after the other listeners, so a finger they have
    // claimed already shows as Used when OnTouch looks at it.
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &NinjaSwordController::OnTouch}, TouchPriority::LAST);
        registered_ = true;
    }
    // Gives MayCut a real time to compare with before the first cut has been made.
    lastCutTime = engine::Time::time();
}

void NinjaSwordController::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance())
            touches->RemoveTouchDelegate({this, &NinjaSwordController::OnTouch});
    registered_ = false;
    touch = nullptr;
    SingleBehaviour<NinjaSwordController>::OnDestroy();
}

// The knife follows one finger at a time. While it has one, other presses are ignored, and the
// call that sees the finger end only frees the slot. A new finger is taken by a later call, and
// only if it is still in its Press state then.
void NinjaSwordController::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (touch) {
        if (touch->Ended()) touch = nullptr;
        return;
    }
    for (const auto& t : touches) {
        // A finger that picked a food up still lets the knife see its stroke.
        if (!t || t->State != STTouchState::Press || (t->Used && !FoodFinger::Carried(*t))) continue;
        touch = t;
        timeAtTouch = engine::Time::time();
        t->Used = true;
        // Each stroke starts without history. The zero vector in lastTouchP means that no position
        // is known yet, so Update merely records the first one instead of measuring a jump from
        // the previous finger's place.
        validData = false;
        lastTouchP = engine::Vector3(0.0f);
        return;
    }
}

void NinjaSwordController::LetGo() {
    // The knife lets the finger go; the food's drag keeps it.
    if (touch) touch = nullptr;
}

void NinjaSwordController::SwipeSound(float m, float now) {
    // A source that has faded out went back to the player: the loop starts again on a new one.
    if (loopSource && (!loopSource->PlayingLoop || !loopSource->CurrentLoop)) loopSource = nullptr;
    const bool playing = loopSource && loopSource->Source;
    if (playing) {
        // The pitch target runs from 0.95 at rest to 1.10 at a movement of 3 or more; a movement
        // of 1.5 gives 1.025. The step towards it is clamped to 1, so a frame longer than 0.1 s
        // lands on the target and does not overshoot.
        const float target = 0.95f + 0.15f * std::min(m / 3.0f, 1.0f);
        swishPitchLerp += (target - swishPitchLerp) * std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    }
    // The sound plays once per run of fast movement. Update clears playedFastCut when the finger
    // slows or stops, and the 0.2 s gap still applies after that, so a jittery stroke cannot
    // repeat it quickly.
    if (m > KnifeStroke::kFastCutMovement && !playedFastCut && now - lastFastCutTime > 0.2f) {
        FoodToolContext::Play("NinjaSwordFastCut", 1.0f);
        playedFastCut = true;
        lastFastCutTime = now;
    }
    auto player = VovadiDudov::Instance();
    auto hub = GameAudioHub::Instance();
    auto loop = hub ? hub->Loop("NinjaSwordSwipeLoop") : nullptr;
    if (!player || !loop) return; // silence without the kitchen's player or the loop
    // A running loop is passed back in to have its pitch updated; otherwise a new source is
    // started and remembered for the next frame.
    loopSource = playing ? player->PlayLoop(loop, loopSource, 1.0f, swishPitchLerp) : player->PlayLoop(loop, nullptr);
}

// Turns the finger's movement since the last frame into sound, cuts or a handover to the food's
// drag. A finger that carries food is shared at first: a fast stroke takes it for the knife, a
// slow one leaves it to the food.
void NinjaSwordController::Update() {
    if (SwishEffect && hideSwishBetweenStrokes) {
        // Shown once the finger moves (not in its press frame), hidden when it has gone.
        const bool show = touch && touch->State != STTouchState::Press && !touch->Ended();
        if (SwishEffect->gameObject()->activeSelf() != show) SwishEffect->gameObject()->SetActive(show);
    }
    if (!touch) return;
    auto fc = FoodController::Instance();
    const float delay = fc ? fc->LiftingDelayCuttingBoard : 0.1f;
    const float now = engine::Time::time();
    const engine::Vector3 p = touch->ScreenPositionAtDepthOnPlane(0.0f);
    if (SwishEffect) SwishEffect->SetPosition(p);
    if (lastTouchP != engine::Vector3(0.0f)) {
        const engine::Vector3 d = p - lastTouchP;
        const float m = glm::length(d);
        const float held = now - timeAtTouch;
        // After a pause, the first frame with movement only marks the data as valid, and cutting
        // can begin with the next. Catching m == 0 here also protects the division by m further
        // down.
        if (m == 0.0f || !validData) {
            playedFastCut = false;
            validData = p != lastTouchP;
        } else if (KnifeStroke::IsFast(m, held, d.y, delay)) {
            // The food is dropped before the cut is tried, so the drag does not keep hold of a
            // piece that is about to be split.
            if (FoodGameObject* carried = FoodFinger::Carried(*touch)) {
                if (carried->drag) carried->drag->ReleaseTouch(false);
                touch->UserData = nullptr;
            }
            SwipeSound(m, now);
            if (KnifeStroke::MayCut(now, lastCutTime) && fc) {
                const engine::Vector3 u = d / m;
                // The tested line starts k behind the previous point and ends 4 units beyond it
                // along the stroke, however far the finger moved. Even a short movement can
                // therefore reach food lying ahead of it.
                const float k = KnifeStroke::Reach(d.y);
                FoodGameObject* hit = fc->HitTestLine(lastTouchP - k * u, lastTouchP + 4.0f * u);
                if (hit) {
                    // The time is taken before the result is known, so a stroke that finds food
                    // but does not split it also delays the next attempt.
                    lastCutTime = now;
                    const bool cut = SliceFoodGameObject(hit, p, engine::Ray(lastTouchP - k * u, u));
                    if (cut && GameCamera) {
                        // Finds the world x at the middle of the screen, at the camera's distance
                        // from the plane z = 0 on which the finger's position lies. Only x is
                        // compared, so the pixel height of 0 does not matter. A cut made left of
                        // the middle brings the struck food to the front.
                        const engine::Vector3 middle =
                            GameCamera->ScreenToWorldPoint({0.5f * static_cast<float>(GameCamera->pixelWidth()), 0.0f,
                                                            std::fabs(GameCamera->transform()->position().z)});
                        if (p.x < middle.x) fc->MoveToFront(hit);
                    }
                }
            }
        } else {
            playedFastCut = false;
            if (FoodFinger::Carried(*touch)) {
                LetGo();
                return;
            }
        }
    }
    lastTouchP = p;
    // Covers the frames that never reach the slow branch, such as those of a finger resting on its
    // food: once the delay has passed, the knife gives the finger up.
    if (touch && FoodFinger::Carried(*touch) && now - timeAtTouch > delay) LetGo();
}

// Returns true only when the food was split in two. Knocking off trash plays its own sound but
// returns false, so the caller does not reorder the food and cuts does not rise.
bool NinjaSwordController::SliceFoodGameObject(FoodGameObject* fgo, const engine::Vector3& p, const engine::Ray& r) {
    auto fc = FoodController::Instance();
    if (!fgo || !fgo->Instance || !fc) return false;
    const engine::Vector3 dir = r.direction;
    // Moves the start 3 units back along the stroke, so that the ray is more likely to begin
    // outside the food. A ray that starts inside a collider may not report it.
    const engine::Vector3 origin = r.origin - 3.0f * dir;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(origin, dir), hit, 100.0f, 1 << fc->FoodLayer)) return false;
    // The cut is made on the whole tree, even when the struck object holds only a part of it.
    FoodInstance* root = fgo->Instance->rootFoodInstance ? fgo->Instance->rootFoodInstance : fgo->Instance.get();
    // The tree and both halves stay alive while their objects react.
    std::shared_ptr<FoodInstance> holdRoot = root->shared_from_this();
    FoodSlicerOutput out = root->StartCut(hit.collider().get(), engine::Vector2(origin), engine::Vector2(origin + dir));
    if (out.Detach) {
        if (out.oldFoodInstance) out.oldFoodInstance->DetachAll();
        FoodToolContext::Play("CutTrashFood", 1.0f);
        return false;
    }
    if (out.CutCount() != 2) return false;
    ++cuts;
    // The normal is the stroke turned by 90 degrees, and the distance makes dot(normal, x) +
    // distance zero on the stroke. A stroke along (1, 0) through (0, 2) gives the normal (0, 1)
    // and the distance -2, so the point (5, 2) yields 0.
    const engine::Vector3 normal(-dir.y, dir.x, 0.0f);
    const float len = glm::length(normal);
    engine::Plane plane;
    plane.normal = len > 0.0f ? normal / len : engine::Vector3(0.0f);
    plane.distance = -glm::dot(plane.normal, origin);
    FoodGameObject* cutObject = out.oldFoodInstance ? out.oldFoodInstance->TreeObject() : nullptr;
    if (!cutObject) cutObject = fgo;
    cutObject->OnCutResolved(plane, out);
    // Drives a piece away from the finger, with a force taken from the hull area of its whole
    // tree. With the finger at (0, 0) and the centre at (3, 4) the direction is (0.6, 0.8). A
    // piece whose centre is exactly under the finger gets no direction and so no force, and a
    // piece held by a finger is left alone.
    auto push = [&](FoodGameObject* o) {
        if (!o || !o->Instance || (o->drag && o->drag->HoldsTouch())) return;
        const engine::Vector3 centre = o->GetCenterInWorld();
        engine::Vector2 away = engine::Vector2(centre) - engine::Vector2(p);
        const float l = glm::length(away);
        away = l > 0.0f ? away / l : engine::Vector2(0.0f);
        const FoodInstance* rootOf = o->Instance->rootFoodInstance ? o->Instance->rootFoodInstance : o->Instance.get();
        o->PushBodyAtPoint(engine::Vector2(p), away * KnifeStroke::PushForce(rootOf->HullArea));
    };
    push(cutObject);
    FoodGameObject* newObject = out.newFoodInstance ? out.newFoodInstance->Object : nullptr;
    if (newObject) {
        push(newObject);
        out.oldFoodInstance->Sliced = true;
        out.newFoodInstance->Sliced = true;
        const engine::Quaternion rotation = engine::Quat::LookRotation(dir, {0.0f, 1.0f, 0.0f});
        const engine::Color tint = out.newFoodInstance->GetSliceColor();
        if (auto hub = ParticleHub::Instance()) {
            hub->FireEffect(hub->Slice, origin + dir * hit.distance(), tint, rotation);
            // The splash is placed through the interface camera, so the point goes from the game's
            // world to the screen and back into that camera's world. Unless both cameras are set,
            // the finger's own position is used.
            engine::Vector3 splashAt = p;
            if (GameCamera && InterfaceCamera)
                splashAt = InterfaceCamera->ScreenToWorldPoint(GameCamera->WorldToScreenPoint(p));
            hub->FireEffect(hub->SliceSplash, splashAt, tint, rotation);
        }
        FoodToolContext::Play("PerformedCutFood", 1.0f);
        if (foodSound && out.newFoodInstance->OriginBlueprint) {
            std::string name;
            float volume = 0.0f;
            KnifeStroke::CutSound(out.newFoodInstance->OriginBlueprint->Squishiness, name, volume);
            if (!name.empty()) FoodToolContext::Play(name, volume);
        }
    }
    return true;
}

// --- The cutting board ---

void CuttingBoardController::Start() {
    startTime = engine::Time::time();
    auto fc = FoodController::Instance();
    if (!fc || hooked_) return;
    // The old delay must be saved before it is overwritten, because OnDestroy puts it back. The
    // hooked_ test above keeps a second Start from saving the board's own value.
    prevLifting = fc->LiftingDelay;
    fc->LiftingDelay = fc->LiftingDelayCuttingBoard;
    // The handlers hold a reference to the board and test it on each call. If the board has gone,
    // they answer with a neutral scale of 1 or the object's present position.
    auto self = SelfRef<CuttingBoardController>();
    fc->OnComputeFoodSpawnScale.push_back(
        [self](FoodInstance& f) { return self ? self->ComputeFoodSpawnScale(f) : 1.0f; });
    fc->OnComputeFoodSpawnPosition.push_back(
        [self](FoodGameObject& o) { return self ? self->ComputeSpawnPosition(o) : o.transform()->position(); });
    hooked_ = positionHooked_ = true;
}

// Undoes Start only if Start took effect. Removal goes by position in the list, so handlers added
// after the board's must have been removed before this runs.
void CuttingBoardController::OnDestroy() {
    auto fc = FoodController::Instance();
    if (fc && hooked_) {
        fc->LiftingDelay = prevLifting;
        // The board's two handlers are the last ones it added.
        if (!fc->OnComputeFoodSpawnScale.empty()) fc->OnComputeFoodSpawnScale.pop_back();
        if (!fc->OnComputeFoodSpawnPosition.empty()) fc->OnComputeFoodSpawnPosition.pop_back();
    }
    hooked_ = positionHooked_ = false;
    SingleBehaviour<CuttingBoardController>::OnDestroy();
}

// Fits the food's whole tree into the rectangle between Min and Max. The width and the scale are
// kept in fields because ComputeSpawnPosition uses both, so the scale has to be computed before
// the position.
float CuttingBoardController::ComputeFoodSpawnScale(FoodInstance& foodInstance) {
    if (!Max || !Min) return 1.0f;
    const float boardWidth = Max->position().x - Min->position().x;
    const float boardHeight = Max->position().y - Min->position().y;
    foodInstance.RootComputeAABB();
    const engine::Vector3 size = 2.0f * foodInstance.rootAABB.extents;
    foodWidth = size.x;
    float height = size.y;
    bool turned = false;
    const bool early = engine::Time::time() - startTime < 1.0f;
    scale = FoodInstance::FitSquareArea(height, foodWidth, boardHeight, boardWidth, early, turned);
    // A food without a usable size falls back to its natural scale, so no zero, negative or
    // non-finite value reaches its transform or the position sum.
    if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    return scale;
}

engine::Vector3 CuttingBoardController::ComputeSpawnPosition(FoodGameObject& fgo) {
    const engine::Vector3 at = fgo.transform()->position();
    // Only the first body made on the board is placed by the board.
    if (!positionHooked_ || !FoodSpawnerTransform || !Min || !Max) return at;
    positionHooked_ = false;
    const engine::Vector3 spawner = FoodSpawnerTransform->position();
    // c is the food's centre and h half its scaled width. On a board from 0 to 10, with at.x = 9,
    // a centre offset of 0.5 and h = 1, the right edge is at 10.5 and hangs over. Then x = 5 + (9
    // - 9.5) = 4.5, which puts the centre at 5. A food that fits takes the spawner's x instead.
    const float c = at.x + fgo.GetCenter().x;
    const float h = foodWidth * scale / 2.0f;
    float x = spawner.x;
    if (c - h < Min->position().x || c + h > Max->position().x)
        x = 0.5f * (Min->position().x + Max->position().x) + (at.x - c);
    return {x, spawner.y, spawner.z};
}

// --- The slice splash ---

void SliceSplashEffect::Start() {
    ParticleEffect::Start();
    // A zero scale hides the splash until it has been fired.
    if (SliceRoot) SliceRoot->SetLocalScale(engine::Vector3(0.0f));
    if (animation)
        if (auto* state = animation->GetState(AnimationClip)) state->SetSpeed(2.0f);
}

// Points the clone's references at its own copies, so that it does not scale or animate the parts
// of the object it was made from.
void SliceSplashEffect::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(SliceRoot);
    map.Remap(animation);
}

// The arguments are taken by value because a coroutine may run after its caller's temporaries have
// gone. It ends without waiting; Update finishes the effect.
engine::Routine SliceSplashEffect::Fire(engine::Vector3 pos, engine::Color startColor, engine::Quaternion rot) {
    Show(pos, startColor, rot);
    co_return;
}

void SliceSplashEffect::Show(const engine::Vector3& pos, const engine::Color& startColor,
                             const engine::Quaternion& rot) {
    if (tintMaterial) tintMaterial->SetColor({startColor.r, startColor.g, startColor.b, 1.0f});
    transform()->SetPosition({pos.x, pos.y, Depth});
    engine::Quaternion r = rot;
    // Brings a negative yaw into the range from 0, so -90 becomes 270. A yaw of exactly 270 is
    // then given a further half turn.
    float y = engine::Quat::ToEuler(rot).y;
    if (y < 0.0f) y += 360.0f;
    if (y == 270.0f) r = r * engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    transform()->SetRotation(r);
    playedFor_ = 0.0f;
    listenToChanges = true;
    ++fired;
    if (animation && animation->HasClip(AnimationClip)) {
        // Stopping first makes the clip start from its beginning when the splash is fired again
        // while still playing.
        animation->Stop(AnimationClip);
        animation->Play(AnimationClip);
    }
}

void SliceSplashEffect::Update() {
    if (!listenToChanges) return;
    if (SliceRoot) SliceRoot->SetLocalScale(engine::Vector3(1.0f));
    // The clip plays at double speed.
    playedFor_ += 2.0f * engine::Time::deltaTime();
    // With a clip, the animation decides when the splash is over. Without one, the doubled clock
    // does: a ClipLength of 1 is reached after half a second.
    const bool over = animation && animation->HasClip(AnimationClip) ? !animation->IsPlaying(AnimationClip)
                                                                     : playedFor_ >= ClipLength;
    if (over) {
        if (SliceRoot) SliceRoot->SetLocalScale(engine::Vector3(0.0f));
        // Makes the following updates return at once until Show sets the flag again.
        listenToChanges = false;
    }
}

} // namespace Brasko
