// The juicer, its stream, swirl, glass and food scanner (see the header).
#include "games/cooking/stations/Juicer.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/tools/ToolRoot.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Brasko {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using NativeBox2D::B2D;

namespace {

// Clamping t keeps a long frame from overshooting: with a step of dt * 20, a 0.1 s frame gives 2,
// which lands on b. Alpha is blended like the other channels.
Color LerpColor(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void PlayEffectOfJuicer(const char* name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect, 1.0f, -1.0f);
}

// Meant to be called again in each frame the sound should last; the caller keeps the returned
// source and hands it back next time. A source that has stopped, or now plays another loop, is
// dropped first. That is what happens when blendFoodSource goes from the food loop to the empty
// one.
void KeepLoopOfJuicer(const char* name, engine::Ref<SASource>& source) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    auto loop = hub ? hub->Loop(name) : nullptr;
    if (!player || !loop) return;
    if (source && (!source->PlayingLoop || source->CurrentLoop != loop)) source = nullptr;
    source = player->PlayLoop(loop, source);
}

// A missing instance or a missing Object counts as destroying, so after a false result callers can
// dereference both without another check.
bool Destroying(const std::shared_ptr<FoodInstance>& f) { return !f || !f->Object || f->Object->destroying; }

} // namespace

// [SECTION] Rules ---------------------------------------------------------------------------------------

float JuicerSpawnScale(FoodType kind, float width, float height, float jarWidth, float jarHeight, bool turnAllowed) {
    if (kind == FoodType::WATERMELON) return 0.95f;
    // The fit reports through this whether it turned the food, but the answer is not used here;
    // the scale alone is returned.
    bool turned = false;
    const float s = FoodInstance::FitSquareArea(height, width, jarHeight, jarWidth, turnAllowed, turned);
    // A NaN, infinite, zero or negative fit, as odd bounds might give, becomes 1, so the food
    // never gets an unusable scale.
    return std::isfinite(s) && s > 0.0f ? s : 1.0f;
}

// Adds up colour and area in one pass, then divides by the number of foods kept, not the number of
// hits. Two foods with red 1.0 and 0.5, the first hit twice, give (1.0 + 0.5) / 2 = 0.75. The mean
// is not weighted by area.
std::optional<JuiceMix> MixSweep(const std::vector<std::shared_ptr<FoodInstance>>& hitRoots) {
    JuiceMix mix;
    std::unordered_set<const FoodInstance*> seen;
    Color sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (const auto& f : hitRoots) {
        if (!f || !seen.insert(f.get()).second) continue; // once per sweep
        const auto c = f->RootGetLiquidColor();
        if (!c) continue; // nothing but trash: no juice
        sum.r += c->r;
        sum.g += c->g;
        sum.b += c->b;
        sum.a += c->a;
        // A food with a negative or non-finite area adds nothing to the total but still counts in
        // the colour mean and is still juiced.
        mix.totalArea += std::isfinite(f->HullArea) ? std::max(0.0f, f->HullArea) : 0.0f;
        mix.foods.push_back(f);
    }
    // Returning here also keeps the division below from running with n at zero.
    if (mix.foods.empty()) return std::nullopt;
    const float n = static_cast<float>(mix.foods.size());
    mix.color = {Clamp01(sum.r / n), Clamp01(sum.g / n), Clamp01(sum.b / n), Clamp01(sum.a / n)};
    return mix;
}

// [SECTION] The glass -----------------------------------------------------------------------------------

void JuicerDrink::Fill(const Color& color) {
    if (drink) drink->Fill(color);
}

// Without a drink the glass's own height stands in, so the stream still has somewhere to end.
float JuicerDrink::SurfaceY() const { return drink ? drink->transform()->position().y : transform()->position().y; }

// [SECTION] The swirl -----------------------------------------------------------------------------------

void JuicerSplash::Start() {
    if (GlassLiquid) mat_ = GlassLiquid->material();
    glassLiquidY = glassLiquidInitialY = 0.25f;
}

// The speed is left as it is, so a start during the slowdown carries on from the current speed
// instead of jumping to zero.
void JuicerSplash::StartRotation() {
    currentHorizontalCurve = &LiquidUpSpeedCurve;
    liquidGlassAnimationTime = 0.0f;
    liquidDurationMultiplier = upGuard_.Rate(UpDuration, "The swirl's UpDuration");
    // With no usable rate the animation is put at its end and held there, so Update reads the
    // curve's last value at once and time cannot move it.
    if (liquidDurationMultiplier <= 0.0f) liquidGlassAnimationTime = 1.0f, liquidDurationMultiplier = 0.0f;
}

