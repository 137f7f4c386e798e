// OverViewCameraController: the overview camera. It circles the island at a fixed distance and
// height, looking at a point near the centre, heading from the globe (CameraRotation::Rotation):
// it stands toward (sin R, cos R) in x-z from the point it looks at. Each frame it eases its
// look-at point and its offset toward targets from that heading; while the magnifying glass is out
// it comes closer and pans toward the point under the lens. It flies three scripted flights: up to
// the home screen (2.4 s), down into the orbit (1.6 s) and toward a map point before the zoom view
// (1 s); a flight ends when the camera's object is deactivated.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/camera/IMainCameraController.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace Feldra::Runtime::Camera {

class CameraRotation;

class GAMES_NATURE_API OverViewCameraController : public engine::Component, public IMainCameraController {
public:
    static constexpr const char* kInstanceName = "camera: the overview camera";
    static OverViewCameraController* Instance();

    float Dist = 50;
    float MagnifierZoomDist = 40;
    float MagnifierZoomSpeed = 15;
    float MagnifierZoomPanning = 0.25f;
    // The resting orbit distance: Dist at set-up.
    float MagnifierZoomOutDist = 50;
    float CenterDist = 5;
    float Angle = 1;
    float AimSpeed = 8;
    float PosSpeed = 10;
    float ZoomDelay = 1;
    float ZoomDist = 20;
    float ZoomAngle = 1;
    float ZoomAimSpeed = 6;
    engine::AnimationCurve CutsceneAimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve CutsceneDistCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve CutsceneFovCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float CutsceneDist = 20;
    float CutsceneAngle = 1;
    float CutsceneFov = 40;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Camera> cam;
    CameraRotation* camRot = nullptr;
    engine::Vector3 aim{0};
    engine::Vector3 targetAim{0};
    // Offset of the camera from aim.
    engine::Vector3 camPos{0};
    engine::Vector3 targetCamPos{0};
    engine::Vector3 zoomPoint{0};
    bool zoomFlag = false;
    // Time left of a point zoom; keeps falling below 0 when none runs.
    float ZoomTimer = 0;
    // A scripted move owns the camera; the orbit step is skipped.
    bool cutsceneFlag = false;
    bool started = false;
    engine::Ref<Nature::CullableCamera> cc;
    bool Zooming = false;
    engine::Ref<engine::Transform> zoomTarget;
    // The glass asked for a close-up this frame.
    bool magnifying = false;
    engine::Vector3 aimPosition{0};
    float ORG_FOV = 54;
    float HomeY = 800;
    float HomeTilt = 13;
    engine::AnimationCurve HomeInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve HomeInRotCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve HomeOutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve HomeOutRotCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The sky's vertical offset, which the home flights animate; OnSkyYOffset hands each new value
    // to the sky.
    float skyYOffset = 0;
    std::function<void(float)> OnSkyYOffset;
    float skyboxOrgOffset = 0;
    float HomeSkyOffset = 30;
    // Played by the two home flights (AudioHub's GotoHomeScreenSwosh, LeaveHomeScreenSwosh).
    std::function<void()> PlayGotoHomeSound;
    std::function<void()> PlayLeaveHomeSound;

    // IMainCameraController
    engine::Ref<engine::Camera> GetCamera() const override { return cam; }
    engine::Ref<Nature::CullableCamera> GetCullableCamera() const override { return cc; }
    engine::Ref<engine::Transform> GetTrans() const override { return trans; }
    void EnableCamera() override;
    void DisableCamera() override;

    // Puts the camera on the home screen at once: height HomeY, pitched HomeTilt degrees down.
    void ResetToHomeScreen();
    // The flight up to the home screen (2.4 s).
    void GotoHome();
    // The flight down into the orbit (1.6 s); the orbit takes over at its end.
    void GotoOverView();
    // The flight toward a map point (1 s whatever `duration` says).
    void StartZoomCutscene(engine::Vector3 mapPos, float duration);
    // Back into the orbit after the zoom view, a tenth of the distance out.
    void Reset();
    // The glass asks for a close-up over `position` this frame; the zero vector keeps the last point.
    void ZoomAndAimAt(engine::Vector3 position);
    void ZoomAt(engine::Vector3 zoomPoint, const engine::Ref<engine::Transform>& zoomTarget);

    // The targets of the orbit from the heading (eases Dist).
    void CalculateAimAndPos();
    void Setup();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector2 Heading() const;
    float GroundOrWater(float x, float z) const;
    void Place();
    void SetSky(float offset);
    engine::Routine HomeFlight();
    engine::Routine OverViewFlight();
};

} // namespace Feldra::Runtime::Camera
