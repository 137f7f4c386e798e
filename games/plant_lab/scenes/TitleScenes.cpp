// The intro, the title and the loader (see the header).
//
// [SECTION] Loading scenes
// [SECTION] Intro
// [SECTION] Title camera and logo
// [SECTION] Googly eyes
// [SECTION] Title
// [SECTION] Loader
#include "games/plant_lab/scenes/TitleScenes.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/SoundOverScenes.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/ShellBridge.h"

#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Gruvio {

using engine::Vector3;

namespace {

// NaN and the infinities all give 0, so even +infinity does not become 1. std::clamp alone would
// let a NaN through, because each of its comparisons with NaN is false.
float TitleClamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// A negative or non-finite frame time counts as no time, so the timers fed from here cannot run
// backwards or turn into NaN.
float FrameTime() {
    const float dt = engine::Time::deltaTime();
    return std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f;
}
// Shortens v to the length most and keeps its direction; a shorter vector passes unchanged. For
// (0.3, 0.4, 0) and most 0.1 the length is 0.5, the factor 0.2 and the result (0.06, 0.08, 0). The
// test l > 0 keeps a zero vector out of the division.
Vector3 ClampLength(Vector3 v, float most) {
    const float l = glm::length(v);
    return l > most && l > 0.0f ? v * (most / l) : v;
}
// A smooth rise from 0 to 1 over [0, 1].
float Ease(float t) {
    // The clamp lets callers pass a time that runs on past the end: the result stays at 1. Within
    // the range 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
    t = TitleClamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

// [SECTION] Loading scenes -------------------------------------------------------------------------

void LoadGameScene(const std::string& name) {
    const std::string path = ScenePath(name);
    // A name whose scene path is not registered is loaded as it stands, so scenes registered under
    // their bare name work too.
    engine::SceneManager::LoadScene(engine::SceneManager::IsRegistered(path) ? path : name,
                                    engine::LoadSceneMode::Single);
}

// [SECTION] Intro ----------------------------------------------------------------------------------

bool IntroController::NeedsCastingKeyword(std::string_view deviceName) {
    // Both parts must occur, in any place, so "Adreno (TM) 330" matches and "Adreno (TM) 320" does
    // not.
    return deviceName.find("Adreno") != std::string_view::npos && deviceName.find("330") != std::string_view::npos;
}

void IntroController::Awake() {
    const std::string& device = engine::SystemInfo::graphicsDeviceName();
    engine::Debug::Log("Device is " + device);
    if (NeedsCastingKeyword(device)) {
        engine::Shader::EnableKeyword(kCastingKeyword);
        engine::Debug::Log("Enabling IS_CASTING_UNSUPPORTED");
    }
}

void IntroController::Start() {
    _waitingForVideo = false;
    _framesWaited = 0;
}

// _waitingForVideo is the latch here: once it is set, no later frame asks for the scene again. The
// first three calls only count; from the fourth on, each call asks the shell until it is no longer
// busy.
void IntroController::Update() {
    if (_waitingForVideo) return;
    // Four frames' ends before the title, and the shell done bringing the game in (a navigator
    // still showing the intro would take the title away again).
    if (++_framesWaited < 4) return;
    if (ShellBridge::ShellBusy()) return;
    // Set before the load, so that a resume arriving while the load is under way is recognised in
    // OnApplicationPause.
    _waitingForVideo = true;
    LoadNextScene();
}

// Coming back from a pause asks for the next scene again, but only if Update had already asked for
// it. An earlier resume must not skip the frame count or the wait for the shell.
void IntroController::OnApplicationPause(bool paused) {
    if (!paused && _waitingForVideo) LoadNextScene();
}

void IntroController::LoadNextScene() { LoadGameScene(nextScene); }

// [SECTION] Title camera and logo ------------------------------------------------------------------

float TitleCamera::IntroLength() const {
    // A missing animation, a missing clip and a clip of zero length all fall back to the constant,
    // so the result is above zero.
    const auto clip = _anim ? _anim->GetClip(kIntroClip) : nullptr;
    return clip && clip->length() > 0.0f ? clip->length() : kIntroLength;
}

void TitleCamera::ShowLogo() {
    if (auto* logo = Logo::Instance()) logo->Show();
}

// The loop's cross-fade is started right after the intro and lasts as long as it, so the drift
// gains weight during the whole fly-in. Without the intro clip nothing is played and Step moves
// the camera.
void TitleCamera::Start() {
    _started = true;
    if (_anim && _anim->HasClip(kIntroClip)) {
        _anim->Play(kIntroClip);
        if (_anim->HasClip(kLoopClip)) _anim->CrossFade(kLoopClip, IntroLength());
    }
}

// The clock runs with or without clips, because TitleController waits for IsIntroDone before it
// raises the play button. With the fallback length of 1.5 s that is at 1.2 s, before the camera
// has come to rest.
void TitleCamera::Step(float dt) {
    _t += dt;
    if (_t >= 0.8f * IntroLength()) _isIntroDone = true;
    if (_anim && _anim->HasClip(kIntroClip) && _started) return;
    // Without clips: the fly-in, then a slow sway.
    Vector3 at = from + (to - from) * Ease(_t / kIntroLength);
    // The sway begins at sin(0) = 0, so the camera does not jump as the fly-in hands over. Ease
    // stays at 1 from then on, which leaves only this sideways swing of 0.15 to either side.
    if (_t > kIntroLength) at.x += 0.15f * std::sin((_t - kIntroLength) * 0.6f);
    transform()->SetPosition(at);
    transform()->LookAt(lookAt);
}

void TitleCamera::Update() { Step(FrameTime()); }

// With clips Step returns before it aims the camera, so the aim is set here, after the frame's
// Update calls.
void TitleCamera::LateUpdate() {
    if (_anim && _anim->HasClip(kIntroClip)) transform()->LookAt(lookAt);
}

// The logo's interactive objects ------------------------------------------------------------------

void LogoInteractiveObject::Awake() {
    _animation = GetComponent<engine::Animation>();
    if (collider) {
        _touchBounds = collider->bounds();
        // Kept in the collider's local space, so that Hits can find the centre again wherever the
        // logo's animation has carried the part.
        _centerLocalPos = collider->center();
        collider->SetEnabled(false);
    }
    _awake = true;
}

void LogoInteractiveObject::OnDestroy() {
    _animation = nullptr;
    collider = nullptr;
    _touch.reset();
}

// Only the centre of the box is brought up to date. Its size stays as measured in Awake, so later
// scaling or turning of the part does not change the area a finger can hit.
bool LogoInteractiveObject::Hits(const engine::Ray& ray) {
    if (!_awake || !collider) return false;
    _touchBounds.center = collider->transform()->TransformPoint(_centerLocalPos);
    return _touchBounds.IntersectRay(ray);
}

// A clip that is unnamed or absent is skipped, so a part may have just some of its four clips.
void LogoInteractiveObject::CrossFade(const std::string& clip) {
    if (_animation && !clip.empty() && _animation->HasClip(clip)) _animation->CrossFade(clip, kCrossFade);
}

void LogoInteractiveObject::StartIdle() { CrossFade(idleClip); }

void LogoInteractiveObject::TakeTouch(const GamesKit::Zuduze::STTouchRef& touch) {
    // The mark is on the shared touch: Logo::OnTouches and TitleController::ShouldReceiveTouch
    // both pass over a used touch, so one finger cannot hold a logo part and press play as well.
    touch->Used = true;
    _touch = touch;
    _isOn = true;
    CrossFade(onTouchDownClip);
}

// Follows the held touch from call to call. Clips start only when _isOn changes: as the finger
// slides off, the out clip starts once, and the following calls find both _isOn and over false and
// do nothing.
void LogoInteractiveObject::CheckTouch(const engine::Camera* camera) {
    if (!_touch) return;
    // Tested before the camera, so a finished touch is let go even when there is no main camera.
    // Otherwise the part would go on holding it and take no new one.
    if (_touch->Ended()) {
        // A finger that lifts after sliding off gets no up clip, since the out clip has already
        // answered it. The idle loop is queued in both cases, to follow whatever is playing.
        if (_isOn) CrossFade(onTouchUpClip);
        if (_animation && _animation->HasClip(idleClip)) _animation->CrossFadeQueued(idleClip, kCrossFade);
        _isOn = false;
        _touch.reset();
        return;
    }
    if (!camera) return;
    const bool over = Hits(camera->ScreenPointToRay(Vector3(_touch->Position.x, _touch->Position.y, 0.0f)));
    if (_isOn && !over) {
        _isOn = false;
        CrossFade(onTouchOutClip);
    } else if (!_isOn && over) {
        _isOn = true;
        CrossFade(onTouchDownClip);
    }
}

// The logo -----------------------------------------------------------------------------------------

namespace {
// Not an owning pointer. It is set in Start and cleared in OnDestroy, so Instance gives null
// before the first logo starts.
Logo* g_Logo = nullptr;
}

Logo* Logo::Instance() { return g_Logo; }

// Chooses between the two ways the logo moves: where this is false for the intro clip, Update sets
// the scale from the timers instead.
bool Logo::Plays(const char* clip) const { return animation && animation->HasClip(clip); }

void Logo::Start() {
    g_Logo = this;
    // Its parts took their touch bounds at full size as they woke; the intro pops it up from nothing.
    if (Plays(_introAnim) && !_shown) transform()->SetLocalScale(Vector3(1e-3f));
    // The order found here decides between overlapping parts: OnTouches gives a touch to the first
    // free one it hits.
    _interactiveObjects.clear();
    for (auto& object : gameObject()->GetComponentsInChildren<LogoInteractiveObject>(true))
        _interactiveObjects.push_back(object);
    if (auto library = GamesKit::Zuduze::DedozaZazad::Instance()) {
        library->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Logo::OnTouches), INT_MIN);
        // Remembers that the library was there to register with; OnDestroy takes the delegate back
        // only then.
        _registered = true;
    }
}

