// The hot plate's frying tool and fire knob (see the header).
#include "games/sushi/tools/FryingTool.h"

#include "games/sushi/food/FryingPan.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
// Carries one fire level between the knob, the tool and the pan, and routes touches to either the
// knob or the pan. The tool's fireProperty holds the level; SetFireLevel clamps it to 0 to 1,
// takes a non-finite value as 0 and copies it to the pan. The knob sends its changes through that
// call and reads the level back while no finger holds it. Its Tick only moves the knob in and out.
// The tool button links pan and tool in Setup, then passes the station steps on to the pan.
float FireClamp(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float FireFinite(float v) { return std::isfinite(v) ? v : 0.0f; }
} // namespace

void FryingTool::SetFireLevel(float level) {
    fireProperty.value = FireClamp(level);
    if (fryingPan) fryingPan->fireLevel = fireProperty.value;
}

void FryingTool::Fry(Food& food, float amount) {
    // Written as a negated comparison so that NaN is turned away too; infinity passes it and needs
    // the second test.
    if (!food.foodInstance || !(amount > 0.0f) || !std::isfinite(amount)) return;
    // The pan browns what lies in it at its own pace; the flame only sets how warm it gets.
    food.foodInstance->UpdateCookingState(FoodCookingState::Fried, amount);
    // fireProperty is public, so a value can arrive here without SetFireLevel's clamp. At a level
    // of 0.5 the food warms by 3 a second towards 15. Warmth follows the frame time, not the
    // amount, so a second call in one frame warms the food twice.
    const float a = FireClamp(fireProperty.value);
    const float dt = FrameTimes::Current().deltaTime;
    if (dt > 0.0f && std::isfinite(dt))
        food.foodInstance->AddFoodEffect(FoodEffect::Warm, dt * (4.0f * a + 1.0f), -20.0f, 10.0f * a + 10.0f);
}

engine::Vector3 FryingTool::TouchToPos(const STTouch& touch) const {
    const engine::Vector3 centre = fryingPan ? fryingPan->panCenter() : engine::Vector3(0.0f);
    return touch.IntersectPlane(engine::Plane({0.0f, 0.0f, 1.0f}, centre));
}

void FryingTool::OnTouchStart(STTouch& touch) {
    Tool::OnTouchStart(touch);
    // One touch at a time can own the knob; a second finger on it goes to the pan. The touch is
    // known later by its address alone, so the same object must come back in the updates and the
    // end.
    if (!_fireKnobTouch && fireKnob && fireKnob->IsInterestedInTouch(touch)) {
        _fireKnobTouch = &touch;
        fireKnob->OnTouchStart(touch);
    } else if (fryingPan) {
        fryingPan->OnTouchStart(TouchToPos(touch));
    }
}

void FryingTool::OnTouchUpdate(STTouch& touch) {
    Tool::OnTouchUpdate(touch);
    if (&touch == _fireKnobTouch) {
        if (fireKnob) fireKnob->OnTouchUpdate(touch);
    } else if (fryingPan) {
        fryingPan->OnTouchUpdate(TouchToPos(touch));
    }
}

void FryingTool::OnTouchEnd(STTouch& touch) {
    Tool::OnTouchEnd(touch);
    if (&touch == _fireKnobTouch) {
        // Given up before the knob is checked, so the claim ends even when the knob is gone.
        _fireKnobTouch = nullptr;
        if (fireKnob) fireKnob->OnTouchEnd(touch);
    } else if (fryingPan) {
        fryingPan->OnTouchEnd();
    }
}

void FryingPanFireKnob::Setup() {
    ShapePanelControlLever::Setup();
    if (fryingTool) {
        fryingTool->fireKnob = this;
        // All three levels start from the tool's, so the knob does not glide at the start and the
        // first TurnOn lights the fire at that level.
        _level = _lerpedLevel = _fryingLevel = fryingTool->fireProperty.value;
    }
    // Tick adds the press depth to this position, so the pivot must stand at rest when Setup runs.
    if (offsetPivot) _offsetRest = offsetPivot->localPosition();
}

void FryingPanFireKnob::UpdateLevel() {
    if (!_touched) _level = fryingTool ? fryingTool->fireProperty.value : 0.0f;
}

void FryingPanFireKnob::ApplyLevel(float level, bool track) {
    level = FireClamp(level);
    _level = level;
    if (fryingTool) fryingTool->SetFireLevel(level);
    if (fryingTool && fryingTool->fryingPan && fryingTool->fryingPan->audioController)
        fryingTool->fryingPan->audioController->SetGasLevel(level);
    // Reported only when the caller asks for it and no station change is under way; a missing
    // station manager counts as no change.
    if (track && onLevelChosen && !(stationManager && stationManager->IsTransitioning())) onLevelChosen(level);
}

