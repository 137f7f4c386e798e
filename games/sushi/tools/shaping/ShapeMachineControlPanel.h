// ShapeMachineControlPanel: the shape machine's control panel. Its controls (the lever, the
// selector, the buttons) stand in its vibration group, and a finger on any of them makes the whole
// group wobble towards it: the group leans about its own z by the press curve (times a strength
// from how far the control stands from the group's middle, to the control's side), and while the
// finger stays it leans on by how far the finger has moved across the panel. Let go, the press
// plays out at triple speed, then the lean fades back to rest by the release curve. Two controls
// touched at once: the later one in panelControls wins. It wobbles only at its station; its rice
// lamp runs every frame.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/tools/ShapeToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachineRiceLamp.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API ShapeMachineControlPanel : public ShapeToolGUI {
public:
    ShapeMachineControlPanel() = default;
    ShapeMachineControlPanel(const ShapeMachineControlPanel& o)
        : ShapeToolGUI(o), panelControls(o.panelControls), vibrationGroup(o.vibrationGroup), pressCurve(o.pressCurve),
          releaseCurve(o.releaseCurve), distanceToRotationCurve(o.distanceToRotationCurve),
          touchOffsetToRotationCurve(o.touchOffsetToRotationCurve), riceButton(o.riceButton) {}

    // The controls on the panel, in the order their touches are looked at.
    std::vector<engine::Ref<ShapeToolGUI>> panelControls;
    // The panel's part that wobbles (the controls are its children).
    engine::Ref<engine::Transform> vibrationGroup;
    // The shape machine's controlPanelPressCurve and controlPanelReleaseCurve (their z, in degrees
    // and as a share of the lean), controlPanelDistanceToRotationCurve (the strength by a control's
    // distance from the group's middle) and controlPanelTouchOffsetToRotationCurve (degrees by the
    // finger's offset across the panel).
    NormalizedVector3AnimationCurve pressCurve;
    NormalizedVector3AnimationCurve releaseCurve;
    engine::AnimationCurve distanceToRotationCurve;
    engine::AnimationCurve touchOffsetToRotationCurve;
    // The rice button's lamp: lit at rest, blinking while the machine asks for rice.
    ShapeMachineRiceLamp riceButton;

    void Setup() override;
    void Tick() override;
    void OnStationStart() override { _atStation = true; }
    void OnStationEnd() override { _atStation = false; }

    // The touch ray's point on the panel's plane (the ray's origin when it runs along the plane).
    engine::Vector3 TouchToPosition(const STTouch& touch) const;

    const ShapeToolGUI* touchedControl() const { return _touchedPanel; }
    // The group's lean now, in degrees about its z (positive: counter-clockwise seen from its front).
    float leanDegrees() const;
    bool atStation() const { return _atStation; }

private:
    void Lean(float degrees);

    bool _atStation = false;
    ShapeToolGUI* _touchedPanel = nullptr;
    engine::Vector3 _planeNormal{0.0f, 0.0f, 1.0f};
    engine::Vector3 _planePoint{0.0f};
    engine::Quaternion _vibrationStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _vibrationStartPos{0.0f};
    engine::Vector3 _touchPanelStartPosition{0.0f};
    float _touchPanelAngle = 0.0f;
    float _pressPanelAnimationTime = -1.0f;
    float _pressPanelRotationStrength = 0.0f;
    float _pressPanelAnimationDuration = 0.0f;
    float _releasePanelAnimationTime = -1.0f;
    float _releasePanelAnimationDuration = 0.0f;
};

} // namespace Maroki
