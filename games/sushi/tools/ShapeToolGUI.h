// ShapeToolGUI: the base of the touchable controls of the kitchen's machines (the shape machine's
// panel, the roll mat's rice button and hose). It keeps the control's touch collider and the touch
// that works it now; whoever routes the touches asks IsInterestedInTouch first and then hands the
// control the touch's start, updates and end.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace Maroki {

class GAMES_SUSHI_API ShapeToolGUI : public MasterBehaviour {
public:
    ShapeToolGUI() = default;
    ShapeToolGUI(const ShapeToolGUI& o) : MasterBehaviour(o), touchCollider(o.touchCollider) {}

    engine::Ref<engine::Collider> touchCollider;
    // The touch working the control now (set and cleared by whoever routes the touches).
    STTouchRef touch;

    // Whether the touch's ray meets the world box of the touch collider (never without one).
    virtual bool IsInterestedInTouch(const STTouch& touch) const;
    virtual void OnTouchStart(STTouch&) {}
    virtual void OnTouchUpdate(STTouch&) {}
    virtual void OnTouchEnd(STTouch&) {}
    // The machine's tool was selected (its station started) or put away.
    virtual void OnStationStart() {}
    virtual void OnStationEnd() {}
};

} // namespace Maroki