void JuicerSplash::StopRotation() {
    // Acts only while speeding up. The juicer may call this in many frames near the mix line and
    // again when the mix ends; without the check each call would restart the slowdown from time
    // zero.
    if (currentHorizontalCurve != &LiquidUpSpeedCurve) return;
    currentHorizontalCurve = &LiquidDownSpeedCurve;
    liquidGlassAnimationTime = 0.0f;
    liquidDurationMultiplier = downGuard_.Rate(DownDuration, "The swirl's DownDuration");
    if (liquidDurationMultiplier <= 0.0f) liquidGlassAnimationTime = 1.0f, liquidDurationMultiplier = 0.0f;
}

void JuicerSplash::Update() {
    if (!currentHorizontalCurve) return;
    const float dt = engine::Time::deltaTime();
    liquidGlassAnimationTime += dt * liquidDurationMultiplier;
    const float goal = currentHorizontalCurve == &LiquidUpSpeedCurve ? glassLiquidUpMaxSpeed : 0.0f;
    // The curve gives the share of the remaining gap closed this frame, not a position along a
    // fixed path. With goal 2 and speed 0, a value of 0.25 gives 0.5, and 0.5 in the next frame
    // gives 1.25. The result therefore depends on the frame rate until the curve reaches 1.
    glassLiquidSpeed += (goal - glassLiquidSpeed) * Clamp01(currentHorizontalCurve->Evaluate(liquidGlassAnimationTime));
    // The height offset falls as the speed rises: 0.25 at rest, 0.125 at speed 1 of 2, 0 at full
    // speed. glassLiquidUpMaxSpeed is the divisor and must not be zero.
    glassLiquidY = glassLiquidInitialY * (1.0f - glassLiquidSpeed / glassLiquidUpMaxSpeed);
    glassLiquidX += glassLiquidSpeed * dt;
    if (mat_) {
        mat_->SetColor("_TintColor", currentColor);
        mat_->SetFloat("_Offset_Y", glassLiquidY);
        mat_->SetFloat("_Offset_X", glassLiquidX);
    }
}

// [SECTION] The stream ----------------------------------------------------------------------------------

void LiquidStream::Start() {
    if (render) {
        mat_ = render->material();
        // Hidden until the first StreamFood of a pour shows it; Update hides it again afterwards.
        render->SetEnabled(false);
    }
    if (anim)
        if (auto idle = anim->GetState("StreamIdle")) idle->SetWrapMode(engine::WrapMode::Loop);
    running = false;
    firstRun = true;
}

// Takes one report from the scanner. It only records the time and the target colour, and Update
// does the pouring from them, so reports need not come in every frame.
void LiquidStream::StreamFood(const Color& color, float totalArea) {
    const float now = engine::Time::time();
    bool began = false;
    // True for the first report of a pour. Update sets it again once the stream has been quiet for
    // more than 0.8 s.
    if (firstRun) {
        firstRun = false;
        // The first colour is taken at once, so a new pour does not fade in from the colour of the
        // last one.
        currentColor = color;
        // Decided once per pour from the first report's area; a larger report later in the same
        // pour does not change it.
        smallStream = totalArea < (JuicerController::Instance() ? JuicerController::Instance()->SmallStreamArea : 5.0f);
        if (render) render->SetEnabled(true);
        firstRunTime = now;
        if (juicerLiquid) juicerLiquid->StartRotation();
        began = true;
    }
    // A small pile sets the time only when its pour begins, so Update's 0.5 s window runs out even
    // if reports go on. Begun at 10.0 with area 3, it stops at 10.5; a large one moves the time
    // forward with each report.
    if (!smallStream || began) lastStreamTime = now;
    colorTarget = color;
}

void LiquidStream::StopRotation() {
    if (juicerLiquid) juicerLiquid->StopRotation();
}

void LiquidStream::Puff() {
    if (PuffPS) PuffPS->Emit(1);
}

