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
// in the play statistics, a child's turn is (onLevelChosen).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/Tool.h"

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
    FryingPanFireKnob(const FryingPanFireKnob& o) : ShapePanelControlLever(o), offsetPivot(o.offsetPivot) {}

    FryingTool* fryingTool = nullptr;
    StationManager* stationManager = nullptr;
    // Pushed in while pressed.
    engine::Ref<engine::Transform> offsetPivot;
    float pressDepth = 0.06f;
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
    engine::Vector3 _offsetRest{0.0f};
};

} // namespace Maroki
