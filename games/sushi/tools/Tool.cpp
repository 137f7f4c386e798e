// The tool base and the tool manager (see the header).
#include "games/sushi/tools/Tool.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Built on the first call, so it exists whichever static object in the program asks for it first.
ToolHooks& ToolHooksStorage() {
    static ToolHooks hooks;
    return hooks;
}

// The registration runs during static initialisation. The reset assigns empty hooks into the same
// object, so references taken from Get stay valid but find their callbacks gone.
const bool kToolHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "restaurant: the tool hooks",
                                   [] { ToolHooksStorage() = ToolHooks{}; });

// Seconds that must pass between two select sounds of the same tool.
constexpr float kSelectSoundGap = 0.8f;
// Without an authored touch lerp curve the trail closes this much of its gap per second.
constexpr float kDefaultTouchLerp = 12.0f;

// Builds the plane through the transform's position, facing along its forward axis, so that
// dot(normal, point) + distance is 0 on it. At (0, 2, 0) facing (0, 1, 0) the distance is -2. A
// forward of no length gives a zero normal, which ScreenToWorldPos handles like a parallel ray.
engine::Plane PlaneOf(const engine::Transform* transform) {
    engine::Plane plane;
    if (!transform) return plane;
    engine::Vector3 forward = transform->forward();
    const float length = glm::length(forward);
    plane.normal = length < 1e-5f ? engine::Vector3(0.0f) : forward / length;
    plane.distance = -glm::dot(plane.normal, transform->position());
    return plane;
}

} // namespace

// A value with no case here comes out as "?", so a new type needs its line added.
const char* ToString(ToolType type) {
    switch (type) {
    case ToolType::None: return "None";
    case ToolType::Test: return "Test";
    case ToolType::AccessoriesPlacer: return "AccessoriesPlacer";
    case ToolType::Slicer: return "Slicer";
    case ToolType::RiceShaper: return "RiceShaper";
    case ToolType::RollTool: return "RollTool";
    case ToolType::FoodSpawner: return "FoodSpawner";
    case ToolType::Serve: return "Serve";
    case ToolType::ShaperTool: return "ShaperTool";
    case ToolType::Plating: return "Plating";
    case ToolType::FryingTool: return "FryingTool";
    case ToolType::Photo: return "Photo";
    case ToolType::Radio: return "Radio";
    }
    return "?";
}

// Gives out the one shared set by reference: a callback assigned through it is seen by all tools
// and sound controllers that ask.
ToolHooks& ToolHooks::Get() { return ToolHooksStorage(); }

// [SECTION] Tool --------------------------------------------------------------------------------

engine::Vector3 Tool::SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t) {
    // Direction and length are blended separately, the direction along an arc about the origin.
    // Halfway from (1, 0, 0) to (0, 3, 0) the length is 2 and the result about (1.41, 1.41, 0).
    // The clamp lets callers pass a raw time times rate without overshooting on a long frame.
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(from), lb = glm::length(to);
    // A vector of almost no length has no direction to turn from or to, so a straight blend is
    // used.
    if (la < 1e-5f || lb < 1e-5f) return from + (to - from) * t;
    const engine::Vector3 a = from / la, b = to / lb;
    const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    const float length = la + (lb - la) * t;
    // Nearly parallel vectors would divide by a sine close to zero below. A straight blend brought
    // back to the wanted length is close enough at such an angle.
    if (angle < 1e-4f) return (a + (b - a) * t) * length / std::max(1e-5f, glm::length(a + (b - a) * t));
    const float s = std::sin(angle);
    const engine::Vector3 dir = a * (std::sin((1.0f - t) * angle) / s) + b * (std::sin(t * angle) / s);
    return dir * length;
}

