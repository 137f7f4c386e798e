// ProductPromoVideoPlayer: the promotion scenes' banner film. It shows a still until the film has
// drawn its first played frame, then swaps to the film without a visible jump, and sizes the film
// to cover its container at the film's aspect ratio (the overflow is cut).
#pragma once

#include "app/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

namespace VumoProductPromo {

class APP_API ProductPromoVideoPlayer : public engine::Component {
public:
    enum class ResizeType { FitVertically = 0, FitHorizontally = 1 };

    engine::Ref<engine::RawImage> m_VideoImage;
    engine::Ref<engine::RectTransform> m_VideoRectTransform;
    ResizeType m_ResizeType = ResizeType::FitVertically;
    engine::Ref<engine::RectTransform> m_ReferenceContainer;
    int m_VideoWidth = 2448;
    int m_VideoHeight = 576;
    long long m_StartingFrame = 0;
    engine::Ref<engine::GameObject> m_PreviewImage;

    // Width over height; 1 for a height of 0.
    float VideoSizeRatio() const;
    // The film's size in a container of that size (canvas scale 0 counts as 1).
    static engine::Vector2 FitSize(ResizeType type, float ratio, engine::Vector2 container, float canvasScale);

    // Made on first use at the film's size, without a depth buffer.
    const engine::Ref<engine::RenderTexture>& VideoRenderTexture();
    // Sizes the film's rectangle in its container; without a canvas above it keeps its size.
    void Resize();

    void Start() override;
    void OnDestroy() override;

private:
    void OnPrepared(engine::VideoPlayer* player);
    engine::Routine PlayAfterFirstFrame();
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    engine::Ref<engine::RenderTexture> m_VideoRenderTexture;
};

} // namespace VumoProductPromo