void Logo::OnDestroy() {
    // A newer logo may have started before this one is destroyed, and its pointer must stay.
    if (g_Logo == this) g_Logo = nullptr;
    if (_registered)
        if (auto library = GamesKit::Zuduze::DedozaZazad::Instance())
            library->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Logo::OnTouches));
    _registered = false;
    _interactiveObjects.clear();
    animation = nullptr;
}

void Logo::Show() {
    // Show may come before Start. The flag then keeps Start from shrinking a logo whose intro is
    // already playing.
    _shown = true;
    _introT = 0.0f;
    if (Plays(_introAnim)) animation->Play(_introAnim);
}

// A new bump restarts one still running. The timer and the counter move even when a clip does the
// visible work.
void Logo::Bump() {
    _bumpT = 0.0f;
    ++_bumps;
    if (Plays(_bumpAnim)) animation->CrossFade(_bumpAnim, 0.1f);
}

float Logo::Scale() const {
    // _introT is -1 until Show, which gives scale 0; the intro then eases it up to 1 in 0.8 s.
    float s = _introT < 0.0f ? 0.0f : Ease(_introT / kIntroLength);
    // Half a sine wave laid over the bump: at 0.25 of 0.5 s the sine is 1 and the scale is 1.18
    // times the intro's, and at both ends the factor is 1, so it joins without a step. It
    // multiplies, so a bump during the intro works as well.
    if (_bumpT >= 0.0f && _bumpT < kBumpLength) s *= 1.0f + 0.18f * std::sin(_bumpT / kBumpLength * 3.14159265f);
    return s;
}