// Clears what an earlier use left and creates the trail and particles from their templates. Init
// comes last, so it finds the plane, the trail and the particle systems already in place.
void Tool::Setup() {
    _soundSource = nullptr;
    _toolAction = std::make_shared<ToolAction>();
    _toolTouches.clear();
    _lastTimePlayedOneShotSound = 0.0f;
    _lastToolSelectSoundTime = 0.0f;
    _lastUsedTouch.reset();
    _changedUsedTouch = _triggerActionSound = _trailPositionInitialSet = false;
    // A tool without an authored plane works on the plane of its own transform.
    if (!interactionPlane) interactionPlane = transform();
    SetInteractionPlane(interactionPlane.get());
    if (toolTrailTemplate) {
        _toolTrail = engine::Object::Instantiate(toolTrailTemplate);
        if (auto root = Root::root()) _toolTrail->transform()->SetParent(root->transform(), false);
        _toolTrail->SetActive(false);
    }
    auto effects = ParticleEffectsManager::Current();
    _particleEffectsManager = effects;
    // Without a particle manager both systems stay unset; the code that plays, moves or stops them
    // checks for that.
    if (effects) {
        if (actionLoopParticleSystemTemplate)
            _actionLoopParticleSystem = effects->InstantiateToolParticles(actionLoopParticleSystemTemplate);
        if (actionParticleSystemTemplate)
            _actionParticleSystem = effects->InstantiateToolParticles(actionParticleSystemTemplate);
    }
    Init();
}

void Tool::Unsetup() {
    // The action is shared, so its touch is let go first; otherwise another holder of the action
    // would keep the touch alive.
    if (_toolAction) _toolAction->touch.reset();
    _toolAction.reset();
    _toolTrail = nullptr;
    _actionLoopParticleSystem.reset();
    _actionParticleSystem.reset();
    _particleEffectsManager = {};
    _toolTouches.clear();
    _lastUsedTouch.reset();
    _soundSource = nullptr;
}

// Any index outside the list, negative ones included, gives null instead of reading past the end.
STTouchRef Tool::GetTouch(int index) const {
    if (index < 0 || index >= static_cast<int>(_toolTouches.size())) return nullptr;
    return _toolTouches[static_cast<size_t>(index)];
}

// The plane is worked out once, here. If the transform moves later, this has to be called again
// for touches to land on the new place.
void Tool::SetInteractionPlane(const engine::Transform* t) { _interactionPlane = PlaneOf(t); }

// A curve without keys counts as none, and the trail then follows at the default rate.
void Tool::SetTouchLerpCurve(const engine::AnimationCurve& curve) {
    _touchLerpCurve = curve;
    _hasTouchLerpCurve = curve.keyCount() > 0;
}

void Tool::ShowTrail(bool on) {
    if (_toolTrail) _toolTrail->SetActive(on);
}

void Tool::Select() {
    ShowTrail(true);
    const float now = engine::Time::time();
    // The sound needs both a real change of selection and the time gap, so flicking between tools
    // doesn't repeat it. _isSelected is set only at the end because this test reads its old value.
    if (!_isSelected && toolSelectSound && now - _lastToolSelectSoundTime > kSelectSoundGap) {
        _lastToolSelectSoundTime = now;
        _playedSelectSound = true;
        if (auto& play = ToolHooks::Get().playEffect) play(toolSelectSound, _selectSoundPan, -1.0f, -1.0f);
    }
    _isSelected = true;
}

void Tool::Deselect() {
    ShowTrail(false);
    // A tool put away in the middle of a gesture still gets its end call, made while the list
    // still holds the touch.
    if (!_toolTouches.empty()) {
        _OnTouchEnd(_toolTouches.front(), engine::Time::deltaTime());
        _toolTouches.clear();
    }
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Stop();
    _animationReactionProbability = 1.0f;
    _isSelected = false;
}

