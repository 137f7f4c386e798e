// PhotoFlash: a white flash over the whole view of a camera: opaque for 0.05 seconds, then a
// 0.5-second cubic fade out, then it reports completion and destroys its object.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <functional>

namespace VumoPhoto {

enum class PhotoFlashState : int32_t { Unknown = 0, Black = 1, White = 2, Fade = 3, Complete = 4 };

class FRAMEWORK_PRESENTATION_API PhotoFlash : public engine::Component {
public:
    PhotoFlash() = default;
    PhotoFlash(const PhotoFlash&) : engine::Component() {}

    // A child "PhotoFlash" of the camera's object at local (0, 0, camZ); the flash runs when the
    // component starts.
    static engine::Ref<PhotoFlash> Create(const engine::Ref<engine::Camera>& camera, float camZ,
                                          std::function<void()> completeCallback);

    // The camera the flash covers; the main camera when none was given.
    virtual engine::Ref<engine::Camera> Camera();
    virtual void SetCamera(const engine::Ref<engine::Camera>& camera) { m_Camera = camera; }
    virtual const std::function<void()>& OnComplete() const { return m_OnComplete; }
    virtual void SetOnComplete(std::function<void()> callback) { m_OnComplete = std::move(callback); }
    virtual PhotoFlashState State() const { return m_State; }
    virtual void SetState(PhotoFlashState state) { m_State = state; }
    virtual engine::Ref<engine::Transform> Transform();
    // A material of "Vumo/Transparent Color".
    virtual engine::Ref<engine::Material> CreateMaterial();

    void Start() override;

protected:
    virtual engine::Routine Run();

private:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_Transform;
    std::function<void()> m_OnComplete;
    PhotoFlashState m_State = PhotoFlashState::Unknown;
};

} // namespace VumoPhoto