// New touches are handed out first, then every part checks the one it holds. Nothing is taken
// before the parts idle, so fingers cannot interrupt the logo's intro.
void Logo::OnTouches(const STTouchList& touches) {
    if (!_isIdling) return;
    const engine::Camera* camera = engine::Camera::main().get();
    if (camera)
        for (const auto& touch : touches) {
            // Only a touch in its Press state can be taken: a finger that lands beside the logo
            // and slides onto it is ignored.
            if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
            const auto ray = camera->ScreenPointToRay(Vector3(touch->Position.x, touch->Position.y, 0.0f));
            for (auto& object : _interactiveObjects)
                if (object && !object->HoldsTouch() && object->Hits(ray)) {
                    object->TakeTouch(touch);
                    // One touch goes to one part. A part that already holds a finger is passed
                    // over, so a second finger may reach another part beneath it.
                    break;
                }
        }
    for (auto& object : _interactiveObjects)
        if (object) object->CheckTouch(camera);
}

void Logo::Update() {
    const float dt = FrameTime();
    if (_introT >= 0.0f) _introT += dt;
    if (_bumpT >= 0.0f) _bumpT += dt;
    const bool clips = Plays(_introAnim);
    // Scale is 0 before Show; the floor of 0.001 keeps the transform from collapsing to a zero
    // scale.
    if (!clips) transform()->SetLocalScale(Vector3(std::max(1e-3f, Scale())));
    // Once the intro is over the objects idle (once).
    const bool introOver = clips ? _shown && !animation->IsPlaying(_introAnim) : _introT >= kIntroLength;
    // With clips, the end of the intro also requires _shown, because a clip that has not begun is
    // just as little playing as one that is over. Setting _isIdling also opens OnTouches.
    if (!_isIdling && introOver) {
        _isIdling = true;
        for (auto& object : _interactiveObjects)
            if (object) object->StartIdle();
    }
}