void Tool::OnTouch(const STTouchList& touches, float deltaTime) {
    // Only the first held touch met in this pass refreshes the shared action, the sounds and the
    // trail. Further fingers reach the subclass alone, so the trail isn't pulled between them.
    bool trigger = true;
    // Runs backwards so that erasing an entry doesn't shift the ones still to be visited.
    for (int i = static_cast<int>(_toolTouches.size()) - 1; i >= 0; --i) {
        STTouchRef touch = _toolTouches[static_cast<size_t>(i)];
        if (touch->Ended()) {
            _toolTouches.erase(_toolTouches.begin() + i);
            // A tool for one touch ends its gesture only when the last finger has lifted; a
            // multi-touch tool ends one for each finger.
            if (_toolTouches.empty() || multiTouchTool) _OnTouchEnd(touch, deltaTime);
        } else if (touch->State == STTouchState::Hold) {
            OnThreadedTouchUpdate(touch, deltaTime, trigger);
            trigger = false;
        }
    }
    // New touches are taken after ended ones are removed, so a finger landing in the same frame as
    // another lifts can start a fresh gesture.
    for (const auto& touch : touches) {
        if (!touch || !IsInterestedInMultiTouch(*touch)) continue;
        // Marks the touch as claimed. An additional finger on a single-touch tool is claimed and
        // listed too, but gets no start call.
        touch->Used = true;
        _toolTouches.push_back(touch);
        if (_toolTouches.size() == 1 || multiTouchTool) _OnTouchStart(touch, deltaTime);
    }
}

void Tool::OnTouchPassedFromElsewhere(const STTouchRef& touch, float deltaTime) {
    if (!touch) return;
    // A single-touch tool that is already busy refuses the touch and leaves it unmarked.
    if (!_toolTouches.empty() && !multiTouchTool) return;
    touch->Used = true;
    _toolTouches.push_back(touch);
    _OnTouchStart(touch, deltaTime);
}

void Tool::_OnTouchStart(const STTouchRef& touch, float deltaTime) {
    // The action is filled in first, so OnTouchStart can already read the finger's place in the
    // world.
    UpdateToolActionInfo(touch, deltaTime);
    // Makes the next MainThreadUpdate place the trail and the loop particles at the finger instead
    // of sliding them over from the last gesture.
    _trailPositionInitialSet = false;
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Play();
    OnTouchStart(*touch);
}

void Tool::OnThreadedTouchUpdate(const STTouchRef& touch, float deltaTime, bool trigger) {
    if (trigger) {
        // The order matters: the subclass reads fresh positions, then MainThreadUpdate carries out
        // the sounds and reactions it asked for in the same frame. The first call also makes sure
        // an action exists to be dereferenced.
        UpdateToolActionInfo(touch, deltaTime);
        OnTouchUpdate(*touch);
        MainThreadUpdate(*_toolAction);
    } else {
        OnTouchUpdate(*touch);
    }
}

void Tool::_OnTouchUpdate(const STTouchRef& touch, float) { OnTouchUpdate(*touch); }

void Tool::_OnTouchEnd(const STTouchRef& touch, float) {
    _trailPositionInitialSet = false;
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Stop();
    OnTouchEnd(*touch);
    // Cleared after the subclass's end handler, so the handler can still read the meter but the
    // next gesture starts from zero.
    _animationExpressionMeter = 0.0f;
}

engine::Vector3 Tool::ScreenToWorldPos(const engine::Vector3& screenPosition) const {
    auto touchLibrary = DedozaZazad::Instance();
    // Uses the touch library's camera, the engine's main one otherwise.
    const engine::Camera* camera = touchLibrary ? touchLibrary->MainCamera.get() : nullptr;
    if (!camera) camera = engine::Camera::main().get();
    const engine::Ray ray = STTouch::ScreenPosToRay({screenPosition.x, screenPosition.y}, camera);
    // Meets the finger's ray with the interaction plane. From (0, 5, 0) straight down onto a plane
    // facing up with distance 0, d is -1 and the distance is 5, so the point is the origin.
    const float d = glm::dot(ray.direction, _interactionPlane.normal);
    // A ray along the plane, or a plane with a zero normal, has no single meeting point; the ray's
    // start is returned to avoid dividing by zero.
    if (engine::Mathf::Approximately(d, 0.0f)) return ray.origin;
    const float distance = (-glm::dot(ray.origin, _interactionPlane.normal) - _interactionPlane.distance) / d;
    return ray.origin + ray.direction * distance;
}