void FryingPanFireKnob::SetLevel(float level) { ApplyLevel(level, _sendTracking); }

void FryingPanFireKnob::OnTouchStart(STTouch& touch) {
    ShapePanelControlLever::OnTouchStart(touch);
    if (fryingTool && fryingTool->fryingPan && fryingTool->fryingPan->audioController)
        fryingTool->fryingPan->audioController->Play(FryingPanAudioController::Sound::KnobTouchStart);
    _pressTime = 0.0f;
    _releaseTime = -1.0f;
}

void FryingPanFireKnob::OnTouchUpdate(STTouch& touch) {
    ShapePanelControlLever::OnTouchUpdate(touch);
    if (fryingTool) fryingTool->SetFireLevel(_level);
    if (fryingTool && fryingTool->fryingPan && fryingTool->fryingPan->audioController)
        fryingTool->fryingPan->audioController->SetGasLevel(_level);
}

void FryingPanFireKnob::OnTouchEnd(STTouch& touch) {
    ShapePanelControlLever::OnTouchEnd(touch);
    if (fryingTool && fryingTool->fryingPan && fryingTool->fryingPan->audioController)
        fryingTool->fryingPan->audioController->Play(FryingPanAudioController::Sound::KnobTouchEnd);
    _releaseTime = 0.0f;
    _pressTime = -1.0f;
}

void FryingPanFireKnob::TurnOff() {
    // A second call would otherwise remember the 0 set by the first. From a level of 0.5, TurnOff
    // keeps 0.5 and sets 0, and TurnOn brings 0.5 back.
    if (_off) return;
    _off = true;
    _fryingLevel = fryingTool && !_touched ? fryingTool->fireProperty.value : _level;
    ApplyLevel(0.0f, false);
}

void FryingPanFireKnob::TurnOn() {
    if (!_off) return;
    _off = false;
    AnimateSetLevel(_fryingLevel);
}

void FryingPanFireKnob::AnimateSetLevel(float level) {
    ApplyLevel(level, false);
    _pressTime = 0.0f;
    _releaseTime = -1.0f;
}

void FryingPanFireKnob::Tick() {
    ShapePanelControlLever::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    float depth = 0.0f;
    if (_pressTime >= 0.0f) {
        _pressTime += dt;
        // Kept after the press ends, because the release scales it. A knob let go at a depth of
        // 0.03 therefore starts back from 0.03 instead of jumping to the full depth.
        _offset = FireFinite(pressOffsetCurve.Evaluate(_pressTime));
        depth = _offset;
        // A knob pressed without a finger (turned on or off by the station) comes back by itself
        // once its press has run; one a finger holds stays in until it lets go.
        if (!_touched && _pressTime > pressOffsetCurve.length()) {
            _pressTime = -1.0f;
            _releaseTime = 0.0f;
        }
    } else if (_releaseTime >= 0.0f) {
        _releaseTime += dt;
        depth = _offset * FireFinite(releaseOffsetCurve.Evaluate(_releaseTime));
        if (_releaseTime > releaseOffsetCurve.length()) _releaseTime = -1.0f;
    }
    // Our knob faces the view: it is pushed in along the stove's depth.
    if (offsetPivot) offsetPivot->SetLocalPosition(_offsetRest + engine::Vector3(0.0f, 0.0f, depth));
}

// [SECTION] FryingPanToolGUI --------------------------------------------------------------------

void FryingPanToolGUI::Setup() {
    ToolGUI::Setup();
    // The cast gives null when the manager's tool is of another type, and the pan is then not
    // handed over.
    if (!fryingTool && _toolManager) fryingTool = dynamic_cast<FryingTool*>(_toolManager->ToolTypeToTool(tool));
    if (fryingTool && fryingPan) fryingTool->fryingPan = fryingPan;
}

void FryingPanToolGUI::OnStationStart() {
    ToolGUI::OnStationStart();
    if (fryingPan) fryingPan->OnStationStart();
}

void FryingPanToolGUI::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (fryingPan) fryingPan->OnStationUpdate();
}

void FryingPanToolGUI::OnStationEnd() {
    ToolGUI::OnStationEnd();
    if (fryingPan) fryingPan->OnStationEnd();
}

} // namespace Maroki
