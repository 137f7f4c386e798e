// OnTapReturn: a tap area that takes the child back to the lab (the nutrition station's little lab
// door in the interface's top right corner). It is made so that a stray touch never leaves the
// station: it claims only a fresh press whose ray from the scene's interface camera meets its own
// collider (none: it claims nothing), and the lab is loaded only when that finger lifts as a tap
// (within the tap time, not slid) still over the collider, while the scene is not already leaving
// or fading and `holdsBack` (a container held, an evolution running) says nothing against it.
// A touch receiver of the interface priority (7), ticked after the station's controller.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace Gruvio {

class PanState;

class GAMES_PLANT_LAB_API OnTapReturn : public UpdateManagedBehaviour, public ITickable, public ITouchReceiver {
public:
    static constexpr float kRayLength = 100.0f;

    // Its area, and the camera whose rays find it (the scene controller's interface camera when
    // none is given).
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Camera> camera;
    // True while the station would not let the child leave by this door.
    std::function<bool()> holdsBack;

    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }

    bool held() const { return static_cast<bool>(_panState); }
    // Taps that took the child back (at most one a visit).
    int returns() const { return _returns; }

protected:
    void Destroy() override;

private:
    bool Blocked() const;
    bool Hits(const STTouch& touch) const;
    engine::Camera* RayCamera() const;
    std::shared_ptr<PanState> _panState;
    int _returns = 0;
};

GAMES_PLANT_LAB_API void RegisterOnTapReturn();

} // namespace Gruvio
