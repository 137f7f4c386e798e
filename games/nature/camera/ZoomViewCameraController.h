// ZoomViewCameraController: the camera of the zoom view, a close look at one spot of the island. A
// finger drags the ground to move the view (the ground follows the finger), a tap acts on food or
// follows an animal, and the globe turns the heading. The camera eases its look-at point and its
// position toward targets, keeps MinCamGroundDist over terrain and water, and keeps its look-at
// point Dist inside the island's edge (the centre when Dist is over half the island). It flies in
// when the view opens (0.68 s) and up when it closes (1 s). It takes touches only while it is the
// main camera.
//
// Tap rule: a finger lifted less than 120 px from where it went down, or one that never dragged
// the view, is a tap. A tap's ray reaches 20 units: food first, then animals; a release that hits
// neither goes to the current tool.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/camera/IMainCameraController.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Collider;
}

namespace Feldra::Runtime::Camera {

class CameraRotation;

class GAMES_NATURE_API ZoomViewCameraController : public engine::Component, public IMainCameraController {
public:
    // What a tap reaches that lives above the camera floor.
    struct Hooks {
        // FoodGameObject.OnTouchRelease of the food hit.
        std::function<void(const engine::Ref<engine::Collider>&, const GamesKit::Zuduze::STTouch&)> FoodTapped;
        // AnimalGameObject.Targeted of the animal hit; gives the head bone to follow, or null for
        // the collider's own transform.
        std::function<engine::Ref<engine::Transform>(const engine::Ref<engine::Collider>&)> AnimalTargeted;
        // ToolController.OnLeftOverRelease.
        std::function<void(const GamesKit::Zuduze::STTouch&)> LeftOverRelease;
    };

    static constexpr float kTapPixels = 120;
    static constexpr float kTapReach = 20;

    static constexpr const char* kInstanceName = "camera: the zoom view camera";
    static ZoomViewCameraController* Instance();

    float Dist = 50;
    float Angle = 1;
    float AimSpeed = 10;
    float PosSpeed = 10;
    float ScrollFactor = 0.8f;
    float MinCamGroundDist = 4;
    float FollowDist = 2;
    float FollowAngle = 1;
    int AnimalLayer = 0;
    int FoodLayer = 0;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 aim{0};
    engine::Vector3 camPos{0};
    bool started = false;
    // The finger dragging the view (the dispatcher's record), or null.
    GamesKit::Zuduze::STTouchRef touch;
    engine::Vector3 targetAim{0};
    engine::Vector3 targetCamPos{0};
    engine::Vector2 lastTouchPos{0};
    engine::Ref<engine::Transform> followTransform;
    bool currentTouchMoved = false;
    CameraRotation* camRot = nullptr;
    bool cutsceneFlag = false;
    float CutsceneDist = 100;
    float CutsceneAngle = 1;
    float CutsceneFov = 10;
    engine::AnimationCurve CutsceneDistCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CutsceneAimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CutsceneFovCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float CutsceneInDist = 60;
    float CutsceneInAngle = 1;
    engine::AnimationCurve CutsceneInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float orgFov = 60;
    engine::Ref<Nature::CullableCamera> cc;
    float followOffset = 0;
    float followWidth = 0;
    engine::Vector2 firstTouchPos{0};
    Hooks hooks;

    // IMainCameraController
    engine::Ref<engine::Camera> GetCamera() const override { return cam; }
    engine::Ref<Nature::CullableCamera> GetCullableCamera() const override { return cc; }
    engine::Ref<engine::Transform> GetTrans() const override { return trans; }
    void EnableCamera() override;
    void DisableCamera() override;

    // Puts the camera over a map point at once.
    void ResetAt(engine::Vector3 mapPos);
    void StartZoomInCutscene();
    void StartZoomOutCutscene();
    // Follows an animal within 20 units of the camera.
    void TargetAnimal(const engine::Ref<engine::Transform>& target);
    engine::Ref<engine::Transform> GetTarget() const { return followTransform; }
    void Lock() { cutsceneFlag = true; }
    void Unlock() { cutsceneFlag = false; }
    bool Moving() const;

    // The touch dispatcher's list of this frame.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void CheckTouchPress(const GamesKit::Zuduze::STTouch& touch, bool isRelease);
    // The camera's goal from a look-at point: Dist and Angle given, bounded, above ground and water.
    engine::Vector3 CameraTarget(engine::Vector3 from, float d, float a) const;

    void Setup();
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector2 Heading() const;
    engine::Vector3 Bound(engine::Vector3 p, float margin) const;
    float BoundedDepth(float x, float z) const;
    void Place();
    engine::Routine ZoomInFlight();
};

} // namespace Feldra::Runtime::Camera
