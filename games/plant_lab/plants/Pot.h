// One pot on the lab's shelf: the squashy clay pot a child taps to pot the seedlings, its glowing
// halo and the meter dial that shows how far the pot nearest its next level has come.
//   Pot               takes a finger only while seedlings wait in the lab and the finger is over
//                     the pot; a finger lifted over it sends the seedlings in (onPotted), a finger
//                     that slides hands over to the camera; a tap squashes the pot and it springs
//   PottedPlantHalo   the glow: shown ("idle"), fading ("end"), off
//   PottedPlantMeter  the dial: turns by the nearest pot's progress (0 to 360 degrees)
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class PanState;
class PottedPlant;
class PottedPlantManager;

class GAMES_PLANT_LAB_API PottedPlantHalo {
public:
    engine::Ref<engine::GameObject> haloObject;
    void Show();
    void Hide();
    void Disable();
    // The clip the halo plays ("idle", "end"), empty when off.
    const std::string& clip() const { return _clip; }
    bool shown() const;

private:
    std::string _clip;
};

class GAMES_PLANT_LAB_API Pot : public UpdateManagedBehaviour,
                                public ISetuppable,
                                public ITickable,
                                public ITouchReceiver {
public:
    // What a finger must hit.
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> scalingPivot;
    engine::Ref<PottedPlant> pottedPlant;
    int priortyLevel = 1;
    // Whether seedlings wait to be potted (the seedling manager, set by the scenes).
    std::function<bool()> seedlingsWaiting;
    // The seedlings go in (the seedling manager's move, set by the scenes).
    std::function<void(const engine::Ref<PottedPlant>&)> onPotted;
    // Plays a named sound at the pot ("plantFootstepLight"; set by the scenes).
    std::function<void(const char*)> playSound;
    // A finger that slides off within the tap time is handed here (the lab camera; set by the scenes).
    std::function<void(const STTouchRef&)> handOverTouch;

    // A squash and spring back, with a light step's sound.
    void Bounce();
    float pressScale() const { return _pressScaleLerp; }
    int pottings() const { return _pottings; }

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::WorkStation); }

protected:
    void Destroy() override;

private:
    bool TouchOverPot(const STTouchRef& touch) const;
    std::shared_ptr<PanState> _panState;
    engine::Vector3 _originalScale{1.0f};
    engine::Vector3 _originalGrowthPivotPosition{0.0f};
    float _pressScaleLerp = 0.0f;
    bool _shouldBounce = false;
    bool _isWaitingToDecideTouchOwnership = false;
    float _heldFor = 0.0f;
    int _pottings = 0;
};

class GAMES_PLANT_LAB_API PottedPlantMeter : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    float frequency = 0.5f;
    // The dial's angle now, degrees.
    float angle() const { return _angle; }
    // clamp01(elapsed / interval) x 360; 0 for a zero or infinite pair.
    static float DialAngle(double elapsed, double interval);
    void UpdateDial();

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;

protected:
    void Destroy() override {}

private:
    engine::Vector3 _org{0.0f};
    float _angle = 0.0f;
    float _wait = 0.2f;
};

} // namespace Gruvio