void LiquidStream::Update() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // The half-second window bridges frames in which the scanner meets nothing, so short gaps do
    // not break the stream.
    if (now - lastStreamTime < 0.5f) {
        // Particles and animation start on the change from still to running; repeating this each
        // frame would keep restarting the cross-fade.
        if (!running) {
            running = true;
            for (auto& ps : {ImpactPS, StreamPS, MixPS})
                if (ps) ps->Play();
            if (anim) {
                anim->CrossFade("StreamStart", 0.12f);
                anim->CrossFadeQueued("StreamIdle", 0.12f);
            }
        }
        // Closes about a third of the gap per frame at 60 frames a second, and all of it in a
        // frame of 0.05 s or longer.
        currentColor = LerpColor(currentColor, colorTarget, dt * 20.0f);
        if (mat_) mat_->SetColor(currentColor);
        // Halfway from the juice colour to white, so the particles stand out from the stream: a
        // channel at 0.2 becomes 0.6. Alpha is raised the same way.
        const Color light{
            currentColor.r + (1.0f - currentColor.r) * 0.5f, currentColor.g + (1.0f - currentColor.g) * 0.5f,
            currentColor.b + (1.0f - currentColor.b) * 0.5f, currentColor.a + (1.0f - currentColor.a) * 0.5f};
        for (auto& ps : {ImpactPS, StreamPS, MixPS})
            if (ps) ps->main().startColor = engine::MinMaxGradient(light);
        if (liquid) {
            liquid->Fill(currentColor);
            ++pourSteps;
            // Read after Fill, so the impact particles and the stream's end follow the level this
            // step has just made.
            const float y = liquid->SurfaceY();
            for (auto& t : {ImpactPS ? ImpactPS->transform() : nullptr, StreamEnd})
                if (t) {
                    Vector3 p = t->position();
                    p.y = y;
                    t->SetPosition(p);
                }
        }
    } else if (running) {
        running = false;
        for (auto& ps : {ImpactPS, StreamPS, MixPS})
            if (ps) ps->Stop();
        if (anim) anim->CrossFadeQueued("StreamEnd", 0.12f);
    }
    // Passed on even when nothing pours, so the swirl keeps the last juice colour while it slows
    // down.
    if (juicerLiquid) juicerLiquid->UpdateColor(currentColor);
    if (running) KeepLoopOfJuicer("JuicerPourLoop", waterStreamLoopSource);
    // The pour stops at 0.5 s but the renderer stays on until 0.8 s, which leaves about 0.3 s for
    // the StreamEnd animation to be seen.
    if (now - lastStreamTime > 0.8f) {
        firstRun = true;
        if (render) render->SetEnabled(false);
    }
}

// [SECTION] The juicer ----------------------------------------------------------------------------------

void JuicerController::After(float seconds, std::function<void()> run, int tag) {
    // Stores the due time, not the delay. The run happens inside Update's timer pass, so even a
    // delay of zero never runs within this call.
    timers_.push_back({engine::Time::time() + seconds, std::move(run), tag});
}

// Drops the timers carrying this tag. Those left at kAny, such as the unlock and puff of an empty
// press, are not touched when a mix ends.
void JuicerController::CancelTimers(int tag) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [tag](const Timer& t) { return t.tag == tag; }),
                  timers_.end());
}

void JuicerController::Start() {
    startTime = engine::Time::time();
    if (LidAnimator)
        if (auto s = LidAnimator->GetState(LID_OPEN_ANIMATION)) {
            // Plays the opening clip and jumps to its end, so the lid is open from the start
            // without being seen to move.
            LidAnimator->Play(LID_OPEN_ANIMATION);
            s->SetTime(s->length());
        }
    buttonTargetZ = BUTTON_START_Z;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &JuicerController::OnTouch}, TouchPriority::TOOL);
        registered_ = true;
    }
    if (auto fc = FoodController::Instance()) {
        // The scale callback stores foodWidth and scale, which the position callback reads, so a
        // food's scale has to be computed before its position.
        fc->OnComputeFoodSpawnScale.push_back([this](FoodInstance& f) { return ComputeFoodSpawnScale(f); });
        fc->OnComputeFoodSpawnPosition.push_back([this](FoodGameObject& f) { return ComputeSpawnPosition(f); });
        fc->OnFoodGameObjectSpawned.push_back([this](FoodGameObject& f) { OnFoodGameObjectSpawned(f); });
    }
    // Rest poses are kept because the mix line is lowered for an overfull jar and the shaking
    // parts are turned; both are brought back to these values.
    if (MixLimit) mixLimitPos_ = MixLimit->position();
    if (JuiceMachineShakePart) machineRot_ = machineTarget_ = JuiceMachineShakePart->localRotation();
    if (JuiceMachineTopShakePart) topRot_ = topTarget_ = JuiceMachineTopShakePart->localRotation();
}

void JuicerController::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &JuicerController::OnTouch});
    registered_ = false;
    if (auto fc = FoodController::Instance()) {
        if (!fc->OnComputeFoodSpawnScale.empty()) fc->OnComputeFoodSpawnScale.pop_back();
        if (!fc->OnComputeFoodSpawnPosition.empty()) fc->OnComputeFoodSpawnPosition.pop_back();
        if (!fc->OnFoodGameObjectSpawned.empty()) fc->OnFoodGameObjectSpawned.pop_back();
    }
    timers_.clear();
    SingleBehaviour<JuicerController>::OnDestroy();
}

