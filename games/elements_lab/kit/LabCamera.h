// LabCamera: the lab's camera rig, a single instance present only in scenes with a lab camera (the
// creature, the toys and the other scenes reach it through Instance() and do without it). Each
// frame it aims at its target's x and y, or, in free mode, at freeModePos (the background drag's
// point), and holds the aim inside the room's four wall markers so the picture never shows beyond
// them: each wall on screen pushes the aim back until the wall sits on the picture's edge. A
// following camera then closes 5 x the frame's time of the gap to the held aim; a free one stands
// on it. It keeps still while the scene's switch fades (the scene hands in how to ask) and while
// it has neither a target nor free mode.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API LabCamera : public SingleBehaviour<LabCamera> {
public:
    LabCamera() = default;
    LabCamera(const LabCamera& o)
        : SingleBehaviour<LabCamera>(o), LeftWall(o.LeftWall), RightWall(o.RightWall), TopWall(o.TopWall),
          BottomWall(o.BottomWall), freeMode(o.freeMode), freeModePos(o.freeModePos), FollowRate(o.FollowRate),
          FreeRate(o.FreeRate), sceneSwitchFaiding(o.sceneSwitchFaiding), target(o.target) {}

    // Raised by SetTarget with a target that is not null.
    engine::Event<const engine::Ref<engine::Transform>&> OnLabCamNewTarget;

    // The markers of the room's edges, set in the scene; a missing one holds nothing on its side.
    engine::Ref<engine::Transform> LeftWall, RightWall, TopWall, BottomWall;
    // Free mode: the camera aims at freeModePos (x and y) instead of its target.
    bool freeMode = false;
    engine::Vector3 freeModeRootPos{0.0f}; // declared, not used
    engine::Vector3 freeModePos{0.0f};
    // The share of the gap closed per second: towards the target, and towards the free point.
    float FollowRate = 5.0f;
    float FreeRate = 10.0f;
    // Whether the scene's switch is fading (the scene hands it in); the camera holds still then.
    std::function<bool()> sceneSwitchFaiding;

    void SetTarget(engine::Ref<engine::Transform> t);
    const engine::Ref<engine::Transform>& Target() const { return target; }

    void StartFreeMode();
    void StopFreeMode() { freeMode = false; }
    void FreeMove(engine::Vector3 move) { freeModePos += move; }

    void Start() override;
    void LateUpdate() override;
    // One step of `dt` seconds (LateUpdate takes the frame's time).
    void Follow(float dt);
    // The point `aim` held inside the walls as seen from the camera standing there (z kept); the
    // held x and y are written into freeModePos wherever a wall held them, so a drag cannot push its
    // point past a wall.
    engine::Vector3 Clamp(engine::Vector3 aim);

private:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> cam;
};

} // namespace Zintra
