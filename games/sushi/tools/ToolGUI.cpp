// Tool buttons and their station driver (see the header).
#include "games/sushi/tools/ToolGUI.h"

#include "games/sushi/stations/StationManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <limits>

namespace Maroki {

namespace {

// Turns presses on buttons in the scene into tool and station selections. ToolGUIStations drives
// the buttons: its OnTouch gives a fresh press to a button of the started station, and its
// LateTick starts, updates and ends the buttons as that station changes. A pressed button asks
// ToolManager for its tool, and OnStationUpdate then polls the manager to keep the button's look
// in step. The station-changing buttons also keep the touch, follow it and ask StationManager to
// switch when it ends well. Setup must run first because it finds both managers.
constexpr float kToolGUIFade = 0.2f;
constexpr float kToolGUIRayLength = 100.0f;
constexpr float kSelectStationFade = 0.15f;
constexpr float kSelectionFadeOut = 0.3f;
// The sound player's "the loop's own pitch".
constexpr float kLoopOwnPitch = std::numeric_limits<float>::lowest();

// The game's main station manager (the tool manager is found the same way).
template <class T>
T* FindMaster() {
    // The first master in Root's order that casts to T wins. The pointer is borrowed, and callers
    // must expect null.
    for (const auto& m : Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

// Plays the effect from the button (its pan follows the button); the play's id, -1 when nothing
// plays.
int PlayAt(const engine::Ref<SAEffect>& effect, const engine::Ref<engine::Transform>& at) {
    if (!effect) return -1;
    const auto& hooks = ToolHooks::Get();
    engine::Ref<SASource> source;
    // Without the object hook, or without a transform, the effect falls back to a fixed pan of 0.
    if (hooks.playEffectAt && at) source = hooks.playEffectAt(effect, at, -1.0f, -1.0f);
    else if (hooks.playEffect) source = hooks.playEffect(effect, 0.0f, -1.0f, -1.0f);
    return source ? source->PlayID : -1;
}

// PlayAt answers -1 when nothing plays, so negative ids stop here and callers can pass a stored id
// unchecked.
void StopPlay(int playId) {
    if (playId >= 0)
        if (auto& stop = ToolHooks::Get().stopEffectByPlayId) stop(playId);
}

} // namespace

// [SECTION] ToolGUI -----------------------------------------------------------------------------

int& ToolGUI::layer() {
    // One value shared by all buttons; -1 means not looked up yet.
    static int value = -1;
    return value;
}

void ToolGUI::Setup() {
    // While the value stays -1, each button's Setup looks the name up again and its collider keeps
    // the layer it has.
    if (layer() == -1) layer() = engine::LayerMask::NameToLayer("Vumo9");
    if (touchCollider && layer() >= 0) touchCollider->gameObject()->SetLayer(layer());
    _toolManager = FindMaster<ToolManager>();
    _stationManager = FindMaster<StationManager>();
}

void ToolGUI::SetColliderEnabled(bool on) {
    if (touchCollider) touchCollider->SetEnabled(on);
}

bool ToolGUI::IsInterestedInTouchRay(const engine::Ray& ray) const {
    if (!touchCollider) return false;
    engine::RaycastHit hit;
    // Tests this collider alone, so objects in front of the button don't block it; hits beyond 100
    // units don't count.
    return touchCollider->Raycast(ray, hit, kToolGUIRayLength);
}

void ToolGUI::PressOnToolGUI(const STTouchRef&) {
    if (_toolManager) _toolManager->SelectTool(tool);
}

void ToolGUI::ReleaseOnToolGUI(const STTouchRef&) {
    if (_toolManager) _toolManager->ReleaseTool(tool);
}

void ToolGUI::AnimateSelectGUI() {
    _guiShowsSelected = true;
    // The order matters: the first call drops any pending clip and records the wrap mode by which
    // the queued call decides how to wait.
    PlayAnimationIfExists(newToolAnimation.get(), "activate", AnimationPlayMode::CrossFade);
    PlayAnimationIfExists(newToolAnimation.get(), "idleUse", AnimationPlayMode::PlayQueued);
}

void ToolGUI::AnimateUnselectGUI() {
    _guiShowsSelected = false;
    PlayAnimationIfExists(newToolAnimation.get(), "deactivate", AnimationPlayMode::CrossFade);
}

// Plays the selection clips but leaves _guiShowsSelected alone, so a poke doesn't change what
// OnStationUpdate takes the button to be showing.
void ToolGUI::PokeAnimation() {
    PlayAnimationIfExists(newToolAnimation.get(), "activate", AnimationPlayMode::CrossFade);
    PlayAnimationIfExists(newToolAnimation.get(), "idleUse", AnimationPlayMode::PlayQueued);
}

void ToolGUI::OnStationEnable() {
    if (_toolManager)
        if (Tool* t = _toolManager->ToolTypeToTool(tool)) t->Enable();
}

void ToolGUI::OnStationDisable() {
    if (_toolManager)
        if (Tool* t = _toolManager->ToolTypeToTool(tool)) t->Disable();
}

void ToolGUI::OnStationUpdate() {
    // Polling the manager also catches selections made elsewhere, and comparing with
    // _guiShowsSelected starts the animation only on a change, not every frame.
    const bool selected = _toolManager && _toolManager->HasTool() && IsSelectedTool(_toolManager->selectedToolType());
    if (selected && !_guiShowsSelected) {
        AnimateSelectGUI();
    } else if (!selected && _guiShowsSelected) {
        AnimateUnselectGUI();
    }
}

void ToolGUI::OnStationEnd() {
    if (_guiShowsSelected) AnimateUnselectGUI();
}

void ToolGUI::_OnStationStart() {
    SetColliderEnabled(true);
    OnStationStart();
}

void ToolGUI::_OnStationUpdate() { OnStationUpdate(); }

void ToolGUI::_OnStationEnd() {
    SetColliderEnabled(false);
    OnStationEnd();
}

// Plays a clip now or queues it, and returns false with nothing changed when the animation or clip
// is missing. Only newToolAnimation has its wrap mode, name and length tracked, because Tick
// watches that one alone.
bool ToolGUI::PlayAnimationIfExists(engine::Animation* animation, const std::string& name, AnimationPlayMode mode) {
    if (!animation || !animation->HasClip(name)) return false;
    const bool own = animation == newToolAnimation.get();
    // Any newer request replaces a clip still waiting in Tick.
    if (own) _pendingQueuedAnimation = nullptr;
    if (mode == AnimationPlayMode::PlayQueued) {
        // A clip that holds its last frame for ever never ends, so a queue behind it would never start.
        if (own && _lastPlayedAnimationWrapMode == engine::WrapMode::ClampForever)
            _pendingQueuedAnimation = animation->GetClip(name);
        else animation->PlayQueued(name);
        return true;
    }
    if (animation->isPlaying()) animation->CrossFade(name, kToolGUIFade, engine::PlayMode::StopAll);
    else animation->Play(name);
    if (own) {
        engine::AnimationState* state = animation->GetState(name);
        _lastPlayedAnimationWrapMode = state ? state->wrapMode() : engine::WrapMode::Default;
        // Default on the state defers to the clip's own wrap mode, which must be known here to
        // spot a clip that holds its last frame.
        if (_lastPlayedAnimationWrapMode == engine::WrapMode::Default && state && state->clip())
            _lastPlayedAnimationWrapMode = state->clip()->wrapMode();
        _pendingToFinishAnimation = name;
        // Slightly under the full length, so Tick's time test passes at the held end: a 2 second
        // clip counts as finished from 1.98 seconds. A missing state gives 0.
        _animationLength = state ? 0.99f * state->length() : 0.0f;
    }
    return true;
}

void ToolGUI::Tick() {
    if (!_pendingQueuedAnimation || !newToolAnimation) return;
    engine::AnimationState* state = newToolAnimation->GetState(_pendingToFinishAnimation);
    // With no state to wait for, the pending clip starts at once.
    if (state && state->time() < _animationLength) return;
    // The pending clip is known to the animation by its own name.
    for (int i = 0; i < newToolAnimation->GetClipCount(); ++i) {
        engine::AnimationState* s = newToolAnimation->GetStateAt(i);
        if (s && s->clip() == _pendingQueuedAnimation) {
            newToolAnimation->CrossFade(s->name(), kToolGUIFade, engine::PlayMode::StopAll);
            break;
        }
    }
    // Cleared even when no state matched, so the search isn't repeated every frame.
    _pendingQueuedAnimation = nullptr;
}

// [SECTION] ToolGUISelectStation ----------------------------------------------------------------

void ToolGUISelectStation::Setup() { ToolGUI::Setup(); }

void ToolGUISelectStation::PressOnToolGUI(const STTouchRef& touch) {
    ToolGUI::PressOnToolGUI(touch);
    // The touch is null when the button is pressed from code; the hover then starts with no finger
    // to follow.
    _touch = touch;
    OnHoverStart();
}

void ToolGUISelectStation::OnHoverStart() {
    // OnStationUpdate calls this each frame the finger is over the button, so only the first call
    // after a hover ended may play anything.
    if (_isHovered) return;
    _isHovered = true;
    if (localMeshAnimation && localMeshAnimation->HasClip("activate")) {
        if (localMeshAnimation->isPlaying())
            localMeshAnimation->CrossFadeQueued("activate", kSelectStationFade, engine::QueueMode::PlayNow);
        else localMeshAnimation->Play("activate");
    }
    // The last hover's sounds stop by their play ids: a source handed out since to another sound
    // keeps playing it.
    StopPlay(_selectionEffectID);
    _selectionEffectID = PlayAt(selectionEffect, transform());
    if (secondarySelectionEffect) {
        StopPlay(_secondarySelectionEffectID);
        _secondarySelectionEffectID = PlayAt(secondarySelectionEffect, transform());
    }
    // Opens the window in which OnStationUpdate keeps the loop going: with effectLoopTime 2 and a
    // hover starting at 10 seconds, it requests the loop until 12.
    if (timedEffectLoop) _effectLoopStartingTime = engine::Time::time();
}

void ToolGUISelectStation::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (_touch) {
        if (_touch->Ended()) {
            // _isHovered stays as it was, since ReleaseOnToolGUI still needs it to decide whether
            // to select.
            _touch.reset();
        } else if (IsInterestedInTouchRay(_touch->ToRay())) {
            OnHoverStart();
        } else {
            // Leaving the button ends the hover, so sliding back on replays the animation and
            // sounds.
            _isHovered = false;
        }
    }
    if (timedEffectLoop && engine::Time::time() < _effectLoopStartingTime + effectLoopTime) {
        const auto& hooks = ToolHooks::Get();
        if (hooks.playLoopAt)
            _timedEffectLoopSource =
                hooks.playLoopAt(timedEffectLoop, _timedEffectLoopSource, transform(), 1.0f, kLoopOwnPitch);
        else if (hooks.playLoop)
            _timedEffectLoopSource = hooks.playLoop(timedEffectLoop, _timedEffectLoopSource, 0.0f, 1.0f, kLoopOwnPitch);
    }
}

void ToolGUISelectStation::ReleaseOnToolGUI(const STTouchRef& touch) {
    if (_toolManager) _toolManager->ReleaseTool(tool);
    _touch.reset();
    // A release the touch library forced (every touch let go, the app pausing) chooses nothing.
    const bool forced = touch && touch->State == STTouchState::Cancel;
    if (_isHovered && !forced) OnHoverSelect();
}

void ToolGUISelectStation::OnHoverSelect() {
    // A set callback replaces the station switch entirely.
    if (onSelect) {
        onSelect(*this);
    } else if (_stationManager) {
        _stationManager->Select(stationType, true);
    }
    _isHovered = false;
}

void ToolGUISelectStation::Remind() {
    if (localMeshAnimation && localMeshAnimation->HasClip("close")) localMeshAnimation->Play("close");
    // The play id isn't kept, so the fade in OnStationEnd doesn't reach this sound.
    PlayAt(closingEffect, transform());
}

void ToolGUISelectStation::OnStationStart() { SetColliderEnabled(true); }

void ToolGUISelectStation::OnStationEnd() {
    if (ShowsSelected()) AnimateUnselectGUI();
    _touch.reset();
    _isHovered = false;
    SetColliderEnabled(false);
    for (int id : {_selectionEffectID, _secondarySelectionEffectID})
        if (id >= 0)
            if (auto& fade = ToolHooks::Get().fadeOutEffectByPlayId) fade(id, kSelectionFadeOut);
}

// [SECTION] SelectStationToolGUI ----------------------------------------------------------------

bool SwitchMotion::Selects(int mask, const SwitchMotion& m) {
    auto has = [mask](Motion motion) { return (mask & MotionBit(motion)) != 0; };
    if (m.horizontallySlid) {
        if (m.lastDeltaX < 0.0f && has(Motion::SwipeLeft)) return true;
        return has(Motion::SwipeRight);
    }
    if (m.verticallySlid) {
        if (m.lastDeltaY < 0.0f && has(Motion::SwipeUp)) return true;
        return has(Motion::SwipeDown);
    }
    return has(Motion::Tap) && m.rayHitsBounds;
}

void SelectStationToolGUI::Setup() {
    ToolGUI::Setup();
    SetColliderEnabled(false);
}

void SelectStationToolGUI::PressOnToolGUI(const STTouchRef& touch) {
    ToolGUI::PressOnToolGUI(touch);
    if (!touch) return;
    // Releases the claim on the touch so that the station can still drag with it; OnStationUpdate
    // then watches for that drag.
    touch->Used = false;
    _touch = touch;
}

void SelectStationToolGUI::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (!_touch) return;
    // Once the station drags, the gesture belongs to the view, and forgetting the touch keeps its
    // end from also switching stations.
    if (_stationManager && _stationManager->stationDragging && _stationManager->stationDragging->IsDragging()) {
        _touch.reset();
        return;
    }
    if (!_touch->Ended()) return;
    SwitchMotion m;
    m.horizontallySlid = _touch->HorizontallySlided();
    // Horizontal wins when both report a slide, so at most one of the two flags is set.
    m.verticallySlid = !m.horizontallySlid && _touch->VerticallySlided();
    m.lastDeltaX = _touch->Position.x - _touch->PrevPosition.x;
    m.lastDeltaY = _touch->Position.y - _touch->PrevPosition.y;
    if (touchCollider) {
        float enter = 0.0f;
        // Tests the collider's bounding box, which is looser than the raycast that accepted the
        // press.
        m.rayHitsBounds = touchCollider->bounds().IntersectRay(_touch->ToRay(), &enter);
    }
    // Dropped before Select so that each touch is judged once.
    _touch.reset();
    if (SwitchMotion::Selects(activationMotions, m)) Select();
}

void SelectStationToolGUI::Select() {
    if (!_stationManager) return;
    const bool bothVertical =
        (activationMotions & MotionBit(Motion::SwipeUp)) && (activationMotions & MotionBit(Motion::SwipeDown));
    // At the fridge, a button taking both vertical swipes gives way while the fridge scrolls, as
    // the same finger movement would otherwise also switch stations. An empty callback counts as
    // not scrolling.
    if (_stationManager->type() == StationType::Fridge && bothVertical && fridgeIsScrolling && fridgeIsScrolling())
        return;
    _stationManager->Select(selectedStation, true);
}

void SelectStationToolGUI::OnStationStart() {
    ToolGUI::OnStationStart();
    SetColliderEnabled(true);
}

void SelectStationToolGUI::OnStationEnd() {
    ToolGUI::OnStationEnd();
    SetColliderEnabled(false);
    _touch.reset();
}

// [SECTION] CharacterPokeTool ------------------------------------------------------------------

void CharacterPokeTool::PressOnToolGUI(const STTouchRef& touch) {
    ToolGUI::PressOnToolGUI(touch);
    // Counts every press, whether or not anyone was there to react.
    ++_pokes;
    if (!pokeAtServingStation || !pokeAtServingStation())
        engine::Debug::Log("[CharacterPokeTool] Nobody at the counter to poke");
}

// [SECTION] ToolGUIStations ---------------------------------------------------------------------

void ToolGUIStations::Setup() {
    MasterBehaviour::Setup();
    // An authored list is used as it stands; the scene is searched only when it is empty.
    if (buttons.empty())
        for (auto& b : engine::Object::FindObjectsOfType<ToolGUI>()) buttons.push_back(b);
    _stationManager = FindMaster<StationManager>();
    // Every button starts as if its station had ended: collider off, unselected look. The first
    // button of each station is the one it remembers until the child presses another.
    for (const auto& b : buttons) {
        if (!b) continue;
        if (b->touchCollider) b->touchCollider->SetEnabled(false);
        _remembered.try_emplace(b->station, b.get());
    }
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ToolGUIStations::OnTouch),
                                STTouchPriority::SUPER_STATION);
        _subscribed = true;
    }
}