// Runs once, from the first Update later than startTime, and records where the floor and walls
// rest. The flag is set first, so a missing transform or body is not looked for again.
void JuicerController::TakeBodies() {
    bodiesTaken_ = true;
    if (BottomColliderTransform)
        if (auto body = BottomColliderTransform->gameObject()->GetComponent<B2DBody>()) {
            ground_ = body->body;
            if (ground_) {
                B2Vec2 p{};
                B2D::GetPosition(ground_, &p);
                groundPos_ = {p.x, p.y};
                groundAngle_ = B2D::GetAngle(ground_);
            }
        }
    walls_.clear();
    wallPos_.clear();
    wallAngle_.clear();
    if (JuiceColliderTransform)
        for (auto& body : JuiceColliderTransform->gameObject()->GetComponentsInChildren<B2DBody>(false)) {
            // Skipped before any of the three lists grows, so walls_, wallPos_ and wallAngle_ keep
            // the same index for the same wall.
            if (!body->body) continue;
            B2Vec2 p{};
            B2D::GetPosition(body->body, &p);
            walls_.push_back(body->body);
            wallPos_.push_back({p.x, p.y});
            wallAngle_.push_back(B2D::GetAngle(body->body));
        }
}

// Undoes both ways the floor moves: the drop made for an overfull jar and the sinking during
// Mixing.
void JuicerController::ResetFloor() {
    if (ground_) B2D::SetTransform(ground_, {groundPos_.x, groundPos_.y}, groundAngle_);
}

void JuicerController::SendAllToTray() {
    auto fc = FoodController::Instance();
    auto& absorb = FoodToolContext::AbsorbIntoTray();
    if (!fc) return;
    // Walks a copy, because absorbing or destroying food can change activeFood during the loop.
    // With no absorb function set, the food is destroyed instead.
    const FoodList snapshot = fc->activeFood;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (Destroying(*it)) continue;
        if (absorb) absorb(*(*it)->Object);
        else fc->DestroyFoodGameObject((*it)->Object, true);
    }
}

void JuicerController::OnTouch(const STTouchList& touches) {
    if (touchLocked) return;
    // While a claimed touch is held, other touches are ignored; the call that sees it end also
    // returns, so a new press is looked at from the next call on.
    if (touch) {
        if (touch->Ended()) touch = nullptr;
        return;
    }
    const bool trayOpen = TrayIsOpen && TrayIsOpen();
    // All presses are tried on the button before any is tried on the food blocker. The two never
    // compete: the button answers with the tray closed, the blocker with it open.
    for (const auto& t : touches) {
        if (!t || t->Used || t->State != STTouchState::Press) continue;
        engine::RaycastHit hit;
        if (!trayOpen && ButtonCollider && ButtonCollider->Raycast(t->ToRay(), hit, 1000.0f)) {
            t->Used = true;
            PressButton();
            return;
        }
    }
    for (const auto& t : touches) {
        if (!t || t->Used || t->State != STTouchState::Press) continue;
        engine::RaycastHit hit;
        if (trayOpen && BlockFoodCollider && BlockFoodCollider->Raycast(t->ToRay(), hit, 1000.0f)) {
            t->Used = true;
            touch = t;
            return;
        }
    }
}

void JuicerController::PressButton() {
    if (touchLocked) return;
    PlayEffectOfJuicer("JuicerButton");
    // Holds off further presses until the empty-press timer or OnMixFinished releases it, so each
    // path from here must reach one of the two.
    touchLocked = true;
    auto fc = FoodController::Instance();
    if (!fc || fc->activeFood.empty()) {
        state = State::EmptyMixing;
        buttonTargetZ = BUTTON_PUSHED_Z;
        After(0.5f, [this] {
            state = State::Default;
            buttonTargetZ = BUTTON_START_Z;
            touchLocked = false;
        });
        After(0.6f, [this] {
            if (PuffPS) PuffPS->Play();
            if (auto stream = LiquidStream::Instance()) stream->Puff();
            PlayEffectOfJuicer("PuffEffect");
            ++puffs;
        });
        return;
    }
    fc->ReleaseAllActiveFood(false);
    // Food cannot be dragged from here until OnMixFinished allows it again.
    if (auto root = ToolRootController::Instance()) root->AllowFoodDrag = false;
    buttonTargetZ = BUTTON_PUSHED_Z;
    // highestY comes from the last Update. A pile exactly at the limit counts as overfull and is
    // settled first; without a FullLimit the lid closes at once.
    if (!FullLimit || highestY < FullLimit->position().y) CloseLid();
    else PrepareForMixing();
}

void JuicerController::CloseLid() {
    state = State::ClosingLid;
    PlayEffectOfJuicer("JuicerCloseLid");
    float length = 0.0f;
    if (LidAnimator) {
        LidAnimator->CrossFade(LID_CLOSE_ANIMATION, 0.3f);
        if (auto s = LidAnimator->GetState(LID_CLOSE_ANIMATION)) {
            s->SetSpeed(1.0f);
            length = s->length();
        }
    }
    // Mixing begins when the lid clip has ended plus the delay: a 0.5 s clip and 0.2 give 0.7 s.
    // Without an animator only the delay is waited. The tag lets OnMixFinished cancel this, or a
    // stopped mix would start blending again.
    After(
        std::max(0.0f, length) + std::max(0.0f, StartMixingDelay),
        [this] {
            mixingTime = 0.0f;
            state = State::Mixing;
        },
        kCloseLid);
}

