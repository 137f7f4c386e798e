// The showcase pieces: the layered animation with its authored layer objects, and the photo
// button's art, touch area and observer.
#include "app/startup/Showcase.h"

#include "app/startup/internal/ArtMaterial.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace PipkinApp {

engine::Ref<VumoMesh::MeshAnimator> AddBouncingPip(const engine::Ref<engine::Transform>& parent,
                                                   const engine::Vector3& localPosition, float scale) {
    auto animation = engine::Resources::Load<VumoMesh::MeshAnimation>(kBouncingPipAnimation);
    if (!animation) {
        engine::Debug::LogError(std::string("[Showcase] The animation ") + kBouncingPipAnimation +
                                " is not in the built-in resources.");
        return {};
    }
    auto go = engine::GameObject::Create("BouncingPip");
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    // The layer objects, made before the animator so it keeps them (with their material):
    // the shadow behind, the face in front.
    for (int i = 0; i < animation->LayerCount(); ++i) {
        auto layer = VumoMesh::MeshAnimatorLayer::CreateLayer(go->transform(), i, VertexColorArtMaterial());
        layer->transform()->SetLocalPosition({0.0f, 0.0f, 0.01f * static_cast<float>(animation->LayerCount() - 1 - i)});
    }
    go->AddComponent<VumoMesh::MeshAnimationSource>(animation);
    auto animator = go->AddComponent<VumoMesh::MeshAnimator>();
    animator->SetIsLoop(true);
    animator->Play();
    return animator;
}

engine::Ref<PhotoButton> AddPhotoButton(const engine::Ref<engine::Transform>& parent,
                                        const engine::Ref<engine::Camera>& camera, const engine::Vector3& localPosition,
                                        float radius) {
    constexpr float kArtRadius = 0.84f; // the face of the button art, in its own units
    auto go = engine::GameObject::Create("PhotoButton");
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);

    auto face = engine::GameObject::Create("Face");
    face->transform()->SetParent(go->transform(), false);
    if (auto mesh = engine::Resources::Load<engine::Mesh>(kPhotoButtonMesh)) {
        auto art = engine::GameObject::Create("Art");
        art->transform()->SetParent(face->transform(), false);
        art->transform()->SetLocalScale(engine::Vector3(radius / kArtRadius));
        art->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        art->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColorArtMaterial());
    } else {
        engine::Debug::LogError(std::string("[Showcase] The button art ") + kPhotoButtonMesh +
                                " is not in the built-in resources.");
    }

    auto area = go->AddComponent<VumoTouch::TouchArea>();
    area->Camera = camera;
    area->Extents = {radius, radius};
    area->DetectTouchExit = true;
    auto button = go->AddComponent<PhotoButton>();
    button->SceneCamera = camera;
    button->Face = face->transform();
    return button;
}

} // namespace PipkinApp
