// PhotoFlash: the quad that covers the view and its fade.
#include "framework/presentation/Photo/PhotoFlash.h"

#include "framework/core/Easing/Cubic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

namespace VumoPhoto {

// Builds a flash object in front of a camera, sizes a quad to the view and fades its material's
// alpha. Create only sets up the object, its camera and its callback; Start launches Run, which
// does the visible work across several frames. Run advances the state as it goes and ends by
// destroying the object.
engine::Ref<PhotoFlash> PhotoFlash::Create(const engine::Ref<engine::Camera>& camera, float camZ,
                                           std::function<void()> completeCallback) {
    auto go = engine::GameObject::Create("PhotoFlash");
    // Passing false keeps local values rather than the world placement, so camZ below is measured
    // from the camera.
    if (camera) go->transform()->SetParent(camera->transform(), false);
    go->transform()->SetLocalPosition({0.0f, 0.0f, camZ});
    auto flash = go->AddComponent<PhotoFlash>();
    flash->SetCamera(camera);
    flash->SetOnComplete(std::move(completeCallback));
    return flash;
}

engine::Ref<engine::Camera> PhotoFlash::Camera() {
    // The fallback is stored, so a later change of main camera does not affect this flash.
    if (!m_Camera) m_Camera = engine::Camera::main();
    return m_Camera;
}

engine::Ref<engine::Transform> PhotoFlash::Transform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

engine::Ref<engine::Material> PhotoFlash::CreateMaterial() {
    return engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
}

void PhotoFlash::Start() { StartCoroutine(Run()); }

engine::Routine PhotoFlash::Run() {
    auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->transform()->SetParent(Transform(), false);
    quad->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto renderer = quad->GetComponent<engine::MeshRenderer>();
    auto material = CreateMaterial();
    if (renderer) {
        renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
        renderer->SetReceiveShadows(false);
        renderer->SetSharedMaterial(material);
    }
    if (auto camera = Camera(); camera && renderer) {
        // Under the camera, the local z is the quad's distance from it, which is the depth the
        // viewport conversion needs.
        const float depth = Transform()->localPosition().z;
        engine::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 1.0f, depth});
        // Corner minus centre is half the view's size at that depth, to match the half size of the
        // quad.
        engine::Vector3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
        // The quad's half size in the world, from its mesh (its renderer has not drawn yet).
        engine::Vector3 half = engine::Primitives::GetMesh(engine::PrimitiveType::Quad)->bounds().extents *
                               quad->transform()->lossyScale();
        // The check avoids dividing by zero. A half view of 8 by 4.5 and a half quad of 0.5 by 0.5
        // give a scale of 16 by 9.
        if (half.x > 0 && half.y > 0)
            quad->transform()->SetLocalScale({(corner.x - centre.x) / half.x, (corner.y - centre.y) / half.y, 1.0f});
    }

    SetState(PhotoFlashState::White);
    if (material) material->SetColor({1, 1, 1, 1});
    co_await engine::WaitForSeconds(0.05f);

    SetState(PhotoFlashState::Fade);
    float elapsed = 0.0f;
    const float duration = 0.5f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // Time is added before the alpha is computed, so the last pass reaches the end of the
        // fade; an elapsed 0.52 gives 1.04, which is clamped to 1.
        float alpha = VumoEasing::Cubic::EaseIn(1.0f, 0.0f, engine::Mathf::Clamp01(elapsed / duration));
        if (material) material->SetColor({1, 1, 1, alpha});
        // Waiting after the colour is set gives the final alpha a frame of its own before
        // completion.
        co_await engine::NextFrame();
    }

    SetState(PhotoFlashState::Complete);
    // The callback runs before the destruction, while the flash and its Complete state can still
    // be read.
    if (m_OnComplete) m_OnComplete();
    // The quad is a child of this object and goes with it.
    engine::Object::Destroy(gameObject());
}

} // namespace VumoPhoto