void JuicerController::PrepareForMixing() {
    // A pile more than 3 units over the limit gets 0.75 s to fall before the floor and walls move.
    const float wait = FullLimit && highestY - FullLimit->position().y > 3.0f ? 0.75f : 0.0f;
    After(
        wait,
        [this] {
            state = State::PreMixing;
            if (auto fc = FoodController::Instance()) fc->ReleaseAllActiveFood(false);
            // The overflow is measured when the timer fires, not at the press, and kept within 0
            // to 50. With the limit at 4 and the pile at 6.5, e is 2.5: the floor drops by 3.5 and
            // the mix line by 2.5. An empty jar's huge negative height becomes 0.
            const float e = std::clamp(highestY - (FullLimit ? FullLimit->position().y : highestY), 0.0f, 50.0f);
            if (ground_)
                B2D::SetTransform(ground_, {groundPos_.x, e > 0.0f ? groundPos_.y - (e + 1.0f) : groundPos_.y},
                                  groundAngle_);
            if (MixLimit) MixLimit->SetPosition({mixLimitPos_.x, mixLimitPos_.y - e, 0.0f});
            lerpFromAngle_ = wallAngle_;
            preparingTime = 0.0f;
            swing_ = 0.0f;
            settling_ = true;
        },
        kPrepare);
}

// One frame of wall swinging. It ends when the pile is no longer above the limit, which closes the
// lid, or when the time is given up, which finishes without blending. Either way the walls return
// to their rest angles first.
void JuicerController::SettleStep(float dt) {
    const bool above = FullLimit && highestY > FullLimit->position().y;
    const bool failed = preparingTime > FailSafeTime;
    if (above && !failed) {
        // One swing takes about 0.3 s, as 1 / 3.33.
        swing_ += dt * 3.3333333f;
        for (size_t i = 0; i < walls_.size(); ++i) {
            const float to = wallAngle_[i] + colliderRotationValue;
            const float a = lerpFromAngle_[i] + (to - lerpFromAngle_[i]) * Clamp01(swing_);
            B2D::SetTransform(walls_[i], {wallPos_[i].x, wallPos_[i].y}, a);
            // The angle reached becomes the start of the next swing, so the walls turn back
            // without a jump.
            if (swing_ >= 1.0f) lerpFromAngle_[i] = a;
        }
        if (swing_ >= 1.0f) {
            swing_ = 0.0f;
            // Reverses the swing and widens it by half a percent: 0.1, then -0.1005, then about
            // 0.101, so a jammed pile is pushed a little harder each time.
            colliderRotationValue *= -1.005f;
            preparingTime += dt;
        }
        // The food goes to the tray here; the next step sees the same time, puts the walls back
        // and calls OnMixFinished.
        if (preparingTime > FailSafeTime) SendAllToTray();
        return;
    }
    settling_ = false;
    for (size_t i = 0; i < walls_.size(); ++i)
        B2D::SetTransform(walls_[i], {wallPos_[i].x, wallPos_[i].y}, wallAngle_[i]);
    // No lid animation is asked for, since the lid was never closed on this path.
    if (preparingTime > FailSafeTime) OnMixFinished(nullptr, false);
    else CloseLid();
}

void JuicerController::Shake(engine::Transform& part, const engine::Quaternion& original, engine::Quaternion& target,
                             bool timed) {
    (void)part;
    const float now = engine::Time::time();
    if (now < lastShakeTime_) return;
    const float a = ShakeRotationAmount;
    // Turned from the rest rotation, not the current one, so the random turns never add up to a
    // drift.
    target = original * engine::Quat::Euler(engine::Random::Range(-a, a), engine::Random::Range(-a, a),
                                            engine::Random::Range(-a, a));
    // Both parts share one clock, and only the second call of a frame moves it on. If the first
    // did, the second would return early and the top part would never shake.
    if (timed) lastShakeTime_ = now + ShakeFrequency;
}

