// RollingToolRiceButton: the push button beside the roll mat that puts rice on it. A press rolls
// back a roll under way (and sends a finished one to the tray) and starts the rice hose; while the
// finger stays, the hose keeps looping; each time it delivers, the rice splash plays on top of the
// mat's stack (after the mat made room for the rice) and at the splash's end a rice layer is added.
// The button box tilts and its shadow shrinks along the button's curves as it is pressed, and shakes
// on release; a third shake is the mat's hint. While the hose, the splash or the press animation is
// at work the mat counts as busy and no roll starts.
//
// The roll tool hands the button its touches (it asks the button first for every new one).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/RollingToolRattleObject.h"
#include "games/sushi/tools/ShapePanelControlButton.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Maroki {

class RollingArea;
class RollingAudioController;
class RollingTool;
class RollingToolRiceSplash;
class RollLayerBlueprint;
class ShapeMachineHose;

class GAMES_SUSHI_API RollingToolRiceButton : public ShapePanelControlButton {
public:
    RollingToolRiceButton() { isRollToolRiceButton = true; }
    RollingToolRiceButton(const RollingToolRiceButton& o)
        : ShapePanelControlButton(o), hose(o.hose), riceSplash(o.riceSplash), riceBlueprint(o.riceBlueprint),
          buttonBoxRotationPivot(o.buttonBoxRotationPivot),
          buttonBoxShadowRotationPivot(o.buttonBoxShadowRotationPivot), buttonBoxTiltCurve(o.buttonBoxTiltCurve),
          buttonBoxTiltShadowScaleCurve(o.buttonBoxTiltShadowScaleCurve) {}

    engine::Ref<ShapeMachineHose> hose;
    engine::Ref<RollingToolRiceSplash> riceSplash;
    std::shared_ptr<RollLayerBlueprint> riceBlueprint;
    engine::Ref<engine::Transform> buttonBoxRotationPivot;
    engine::Ref<engine::Transform> buttonBoxShadowRotationPivot;
    // Degrees about x, and the shadow's scale, over the press animation's time.
    engine::AnimationCurve buttonBoxTiltCurve;
    engine::AnimationCurve buttonBoxTiltShadowScaleCurve;
    std::shared_ptr<RollingToolRattleObject> buttonTiltRattle, buttonFallRattle, buttonHintRattle;
    RollingTool* rollingTool = nullptr;
    RollingArea* rollingArea = nullptr;
    RollingAudioController* audioController = nullptr;

    bool IsUsing() const;
    void HintRattle();
    void OnHoseSpawnRice();
    void OnSplatDone();

    void Init() override;
    void Setup() override;
    void Tick() override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;

    int riceDeliveries() const { return _riceDeliveries; }
    int riceLayersAdded() const { return _riceLayersAdded; }

private:
    int _riceDeliveries = 0;
    int _riceLayersAdded = 0;
};

} // namespace Maroki
