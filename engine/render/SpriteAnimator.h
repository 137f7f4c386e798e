// SpriteAnimator: plays sprite clips (SpriteAtlas.h) on the object's SpriteRenderer, or on
// whatever `SetShowFrame` hands the frames to (a UI image). Clips are found by name among those
// added and those of the atlas given; time is the scaled frame time times `speed`. The shown
// frame can be read and set by number; a clip played once calls the completion callback when it
// reaches its end (once per play) and stops on its last frame. Nothing changes on the screen
// between frames of a clip.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Component.h"
#include "engine/render/SpriteAtlas.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_RENDER_API SpriteAnimator : public Component {
public:
    // The atlas whose clips can be played by name (after the ones added).
    const Ref<SpriteAtlas>& atlas() const { return m_Atlas; }
    void SetAtlas(const Ref<SpriteAtlas>& atlas) { m_Atlas = atlas; }
    // Replaces an added clip of the same name.
    void AddClip(SpriteClip clip);
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    // The clip of that name; null, without a message, when there is none (a caller that may ask
    // for a missing clip checks here first, as Play logs the miss).
    const SpriteClip* GetClipByName(std::string_view name) const { return FindClip(name); }

    // Starts the clip from its first frame; false (with an error logged) when there is none.
    bool Play(std::string_view name);
    // Stays on the frame shown.
    void Stop() { m_Playing = false; }
    bool isPlaying() const { return m_Playing; }
    // Empty before the first play.
    const std::string& currentClipName() const { return m_ClipName; }
    // Seconds into the current clip.
    double time() const { return m_Time; }

    // The current clip's frame shown (-1 with none); setting it shows that frame at once and
    // carries on from there.
    int frame() const { return m_Frame; }
    void SetFrame(int frame);

    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Called when a clip played once reaches its end.
    void SetOnComplete(std::function<void(SpriteAnimator&)> fn) { m_OnComplete = std::move(fn); }
    // Where frames go instead of the object's SpriteRenderer.
    void SetShowFrame(std::function<void(const Ref<Sprite>&)> fn) { m_ShowFrame = std::move(fn); }

    void Update() override;

private:
    const SpriteClip* FindClip(std::string_view name) const;
    const SpriteClip* current() const { return m_ClipName.empty() ? nullptr : FindClip(m_ClipName); }
    void Show(const SpriteClip& clip, int frame);

    Ref<SpriteAtlas> m_Atlas;
    std::vector<SpriteClip> m_Clips;
    std::string m_ClipName;
    double m_Time = 0;
    int m_Frame = -1;
    float m_Speed = 1.0f;
    bool m_Playing = false;
    std::function<void(SpriteAnimator&)> m_OnComplete;
    std::function<void(const Ref<Sprite>&)> m_ShowFrame;
};

} // namespace engine
