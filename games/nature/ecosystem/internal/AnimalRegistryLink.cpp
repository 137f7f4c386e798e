// The registry's settings for the animals' look, with the animals' defaults where there is none.
#include "games/nature/ecosystem/internal/AnimalRegistryLink.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalShaders.h"

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature::internal {

GrowSettings CurrentGrowSettings() {
    GrowSettings s;
    s.GrowCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Out and back: the pulse rises to its full height halfway and returns.
    s.FullGrowCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}, engine::CurveInterpolation::Smooth);
    return s;
}

engine::Ref<engine::Shader> CurrentAnimalShader() {
    RegisterAnimalShaders();
    return engine::Shader::Find(kAnimalShader);
}

engine::Ref<engine::Shader> CurrentFadeAnimalShader() {
    RegisterAnimalShaders();
    return engine::Shader::Find(kFadeAnimalShader);
}

bool MainCameraSees(const engine::Bounds& bounds) {
    auto* cameras = Runtime::Camera::CameraController::Instance();
    auto camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return false;
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    return engine::GeometryUtility::TestPlanesAABB(planes, bounds);
}

} // namespace Feldra::Runtime::Nature::internal