// [SECTION] Googly eyes ----------------------------------------------------------------------------

namespace {
// The list is built on first use, so it exists whenever the first rig wakes. It holds plain
// pointers: Awake adds a rig and OnDestroy must take it out, since TitleController calls every
// entry when play is pressed.
std::vector<TitleEyeController*>& EyeRigs() {
    static std::vector<TitleEyeController*> rigs;
    return rigs;
}
} // namespace

const std::vector<TitleEyeController*>& TitleEyeController::All() { return EyeRigs(); }

void TitleEyeController::Awake() { EyeRigs().push_back(this); }

void TitleEyeController::OnDestroy() {
    auto& rigs = EyeRigs();
    rigs.erase(std::remove(rigs.begin(), rigs.end(), this), rigs.end());
    if (_registered)
        if (auto library = GamesKit::Zuduze::DedozaZazad::Instance())
            library->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TitleEyeController::OnTouches));
    _registered = false;
}

void TitleEyeController::Start() {
    if (auto library = GamesKit::Zuduze::DedozaZazad::Instance()) {
        library->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TitleEyeController::OnTouches), 2147483647);
        _registered = true;
    }
    // The rest poses are taken once, and Step measures each movement from them. A null eye or lid
    // still gets an entry, so that the indices of the saved lists match those of the parts.
    for (auto& eye : eyes) {
        _orgEyesPos.push_back(eye ? eye->position() : Vector3(0.0f));
        _orgEyesLocalPos.push_back(eye ? eye->localPosition() : Vector3(0.0f));
    }
    for (auto& lid : lowerLids) _lowerOrgScale.push_back(lid ? lid->localScale() : Vector3(1.0f));
    for (auto& lid : upperLids) _upperOrgScale.push_back(lid ? lid->localScale() : Vector3(1.0f));
    // Each rig draws its own factor, which varies how long its gaze lingers and how long its
    // blinks last, so several rigs do not move in step.
    _random = engine::Random::Range(0.8f, 1.2f);
    _started = true;
}

