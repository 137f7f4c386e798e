// ShapePanelControlLever: a lever or knob of a control panel, with a level in 0..1. A finger moving
// along its motion axis (0: across the screen, 1: up and down) moves the level by `sensibility`
// per density-independent unit; on release a slide along the axis moves it one step (1 /
// stepCount) up or down from where it was, clamped at 0 and 1, and a tap advances it one step
// (from the top back to 0) and snaps it to the nearest step, halves to the even one; then
// SetLevel is called. Every tick UpdateLevel runs first, then the pivot is sprung toward the level
// (stiffness 400, damping 20, bouncing off the stops): for a Translation lever along its up axis
// between minPosition and maxPosition, for a Rotation lever in degrees about its up axis.
//
// On the shape machine (shaperTool set) the lever works one of the machine's properties: a lever
// of a property the machine keeps (girth, twist) sets it as it moves and follows it while no finger
// holds it; a lever of an action (ExtrudeShape) presses, holds and releases it with the finger, and
// falls back to 0 once let go. The extrusion lever's sprung position is the extrusion speed.
//
// A remap curve (when it has keys) maps the level to where the lever is sprung to. The grab curve
// gives the lever a kick by the time since the finger took it, and after the release that kick
// fades by the release curve. An indicator dial, when there is one, shows the shown value (the
// sprung level with its kick): its material's "_UVCutout" by the indicator's remap curve, and a
// turn about its forward axis by the value (at rest below 0.01).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapeToolGUI.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API ShapePanelControlLever : public ShapeToolGUI {
public:
    enum class PanelControlType { None = 0, Translation = 1, Rotation = 2, Scale = 3 };

    ShapePanelControlLever() = default;
    ShapePanelControlLever(const ShapePanelControlLever& o)
        : ShapeToolGUI(o), shapeProperty(o.shapeProperty), controlType(o.controlType), stepCount(o.stepCount),
          motionAxis(o.motionAxis), minPosition(o.minPosition), maxPosition(o.maxPosition), sensibility(o.sensibility),
          touchRemapCurve(o.touchRemapCurve), grabStartCurve(o.grabStartCurve), releaseStartCurve(o.releaseStartCurve),
          leverPivot(o.leverPivot), headCollider(o.headCollider), indicatorRenderer(o.indicatorRenderer),
          indicatorRemapCurve(o.indicatorRemapCurve), indicatorRotationBasedOnValue(o.indicatorRotationBasedOnValue),
          shaperTool(o.shaperTool) {}

    // The machine's property the lever sets or acts on (None: the lever works for its owner alone).
    ShapeProperty shapeProperty = ShapeProperty::None;

    PanelControlType controlType = PanelControlType::Translation;
    int stepCount = 4;
    int motionAxis = 0;
    float minPosition = -0.25f, maxPosition = 0.25f;
    float sensibility = 0.01f;
    // The level to the sprung target; the kick by the time since the grab; its fading by the time
    // since the release (each unused without keys).
    engine::AnimationCurve touchRemapCurve;
    engine::AnimationCurve grabStartCurve;
    engine::AnimationCurve releaseStartCurve;
    engine::Ref<engine::Transform> leverPivot;
    engine::Ref<engine::Collider> headCollider;
    // The dial (none: no dial): "_UVCutout" by the shown value, and degrees about its forward.
    engine::Ref<engine::Renderer> indicatorRenderer;
    engine::AnimationCurve indicatorRemapCurve;
    engine::AnimationCurve indicatorRotationBasedOnValue;
    // The shape machine whose property the lever works (none: the owner reads the level).
    ShaperTool* shaperTool = nullptr;

    float level() const { return _level; }
    float displayedLevel() const { return _lerpedLevel; }
    // The sprung level with the grab's kick: what the lever and its dial show.
    float shownValue() const { return _shownValue; }
    const engine::Material* indicatorMaterial() const { return _indicatorMaterial.get(); }
    bool IsTouched() const { return _touched; }
    // The level after a release: a slide moves it a step (up when `up`), a tap advances and snaps it.
    static float LevelAfterRelease(float level, int stepCount, bool slid, bool up, bool tapped);

    // An action lever: the machine keeps no value for its property, the finger works it.
    bool performsAction() const { return _performAction; }

    bool IsInterestedInTouch(const STTouch& touch) const override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    // Every tick, first: the level follows the machine's property while no finger holds the lever.
    virtual void UpdateLevel();
    // The level chosen on release, for the machine's property.
    virtual void SetLevel(float level);

    void Setup() override;
    void Tick() override;

protected:
    float _level = 0.5f;
    float _lerpedLevel = 0.5f;
    float _lerpSpeed = 0.0f;
    bool _touched = false;

private:
    float _shownValue = 0.5f;
    float _touchStartTime = 0.0f, _releaseTime = -1.0e9f, _startValue = 0.0f;
    bool _remapTouch = false, _startFeedback = false;
    engine::Ref<engine::Material> _indicatorMaterial;
    int _uvCutoutID = -1;
    engine::Quaternion _indicatorOriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _bottomPosition{0.0f}, _topPosition{0.0f};
    engine::Quaternion _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasRest = false;
    bool _performAction = false;
};

} // namespace Maroki
