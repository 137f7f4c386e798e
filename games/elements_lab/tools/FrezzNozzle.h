// FrezzNozzle: the freezer's snow nozzle on its hose. A finger that comes down on its box holds it
// (with the offset it was grabbed at) and drags it in its plane; held, it sprays (IsOn, the snow
// emitting) and aims at the creature; let go, it swings back to its rest place. After each frame it
// moves towards where it should be (rate 10 held, 2 let go), kept inside its area and never lower
// than 10 units above the creature, and its nozzle joint turns towards the aim.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API FrezzNozzle : public SingleBehaviour<FrezzNozzle> {
public:
    // How far above the creature the nozzle stays at least.
    static constexpr float kAboveBlob = 10.0f;
    static constexpr float kHeldRate = 10.0f;
    static constexpr float kRestRate = 2.0f;

    STTouchRef touch;
    engine::Ref<engine::BoxCollider> coll;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 touchPos{0.0f};
    engine::Vector3 touchOffset{0.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> SnowParticleSystems;
    engine::Ref<engine::Transform> NozzelJoint;
    engine::Vector3 introOffsetForSway{0.0f};
    engine::Vector3 orgPos{0.0f};
    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> bct;
    engine::Ref<engine::Transform> Area;
    engine::Vector3 areaMin{-1e6f}, areaMax{1e6f};
    bool IsOn = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);

    // Where the nozzle is headed for `target` (the area and the height over the creature applied).
    engine::Vector3 Clamped(engine::Vector3 target) const;

private:
    engine::Routine SetSwayPositionLate();
    ToolTouchListener m_Listener;
    bool m_Started = false;
};

GAMES_ELEMENTS_LAB_API void RegisterFrezzNozzle();

} // namespace Zintra
