// The video player: preparation, the playing clock, pictures into a texture and the fitted draw
// into the target.
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/io/Lockstep.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/video/internal/VideoDecoder.h"

#include <algorithm>
#include <cmath>

namespace engine {

using video_internal::VideoDecoder;
using video_internal::VideoFrame;

// Plays a clip by moving a clock and asking a decoder for the picture due at that time. Prepare()
// creates the decoder, and Update() polls it until the first picture is ready, announces
// completion, then advances the clock while playing. New pictures go into a texture, and a dirty
// flag has that texture drawn into the target at the end of Update(). Close() is the common way
// back to the idle state, used by stopping, disabling, changing the clip and failing. Event
// handlers may call back into the player, so Update() checks that the decoder still exists after
// invoking them.
VideoPlayer::VideoPlayer() = default;

// Copies the settings only. The decoder, clock, seek position and picture texture stay with the
// original, so a copy has to prepare for itself.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), m_Source(other.m_Source), m_Url(other.m_Url), m_Clip(other.m_Clip),
      m_PlayOnAwake(other.m_PlayOnAwake), m_Looping(other.m_Looping), m_RenderMode(other.m_RenderMode),
      m_Target(other.m_Target), m_Aspect(other.m_Aspect) {}

VideoPlayer::~VideoPlayer() = default;

// Setting the clip already in use changes nothing and does not interrupt playback. A different one
// closes the player and forgets the seek position, and playback has to be started again.
void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip == m_Clip) return;
    Close();
    m_Clip = std::move(clip);
    m_SeekFrame = 0;
}

void VideoPlayer::SetTargetTexture(Ref<RenderTexture> target) {
    m_Target = std::move(target);
    m_TargetDirty = true;
}

void VideoPlayer::SetAspectRatio(VideoAspectRatio mode) {
    m_Aspect = mode;
    m_TargetDirty = true;
}

void VideoPlayer::Prepare() {
    if (m_Preparing || m_Prepared) return;
    if (m_Source != VideoSource::VideoClip) {
        Fail("films are played from clips, not from addresses");
        return;
    }
    if (!m_Clip || m_Clip->IsDestroyed()) {
        Fail("no clip to prepare");
        return;
    }
    m_Decoder = std::make_unique<VideoDecoder>(m_Clip->bytes());
    m_Preparing = true;
    // The clip's rate serves until the decoder reports its own. The fallback keeps the rate above
    // zero, as frame numbers are divided by it: a seek to frame 50 at 25 frames a second starts at
    // 2.0 seconds.
    m_FrameRate = m_Clip->frameRate() > 0 ? m_Clip->frameRate() : 25.0;
    m_Time = static_cast<double>(m_SeekFrame) / m_FrameRate;
    if (m_SeekFrame > 0) m_Decoder->Restart(m_Time);
}

// The playing flag is set before preparation so that Update() starts the clock once the film is
// ready. If Prepare() fails, Close() clears the flag again. On a prepared player this resumes from
// the current time.
void VideoPlayer::Play() {
    m_Playing = true;
    m_Paused = false;
    if (!m_Prepared) Prepare();
}

// Pausing during preparation does not cancel it: the film still becomes prepared, but its clock
// does not start.
void VideoPlayer::Pause() {
    if (!m_Playing) return;
    m_Playing = false;
    m_Paused = true;
}

void VideoPlayer::Stop() {
    Close();
    m_SeekFrame = 0;
}

// Negative frames become 0. Without a decoder the position is only remembered, and Prepare()
// starts from it.
void VideoPlayer::SetFrame(long long frame) {
    frame = std::max<long long>(0, frame);
    m_SeekFrame = frame;
    if (!m_Decoder) return;
    m_Time = static_cast<double>(frame) / m_FrameRate;
    m_Decoder->Restart(m_Time);
}

// Keeps the seek position and the last picture's texture; Stop() resets the former and OnDestroy()
// releases the latter. A frame of -1 means no picture has been shown since opening.
void VideoPlayer::Close() {
    m_Decoder.reset();
    m_Preparing = m_Prepared = m_Playing = m_Paused = false;
    m_Frame = -1;
    m_Time = 0;
}

void VideoPlayer::Fail(const std::string& message) {
    // Closed before the event goes out, so a handler finds an idle player and anything it starts
    // is not torn down afterwards.
    Close();
    errorReceived.Invoke(this, message);
}

void VideoPlayer::OnEnable() {
    // Without a clip this does nothing, so enabling an empty player raises no error event.
    if (m_PlayOnAwake && m_Clip) Play();
}

// The decoder thread stops with the player: a disabled player keeps nothing running.
void VideoPlayer::OnDisable() { Close(); }

void VideoPlayer::OnDestroy() {
    Close();
    m_Texture = nullptr;
}

