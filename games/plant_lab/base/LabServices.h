// What the plant character asks of the scene it walks in, answered from below so that the
// character floor needs nothing of the scenes floor above it:
//   FloorInfo             one floor hit: point, normal, collider, valid, the scene's main floor
//   CollisionManager      the scene's floors, shelves and walls (a single scene component): rays
//                         down onto the floors, the shelves by index (2 and 5 are the bottom ones),
//                         the walls' clamp and the walking plant kept out from under a shelf; the
//                         lab scene fills in its colliders and boxes
//   ILabCamera            the lab's camera as the plant sees it: shaking and following
//   ILabSceneController   the running scene's controller as the plant sees it: which scene it is,
//                         its main plant, idle breakers, the sound fade, the particle hub, the lab
//                         camera, the footstep hook and the toys a tap walks to or wetness grows;
//                         the game manager's currentSceneController
//                         answers it when the controller implements it (AsLabScene)
// Absent services are answered as absent (null instance, no camera, "other" scene): the callers
// skip what needs them.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider;
class GameObject;
class RaycastHit;
class Transform;
} // namespace engine

namespace Gruvio {

struct FloorInfo {
    engine::Vector3 point{0.0f};
    engine::Vector3 normal{0.0f};
    engine::Ref<engine::Collider> collider;
    bool isValid = false;
    bool isMainFloor = false;
};

class GAMES_PLANT_LAB_API CollisionManager : public SingleBehaviour<CollisionManager> {
public:
    // Floor rays reach this far.
    static constexpr float kFloorRayLength = 100.0f;
    // The shelf above a walking plant is looked for this far up.
    static constexpr float kShelfRayLength = 10.0f;
    // Floor rays start this far behind their point, so that one from a point on a floor's face
    // (a plant standing there) starts outside the physics' thin skin round the floor and finds it.
    static constexpr float kSurfaceSlack = 0.05f;

    // The measuring probes reach this far; a probe that misses grows the box by its offset instead.
    static constexpr float kProbeLength = 100.0f;
    static constexpr float kProbeMissSideways = 20.0f;
    // Until measured: a box this deep round the centre point.
    static constexpr float kStartDepth = 0.5f;

    // The layers, looked up by name in the game's layer map (LookUpLayers). A name the map lacks
    // gives layer -1 and adds nothing to its mask (logged), never the top bit.
    int floorLayer = -1;
    int wallLayer = -1;
    // Layer mask of every floor collider (the main floor and the shelves, floorLayerNames).
    int floorLayerMask = 0;
    int wallLayerMask = 0;
    // The floor layers' names: the first one is floorLayer.
    std::vector<std::string> floorLayerNames{"Floor"};
    std::string wallLayerName = "Wall";
    // The point the box is measured from; absent: (0, 1, 0).
    engine::Ref<engine::Transform> center;
    // The play area: centre and extents (measured: ComputeWallBounds).
    engine::Bounds sceneBounds;
    // The room's walls as a box (x and z sides, the ceiling on top): the measured scene box.
    engine::Bounds wallBounds;
    engine::Ref<engine::Collider> mainFloor;
    // Every shelf, by index; IsShelfIndexBottomShelf names the bottom ones.
    std::vector<engine::Ref<engine::Collider>> shelfs;
    // The shelves a walking plant is kept out from under.
    std::vector<engine::Ref<engine::Collider>> pushingShelfs;

    // The direction is normalised; zero means straight down. With a collider, that collider alone
    // first, then every floor collider; rays reach kFloorRayLength.
    FloorInfo GetFloorInfoBelowPosition(const engine::Vector3& position,
                                        const engine::Ref<engine::Collider>& collider = nullptr,
                                        engine::Vector3 direction = engine::Vector3(0.0f)) const;
    // Down onto the main floor only (no hit without one).
    FloorInfo GetFloorInfoOnMainFloor(const engine::Vector3& position) const;
    FloorInfo GetFloorInfoAbovePosition(const engine::Vector3& position) const;
    int IndexOfShelf(const engine::Ref<engine::Collider>& collider) const;
    bool IsShelfCollider(const engine::Ref<engine::Collider>& collider) const { return IndexOfShelf(collider) >= 0; }
    static bool IsShelfIndexBottomShelf(int index) { return index == 2 || index == 5; }
    // Screen y (pixels) of the scene's front and back depth at x = y = 0 through the main camera.
    engine::Vector2 ComputeFloorDepthBoundsToScreenPos() const;
    // x and z clamped inside the walls less bounds' extents, y below the ceiling less twice the y
    // extent (no floor limit); true when anything changed.
    bool ClampPositionToWalls(engine::Vector3& position, const engine::Bounds& bounds) const;
    // A walking plant is held at a pushing shelf's sides and front; a flying one is raised onto
    // its top. Without an instance: oldPos.
    static engine::Vector3 SolveShelfCollision(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                               bool flying);
    // The same against this manager's own shelves.
    engine::Vector3 SolveShelfCollisionHere(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                            bool flying) const;