void JuicerController::Update() {
    if (!bodiesTaken_ && engine::Time::time() > startTime) TakeBodies();
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    // Timers due now (a timer may add or cancel others).
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].at <= now) {
            // The function is moved out and its entry erased before it runs, since it may add or
            // cancel timers and so move the vector's elements. Starting again at 0 is needed for
            // the same reason.
            auto run = std::move(timers_[i].run);
            timers_.erase(timers_.begin() + static_cast<long>(i));
            if (run) run();
            i = 0;
        } else {
            ++i;
        }
    }
    // Works with the highestY of the previous frame, as the new one is measured below.
    if (settling_) SettleStep(dt);

    timeSinceLastSpawn += dt;
    fallSpeed = Vector2(0.0f);
    auto fc = FoodController::Instance();
    highestY = -3.4028235e38f;
    highestFoodInstance = nullptr;
    if (fc)
        for (const auto& f : fc->activeFood) {
            if (!f || !f->Object) continue;
            const float y = GetHighestPoint(*f).y;
            // Starting from the lowest float, the first food measured is taken; on a tie the later
            // one wins.
            if (y >= highestY) {
                highestY = y;
                highestFoodInstance = f.get();
            }
        }
    switch (state) {
    case State::Default:
        playBlendFoodLoop = false;
        machineTarget_ = machineRot_;
        topTarget_ = topRot_;
        break;
    case State::Mixing: {
        playBlendFoodLoop = true;
        const float r = engine::Random::Range(0.0f, 10.0f);
        // The floor sinks unevenly: about three frames in ten are slow, at 0.1 to 0.5, and the
        // rest run at 1 to 3, which makes the pile jerk downwards.
        fallSpeed = {0.0f, -(r < 3.0f ? engine::Random::Range(0.1f, 0.5f) : engine::Random::Range(1.0f, 3.0f))};
        if (JuiceMachineShakePart) Shake(*JuiceMachineShakePart, machineRot_, machineTarget_, false);
        if (JuiceMachineTopShakePart) Shake(*JuiceMachineTopShakePart, topRot_, topTarget_, true);
        // With no active food left neither test runs, and the 6 s limit below ends the mix.
        if (highestFoodInstance && MixLimit) {
            const float limit = MixLimit->position().y;
            if (highestY < limit) {
                OnMixFinished(nullptr, true);
                // Leaves the switch, so the time limit below cannot finish the same mix a second
                // time.
                break;
            }
            // The swirl starts to slow while the pile is still up to 1 unit above the line, ahead
            // of the lid opening.
            if (std::abs(highestY - limit) < 1.0f)
                if (auto stream = LiquidStream::Instance()) stream->StopRotation();
        }
        mixingTime += dt;
        if (mixingTime > 6.0f) {
            // Must come before OnMixFinished, which destroys whatever food is still active.
            SendAllToTray();
            OnMixFinished(nullptr, true);
        }
        break;
    }
    case State::EmptyMixing:
        playBlendFoodLoop = true;
        if (JuiceMachineShakePart) Shake(*JuiceMachineShakePart, machineRot_, machineTarget_, false);
        if (JuiceMachineTopShakePart) Shake(*JuiceMachineTopShakePart, topRot_, topTarget_, true);
        break;
    default: break;
    }
    const float k = Clamp01(dt * 15.0f);
    if (JuiceMachineShakePart)
        JuiceMachineShakePart->SetLocalRotation(
            engine::Quat::Slerp(JuiceMachineShakePart->localRotation(), machineTarget_, k));
    if (JuiceMachineTopShakePart)
        JuiceMachineTopShakePart->SetLocalRotation(
            engine::Quat::Slerp(JuiceMachineTopShakePart->localRotation(), topTarget_, k));
    if (ButtonTransform) {
        Vector3 p = ButtonTransform->localPosition();
        p.z += (buttonTargetZ - p.z) * Clamp01(dt * 30.0f);
        ButtonTransform->SetLocalPosition(p);
    }
    // Set in each frame, so the zero fallSpeed outside Mixing is what stops the floor.
    if (ground_) B2D::SetLinearVelocity(ground_, {fallSpeed.x, fallSpeed.y});
    if (playBlendFoodLoop)
        KeepLoopOfJuicer(state == State::EmptyMixing ? "BlendingEmptyLoop" : "BlendingFoodLoop", blendFoodSource);
    // The empty-jar value is finite, so the -1e30 test is what keeps the marker in place when
    // there is no food.
    if (HighestY && std::isfinite(highestY) && highestY > -1e30f) {
        Vector3 p = HighestY->position();
        p.y = highestY;
        HighestY->SetPosition(p);
    }
}