void ToolGUIStations::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ToolGUIStations::OnTouch));
    _subscribed = false;
    _pressed = nullptr;
    _touch.reset();
    // These are plain pointers to the buttons, so they must not outlive the set-up.
    _remembered.clear();
    MasterBehaviour::Unsetup();
}

void ToolGUIStations::SelectToolGUI(ToolGUI& button) {
    Remember(button);
    // The null touch marks a press without a finger; _touch and _pressed stay untouched, so no
    // release follows.
    button.PressOnToolGUI(nullptr);
}

void ToolGUIStations::Remember(ToolGUI& button) {
    // A button that may not be remembered leaves its station remembering none.
    if (button.canBeRememberedAsSelectedToolGUI) _remembered[button.station] = &button;
    else _remembered.erase(button.station);
}

ToolGUI* ToolGUIStations::RememberedButton(StationType type) const {
    auto it = _remembered.find(type);
    return it == _remembered.end() ? nullptr : it->second;
}

ToolGUI* ToolGUIStations::HitButton(const STTouch& touch) const {
    if (!_startedStation) return nullptr;
    const engine::Ray ray = touch.ToRay();
    // Where buttons overlap, the earlier one in the list wins, not the nearer one.
    for (const auto& b : buttons)
        if (b && b->station == _startedStation->type && b->IsInterestedInTouchRay(ray)) return b.get();
    return nullptr;
}