Vector3 TitleEyeController::TouchWorld(const GamesKit::Zuduze::STTouch& touch) const {
    return DedozaZazad::PositionAtZPerspective(Vector3(touch.Position.x, touch.Position.y, 0.0f), 0.0f,
                                               engine::Camera::main().get());
}

void TitleEyeController::OnTouches(const STTouchList& touches) {
    if (_isSurprised) return;
    if (_touch) {
        // While a blink is pending the gaze waits for it. After that it covers a share of the
        // remaining way per call: with a frame of 1/60 s, 10/60 or a sixth.
        if (_blinkPendingCount == 0) {
            const float k = TitleClamp01(10.0f * FrameTime());
            _touchPos = _touchPos + (TouchWorld(*_touch) - _touchPos) * k;
        }
        // Letting go leaves _touchPos alone, so the eyes stay on the last spot until _touchTimer
        // runs out in Step.
        if (_touch->Ended()) _touch.reset();
        return;
    }
    const float now = engine::Time::time();
    // After more than half a second without a blink, one is asked for before the eyes turn. The
    // timer is set near zero, so the blink falls due at the next Step or at most 0.05 s later.
    // After a more recent blink the eyes may turn at once.
    if (now - _lastBlinkTime > 0.5f) {
        _blinkTimer = engine::Random::Range(-0.1f, 0.05f);
        _blinkPendingCount = 1;
    } else {
        _blinkPendingCount = 0;
    }
    if (touches.empty()) return;
    _isTouchReactionPending = true;
    // Only the first finger counts, and others are ignored until it ends. Used is neither read nor
    // set here, so the eyes also follow a finger that a logo part or the play button holds.
    _touch = touches.front();
    _touchTarget = TouchWorld(*_touch);
}

