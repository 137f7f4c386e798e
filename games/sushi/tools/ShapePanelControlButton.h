// ShapePanelControlButton: a push button of a machine's panel. A press plays the button's press
// animation on its pivot toward its end (a turn about the pivot's right axis, a lift and a stretch
// in y, each from its own curve over the press time); a release plays it back to rest once the
// press has reached its end, so a quick tap still shows the whole press. The press time moves at one
// unit per second and never overshoots its target.
//
// On the shape machine (shaperTool set) a button tells the machine about its property: the press,
// every held frame and the release go to the machine as that property's action. The roll mat's
// rice button (isRollToolRiceButton set) only animates: the button drives its hose itself.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapeToolGUI.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API ShapePanelControlButton : public ShapeToolGUI {
public:
    ShapePanelControlButton() = default;
    ShapePanelControlButton(const ShapePanelControlButton& o)
        : ShapeToolGUI(o), shapeProperty(o.shapeProperty), shaperTool(o.shaperTool),
          isRollToolRiceButton(o.isRollToolRiceButton), animationPivot(o.animationPivot),
          animationCurve(o.animationCurve), offsetCurve(o.offsetCurve), scaleCurve(o.scaleCurve) {}

    // The machine's property the button acts on, and the machine (none: the button only animates).
    ShapeProperty shapeProperty = ShapeProperty::None;
    ShaperTool* shaperTool = nullptr;
    bool isRollToolRiceButton = false;
    engine::Ref<engine::Transform> animationPivot;
    // Degrees about the pivot's right axis, added local y, added local y scale; by press time.
    engine::AnimationCurve animationCurve;
    engine::AnimationCurve offsetCurve;
    engine::AnimationCurve scaleCurve;

    void Setup() override;
    void Tick() override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;

    float animationTime() const { return _animationTime; }
    float animationDuration() const { return _animationDuration; }
    bool isReleaseTouchPending() const { return _isReleaseTouchPending; }
    // A machine's button (not the roll mat's) with a property to act on.
    bool ActsOnMachine() const;

protected:
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _startScale{1.0f};
    engine::Vector3 _startPosition{0.0f};
    bool _animateScale = false, _animateRotation = false, _animateOffset = false;
    float _animationTime = 0.0f;
    float _animationTarget = 0.0f;
    float _animationDuration = 0.0f;
    bool _isReleaseTouchPending = false;
};

} // namespace Maroki
