// Video in a view: VideoComponent plays a clip through the engine's video player into a render
// texture shown by a raw image, with a still preview over it until the first picture has been
// drawn (a clip that cannot be played keeps the preview), and pauses and resumes with the app's
// focus. VideoResizerComponent sizes the video's rectangle to the clip's aspect ratio: as wide
// as its bounding box (or the screen), at least as tall as the box, never narrower than it.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>

namespace engine {
class Image;
class RawImage;
class RectTransform;
class VideoPlayer;
} // namespace engine

namespace VumoStore {

class View;
class ViewListener;

class SCREENS_API VideoComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> m_VideoImage;
    engine::Ref<engine::Image> m_PreviewImage;
    int m_VideoWidth = 0;
    int m_VideoHeight = 0;
    unsigned m_StartingFrame = 0;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;

    const engine::Ref<engine::RawImage>& VideoImage() const { return m_VideoImage; }
    engine::Ref<engine::VideoPlayer> VideoPlayer();
    engine::Ref<engine::RenderTexture> VideoRenderTexture();
    float VideoSizeRatio() const {
        return m_VideoHeight == 0 ? 1.0f : static_cast<float>(m_VideoWidth) / static_cast<float>(m_VideoHeight);
    }
    std::int64_t ResumeFrame() const { return m_ResumeFrame; }

    // Prepares and shows the video; later calls only bind the texture again.
    void Repaint();

    void Start() override { Repaint(); }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void OnPrepared(engine::VideoPlayer*);
    engine::Routine StartPlayback();
    engine::Routine ResumePlayback();

    bool m_PlayerLooked = false;
    engine::Ref<engine::RenderTexture> m_VideoRenderTexture;
    std::int64_t m_ResumeFrame = 0;
};

class SCREENS_API VideoResizerComponent : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_VideoRectTransform;
    engine::Ref<VideoComponent> m_VideoComponent;
    engine::Ref<engine::RectTransform> m_VideoBoundingBox;

    void OnViewRepaint(const engine::Ref<View>& view);

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void ResizeUnlessRepainted();

    engine::Ref<ViewListener> m_ViewListener;
    bool m_DidCallOnViewRepaint = false;
    bool m_Started = false;
};

} // namespace VumoStore