void ToolGUIStations::LateTick() {
    Station* current = _stationManager ? _stationManager->station() : nullptr;
    // A current station that hasn't started counts as none, so during a change the old buttons end
    // first and the new ones wait for their station to start.
    Station* started = current && current->stationStarted() ? current : nullptr;
    if (started != _startedStation) {
        if (_startedStation)
            for (const auto& b : buttons)
                if (b && b->station == _startedStation->type) b->_OnStationEnd();
        _startedStation = started;
        if (_startedStation) {
            for (const auto& b : buttons)
                if (b && b->station == _startedStation->type) b->_OnStationStart();
            // Comes after the start calls, so the remembered button is already active when
            // pressed, and the update below can show its selection in the same frame.
            if (_startedStation->toolSelectionOnStationEntry)
                if (ToolGUI* again = RememberedButton(_startedStation->type)) again->PressOnToolGUI(nullptr);
        }
    }
    if (_startedStation)
        for (const auto& b : buttons)
            if (b && b->station == _startedStation->type) b->_OnStationUpdate();
}

void ToolGUIStations::OnTouch(const STTouchList& touches) {
    // One touch at a time: while a press is held, other fingers can't press a button.
    if (_touch) {
        if (_touch->Ended()) {
            auto touch = _touch;
            ToolGUI* pressed = _pressed;
            // Cleared before the release call, which may switch stations, so the driver no longer
            // holds the press when that code runs.
            _touch.reset();
            _pressed = nullptr;
            const bool dragged =
                _stationManager && _stationManager->stationDragging && _stationManager->stationDragging->IsDragging();
            // The release counts only if the finger is still on the button it pressed, that
            // button's station is still the started one and the view isn't being dragged.
            if (pressed && !dragged && HitButton(*touch) == pressed) pressed->ReleaseOnToolGUI(touch);
        }
        return;
    }
    if (!_startedStation) return;
    for (const auto& touch : touches) {
        // Only a fresh, unclaimed press counts, so a finger sliding onto a button from elsewhere
        // doesn't press it.
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (ToolGUI* hit = HitButton(*touch)) {
            // The press is the button's, and the station may still slide the view with it.
            _pressed = hit;
            _touch = touch;
            Remember(*hit);
            hit->PressOnToolGUI(touch);
            return;
        }
    }
}

} // namespace Maroki