// The one way back to Default after a press on a filled jar. fgo is the food whose arrival stopped
// the blending, or null: it makes the lid open four times as fast and is the one food spared
// below.
void JuicerController::OnMixFinished(FoodGameObject* fgo, bool animate) {
    if (LidAnimator) {
        if (auto s = LidAnimator->GetState(LID_OPEN_ANIMATION)) s->SetSpeed(fgo ? 4.0f : 1.0f);
        if (animate) LidAnimator->CrossFade(LID_OPEN_ANIMATION, 0.3f);
    }
    state = State::Default;
    touchLocked = false;
    playBlendFoodLoop = false;
    settling_ = false;
    // Without this, a lid or settling timer still waiting would start its step after the juicer
    // has gone back to Default.
    CancelTimers(kCloseLid);
    CancelTimers(kPrepare);
    if (auto root = ToolRootController::Instance()) root->AllowFoodDrag = true;
    if (MixLimit) MixLimit->SetPosition(mixLimitPos_);
    if (auto fc = FoodController::Instance()) {
        const FoodList snapshot = fc->activeFood;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
            if (*it && (*it)->Object && (*it)->Object != fgo && !(*it)->Object->destroying)
                fc->DestroyFoodGameObject((*it)->Object, true);
    }
    ResetFloor();
    fallSpeed = Vector2(0.0f);
    if (auto stream = LiquidStream::Instance()) stream->StopRotation();
    buttonTargetZ = BUTTON_START_Z;
    ++mixesFinished;
}

void JuicerController::OnFoodGameObjectSpawned(FoodGameObject& fgo) {
    const float now = engine::Time::time();
    auto fc = FoodController::Instance();
    const int origin = fgo.Instance ? fgo.Instance->OriginInstanceID : 0;
    // Food arriving in the first half second, as when the scene opens, is exempt from the
    // quick-arrival rule.
    if (now - startTime > 0.5f) {
        // Pieces with the same origin may arrive together, so a cut food is not split up. A
        // refused food leaves the clock and the last origin as they were.
        if (timeSinceLastSpawn < 0.1f && origin != lastSpawnedFoodOriginId) {
            FoodGameObject* f = &fgo;
            After(0.0f, [f] {
                if (auto& absorb = FoodToolContext::AbsorbIntoTray()) absorb(*f);
            });
            return;
        }
        timeSinceLastSpawn = 0.0f;
    }
    PlayEffectOfJuicer("FoodInJuicer");
    if (state != State::Default) {
        OnMixFinished(&fgo, true);
        return;
    }
    auto& absorb = FoodToolContext::AbsorbIntoTray();
    if (fc) {
        const FoodList snapshot = fc->activeFood;
        // At the opening, all foods overlapping the new one go to the tray. Later the search runs
        // from the end of the list and stops at the first overlap.
        if (now - startTime <= 0.5f) {
            for (const auto& f : snapshot)
                if (!Destroying(f) && f->Object != &fgo && fc->CheckFoodOverlap(f->Object, &fgo) && absorb)
                    absorb(*f->Object);
        } else {
            for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
                if (!Destroying(*it) && (*it)->Object != &fgo && fc->CheckFoodOverlap((*it)->Object, &fgo)) {
                    if (absorb) absorb(*(*it)->Object);
                    lastSpawnedFoodOriginId = origin;
                    return;
                }
        }
    }
    if (FullLimit && highestY > FullLimit->position().y && origin != lastSpawnedFoodOriginId && highestFoodInstance) {
        FoodGameObject* top = highestFoodInstance->Object;
        FoodGameObject* added = &fgo;
        // Looks again after 0.3 s, when the food has had time to settle. The old top is searched
        // for among the active foods before it is used: if it is gone the new food goes to the
        // tray, and if it still stands over the limit it goes itself.
        After(0.3f, [this, top, added] {
            auto& absorbLater = FoodToolContext::AbsorbIntoTray();
            if (!absorbLater || !FullLimit) return;
            auto fcNow = FoodController::Instance();
            bool topAlive = false;
            if (fcNow)
                for (const auto& f : fcNow->activeFood)
                    if (f && f->Object == top && !top->destroying) topAlive = true;
            if (!topAlive) absorbLater(*added);
            else if (GetHighestPoint(*top->Instance).y > FullLimit->position().y) absorbLater(*top);
        });
    }
    lastSpawnedFoodOriginId = origin;
}

// Keeps the size and scale in fields for ComputeSpawnPosition. Without both jar markers a 6 by 6
// jar is assumed, and turning the food to fit is allowed during the first second.
float JuicerController::ComputeFoodSpawnScale(FoodInstance& food) {
    foodWidth = food.rootAABBSize.x;
    foodHeight = food.rootAABBSize.y;
    const float jarW = Min && Max ? Max->position().x - Min->position().x : 6.0f;
    const float jarH = Min && Max ? Max->position().y - Min->position().y : 6.0f;
    scale = JuicerSpawnScale(food.Kind(), foodWidth, foodHeight, jarW, jarH, engine::Time::time() - startTime < 1.0f);
    return scale;
}