// Works in a fixed order: touch timer, pupils, blink, lids. The sign of _touchTimer decides
// whether the pupils follow or wander. Nothing moves before Start has saved the rest poses.
void TitleEyeController::Step(float dt, float now) {
    if (!_started) return;
    // The reaction to a held touch.
    if (_touch || _isTouchReactionPending) {
        // Say a finger lands while the eyes are open and a blink is asked for: the count is 1, so
        // this Step skips the block, the blink code below starts the blink and lowers the count to
        // 0, and the next Step begins to follow.
        if (!_isSurprised && _blinkPendingCount == 0) {
            // Refilled on each Step while the finger is held, so the eyes linger after it lifts
            // for 1.2 s times _random, which is 0.96 to 1.44 s.
            _touchTimer = _random * 1.2f;
            if (_isTouchReactionPending) {
                _isTouchReactionPending = false;
                _touchFollowStartTime = now;
                // The first position is taken over at once; only later movement of the finger is
                // smoothed in OnTouches.
                _touchPos = _touchTarget;
            }
        }
    } else {
        _touchTimer -= dt;
    }

    if (_touchTimer >= 0.0f) {
        // A quick start that settles: the follow speed over the first half second.
        const float start = 0.4f + 0.6f * TitleClamp01((now - _touchFollowStartTime) * 2.0f);
        // With a frame of 1/60 s and a speed of 1, k grows from 0.25 * 0.4 = 0.1 at the start of a
        // follow to 0.25 after half a second. Surprise doubles it.
        float k = dt * 15.0f * eyeFollowTouchSpeed * start;
        if (_isSurprised) k *= 2.0f;
        for (size_t i = 0; i < eyes.size() && i < _orgEyesPos.size(); ++i) {
            if (!eyes[i]) continue;
            // The inverse rotation turns the world offset into the eye's own axes, so that x and y
            // lie across the eye and depth can be dropped. An offset of (3, 4, -10) becomes (3, 4,
            // 0), and the follow radius of 0.1 shortens that to (0.06, 0.08, 0), which is added to
            // the rest position.
            Vector3 d = glm::inverse(eyes[i]->rotation()) * (_touchPos - _orgEyesPos[i]);
            Vector3 flat = ClampLength(Vector3(d.x, d.y, 0.0f), EYE_FOLLOW_TOUCH_RADIUS);
            // A sleepy rig looks sideways and down but not up; the wandering below keeps the same
            // rule.
            if (isSleepy && flat.y > 0.0f) flat.y = 0.0f;
            const Vector3 target = _orgEyesLocalPos[i] + ClampLength(Vector3(flat.x, flat.y, 0.0f), EYE_RADIUS);
            const Vector3 p = eyes[i]->localPosition();
            eyes[i]->SetLocalPosition(p + (target - p) * k);
        }
    } else {
        _eyeDirTimer -= dt;
        if (_eyeDirTimer <= 0.0f) {
            _eyeDirTimer = engine::Random::Range(0.4f, 2.0f) * eyeIdleChangeDirectionIntervalFactor;
            const float a = engine::Random::Range(0.0f, 6.2831853f);
            // A random point on a circle of radius 0.15, the same as EYE_RADIUS, so a wandering
            // pupil heads for the edge of its range.
            _eyeDir = Vector3(0.15f * std::sin(a), 0.15f * std::cos(a), 0.0f);
            if (isSleepy && _eyeDir.y > 0.0f) _eyeDir.y = 0.0f;
        }
        for (size_t i = 0; i < eyes.size() && i < _orgEyesLocalPos.size(); ++i) {
            if (!eyes[i]) continue;
            const Vector3 target = _orgEyesLocalPos[i] + _eyeDir;
            const Vector3 p = eyes[i]->localPosition();
            const Vector3 moved = p + (target - p) * std::min(1.0f, 0.1f * eyeIdleDirectionSpeed);
            // The limit is measured from the rest position and not from the last one, so small
            // steps cannot add up and carry the pupil out of the eye.
            eyes[i]->SetLocalPosition(_orgEyesLocalPos[i] + ClampLength(moved - _orgEyesLocalPos[i], EYE_RADIUS));
        }
    }

    // Blinking.
    _blinkTimer -= dt;
    // One timer serves both phases: it holds the time left closed during a blink and the time left
    // open between blinks, and each expiry switches phase.
    if (_blinkTimer <= 0.0f) {
        _isBlinking = !_isBlinking;
        if (_isBlinking) {
            const float wait = _random * 0.12f * eyeBlinkDurationFactor;
            _blinkTimer = wait;
            // Ordinary blinks come here with a count of 0, and the max keeps them from taking it
            // below zero, where the tests for 0 would fail.
            _blinkPendingCount = std::max(0, _blinkPendingCount - 1);
            // Short blinks close faster: a wait of 0.096 s gives 1.5 - 0.5 * 0.8 = 1.1, and 0.12 s
            // or more gives 1.
            _blinkSpeed = 1.5f - 0.5f * TitleClamp01(wait / 0.12f);
            _lastBlinkTime = now;
        } else {
            _blinkTimer = engine::Random::Range(1.8f, 5.0f) * eyeBlinkIntervalFactor;
            // The lids open a fifth faster than they closed. The speed is set afresh at each
            // closing, so the factor does not build up.
            _blinkSpeed *= 1.2f;
        }
    }

    // Lids.
    float f = TitleClamp01(dt * 20.0f * _blinkSpeed);
    if (_isSurprised) f = TitleClamp01(f * 2.0f);
    // Moves only the lid's y scale, by the share f of what is left. At 1/60 s and blink speed 1
    // that is a third per Step, or two thirds when surprised.
    auto toward = [f](const engine::Ref<engine::Transform>& lid, float y) {
        Vector3 s = lid->localScale();
        s.y += (y - s.y) * f;
        lid->SetLocalScale(s);
    };
    // A y scale of 1 is the closed lid, and the saved scale is the open one.
    for (size_t i = 0; i < lowerLids.size() && i < _lowerOrgScale.size(); ++i)
        if (lowerLids[i]) toward(lowerLids[i], _isBlinking ? 1.0f : _lowerOrgScale[i].y);
    // The upper lids of a sleepy rig stay where they are, even in a blink, until a surprise opens
    // them.
    if (isSleepy && !_isSurprised) return;
    for (size_t i = 0; i < upperLids.size() && i < _upperOrgScale.size(); ++i) {
        if (!upperLids[i]) continue;
        // Past the return above, a sleepy rig is a surprised one, and its upper lids go to 0, wide
        // open. Other rigs return to their saved scale.
        const float y = _isBlinking ? 1.0f : (isSleepy && _isSurprised ? 0.0f : _upperOrgScale[i].y);
        toward(upperLids[i], y);
    }
}

