/*
 * Plays a film into a texture shown by an image, with a still on top until the film is running.
 * Start connects player, texture and image and begins preparing; OnPrepared holds the film and
 * hands over to PlayAfterFirstFrame, which starts it and removes the still. Resize works out the
 * film's rectangle from its ratio and the container.
 */
#include "app/promotion/ProductPromoVideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace VumoProductPromo {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterProductPromoVideoPlayer() { engine::TypeRegistry::Register<ProductPromoVideoPlayer>(); }

// A film of 612 by 144 gives 4.25.
float ProductPromoVideoPlayer::VideoSizeRatio() const {
    return m_VideoHeight == 0 ? 1.0f : static_cast<float>(m_VideoWidth) / static_cast<float>(m_VideoHeight);
}

engine::Vector2 ProductPromoVideoPlayer::FitSize(ResizeType type, float ratio, engine::Vector2 container,
                                                 float canvasScale) {
    // A scale or ratio of 0 becomes 1, because both are divisors below.
    const float scale = canvasScale == 0 ? 1.0f : canvasScale;
    if (ratio == 0) ratio = 1.0f;
    if (type == ResizeType::FitHorizontally) {
        const float width = std::max(std::abs(container.x), container.y / ratio / scale);
        return {width, width / ratio};
    }
    // For a container of 1000 by 300, ratio 4.25 and scale 1, the width asks for a height of about
    // 235, so 300 wins and the film becomes 1275 by 300.
    const float height = std::max(std::abs(container.y), container.x / ratio / scale);
    return {height * ratio, height};
}

const engine::Ref<engine::RenderTexture>& ProductPromoVideoPlayer::VideoRenderTexture() {
    // The texture keeps the size it was made with; later changes to the width or height fields do
    // not reach it. Each side is at least one pixel.
    if (!m_VideoRenderTexture)
        m_VideoRenderTexture =
            engine::MakeRef<engine::RenderTexture>(std::max(1, m_VideoWidth), std::max(1, m_VideoHeight), 0);
    return m_VideoRenderTexture;
}

void ProductPromoVideoPlayer::Resize() {
    if (!m_VideoRectTransform || !m_ReferenceContainer) return;
    auto canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    m_VideoRectTransform->SetSizeDelta(
        FitSize(m_ResizeType, VideoSizeRatio(), m_ReferenceContainer->sizeDelta(), canvas->scaleFactor()));
}

void ProductPromoVideoPlayer::Start() {
    m_VideoPlayer = GetComponent<engine::VideoPlayer>();
    if (!m_VideoPlayer) return;
    if (m_PreviewImage) m_PreviewImage->SetActive(false);
    if (m_VideoImage) {
        m_VideoImage->SetTexture(VideoRenderTexture());
        m_VideoPlayer->SetRenderMode(engine::VideoRenderMode::RenderTexture);
        m_VideoPlayer->SetTargetTexture(VideoRenderTexture());
    }
    if (!m_VideoPlayer->isPrepared()) {
        if (m_PreviewImage) m_PreviewImage->SetActive(true);
        m_VideoPlayer->SetFrame(m_StartingFrame);
        m_VideoPlayer->prepareCompleted.Remove(this, &ProductPromoVideoPlayer::OnPrepared);
        // Subscribed before Prepare(), so the completion cannot be missed.
        m_VideoPlayer->prepareCompleted.Add(this, &ProductPromoVideoPlayer::OnPrepared);
        m_VideoPlayer->Prepare();
    }
    Resize();
}

void ProductPromoVideoPlayer::OnDestroy() {
    // Keeps the player from calling into a destroyed component.
    if (m_VideoPlayer) m_VideoPlayer->prepareCompleted.Remove(this, &ProductPromoVideoPlayer::OnPrepared);
}

void ProductPromoVideoPlayer::OnPrepared(engine::VideoPlayer* player) {
    if (player) player->Pause();
    StartCoroutine(PlayAfterFirstFrame());
}

// The order matters: play at the end of one frame, let another frame end, then go one frame
// further before the still is hidden. The player is checked again because it may be gone after the
// wait.
engine::Routine ProductPromoVideoPlayer::PlayAfterFirstFrame() {
    co_await engine::WaitForEndOfFrame();
    if (m_VideoPlayer) m_VideoPlayer->Play();
    co_await engine::WaitForEndOfFrame();
    co_await engine::NextFrame();
    // The still covers the film until one played frame has been drawn.
    if (m_PreviewImage) m_PreviewImage->SetActive(false);
}

} // namespace VumoProductPromo