// Shows the picture due at the given time, or leaves the present one when none is due. Needs an
// open decoder, and the picture size already set by Update().
bool VideoPlayer::ShowDue(double time) {
    VideoFrame picture;
    if (!m_Decoder->TakeFrameUpTo(time, picture)) return false;
    if (!m_Texture || m_Texture->width() != m_Width || m_Texture->height() != m_Height) {
        m_Texture = MakeRef<Texture2D>(m_Width, m_Height, TextureFormat::RGBA32, false);
        m_Texture->SetName("VideoPicture");
        m_Texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    // Only the blocks that differ from the last picture go up, and only they are redrawn.
    m_Texture->LoadRawTextureDataAndApplyChanges(picture.rgba);
    m_Frame = picture.index;
    m_TargetDirty = true;
    return true;
}

void VideoPlayer::Update() {
    if (!m_Decoder) return;
    if (m_Preparing) {
        // The wait also ends on failure or on a film that finishes without a picture, since
        // neither would ever deliver a first one.
        Lockstep::WaitUntil("a film being opened", [this] {
            double first = 0;
            const auto status = m_Decoder->status();
            return status == VideoDecoder::Status::Failed ||
                   (status == VideoDecoder::Status::Ready && (m_Decoder->PeekNextTime(first) || m_Decoder->Finished()));
        });
        const auto status = m_Decoder->status();
        if (status == VideoDecoder::Status::Failed) {
            Fail(m_Decoder->error());
            return;
        }
        if (status != VideoDecoder::Status::Ready) return;
        const auto info = m_Decoder->info();
        m_Width = info.width;
        m_Height = info.height;
        m_FrameRate = info.frameRate > 0 ? info.frameRate : m_FrameRate;
        double first = 0;
        if (!m_Decoder->PeekNextTime(first)) {
            if (m_Decoder->Finished()) Fail("the film has no pictures it can decode");
            return;
        }
        // The first picture is in the texture before completion is announced, so handlers can
        // already use it. The clock starts at that picture's own time, which need not be 0.
        ShowDue(first);
        m_Time = first;
        m_Preparing = false;
        m_Prepared = true;
        prepareCompleted.Invoke(this);
        if (!m_Decoder) return; // a handler stopped the player
    } else if (m_Playing) {
        m_Time += Time::deltaTime();
        Lockstep::WaitUntil("a film's pictures", [this] { return m_Decoder->Covers(m_Time); });
        double next = 0;
        const bool queued = m_Decoder->PeekNextTime(next);
        if (queued) ShowDue(m_Time);
        else if (m_Decoder->Finished()) {
            // The end is reached only when the queue is empty and the decoder has finished; an
            // empty queue alone means decoding is behind. Looping restarts from 0, not from the
            // last seek position.
            loopPointReached.Invoke(this);
            if (!m_Decoder) return;
            if (m_Looping) {
                m_Time = 0;
                m_Decoder->Restart(0);
            } else {
                m_Playing = false;
            }
        } else {
            // Behind: wait at the picture shown instead of running ahead of the decoder.
            m_Time = std::min(m_Time, static_cast<double>(m_Frame + 1) / m_FrameRate);
        }
    }
    // Also reached while paused, so a new target or aspect mode is drawn without waiting for
    // another picture.
    if (m_TargetDirty) DrawIntoTarget();
}

void VideoPlayer::DrawIntoTarget() {
    // Returning before the flag is cleared keeps the draw pending until both a target and a
    // picture exist.
    if (m_RenderMode != VideoRenderMode::RenderTexture || !m_Target || m_Target->IsDestroyed() || !m_Texture) return;
    m_TargetDirty = false;
    if (!m_Blit) m_Blit = MakeRef<Material>(Shader::Find("Hidden/BlitCopy"));
    // Texture coordinates of the part of the picture that shows: a scale below 1 cuts the picture
    // on that axis, one above 1 leaves clear bars (clamped edges).
    const float video = static_cast<float>(m_Width) / static_cast<float>(std::max(1, m_Height));
    const float target = static_cast<float>(m_Target->width()) / static_cast<float>(std::max(1, m_Target->height()));
    Vector2 scale(1, 1);
    VideoAspectRatio mode = m_Aspect;
    // For a 4:3 picture in a 16:9 target, fitting inside gives scale.x = 1.78 / 1.33 = 1.33, so
    // the picture fills 75% of the width. Fitting outside gives scale.y = 0.75, cutting an eighth
    // off the top and the bottom.
    if (mode == VideoAspectRatio::FitInside)
        mode = target > video ? VideoAspectRatio::FitVertically : VideoAspectRatio::FitHorizontally;
    if (mode == VideoAspectRatio::FitOutside)
        mode = target > video ? VideoAspectRatio::FitHorizontally : VideoAspectRatio::FitVertically;
    switch (mode) {
    case VideoAspectRatio::FitVertically: scale.x = target / video; break;
    case VideoAspectRatio::FitHorizontally: scale.y = video / target; break;
    case VideoAspectRatio::NoScaling:
        scale = {static_cast<float>(m_Target->width()) / std::max(1, m_Width),
                 static_cast<float>(m_Target->height()) / std::max(1, m_Height)};
        break;
    default: break;
    }
    m_Blit->SetMainTextureScale(scale);
    // Centres the picture: a scale of 0.75 gives an offset of 0.125, one of 1.33 about -0.17.
    m_Blit->SetMainTextureOffset({(1 - scale.x) * 0.5f, (1 - scale.y) * 0.5f});
    const Ref<RenderTexture> previous = RenderTexture::active();
    Graphics::Blit(m_Texture, m_Target, m_Blit);
    RenderTexture::SetActive(previous);
}

// Called by RegisterEngineVideo() (engine/video/RegisterEngineVideo.cpp).
void RegisterVideoPlayer() { TypeRegistry::Register<VideoPlayer>(); }

} // namespace engine
