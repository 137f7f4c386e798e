/*
 * Repaint binds one render texture to both the player and the raw image and, while the player is
 * unprepared, raises the preview and starts preparation. OnPrepared then hands over to the
 * StartPlayback coroutine, which plays the clip and takes the preview down. Losing focus during
 * playback stores the current frame, and ResumePlayback seeks back to it. The resizer is driven by
 * its view's repaints and, until one of those has completed, also by Start and OnEnable.
 */
#include "screens/media/VideoComponent.h"

#include "screens/core/StoreContext.h"
#include "screens/core/View.h"
#include "screens/core/ViewListener.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <sstream>

namespace VumoStore {

// [SECTION] Video

engine::Ref<engine::VideoPlayer> VideoComponent::VideoPlayer() {
    // The flag limits the component lookup to one attempt, so an object without a player is not
    // searched again on every call. A player assigned to m_VideoPlayer beforehand is used as it
    // is.
    if (!m_VideoPlayer && !m_PlayerLooked) {
        m_PlayerLooked = true;
        m_VideoPlayer = GetComponent<engine::VideoPlayer>();
    }
    return m_VideoPlayer;
}

engine::Ref<engine::RenderTexture> VideoComponent::VideoRenderTexture() {
    // Created on first use and then kept, so the image and the player share the same texture.
    // Sizes below 1, such as the default 0, become 1.
    if (!m_VideoRenderTexture)
        m_VideoRenderTexture =
            engine::MakeRef<engine::RenderTexture>(std::max(1, m_VideoWidth), std::max(1, m_VideoHeight), 0);
    return m_VideoRenderTexture;
}

void VideoComponent::Repaint() {
    auto player = VideoPlayer();
    if (!player) return;
    if (m_PreviewImage) m_PreviewImage->gameObject()->SetActive(false);
    if (m_VideoImage) {
        m_VideoImage->SetTexture(VideoRenderTexture());
        player->SetTargetTexture(VideoRenderTexture());
    }
    // A prepared player needs only the binding above; going on would seek it back to the starting
    // frame and cover it with the preview.
    if (player->isPrepared()) return;
    // The preview covers the video until its first picture has been drawn, and stays when the
    // clip cannot be played.
    if (m_PreviewImage) m_PreviewImage->gameObject()->SetActive(true);
    player->SetFrame(static_cast<long long>(m_StartingFrame));
    // Removing first keeps a single subscription when Repaint runs again before preparation ends;
    // otherwise OnPrepared would start playback several times.
    player->prepareCompleted.Remove(this, &VideoComponent::OnPrepared);
    player->prepareCompleted.Add(this, &VideoComponent::OnPrepared);
    player->Prepare();
}

void VideoComponent::OnPrepared(engine::VideoPlayer*) {
    if (auto player = VideoPlayer()) player->Pause();
    StartCoroutine(StartPlayback());
}

engine::Routine VideoComponent::StartPlayback() {
    co_await engine::WaitForEndOfFrame();
    if (auto player = VideoPlayer()) player->Play();
    // The second wait gives the player a frame to draw into the texture before the preview is
    // hidden.
    co_await engine::WaitForEndOfFrame();
    if (m_PreviewImage) m_PreviewImage->gameObject()->SetActive(false);
}

void VideoComponent::OnApplicationFocus(bool focused) {
    auto player = VideoPlayer();
    if (!focused && player && player->isPlaying()) {
        player->Pause();
        m_ResumeFrame = player->frame();
        return;
    }
    if (player) StartCoroutine(ResumePlayback());
}

engine::Routine VideoComponent::ResumePlayback() {
    auto player = VideoPlayer();
    if (!player) co_return;
    player->SetFrame(m_ResumeFrame);
    player->Prepare();
    co_await engine::WaitForEndOfFrame();
    player->Play();
}

void VideoComponent::OnDestroy() {
    // Uses the field rather than VideoPlayer(), so teardown never starts a component lookup.
    if (m_VideoPlayer) m_VideoPlayer->prepareCompleted.Remove(this, &VideoComponent::OnPrepared);
    if (m_VideoRenderTexture) m_VideoRenderTexture->Release();
    m_VideoRenderTexture = nullptr;
}

// [SECTION] Resizer

void VideoResizerComponent::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>& view) { OnViewRepaint(view); };
}

void VideoResizerComponent::Start() {
    m_Started = true;
    ResizeUnlessRepainted();
}

void VideoResizerComponent::OnEnable() {
    if (m_Started) ResizeUnlessRepainted();
}

void VideoResizerComponent::ResizeUnlessRepainted() {
    // The null view marks a fallback sizing, which leaves m_DidCallOnViewRepaint unset, so later
    // enables keep resizing until a real repaint succeeds.
    if (!m_DidCallOnViewRepaint) OnViewRepaint(nullptr);
}

void VideoResizerComponent::OnViewRepaint(const engine::Ref<View>& view) {
    auto canvas = GetComponentInParent<engine::Canvas>(true);
    if (!canvas) {
        engine::Debug::Log("[VideoResizerComponent] No canvas found for resizer to scale");
        return;
    }
    if (!m_VideoRectTransform) return;
    const float r = m_VideoComponent ? m_VideoComponent->VideoSizeRatio() : 1.0f;
    const float minHeight =
        m_VideoBoundingBox ? m_VideoBoundingBox->rect().height : std::abs(m_VideoRectTransform->anchoredPosition3D().y);
    // The screen width is divided by this factor to get canvas units, so zero is replaced by 1.
    float s = canvas->scaleFactor();
    if (s == 0) s = 1;
    engine::Debug::Log("[VideoResizerComponent] " + std::to_string(minHeight));
    float height =
        (m_VideoBoundingBox ? m_VideoBoundingBox->rect().width : static_cast<float>(engine::Screen::width()) / s) / r;
    // With a 400 by 300 box and a ratio of 2, the width gives a height of 200; that is under 300,
    // so the height becomes 300 and the width 600, overflowing the box sideways.
    if (minHeight > height) {
        engine::Debug::Log("[VideoResizerComponent] sizeDelta.y < absYPosition " + std::to_string(minHeight));
        height = minHeight;
    }
    float width = r * height;
    if (m_VideoBoundingBox && width < m_VideoBoundingBox->rect().width) {
        width = m_VideoBoundingBox->rect().width;
        height = width / r;
        std::ostringstream line;
        line << "[VideoResizerComponent] sizeDelta.x < m_VideoBoundingBox.rect.size.x (" << width << ", " << height
             << ")";
        engine::Debug::Log(line.str());
    }
    m_VideoRectTransform->SetSizeDelta({width, height});
    const auto size = m_VideoRectTransform->rect();
    engine::Debug::Log("[VideoResizerComponent] " + std::to_string(size.width) + " " + std::to_string(size.height));
    // Reached only after a size was set: a repaint that returned early for want of a canvas or
    // rectangle leaves the fallback active.
    if (view) m_DidCallOnViewRepaint = true;
}

} // namespace VumoStore
