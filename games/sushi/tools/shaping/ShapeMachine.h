// The shape machine at the shaping station: its extruder (the face with the buttons) and the
// machine itself, standing idle until their real behaviour comes: the machine answers every call
// the restaurant makes with "no food held", so the station can already run against it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/Tool.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Collider;
class Collider2D;
} // namespace engine

namespace Maroki {

// The shape machine's extruder: its buttons stand on the machine. A press on one belongs to the
// machine, so it grabs no food (the buttons' own behaviour comes with the machine's).
class GAMES_SUSHI_API ShapeMachineExtruder : public engine::Component {
public:
    ShapeMachineExtruder() = default;
    ShapeMachineExtruder(const ShapeMachineExtruder& o) : engine::Component(o), buttons(o.buttons) {}
    // The buttons' touch colliders.
    std::vector<engine::Ref<engine::Collider>> buttons;
    // Whether the ray meets the world box of one of the buttons' colliders (a button switched
    // off, or gone, is met by none).
    bool ButtonsIntersectsRay(const engine::Ray& ray) const;
};

class GAMES_SUSHI_API ShapeMachine : public ToolEmpty {
public:
    ShapeMachine() { type = ToolType::ShaperTool; }
    ShapeMachine(const ShapeMachine& o)
        : ToolEmpty(o), shapeMachineExtruder(o.shapeMachineExtruder), collider(o.collider) {}
    engine::Ref<ShapeMachineExtruder> shapeMachineExtruder;
    // The box of the machine's body on the shaping table's plane: foods land on it.
    engine::Ref<engine::Collider2D> collider;
    // The machine holds no food: nothing to release, nothing to return to the tray.
    bool ReleaseSuctionedFood(bool) { return false; }
    void CheckPiecesToReturnToTray() {}
    bool HasFood(const void*) const { return false; }
};

} // namespace Maroki
