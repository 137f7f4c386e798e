// SpriteAnimator: the clock of the current clip and the frame it shows.
#include "engine/render/SpriteAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

// Plays clips by adding up seconds and turning them into a frame number: Play finds the clip and
// shows frame 0, then Update advances the time and passes what FrameAt gives to Show, which hands
// a sprite on only when the number changed. The current clip is kept by name and looked up afresh,
// added clips before the atlas's, so replacing a clip leaves no stale pointer behind.
void SpriteAnimator::AddClip(SpriteClip clip) {
    for (SpriteClip& c : m_Clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    m_Clips.push_back(std::move(clip));
}

const SpriteClip* SpriteAnimator::FindClip(std::string_view name) const {
    for (const SpriteClip& c : m_Clips)
        if (c.name == name) return &c;
    return m_Atlas ? m_Atlas->GetClip(name) : nullptr;
}

bool SpriteAnimator::Play(std::string_view name) {
    const SpriteClip* clip = FindClip(name);
    if (!clip || clip->frames.empty()) {
        Debug::LogError("SpriteAnimator: no clip named '" + std::string(name) + "'.");
        return false;
    }
    m_ClipName = clip->name;
    m_Time = 0;
    m_Playing = true;
    // Forgets the previous clip's frame; otherwise Show could take frame 0 for already shown and
    // leave the old clip's sprite in place.
    m_Frame = -1;
    Show(*clip, 0);
    return true;
}

void SpriteAnimator::SetFrame(int frame) {
    const SpriteClip* clip = current();
    if (!clip || clip->frames.empty()) return;
    frame = std::clamp(frame, 0, static_cast<int>(clip->frames.size()) - 1);
    // From the frame's start; a ping-pong clip goes on forwards.
    m_Time = clip->frameRate > 0 ? frame / static_cast<double>(clip->frameRate) : 0.0;
    Show(*clip, frame);
}

void SpriteAnimator::Show(const SpriteClip& clip, int frame) {
    if (frame == m_Frame || frame < 0 || frame >= static_cast<int>(clip.frames.size())) return;
    m_Frame = frame;
    const Ref<Sprite>& sprite = clip.frames[static_cast<size_t>(frame)];
    if (m_ShowFrame) {
        m_ShowFrame(sprite);
        return;
    }
    if (auto renderer = gameObject()->GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

void SpriteAnimator::Update() {
    if (!m_Playing) return;
    const SpriteClip* clip = current();
    if (!clip) {
        m_Playing = false;
        return;
    }
    m_Time += static_cast<double>(Time::deltaTime()) * m_Speed;
    Show(*clip, clip->FrameAt(m_Time));
    if (clip->IsDoneAt(m_Time)) {
        // Cleared before the callback runs, so that a Play called inside it leaves the animator
        // playing.
        m_Playing = false;
        if (m_OnComplete) m_OnComplete(*this);
    }
}

} // namespace engine
