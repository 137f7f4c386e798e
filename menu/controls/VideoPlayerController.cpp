/*
 * Plays a film into a render texture sized to a UI rectangle, with a still picture covering the
 * wait for a loaded clip. Enabling either plays at once or starts Load, which hands the clip to
 * the player and asks it to prepare; the completion callback then stores the film's size, starts
 * the fade and plays. Update keeps the texture matched to the rectangle while the player is
 * playing. The player, the texture and the stored film size are shared by all these steps.
 */
#include "menu/controls/VideoPlayerController.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace PipkinBundle::Menu::View::Controls {

// Only a player whose source is a clip can lack one; with another source there is nothing to load.
bool VideoPlayerController::IsVideoLoadingRequired() const {
    return VideoPlayer && VideoPlayer->source() == engine::VideoSource::VideoClip && !VideoPlayer->clip();
}

void VideoPlayerController::Awake() {
    VideoPlayer = GetComponent<engine::VideoPlayer>();
    if (!m_VideoImage) m_VideoImage = GetComponentInChildren<engine::RawImage>(true);
}

void VideoPlayerController::OnEnable() {
    const bool noLoad = !IsVideoLoadingRequired() || !HasVideoToLoad();
    // The still starts hidden only if the player already holds a prepared clip, which can show a
    // frame straight away.
    ShowStillImage(!(noLoad && VideoPlayer && VideoPlayer->clip() && VideoPlayer->isPrepared()));
    if (noLoad) {
        if (VideoPlayer) VideoPlayer->Play();
    } else {
        StartCoroutine(Load());
    }
}

engine::Routine VideoPlayerController::Load() {
    auto reference = VumoCore::Resources::ResourceReference::Create(m_VideoResourceGuid);
    auto request = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<engine::VideoClip>(reference);
    if (!request) co_return;
    co_await *request;
    auto clip = request->assetAs<engine::VideoClip>();
    // Returning here leaves the still as OnEnable set it, fully visible.
    if (!clip || !VideoPlayer) co_return;
    VideoPlayer->SetClip(clip);
    VideoPlayer->SetFrame(0);
    // Removing before adding keeps a single subscription if Load runs again before a preparation
    // has reported. Both come before Prepare so that its completion cannot be missed.
    VideoPlayer->prepareCompleted.Remove(this, &VideoPlayerController::OnPrepareCompleted);
    VideoPlayer->prepareCompleted.Add(this, &VideoPlayerController::OnPrepareCompleted);
    VideoPlayer->Prepare();
}

void VideoPlayerController::OnPrepareCompleted(engine::VideoPlayer* player) {
    player->prepareCompleted.Remove(this, &VideoPlayerController::OnPrepareCompleted);
    // The real size replaces the defaults before UpdateVideoTarget compares aspect ratios with it.
    m_VideoHeight = player->height();
    m_VideoWidth = player->width();
    StartCoroutine(FadeOutStill(0.25f));
    player->Play();
    // This comes after Play because it does nothing while the player is not playing; Update tries
    // again on later frames.
    UpdateVideoTarget();
}

// On real time, so a paused game clock does not hold the still.
engine::Routine VideoPlayerController::FadeOutStill(float seconds) {
    if (!m_StillImage) co_return;
    const float start = engine::Time::unscaledTime();
    engine::Color c = m_StillImage->color();
    // For a fade of 0.25 seconds, 0.1 seconds in gives t = 0.4 and alpha 0.6. The loop ends once t
    // reaches 1 without drawing that value, so the last write below sets alpha to exactly 0.
    for (float t = 0; t < 1; t = (engine::Time::unscaledTime() - start) / seconds) {
        c.a = 1 - t;
        m_StillImage->SetColor(c);
        co_await engine::NextFrame();
    }
    c.a = 0;
    m_StillImage->SetColor(c);
}

void VideoPlayerController::ShowStillImage(bool show) {
    // Visibility is alpha alone, and the white written here replaces any tint the still had.
    if (m_StillImage) m_StillImage->SetColor({1, 1, 1, show ? 1.0f : 0.0f});
}

bool VideoPlayerController::RebuildRenderTexture(int width, int height) {
    if (VideoRenderTexture && VideoRenderTexture->width() == width && VideoRenderTexture->height() == height)
        return false;
    if (VideoRenderTexture) VideoRenderTexture->Release();
    VideoRenderTexture = nullptr;
    // The old texture is already gone at this point, so the caller can tell an empty rectangle
    // from an unchanged size by the null texture.
    if (width <= 0 || height <= 0) return false;
    VideoRenderTexture = engine::MakeRef<engine::RenderTexture>(width, height, 0);
    return true;
}

void VideoPlayerController::UpdateVideoTarget() {
    if (!m_VideoImage || !VideoPlayer || !VideoPlayer->isPlaying()) return;
    const engine::Rect r = m_VideoImage->rectTransform()->rect();
    // Fractions are cut off, so a side shorter than one unit counts as 0 and gets no texture.
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (!RebuildRenderTexture(w, h)) {
        // A rectangle that shrank to nothing shows no film.
        if (!VideoRenderTexture) m_VideoImage->SetTexture(nullptr);
        return;
    }
    m_VideoImage->SetTexture(VideoRenderTexture);
    VideoPlayer->SetTargetTexture(VideoRenderTexture);
    // At the default film size (ratio 2.71), a 400x300 rectangle has ratio 1.33: the film is
    // fitted to the height, becomes about 812 wide and loses its sides. A 1000x300 one (3.33) is
    // fitted to the width, and the film loses its top and bottom.
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    VideoPlayer->SetAspectRatio(aspect <= VideoAspectRatio() ? engine::VideoAspectRatio::FitVertically
                                                             : engine::VideoAspectRatio::FitHorizontally);
}

void VideoPlayerController::Update() { UpdateVideoTarget(); }

void VideoPlayerController::OnDestroy() {
    // Unsubscribing keeps a late completion from calling into a destroyed controller.
    if (VideoPlayer) VideoPlayer->prepareCompleted.Remove(this, &VideoPlayerController::OnPrepareCompleted);
    if (VideoRenderTexture) VideoRenderTexture->Release();
    VideoRenderTexture = nullptr;
}

// The texture reference is dropped without Release because the original still draws into it.
void VideoPlayerController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_VideoImage);
    map.Remap(m_StillImage);
    map.Remap(VideoPlayer);
    // A copy draws into a texture of its own.
    VideoRenderTexture = nullptr;
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterVideoPlayerController() { engine::TypeRegistry::Register<VideoPlayerController>(); }

} // namespace PipkinBundle::Menu::View::Controls
