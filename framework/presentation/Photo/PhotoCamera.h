// PhotoCamera: a component on a camera that renders that camera once into an off-screen target
// of a chosen size, lets a post-render step (a preset) draw on the result, and hands a readable
// picture to the completion callback one frame later. The camera stays disabled otherwise. At
// most one photo is in progress: TakePhoto replaces the callbacks and the target.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <functional>

namespace VumoPhoto {

class FRAMEWORK_PRESENTATION_API PhotoCamera : public engine::Component, public engine::ICameraRenderListener {
public:
    using CompleteAction = std::function<void(const engine::Ref<engine::Texture2D>&)>;
    using PostRenderAction =
        std::function<void(const engine::Ref<engine::RenderTexture>&, const engine::Ref<engine::Transform>&)>;

    PhotoCamera() = default;
    PhotoCamera(const PhotoCamera&) : engine::Component() {}

    virtual engine::Ref<engine::Camera> Camera();
    virtual engine::Ref<engine::Transform> Transform();

    void TakePhoto(int widthInPixels, int heightInPixels, int antiAliasing, PostRenderAction onPostRender,
                   CompleteAction onComplete);
    void TakePhoto(int widthInPixels, int heightInPixels, PostRenderAction onPostRender, CompleteAction onComplete) {
        TakePhoto(widthInPixels, heightInPixels, 8, std::move(onPostRender), std::move(onComplete));
    }
    void TakePhoto(int sizeInPixels, CompleteAction onComplete) {
        TakePhoto(sizeInPixels, sizeInPixels, 8, nullptr, std::move(onComplete));
    }

    // A temporary target with a 24-bit depth buffer, 32-bit colour and the given samples.
    virtual engine::Ref<engine::RenderTexture> GetRenderTexture(int width, int height, int antiAliasing);
    // Renders the camera once into RenderTarget.
    virtual void Render();

    CompleteAction OnCompleteAction;
    PostRenderAction OnPostRenderAction;
    engine::Ref<engine::RenderTexture> RenderTarget;

    void Awake() override;
    // After the camera drew into the target: the preset step, then the read-back.
    void OnPostRender() override;

protected:
    virtual engine::Routine CallbackDelayed(CompleteAction action, engine::Ref<engine::Texture2D> picture);

private:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoPhoto
