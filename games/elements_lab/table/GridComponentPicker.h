// GridComponentPicker: the periodic table's tap detector. A finger that comes down on a cell
// (a ray from its point on the table along +z) lights the cell's background; lifted, the cell is
// reported picked; a finger that moves more than minDrag world units first is a drag, not a tap,
// and drops the cell. It takes its touches through the lab's priority dispatch.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <memory>

namespace Zintra {

class GridComponent;

class GAMES_ELEMENTS_LAB_API GridComponentPicker : public engine::Component {
public:
    int priority = 0;
    engine::Event<const engine::Ref<GridComponent>&> OnPickedComponent;
    engine::Vector3 startTouchPosition{0.0f};
    std::shared_ptr<GamesKit::Zuduze::STTouch> touch;
    float minDrag = 1.0f;
    engine::Ref<GridComponent> clickedGridComponent;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTouch(const STTouchList& touches);

    // The cell under a screen point (null when the ray meets none).
    static engine::Ref<GridComponent> CellAt(engine::Vector2 screen);
    // The screen point on the table's plane (z = 0) through the main camera.
    static engine::Vector3 WorldAt(engine::Vector2 screen);

private:
    bool registered = false;
};

} // namespace Zintra
