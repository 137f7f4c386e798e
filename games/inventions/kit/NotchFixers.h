// Interface placement clear of the screen's notch and bars: the shared safe-area positioner
// (games/kit/GuiNotchPositioner, with this game's debug answers: measuring keeps debug, and the
// top offset has no debug value), a button nudged sideways by the notch inset, and a component
// that measures the positioner early so later questions find it ready.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts::GUI {

using GuiNotchPositioner = GamesKit::GuiNotchPositioner;

// The positioner among the children of the object's root (the interface root's); null when none.
GAMES_INVENTIONS_API engine::Ref<GuiNotchPositioner> FindNotchPositioner(const engine::Component& from);

// Moves its object's local x by the notch inset in pixels x offsetFactor when it starts: right for
// a LEFT button, left for a RIGHT one.
class GAMES_INVENTIONS_API ButtonNotchFixer : public engine::Component {
public:
    enum class Position { LEFT = 0, RIGHT = 1 };
    engine::Ref<GuiNotchPositioner> notchPositioner;
    Position direction = Position::LEFT;
    float offsetFactor = 0.7f;

    void Start() override;
};

// Sets the positioner up when it starts and each frame, unless it is in debug or set up already.
class GAMES_INVENTIONS_API BalkNotchPositioner : public engine::Component {
public:
    engine::Ref<GuiNotchPositioner> notchPositioner;

    void Start() override { SetUpPositioner(); }
    void Update() override { SetUpPositioner(); }

private:
    void SetUpPositioner();
};

} // namespace Tinkra::Scripts::GUI