void Tool::UpdateToolActionInfo(const STTouchRef& touch, float deltaTime) {
    _perFrameRandom01 = engine::Random::Range(0.0f, 1.0f);
    if (!_toolAction) _toolAction = std::make_shared<ToolAction>();
    // Both positions go through the same plane and camera, so their difference is the finger's
    // motion on the plane, even if the plane was changed since the last update.
    _toolAction->touchWorldPos = ScreenToWorldPos({touch->Position.x, touch->Position.y, 0.0f});
    _toolAction->prevTouchWorldPos = ScreenToWorldPos({touch->PrevPosition.x, touch->PrevPosition.y, 0.0f});
    _toolAction->deltaTime = deltaTime;
    _toolAction->time = engine::Time::time();
    _toolAction->touch = touch;
    // Compared by identity: another touch object means another finger. The flag stays up until
    // MainThreadUpdate has moved the trail, and the start time is unscaled so slowed game time
    // doesn't stretch the trail's catching up.
    if (touch != _lastUsedTouch) {
        _lastUsedTouch = touch;
        _changedUsedTouch = true;
        _lastTouchStartTime = engine::Time::unscaledTime();
    }
}

// Carries out what the subclass requested through its flags, then moves the trail and the loop
// particles. The flags they share are cleared at the very end, after both have read them.
void Tool::MainThreadUpdate(ToolAction& action) {
    auto& hooks = ToolHooks::Get();
    const float now = engine::Time::time();
    const float pan = hooks.pan && action.touch ? hooks.pan(action.touch->Position.x) : 0.0f;
    // The action sound a subclass asked for.
    if (!_triggerActionSound) {
        // Letting go of the source here means the next request starts a new sound instead of being
        // taken as part of the old one.
        _soundSource = nullptr;
    } else if (toolActionSound) {
        if (!_soundSource) {
            // A request inside the penalty time is dropped, not queued, so the sound doesn't come
            // late once the time is over.
            if (now > _lastTimePlayedOneShotSound + _oneShotSoundPenaltyTime) {
                if (hooks.playEffect) _soundSource = hooks.playEffect(toolActionSound, pan, -1.0f, _soundPitch);
                _lastTimePlayedOneShotSound = now;
                // One particle goes with each accepted one-shot, even when no player is hooked up.
                if (auto effects = _particleEffectsManager.Lock(); effects && _actionParticleSystem) {
                    _actionParticleSystem->SetPosition(
                        effects->WorldPositionToParticlePlane(action.touchWorldPos, _interactionPlane));
                    _actionParticleSystem->Emit(1);
                }
                // Without a player the request is spent at once.
                if (!_soundSource) _triggerActionSound = false;
            } else {
                _triggerActionSound = false;
            }
        } else if (_soundSource->IsDone()) {
            // The request stays up while the sound plays, so asking again during that time starts
            // no second one. It is spent only when the sound is done.
            _triggerActionSound = false;
            _soundSource = nullptr;
        }
    } else if (toolActionLoopSound && action.touch) {
        // The last source is handed back on each update so the player can carry the same loop on.
        // The request is not spent here: the loop is renewed until the flag is cleared elsewhere.
        if (hooks.playLoop) _soundSource = hooks.playLoop(toolActionLoopSound, _soundSource, pan, 1.0f, _soundPitch);
    } else {
        _triggerActionSound = false;
    }
    // The customer reaction a subclass asked for.
    switch (_triggerCharacterAnimationType) {
    case CharacterAnimationTriggerType::OneShot:
        if (hooks.reactionOneShot) hooks.reactionOneShot(static_cast<int>(type), _animationReactionProbability);
        break;
    case CharacterAnimationTriggerType::Loop:
        if (hooks.reactionLoop) hooks.reactionLoop(static_cast<int>(type));
        break;
    case CharacterAnimationTriggerType::Expression:
        // The meter is reduced to a yes or no: 0.5 and above counts as yes.
        if (hooks.reactionExpression) hooks.reactionExpression(_animationExpressionMeter >= 0.5f);
        break;
    case CharacterAnimationTriggerType::None: break;
    }
    // A reaction lasts for one update, so a subclass that wants a loop must ask each time, and the
    // meter starts again from zero after every request.
    if (_triggerCharacterAnimationType != CharacterAnimationTriggerType::None) {
        _triggerCharacterAnimationType = CharacterAnimationTriggerType::None;
        _animationExpressionMeter = 0.0f;
    }
    // The trail: at a gesture's start (or a new touch) it jumps to the finger, hidden for that
    // update, then follows with the curve's lag.
    if (_toolTrail) {
        auto t = _toolTrail->transform();
        const engine::Vector3 target = action.touchWorldPos;
        if (!_trailPositionInitialSet || _changedUsedTouch) {
            // Clearing the old points before the jump avoids a streak from the last gesture's end
            // to the new finger.
            if (auto trail = _toolTrail->GetComponent<engine::TrailRenderer>()) trail->Clear();
            t->SetPosition(target);
            _toolTrail->SetActive(false);
            _ignoredFirstTrailFrame = false;
        }
        // False on the update that made the jump and true from the next one on.
        _toolTrail->SetActive(_ignoredFirstTrailFrame);
        const float since = engine::Time::unscaledTime() - _lastTouchStartTime;
        // The value is a rate per second, multiplied by the frame time below. The default of 12
        // closes a fifth of the gap per frame at 60 frames a second.
        const float lerp = _hasTouchLerpCurve ? _touchLerpCurve.Evaluate(since) : kDefaultTouchLerp;
        t->SetPosition(SlerpVector(t->position(), target, engine::Time::unscaledDeltaTime() * lerp));
        _ignoredFirstTrailFrame = true;
    }
    // The loop particles: put at the finger at a gesture's start, then following it.
    if (auto effects = _particleEffectsManager.Lock(); effects && _actionLoopParticleSystem) {
        const engine::Vector3 target = effects->WorldPositionToParticlePlane(action.touchWorldPos, _interactionPlane);
        // At a gesture's start the target is set directly, so the easing that follows has no gap
        // left to close. Later, at 60 frames a second, it closes about two thirds of the gap per
        // frame.
        if (!_trailPositionInitialSet) _actionLoopParticleSystem->SetPosition(target);
        _actionLoopParticleSystem->SetPosition(
            SlerpVector(_actionLoopParticleSystem->GetPosition(), target, engine::Time::deltaTime() * 40.0f));
    }
    _trailPositionInitialSet = true;
    _changedUsedTouch = false;
}

