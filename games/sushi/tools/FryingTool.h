// The hot plate's tools.
//
// FryingTool: the tool of the hot plate. A press on the fire knob turns the knob; any other press
// drags the frying pan about the stove. It sets the fire level (0 off to 1 full) and fries the
// foods lying in the pan: they brown by the amount the pan gives (0.2 of their fried look per
// second, whatever the flame) and warm by (4 x fire + 1) per second up to 10 x fire + 10.
//
// FryingPanFireKnob: the pan's fire knob, a lever of three steps turned up by taps (from full back
// to off) or by sliding a finger across it; its level is the fire level. Each gas step it passes
// clicks (FryingPanAudioController::SetGasLevel). Leaving the hot plate turns it off, remembering
// the level, and coming back turns it on again at that level; those two changes are not counted
// in the play statistics, a child's turn is (onLevelChosen). Its press pushes it in along
// pressOffsetCurve for as long as it is held; let go, it comes back out along releaseOffsetCurve (a
// press the station made, turning it on or off, comes back by itself once its curve has run).
//
// FryingPanToolGUI: the hot plate's tool button, the face of the frying pan among the stations'
// buttons. The whole hot plate is the pan's: any press there chooses the frying tool (the button's
// own model and clips show it chosen). It hands the pan to the frying tool at set-up and drives
// the pan's station steps while the hot plate is the started station: the foods already lying in
// it land again as the station starts, and each frame there they fry and are checked for lying
// outside it. The pan itself lives with the foods, where the stations reach it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/AnimationCurve.h"

#include <functional>

namespace Maroki {

class Food;
class FryingPan;
class FryingPanFireKnob;
class StationManager;

class GAMES_SUSHI_API FryingTool : public Tool {
public:
    struct FireProperty {
        float initialValue = 1.0f;
        float value = 1.0f;
    };

    FryingTool() = default;
    FryingTool(const FryingTool& o) : Tool(o), fireProperty(o.fireProperty) {}

    FryingPan* fryingPan = nullptr;
    FryingPanFireKnob* fireKnob = nullptr;
    FireProperty fireProperty;

    void SetFireLevel(float level);
    float fireLevel() const { return fireProperty.value; }
    void Fry(Food& food, float amount);
    bool KnobHasTouch() const { return _fireKnobTouch != nullptr; }

    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;

private:
    engine::Vector3 TouchToPos(const STTouch& touch) const;
    const STTouch* _fireKnobTouch = nullptr;
};

class GAMES_SUSHI_API FryingPanFireKnob : public ShapePanelControlLever {
public:
    FryingPanFireKnob() {
        stepCount = 3;
        controlType = PanelControlType::Rotation;
        minPosition = 0.0f;
        maxPosition = -270.0f;
        sensibility = 0.006f;
    }
    FryingPanFireKnob(const FryingPanFireKnob& o)
        : ShapePanelControlLever(o), offsetPivot(o.offsetPivot), pressOffsetCurve(o.pressOffsetCurve),
          releaseOffsetCurve(o.releaseOffsetCurve) {}

    FryingTool* fryingTool = nullptr;
    StationManager* stationManager = nullptr;
    // Pushed in while pressed: its depth over the press's time, and the share of that depth
    // left over the release's time.
    engine::Ref<engine::Transform> offsetPivot;
    engine::AnimationCurve pressOffsetCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.08f, 0.06f);
    engine::AnimationCurve releaseOffsetCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.15f, 0.0f);
    float pressOffset() const { return _offset; }
    // The press's and the release's clocks, -1 when idle.
    float pressTime() const { return _pressTime; }
    float releaseTime() const { return _releaseTime; }
    // A level the child chose; empty: not counted.
    std::function<void(float level)> onLevelChosen;

    float GetFryingLevel() const { return _level; }
    void TurnOff();
    void TurnOn();
    void AnimateSetLevel(float level);

    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void UpdateLevel() override;
    void SetLevel(float level) override;
    void Setup() override;
    void Tick() override;

private:
    void ApplyLevel(float level, bool track);
    float _fryingLevel = 1.0f;
    bool _sendTracking = true;
    bool _off = true; // unlit until the pan first lights
    float _pressTime = -1.0f, _releaseTime = -1.0f;
    float _offset = 0.0f;
    engine::Vector3 _offsetRest{0.0f};
};

class GAMES_SUSHI_API FryingPanToolGUI : public ToolGUI {
public:
    FryingPanToolGUI() = default;
    FryingPanToolGUI(const FryingPanToolGUI& o) : ToolGUI(o), fryingPan(o.fryingPan) {}

    FryingPan* fryingPan = nullptr;
    // Found at set-up: the tool manager's frying tool.
    FryingTool* fryingTool = nullptr;

    bool IsInterestedInTouchRay(const engine::Ray&) const override { return true; }
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;
    void Setup() override;
};

} // namespace Maroki
