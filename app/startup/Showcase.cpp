// The showcase pieces: the layered animation with its authored layer objects, and the photo
// button's art, touch area and observer. Both are depth layers, so that they keep their place in
// front of the scene's backdrop whenever the scene's layer tree is rebuilt (a rebuild after a
// scene change puts every object that is not a layer back at local depth 0, behind the layers).
#include "app/startup/Showcase.h"

#include "app/startup/internal/ArtMaterial.h"
#include "framework/presentation/Depth/Layer.h"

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
    go->AddComponent<VumoCore::Depth::Layer>();
    // The layer objects, made before the animator so it keeps them (with their material), each a
    // depth layer of its own: later ones stack in front, so the shadow is behind and the face in
    // front.
    for (int i = 0; i < animation->LayerCount(); ++i) {
        auto layer = VumoMesh::MeshAnimatorLayer::CreateLayer(go->transform(), i, VertexColorArtMaterial());
        layer->gameObject()->AddComponent<VumoCore::Depth::Layer>();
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
    go->AddComponent<VumoCore::Depth::Layer>();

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
