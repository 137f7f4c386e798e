// CameraCurves: the key tables. Times and values run 0..1; slopes are in value per unit of time.
// The flight down starts gently, travels fast through its middle and settles into the orbit; its
// turn lags the travel so that the island comes into view from the sky. The flight up starts
// slowly and eases out high above the island. The zoom flights rush in and settle; the buttons
// overshoot a little as they land.
#include "games/nature/camera/CameraCurves.h"

#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"

#include "engine/core/Debug.h"

#include <array>
#include <string>

namespace Feldra::Runtime::Camera {

namespace {
struct CurveRow {
    std::string_view name;
    std::vector<engine::Keyframe> keys;
};

const std::vector<CurveRow>& CurveRows() {
    static const std::vector<CurveRow> rows = {
        // Overview camera: up to the home screen (travel and field of view; turn).
        {"HomeIn", {{0, 0, 0, 0}, {0.45f, 0.3f, 1.2f, 1.2f}, {1, 1, 0, 0}}},
        {"HomeInRot", {{0, 0, 0, 0}, {0.5f, 0.7f, 1.2f, 1.2f}, {1, 1, 0, 0}}},
        // Down from the home screen (travel, sky and field of view; turn).
        {"HomeOut", {{0, 0, 0, 0}, {0.5f, 0.6f, 1.8f, 1.8f}, {1, 1, 0, 0}}},
        {"HomeOutRot", {{0, 0, 0, 0}, {0.6f, 0.38f, 1.6f, 1.6f}, {1, 1, 0, 0}}},
        // Toward a map point before the zoom view.
        {"OverViewCutsceneDist", {{0, 0, 0, 0}, {0.5f, 0.35f, 1.4f, 1.4f}, {1, 1, 0.6f, 0.6f}}},
        {"OverViewCutsceneAim", {{0, 0, 0, 0}, {0.35f, 0.6f, 1.5f, 1.5f}, {1, 1, 0, 0}}},
        {"OverViewCutsceneFov", {{0, 0, 0, 0}, {0.6f, 0.4f, 1.2f, 1.2f}, {1, 1, 0, 0}}},
        // Zoom view camera: up and away, and in from the sky.
        {"ZoomCutsceneDist", {{0, 0, 0.4f, 0.4f}, {0.5f, 0.4f, 1.4f, 1.4f}, {1, 1, 0.8f, 0.8f}}},
        {"ZoomCutsceneAim", {{0, 0, 0, 0}, {0.4f, 0.55f, 1.4f, 1.4f}, {1, 1, 0, 0}}},
        {"ZoomCutsceneFov", {{0, 0, 0, 0}, {0.5f, 0.45f, 1.2f, 1.2f}, {1, 1, 0, 0}}},
        {"ZoomCutsceneIn", {{0, 0, 2.2f, 2.2f}, {0.4f, 0.72f, 1.0f, 1.0f}, {1, 1, 0, 0}}},
        // Screen fade.
        {"FadeIn", {{0, 0, 1.2f, 1.2f}, {0.5f, 0.55f, 1.0f, 1.0f}, {1, 1, 0.8f, 0.8f}}},
        {"FadeOut", {{0, 0, 0.8f, 0.8f}, {0.5f, 0.45f, 1.0f, 1.0f}, {1, 1, 1.2f, 1.2f}}},
        // Interface buttons: sliding in with a small overshoot, and out.
        {"ButtonIntro", {{0, 0, 0, 0}, {0.6f, 1.08f, 0.6f, 0.6f}, {0.8f, 0.98f, 0, 0}, {1, 1, 0, 0}}},
        {"ButtonOutro", {{0, 0, 0, 0}, {0.5f, 0.35f, 1.6f, 1.6f}, {1, 1, 2.0f, 2.0f}}},
    };
    return rows;
}
} // namespace

engine::AnimationCurve CameraCurves::Find(std::string_view name) {
    for (const auto& row : CurveRows())
        if (row.name == name) return engine::AnimationCurve(row.keys, engine::CurveInterpolation::Free);
    engine::Debug::LogWarning("Camera curve missing, a straight line stands in: " + std::string(name));
    return engine::AnimationCurve::Linear(0, 0, 1, 1);
}

std::vector<std::string_view> CameraCurves::Names() {
    std::vector<std::string_view> names;
    for (const auto& row : CurveRows()) names.push_back(row.name);
    return names;
}

void CameraCurves::Apply(OverViewCameraController& overview) {
    overview.HomeInCurve = Find("HomeIn");
    overview.HomeInRotCurve = Find("HomeInRot");
    overview.HomeOutCurve = Find("HomeOut");
    overview.HomeOutRotCurve = Find("HomeOutRot");
    overview.CutsceneDistCurve = Find("OverViewCutsceneDist");
    overview.CutsceneAimCurve = Find("OverViewCutsceneAim");
    overview.CutsceneFovCurve = Find("OverViewCutsceneFov");
}

void CameraCurves::Apply(ZoomViewCameraController& zoom) {
    zoom.CutsceneDistCurve = Find("ZoomCutsceneDist");
    zoom.CutsceneAimCurve = Find("ZoomCutsceneAim");
    zoom.CutsceneFovCurve = Find("ZoomCutsceneFov");
    zoom.CutsceneInCurve = Find("ZoomCutsceneIn");
}

void CameraCurves::Apply(CameraFade& fade) {
    fade.FadeInCurve = Find("FadeIn");
    fade.FadeOutCurve = Find("FadeOut");
}

} // namespace Feldra::Runtime::Camera