void TitleEyeController::Update() { Step(FrameTime(), engine::Time::time()); }

// The large timers hold the state: no blink falls due and the pupils stay on _touchPos for about
// 1000 s. Nothing here ends the surprise.
void TitleEyeController::Surprise() {
    _isBlinking = false;
    _isSurprised = true;
    _blinkTimer = 1000.0f;
    _touchTimer = 1000.0f;
    if (_registered)
        if (auto library = GamesKit::Zuduze::DedozaZazad::Instance())
            library->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TitleEyeController::OnTouches));
    // Cleared so that OnDestroy does not remove the delegate a second time.
    _registered = false;
}

// [SECTION] Title ----------------------------------------------------------------------------------

namespace {
// A weak reference, so it does not keep the title alive after its scene; Current gives null once
// it is gone.
engine::WeakRef<TitleController> g_Title;
}

engine::Ref<TitleController> TitleController::Current() { return g_Title.Lock(); }

void TitleController::Start() {
    UpdateManagedBehaviour::Start();
    g_Title = engine::WeakRef<TitleController>(SelfRef<engine::Component>().As<TitleController>());
    if (auto* cover = FadeQuad::Instance()) cover->FadeInColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), true);
    if (introPlane) introPlane->SetLocalScale(Vector3(0.1f));
    CharacterPlant::sayHelloOnSceneLoad = true;
    // Read once: a change of the setting while the title is open has no effect on its music or on
    // the logo's bump.
    _isMusicEnabled = GameManager::IsMusicEnabled();
    Enter(State::FadingIn);
}

// State changes go through here so that _timeInState restarts; the limits in Tick count from the
// entry into each state.
void TitleController::Enter(State s) {
    _state = s;
    _timeInState = 0.0f;
}

void TitleController::Tick() {
    _timeInState += FrameTime();
    // The back key on the title quits the app.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
    auto* cover = FadeQuad::Instance();
    switch (_state) {
    case State::FadingIn:
        if (!_leavesShown && _timeInState > 0.1f) {
            _leavesShown = true;
            if (introPlane) introPlane->SetLocalScale(Vector3(1.0f));
            if (leafFadeAudio) AudioManager::PlayEffect(leafFadeAudio, 0.0f, 1.0f, 1.0f);
            if (logo) logo->Show();
        }
        if (_timeInState > 0.3f && !_musicStopped) _isPlayingMusic = true;
        // A missing cover or camera counts as finished, so the title still reaches Idle in a scene
        // without them.
        if ((!cover || !cover->IsFading()) && (!titleCamera || titleCamera->IsIntroDone())) {
            if (playButton) playButton->Appear();
            Enter(State::Idle);
        }
        break;
    case State::Idle:
        TickPlayButton();
        // The state is tested again because TickPlayButton may just have left Idle, and in that
        // case it has already bumped the logo.
        if (_state == State::Idle && !_logoBumped && _timeInState > 2.2f && _isMusicEnabled) {
            _logoBumped = true;
            if (logo) logo->Bump();
        }
        break;
    case State::HidingGUI:
        if (_timeInState > 0.5f) {
            if (cover) cover->FadeOutLoading(3.2f, false);
            Enter(State::FadingOut);
        }
        break;
    case State::FadingOut:
        if (!cover || !cover->IsFading()) {
            // The state changes before the load is asked for, so that a further tick cannot ask
            // again.
            Enter(State::LoadingScene);
            LoadGameScene(_nextScene);
        }
        break;
    case State::LoadingScene: break;
    }
    // The music is asked for each tick while it may play; once play is pressed it falls off.
    if (_isPlayingMusic && _isMusicEnabled && mainAudioLoop)
        _mainLoopSource = AudioManager::PlayLoop(mainAudioLoop, _mainLoopSource, 0.0f);
}

