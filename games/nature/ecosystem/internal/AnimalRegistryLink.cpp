// The registry's settings for the animals' look, with the animals' defaults where there is none.
#include "games/nature/ecosystem/internal/AnimalRegistryLink.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalShaders.h"

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature::internal {

// Starts from complete defaults and lays the registry's values over them, so the result is usable
// whether or not a registry exists.
GrowSettings CurrentGrowSettings() {
    GrowSettings s;
    s.GrowCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Out and back: the pulse rises to its full height halfway and returns.
    s.FullGrowCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}, engine::CurveInterpolation::Smooth);
    if (auto registry = AnimalController::Instance()) {
        // A registry's curve without keys keeps the animals' own.
        if (registry->GrowCurve.keyCount() > 0) s.GrowCurve = registry->GrowCurve;
        if (registry->FullGrowCurve.keyCount() > 0) s.FullGrowCurve = registry->FullGrowCurve;
        // Durations have no empty state to test as the curves do, so the registry's numbers are
        // taken as they stand, zero included.
        s.GrowDuration = registry->GrowDuration;
        s.FullGrowDuration = registry->FullGrowDuration;
    }
    return s;
}

// The fallback registers before it looks the shader up by name, and does so on each call that
// reaches it, so RegisterAnimalShaders must tolerate being repeated.
engine::Ref<engine::Shader> CurrentAnimalShader() {
    if (auto registry = AnimalController::Instance(); registry && registry->AnimalShader) return registry->AnimalShader;
    RegisterAnimalShaders();
    return engine::Shader::Find(kAnimalShader);
}

// Chosen independently of the plain shader: a registry that sets only AnimalShader still gets the
// default fade shader here.
engine::Ref<engine::Shader> CurrentFadeAnimalShader() {
    if (auto registry = AnimalController::Instance(); registry && registry->FadeAnimalShader)
        return registry->FadeAnimalShader;
    RegisterAnimalShaders();
    return engine::Shader::Find(kFadeAnimalShader);
}

// With no camera controller or no camera the answer is false, so callers treat the box as unseen.
bool MainCameraSees(const engine::Bounds& bounds) {
    auto* cameras = Runtime::Camera::CameraController::Instance();
    if (!cameras) return false;
    // When there is a cullable camera its answer is final; the frustum test below serves only a
    // plain main camera, with planes worked out anew on each call.
    if (auto culling = cameras->MainCullableCamera()) return culling->CullTestBounds(bounds);
    auto camera = cameras->MainCamera();
    if (!camera) return false;
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    return engine::GeometryUtility::TestPlanesAABB(planes, bounds);
}

} // namespace Feldra::Runtime::Nature::internal
