// BasicButton: a button in the 3-D world (the cross-breeding station's buttons). As a touch
// receiver of the Game priority it takes a fresh, unused press whose ray from the main camera hits
// its collider within 50 units, follows the finger with a pan state on the plane z = 0, and runs
// OnTap when the finger lifts, wherever it is then (also when the touch was cancelled). Subclasses
// override OnTap.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Collider;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API BasicButton : public UpdateManagedBehaviour,
                                        public ISetuppable,
                                        public ITickable,
                                        public ITouchReceiver {
public:
    static constexpr float kRayLength = 50.0f;

    engine::Ref<engine::Collider> collider;
    std::shared_ptr<PanState> _panState;
    engine::Plane _interactionPlane;
    int priortyLevel = 1;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Game); }
    virtual void OnTap() {}

    engine::Vector3 TouchToPosition(const STTouch& touch) const;

protected:
    void Destroy() override;
};

} // namespace Gruvio
