// VideoPlayerController: shows a film inside a UI rectangle. It drives the video player on its
// object, loading the clip by resource identifier when asked, shows a still picture until the
// first frame is ready and fades it out, and draws the film into a render texture that always has
// the rectangle's pixel size, covering the rectangle without distortion (the overflow is cut).
// A missing clip, a failed load or a film that cannot be decoded leaves the still in place.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

#include <string>

namespace PipkinBundle::Menu::View::Controls {

class MENU_API VideoPlayerController : public engine::Component {
public:
    engine::Ref<engine::RawImage> m_VideoImage;
    engine::Ref<engine::Image> m_StillImage; // optional
    std::string m_VideoResourceGuid;         // empty: the clip already on the player
    int m_VideoWidth = 1950;
    int m_VideoHeight = 720;
    engine::Ref<engine::RenderTexture> VideoRenderTexture;
    engine::Ref<engine::VideoPlayer> VideoPlayer;

    bool IsVideoLoadingRequired() const;
    bool HasVideoToLoad() const { return !m_VideoResourceGuid.empty(); }
    float VideoAspectRatio() const {
        return static_cast<float>(m_VideoWidth) / static_cast<float>(m_VideoHeight > 0 ? m_VideoHeight : 1);
    }

    void ShowStillImage(bool show);
    // False when a texture of exactly that size exists, or for a size of 0 or less (no texture).
    bool RebuildRenderTexture(int width, int height);

    void Awake() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Load();
    engine::Routine FadeOutStill(float seconds);
    void OnPrepareCompleted(engine::VideoPlayer* player);
    void UpdateVideoTarget();
};

} // namespace PipkinBundle::Menu::View::Controls
