// PhotoButton: the observer of a round touch area that takes a photo when a finger is lifted
// over it: the scene camera's view is rendered once by a photo camera at its side, stamped with
// the logo in the lower right corner and saved to the album, while a white flash covers the
// screen. Pressing shrinks the button's face a little; one photo is taken at a time.
#pragma once

#include "app/Export.h"

#include "framework/presentation/Photo/PhotoCamera.h"
#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace PipkinApp {

class APP_API PhotoButton : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    // The camera whose view is photographed (and flashed).
    engine::Ref<engine::Camera> SceneCamera;
    // What shrinks while pressed; none leaves the button still.
    engine::Ref<engine::Transform> Face;
    int PhotoSize = 1024;

    // Takes a photo now (when none is under way); false when one is.
    bool TakePhoto();
    bool IsBusy() const { return m_Busy; }
    int PhotosSaved() const { return m_PhotosSaved; }

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>& touchArea,
                          const VumoTouch::TouchPtr& touch) override;
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch) override;
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch) override;
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch) override;
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch) override;

private:
    engine::Ref<VumoPhoto::PhotoCamera> EnsurePhotoCamera();
    void Press(bool pressed);

    engine::Ref<VumoPhoto::PhotoCamera> m_PhotoCamera;
    bool m_Busy = false;
    bool m_FlashDone = true;
    bool m_SaveDone = true;
    int m_PhotosSaved = 0;
};

} // namespace PipkinApp