Vector3 JuicerController::ComputeSpawnPosition(FoodGameObject& fgo) {
    const Vector3 at = fgo.transform()->position();
    const Vector3 s = FoodSpawnerTransform ? FoodSpawnerTransform->position() : at;
    Vector3 p{s.x, s.y, s.z};
    const float c = at.x + fgo.GetCenter().x;
    const float half = foodWidth * scale * 0.5f;
    if (Min && Max && (c - half < Min->position().x || c + half > Max->position().x))
        p.x = (Min->position().x + Max->position().x) * 0.5f + (at.x - c);
    // Up to eight early pieces are stacked 1, 2, 3 and so on units higher, so they do not all
    // start in one spot. The index is never reset.
    if (engine::Time::time() - startTime < 0.5f && foodPieceIndex < 8) {
        ++foodPieceIndex;
        p.y += static_cast<float>(foodPieceIndex);
    }
    return p;
}

Vector3 JuicerController::ConvertToWorldSpace(const FoodInstance& food, const Vector3& p) const {
    if (!food.Object) return p;
    const engine::Matrix4x4 m = food.Object->transform()->localToWorldMatrix() * food.objectTransform;
    return Vector3(m * engine::Vector4(p, 1.0f));
}

// All four corners of the root box are tried in world space, since any of them can be on top once
// the food has turned: a box reaching 1 each way, turned by 45 degrees, stands about 1.41 high.
Vector3 JuicerController::GetHighestPoint(const FoodInstance& food) const {
    const Vector3 c = food.rootAABB.center, e = food.rootAABB.extents;
    float top = -3.4028235e38f;
    for (const Vector3 corner : {Vector3(c.x - e.x, c.y - e.y, 0.0f), Vector3(c.x + e.x, c.y - e.y, 0.0f),
                                 Vector3(c.x - e.x, c.y + e.y, 0.0f), Vector3(c.x + e.x, c.y + e.y, 0.0f)})
        top = std::max(top, ConvertToWorldSpace(food, corner).y);
    const Vector3 centre = food.Object ? ConvertToWorldSpace(food, food.Object->GetCenter()) : c;
    return {centre.x, top, centre.z};
}

// [SECTION] The food scanner ----------------------------------------------------------------------------

void FoodScaner::Start() {
    auto jc = JuicerController::Instance();
    // The sphere's top just reaches the mix line. This is measured once, so lowering the line
    // later for an overfull jar does not change the radius.
    if (jc && jc->MixLimit) rayCastRadius = jc->MixLimit->position().y - transform()->position().y;
    if (!std::isfinite(rayCastRadius) || rayCastRadius <= 0.0f) {
        engine::Debug::LogWarning("The food scanner sits above the mix line; it sweeps a 0.5 sphere");
        rayCastRadius = 0.5f;
    }
    if (!std::isfinite(SweepLength) || SweepLength <= 0.0f) {
        engine::Debug::LogWarning("The food scanner's sweep length is not usable; it sweeps 12");
        SweepLength = 12.0f;
    }
}

void FoodScaner::Update() {
    auto jc = JuicerController::Instance();
    if (jc && jc->state == JuicerController::State::Mixing) Sweep();
}

// Gathers colliders, climbs from each to its root food, lets MixSweep choose those with juice,
// then turns them into liquid food and reports to the stream. Returns 0 when nothing gives juice,
// and the stream then gets no report and runs out by itself.
int FoodScaner::Sweep() {
    auto fc = FoodController::Instance();
    if (!fc) return 0;
    ++sweeps;
    const Vector3 origin = transform()->position();
    const int mask = 1 << fc->FoodLayer;
    // A cast skips what its sphere starts inside, so the food already in the blades (the sphere's
    // start) is taken from an overlap test, the rest of the jar from the cast.
    std::vector<engine::Ref<engine::Collider>> met = engine::Physics::OverlapSphere(origin, rayCastRadius, mask);
    for (const auto& hit : engine::Physics::SphereCastAll(engine::Ray(origin, Vector3(-1.0f, 0.0f, 0.0f)),
                                                          rayCastRadius, SweepLength, mask))
        met.push_back(hit.collider());
    std::vector<std::shared_ptr<FoodInstance>> roots;
    for (const auto& collider : met) {
        if (!collider) continue;
        auto fgo = collider->gameObject()->GetComponent<FoodGameObject>();
        if (!fgo || !fgo->Instance || fgo->destroying) continue;
        // A piece stands for the whole tree it belongs to, so the pieces of one cut food give a
        // single entry.
        FoodInstance* root = fgo->Instance->rootFoodInstance ? fgo->Instance->rootFoodInstance : fgo->Instance.get();
        roots.push_back(root->shared_from_this());
    }
    const auto mix = MixSweep(roots);
    if (!mix) return 0;
    // The colour and area are already worked out, and mix holds shared pointers, so the foods stay
    // valid here whatever the controller does with its own lists.
    for (const auto& f : mix->foods) fc->MoveToLiquidFood(f);
    foodsJuiced += static_cast<int>(mix->foods.size());
    if (auto stream = LiquidStream::Instance()) stream->StreamFood(mix->color, mix->totalArea);
    return static_cast<int>(mix->foods.size());
}

} // namespace Brasko