// [SECTION] The small tools ----------------------------------------------------------------------

void ToolTest::OnTouchUpdate(STTouch& touch) { engine::Debug::Log(std::to_string(touch.FramesDown)); }

void ToolTest::SelectedTick() { engine::Debug::Log("Tool test -> Tick"); }

// [SECTION] ToolManager -------------------------------------------------------------------------

Tool* ToolManager::ToolTypeToTool(ToolType t) const {
    // The first match in the list wins, so a second tool of the same type can't be reached this
    // way. Null entries are skipped.
    for (const auto& tool : tools)
        if (tool && tool->type == t) return tool.get();
    return nullptr;
}

void ToolManager::Setup() {
    // An authored list is used as it is. Only an empty one is filled from the scene, and then the
    // first tool with a type other than None becomes the selected one, without a call to its
    // Select.
    if (tools.empty()) {
        for (auto& tool : engine::Object::FindObjectsOfType<Tool>()) tools.push_back(tool);
        for (const auto& tool : tools)
            if (tool->type != ToolType::None) {
                _selectedTool = tool.get();
                break;
            }
    }
    for (const auto& tool : tools)
        if (tool) tool->Setup();
    // Room for each tool once is enough, since RequestPendingUpdates adds no duplicates.
    _toolWithPendingUpdates.reserve(tools.size());
    // May leave the selection null when there is no such tool, which is why the methods below test
    // it before use.
    if (!_selectedTool) _selectedTool = ToolTypeToTool(ToolType::None);
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ToolManager::OnTouch), STTouchPriority::TOOL);
        // Remembered so that Unsetup removes the delegate only if it was really added.
        _subscribed = true;
    }
}

void ToolManager::LateSetup() {
    MasterBehaviour::LateSetup();
    for (const auto& tool : tools)
        if (tool) tool->LateSetup();
}

