// The fade: its camera and veil, the scene switching in its hooks, and its template.
#include "framework/presentation/Navigation/FadeTransition.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/internal/TemplateCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoNavigation {

using engine::Ref;

namespace {

// The fade template: a root carrying the FadeTransition and its veil material. The camera and
// the veil are made when the copy first runs.
Ref<engine::GameObject> BuildFadeTemplate(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto root = engine::GameObject::Create(params.value("name", std::string("FadeTransition")));
    auto fade = root->AddComponent<FadeTransition>();
    fade->CameraDepth = params.value("cameraDepth", 100);
    fade->Duration = params.value("duration", 0.5f);
    fade->Layer = params.value("layer", 1);
    root->SetLayer(fade->Layer);
    std::string material = params.value("material", std::string());
    if (!material.empty() && context.loadDependency) {
        fade->Material = context.loadDependency(material, engine::Type::Of<engine::Material>()).As<engine::Material>();
        if (!fade->Material) context.error = "Fade template: no material " + material;
    }
    return fade->Material || material.empty() ? root : nullptr;
}

} // namespace

FadeTransition::FadeTransition(const FadeTransition& other) : SceneTransition(other), Material(other.Material) {}

void FadeTransition::RegisterTemplateBuilder() {
    if (!engine::TemplateRegistry::Has(kTemplateBuilder))
        engine::TemplateRegistry::Register(kTemplateBuilder, &BuildFadeTemplate);
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterFadeTransition() { FadeTransition::RegisterTemplateBuilder(); }

Ref<FadeTransition> FadeTransition::Create() {
    RegisterTemplateBuilder();
    return internal::CopyOfTemplate<FadeTransition>(kTemplateGuid);
}

Ref<engine::Camera> FadeTransition::Camera() {
    if (m_Camera) return m_Camera;
    auto go = engine::GameObject::Create("Camera");
    go->SetLayer(Layer);
    go->transform()->SetParent(transform(), false);
    m_Camera = go->AddComponent<engine::Camera>();
    m_Camera->SetClearFlags(engine::CameraClearFlags::Depth);
    m_Camera->SetCullingMask(1 << (((Layer % 32) + 32) % 32));
    m_Camera->SetDepth(static_cast<float>(CameraDepth));
    // The veil hides the interface too, not only the scene below it.
    m_Camera->SetCoversScreenOverlays(true);
    m_Camera->SetNearClipPlane(1.0f);
    m_Camera->SetFarClipPlane(2.0f);
    m_Camera->SetOrthographic(true);
    m_Camera->SetOrthographicSize(1.0f);
    return m_Camera;
}

Ref<FadeTransitionVeil> FadeTransition::Veil() {
    if (m_Veil) return m_Veil;
    Ref<engine::Camera> camera = Camera();
    auto go = engine::GameObject::Create("Fade");
    go->SetLayer(Layer);
    go->transform()->SetParent(transform(), false);
    go->transform()->SetPosition(camera->transform()->position() + engine::Vector3{0, 0, 1} * camera->nearClipPlane());
    float scale = std::max(camera->aspect(), 2.0f) * camera->orthographicSize();
    go->transform()->SetLocalScale({scale, scale, scale});
    m_Veil = go->AddComponent<FadeTransitionVeil>();
    m_Veil->SetDuration(Duration);
    m_Veil->Renderer()->SetSharedMaterial(Material);
    bool out = Direction() == Directions::Out;
    m_Veil->SetFrom(out ? 0.0f : 1.0f);
    m_Veil->SetTo(out ? 1.0f : 0.0f);
    return m_Veil;
}

void FadeTransition::Start() { Veil(); }

engine::Routine FadeTransition::Run() {
    gameObjectPtr()->SetActive(true);
    Ref<FadeTransitionVeil> veil = Veil();
    co_await veil->Run();
}

void FadeTransition::OnSceneDidTransitionOut(const Ref<SceneController>& sceneController, const Ref<SceneTransition>&) {
    if (Direction() == Directions::In) gameObjectPtr()->SetActive(true);
    if (sceneController) sceneController->gameObjectPtr()->SetActive(false);
}

void FadeTransition::OnSceneWillTransitionIn(const Ref<SceneController>& sceneController, const Ref<SceneTransition>&) {
    if (Direction() == Directions::Out) gameObjectPtr()->SetActive(false);
    if (sceneController) sceneController->gameObjectPtr()->SetActive(true);
}

} // namespace VumoNavigation
