// VideoPlayer: plays a VideoClip on its object. Preparing opens the film on a decoder thread of
// its own (engine/video/internal/VideoDecoder.h) and is complete when the first picture is
// decoded; playing shows the picture whose time has come each frame in `texture()` and, in the
// render-texture mode, draws it into `targetTexture` fitted by `aspectRatio`. The clock is the
// game's scaled time; a decoder that falls behind holds the clock at the last picture rather than
// skipping ahead. Clips given by address are not played: the app's films come from its bundles.
#pragma once

#include "engine/video/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

#include <memory>
#include <string>

namespace engine {

namespace video_internal {
class VideoDecoder;
}
class Material;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode { RenderTexture = 2, APIOnly = 4 };
// How the picture meets a target of another shape. FitVertically fills the height (the sides
// may be cut), FitHorizontally the width; FitInside letterboxes, FitOutside covers.
enum class VideoAspectRatio {
    NoScaling = 0,
    FitVertically = 1,
    FitHorizontally = 2,
    FitInside = 3,
    FitOutside = 4,
    Stretch = 5
};

class ENGINE_VIDEO_API VideoPlayer : public Component {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    VideoSource source() const { return m_Source; }
    void SetSource(VideoSource source) { m_Source = source; }
    const std::string& url() const { return m_Url; }
    void SetUrl(std::string url) { m_Url = std::move(url); }
    const Ref<VideoClip>& clip() const { return m_Clip; }
    // A new clip stops the old one and drops its preparation.
    void SetClip(Ref<VideoClip> clip);

    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }
    bool isLooping() const { return m_Looping; }
    void SetLooping(bool on) { m_Looping = on; }

    VideoRenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(VideoRenderMode mode) { m_RenderMode = mode; }
    const Ref<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(Ref<RenderTexture> target);
    VideoAspectRatio aspectRatio() const { return m_Aspect; }
    void SetAspectRatio(VideoAspectRatio mode);

    // Opens the clip and decodes its first picture; prepareCompleted follows.
    void Prepare();
    // Prepares first when needed; plays from where it stands.
    void Play();
    void Pause();
    // Back to the start; the decoder is closed.
    void Stop();
    // The films carry no sound of their own; the flag is kept for callers that mute a player's
    // sound while something else plays.
    void SetDirectAudioMute(unsigned short track, bool mute) {
        if (track == 0) m_DirectAudioMuted = mute;
    }
    bool GetDirectAudioMute(unsigned short track) const { return track == 0 && m_DirectAudioMuted; }

    bool isPrepared() const { return m_Prepared; }
    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Paused; }
    // The picture now shown (-1 before the first); setting it jumps there.
    long long frame() const { return m_Frame; }
    void SetFrame(long long frame);
    double time() const { return m_Time; }
    long long frameCount() const { return m_Clip ? m_Clip->frameCount() : 0; }
    int width() const { return m_Prepared ? m_Width : 0; }
    int height() const { return m_Prepared ? m_Height : 0; }

    // The current picture (null before the first).
    const Ref<Texture2D>& texture() const { return m_Texture; }

    Event<VideoPlayer*> prepareCompleted;
    // The film reached its end (before it starts again when looping).
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void Fail(const std::string& message);
    bool ShowDue(double time);
    void DrawIntoTarget();

    VideoSource m_Source = VideoSource::VideoClip;
    std::string m_Url;
    Ref<VideoClip> m_Clip;
    bool m_PlayOnAwake = true;
    bool m_Looping = false;
    VideoRenderMode m_RenderMode = VideoRenderMode::RenderTexture;
    bool m_DirectAudioMuted = false;
    Ref<RenderTexture> m_Target;
    VideoAspectRatio m_Aspect = VideoAspectRatio::FitHorizontally;

    std::unique_ptr<video_internal::VideoDecoder> m_Decoder;
    Ref<Texture2D> m_Texture;
    Ref<Material> m_Blit;
    bool m_Preparing = false;
    bool m_Prepared = false;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_TargetDirty = false;
    long long m_Frame = -1;
    long long m_SeekFrame = 0;
    double m_Time = 0;
    int m_Width = 0, m_Height = 0;
    double m_FrameRate = 0;
};

} // namespace engine