// The button takes one finger at a time, and only in Idle. ReceiveTouch uses playButton without a
// test of its own and relies on this check coming first.
bool TitleController::ShouldReceiveTouch(const STTouchRef& touch) {
    return _state == State::Idle && playButton && touch && !touch->Used && !playButton->touch &&
           playButton->InterestedInTouch(touch, true, guiCamera.get());
}

void TitleController::ReceiveTouch(const STTouchRef& touch) {
    playButton->TakeTouch(touch);
    playButton->Press(false);
}

void TitleController::TickPlayButton() {
    if (!playButton || !playButton->touch) return;
    // The button keeps its touch under a base type. A touch of another kind cannot be tracked
    // here, so it is let go at once and does not block the button.
    const STTouchRef touch = std::dynamic_pointer_cast<STTouch>(playButton->touch);
    if (!touch) {
        playButton->ReleaseTouch();
        return;
    }
    const bool over = playButton->InterestedInTouch(touch, false, guiCamera.get());
    if (!touch->Ended()) {
        playButton->UpdateOnButton(over);
        return;
    }
    // Play needs both a finger still over the button and a real release. A touch that ended in any
    // other way, or beside the button, leaves the title in Idle.
    if (over && touch->State == STTouchState::Release) {
        for (auto* eyes : TitleEyeController::All()) eyes->Surprise();
        playButton->Release(false);
        Enter(State::HidingGUI);
        // Tick asks for the loop only while this is true, so the request stops with this press.
        // Dropping the source also makes musicSounds answer false.
        _isPlayingMusic = false;
        _musicStopped = true;
        _mainLoopSource = nullptr;
        if (playButtonSound) playButtonSound->Play();
        // Tells Destroy that the sound is in use, so its object is left alive to go on into the
        // loader.
        _playedButtonSound = playButtonSound != nullptr;
        if (logo) logo->Bump();
    } else {
        playButton->ReleaseOutside(true);
    }
    playButton->ReleaseTouch();
}

void TitleController::Destroy() {
    // The touch is given back before the reference is dropped, since the button can no longer be
    // reached from here afterwards.
    if (playButton) playButton->ReleaseTouch();
    playButton = nullptr;
    titleCamera = nullptr;
    logo = nullptr;
    mainAudioLoop = nullptr;
    leafFadeAudio = nullptr;
    // An unplayed sound that would outlive the scene goes with it.
    if (playButtonSound && !_playedButtonSound) engine::Object::Destroy(playButtonSound->gameObject());
    playButtonSound = nullptr;
    _mainLoopSource = nullptr;
}

// [SECTION] Loader ---------------------------------------------------------------------------------

void LoaderController::Start() {
    if (auto* cover = FadeQuad::Instance()) cover->FadeInColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), true);
    if (engine::SystemInfo::deviceModel().find("FUHU DMTAB") != std::string::npos) _loadSceneAsynchronously = false;
    // The lab fades in from white.
    SceneController::previousLoadedSceneName = TitleScenes::kLoader;
}

// Adds up frame time to 1 s and then loads once. _loaded is set before the load, so later frames
// return at the top even if the scene is still there.
void LoaderController::Update() {
    if (_loaded) return;
    _waited += FrameTime();
    if (_waited < kWait) return;
    _loaded = true;
    SceneController::previousLoadedSceneName = TitleScenes::kLoader;
    LoadGameScene(_nextScene);
}

} // namespace Gruvio