void ToolManager::Tick() {
    if (_selectedTool) _selectedTool->SelectedTick();
    // Tools that asked for pending updates keep their selected tick after losing the selection;
    // the selected one is skipped so it isn't ticked twice. Going by index keeps the loop valid if
    // a tool changes the list during its tick.
    for (size_t i = 0; i < _toolWithPendingUpdates.size(); ++i)
        if (_toolWithPendingUpdates[i] != _selectedTool) _toolWithPendingUpdates[i]->SelectedTick();
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i]) tools[i]->Tick();
}

void ToolManager::LateTick() {
    if (_selectedTool) _selectedTool->SelectedLateTick();
}

void ToolManager::Unsetup() {
    // Unsubscribing comes first, so no touch is delivered to a tool that has already been taken
    // down.
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ToolManager::OnTouch));
    _subscribed = false;
    for (const auto& tool : tools)
        if (tool) tool->Unsetup();
    // The selection and the pending list are plain pointers that own nothing, so they are cleared
    // and not left pointing at tools that may go away.
    _selectedTool = nullptr;
    _toolWithPendingUpdates.clear();
    MasterBehaviour::Unsetup();
}

void ToolManager::SelectTool(ToolType t) {
    Tool* next = ToolTypeToTool(t);
    // Choosing the type that is already selected skips the deselect, so a gesture in progress
    // isn't ended. Select then runs again but stays silent.
    if (_selectedTool && next && next->type != _selectedTool->type) DeselectTool(_selectedTool);
    _selectedTool = next;
    if (!next) return;
    next->Select();
    // The station's plane replaces the one the tool had. When the callback gives null, the tool
    // keeps its present plane.
    if (currentStationPlane)
        if (const engine::Transform* plane = currentStationPlane()) next->SetInteractionPlane(plane);
}

void ToolManager::ReleaseTool(ToolType) {
    if (_selectedTool) _selectedTool->Release();
}

STTouchRef ToolManager::FirstTouch() const {
    return _selectedTool && _selectedTool->HasTouch() ? _selectedTool->GetTouch(0) : nullptr;
}

void ToolManager::OnTouch(const STTouchList& touches) {
    // Passes the smoothed frame time, so a single slow frame doesn't reach the tools as a jump.
    if (_selectedTool) _selectedTool->OnTouch(touches, engine::Time::smoothDeltaTime());
}

void ToolManager::PassTouchFromStation(const STTouchRef& touch) {
    if (_selectedTool) _selectedTool->OnTouchPassedFromElsewhere(touch, engine::Time::smoothDeltaTime());
}

bool ToolManager::IsInterestedInReceivingTouchFromStation(const STTouch& touch) const {
    return _selectedTool && _selectedTool->IsInterestedInReceivingTouchFromStation(touch);
}

std::vector<ToolType> ToolManager::GetUnimplementedToolTypes() const {
    std::vector<ToolType> types;
    // A tool counts as unimplemented when its object is a ToolEmpty or derives from it, whatever
    // type value it carries.
    for (const auto& tool : tools)
        if (tool && dynamic_cast<ToolEmpty*>(tool.get())) types.push_back(tool->type);
    return types;
}

// Asking twice adds the tool once, so it still gets one tick a frame. The pointer is stored
// unowned: the tool must outlive its entry, which FinishPendingUpdates or Unsetup removes.
void ToolManager::RequestPendingUpdates(Tool* tool) {
    if (std::find(_toolWithPendingUpdates.begin(), _toolWithPendingUpdates.end(), tool) ==
        _toolWithPendingUpdates.end())
        _toolWithPendingUpdates.push_back(tool);
}

void ToolManager::FinishPendingUpdates(Tool* tool) {
    auto it = std::find(_toolWithPendingUpdates.begin(), _toolWithPendingUpdates.end(), tool);
    // A tool that isn't waiting is ignored, so finishing twice does no harm.
    if (it != _toolWithPendingUpdates.end()) _toolWithPendingUpdates.erase(it);
}

} // namespace Maroki
