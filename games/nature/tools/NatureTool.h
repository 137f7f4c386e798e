// NatureTool: the base of every tool of the island (raise, dig, trees, axe, glass, food, photo).
// The tool controller owns the current tool and calls these hooks with the one finger it holds
// for it: Selected/Unselected when the tool bars change the tool, Begin (or BeginDrag, for a
// finger dragged out of a button) on the first frame a finger is held, Continue every frame after,
// End on the first frame after the finger is lifted. Every hook is empty in the base and every
// free finger is accepted (CaptureTouch). The virtual hooks stand in this order on purpose: it is
// the order the tools' contract lists them in.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/base/Zuduze.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Feldra::Runtime::Nature {

using STTouch = External::Zuduze::STTouch;
using STTouchRef = External::Zuduze::STTouchRef;
using STTouchList = External::Zuduze::STTouchList;

class ToolController;

class GAMES_NATURE_API NatureTool : public engine::Component {
public:
    // The tool controller of this visit, taken when the tool starts.
    engine::Ref<ToolController> toolController;

    void Start() override;
    // The controller (which points back at its current tool) is let go.
    void OnDestroy() override { toolController = nullptr; }

    virtual void Selected(bool selectedByUser) {}
    virtual void Unselected() {}
    virtual void Begin(const STTouchRef& touch) {}
    virtual void BeginDrag(const STTouchRef& touch) {}
    virtual void Continue(const STTouchRef& touch) {}
    virtual void End() {}
    virtual void OnLeftOverRelease(const STTouchRef& touch) {}
    virtual bool CaptureTouch(const STTouchRef& touch) { return true; }

    // Animals within 10 units of the point flee from it.
    void InteractWithAnimals(const engine::Vector3& worldPos);

protected:
    // The tool controller, also before this tool's Start ran (a tool selected in the frame it was
    // made).
    ToolController* Controller();
};

} // namespace Feldra::Runtime::Nature