    // The layers and masks from their names (a missing name: layer -1, nothing in the mask, one
    // error naming it).
    void LookUpLayers();
    // Six probes from the centre point: sideways (walls, else 20 out), up (floors, else 20 up),
    // forward and back (walls, else nothing), down (floors: the main floor; when neither forward
    // nor back hit a wall, the box takes the main floor's whole depth).
    void ComputeWallBounds();
    // Measures the box again.
    void Reset() { ComputeWallBounds(); }
    // The direction normalised, against the wall layers only.
    bool RaycastWall(const engine::Vector3& position, engine::Vector3 direction, engine::RaycastHit& hit) const;
    // Within some pushing shelf's x extent (its own y and z taken).
    bool IsPositionOverShelfSpace(const engine::Vector3& position) const;
    // A jump whose path meets a floor ends on the floor's collider below newPos (the zero point
    // when that misses); otherwise at newPos.
    engine::Vector3 SolveJumpCollision(const engine::Vector3& oldPos, const engine::Vector3& newPos,
                                       const FloorInfo& floorInfo) const;

    void Start() override;

private:
    bool ProbeWall(const engine::Vector3& from, const engine::Vector3& direction, int layerMask, float boundOffset,
                   bool floorEncapsulation);
};

// The scene kinds the plant tells apart.
enum class LabSceneKind { Other, Lab, Chart, WaterTank };

class GAMES_PLANT_LAB_API ILabCamera {
public:
    virtual ~ILabCamera() = default;
    static constexpr float MAX_SHAKE_DURATION = 1.0f;
    // The shake amount now exceeds half of MAX_SHAKE_DURATION.
    virtual bool IsShaking() const = 0;
    // Above 1 the shake sound plays (the stronger one above 5); a direction shorter than 0.03 is
    // (1, 1); the amount is capped at MAX_SHAKE_DURATION.
    virtual void StartCameraShake(float amount, engine::Vector2 direction) = 0;
    // Nothing while panning; with delay 0 the camera follows the current plant at once, else after
    // the delay.
    virtual void ForceFollow(float delay) = 0;
    virtual bool IsTemporaryFollowing() const = 0;
    virtual bool IsPanning() const = 0;
};

class GAMES_PLANT_LAB_API ILabSceneController {
public:
    virtual ~ILabSceneController() = default;
    virtual LabSceneKind SceneKind() const = 0;
    // The scene's main plant's object, or null.
    virtual engine::Ref<engine::GameObject> CurrentPlantObject() const = 0;
    virtual bool ShouldPlayIdleBreakers() const = 0;
    // From 0 to 1.
    virtual float FadeSoundLevel() const = 0;
    // The scene's instance of the particle hub (a component), or null.
    virtual engine::Ref<engine::Component> ParticleHub() const = 0;
    // The lab's camera, or null outside the lab.
    virtual engine::Ref<ILabCamera> LabCamera() const = 0;
    virtual engine::Ref<engine::Camera> MainCamera() const = 0;
    // A plant's foot came down (the toys hear it in the lab).
    virtual void OnCharacterFootstep(const engine::Vector3& position, const engine::Ref<engine::Component>& plant) = 0;
    // The water surface's height in the water-tank scene (elsewhere: minus infinity).
    virtual float WaterLevelY() const = 0;
    // A finger that came down on the floor (not on the plant) and holds the plant's walk is at this
    // floor point this frame (the lab's floor dents under it; elsewhere nothing).
    virtual void OnFloorDrag(const engine::Vector3& worldPoint) {}
    // The lab's toy (a mushroom, an idle flower or the ball) nearest a tapped floor point and nearer
    // than minDist, which the walking plant goes to instead of the point; elsewhere none.
    virtual engine::Ref<engine::GameObject> ClosestToy(const engine::Vector3& position, float minDist) const {
        return nullptr;
    }
    // A wet plant's splash asks for a toy to grow at this floor point (the lab's toys; elsewhere
    // nothing).
    virtual void ToyFromWetness(const engine::Vector3& position) {}
};

// The game manager's current scene controller as the plant sees it, or null.
GAMES_PLANT_LAB_API engine::Ref<ILabSceneController> AsLabScene(const engine::Ref<engine::Component>& controller);

} // namespace Gruvio
