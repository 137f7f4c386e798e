// SpriteAtlas: one packed texture with named sprites cut from it, and sprite clips: named runs of
// its sprites shown at a frame rate, once, looping or back and forth (SpriteAnimator plays them).
//
// An atlas asset (kind "spriteatlas") is JSON:
//   { "texture": "Assets/.../faces.png",            required
//     "pixelsPerUnit": 100,                          optional, for every sprite
//     "sprites": { "Eye_0": { "rect": [x, y, w, h], "pivot": [0.5, 0.5] }, ... },
//                 (a trimmed sprite adds "untrimmed": [offsetX, offsetY, width, height], Sprite.h)
//     "clips": { "Blink": { "frames": ["Eye_0", "Eye_1"], "frameRate": 12, "wrap": "loop" } } }
// "wrap" is "once" (the default), "loop" or "pingPong". A clip naming a sprite the atlas lacks,
// a rect outside the texture or a frame rate that is not positive refuses the whole atlas.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

enum class SpriteClipWrap { Once = 0, Loop = 1, PingPong = 2 };
// "once", "loop", "pingPong", as the asset spells them.
ENGINE_RENDER_API const char* ToString(SpriteClipWrap wrap);
inline void PrintTo(SpriteClipWrap v, std::ostream* os) { *os << ToString(v); }

struct ENGINE_RENDER_API SpriteClip {
    std::string name;
    std::vector<Ref<Sprite>> frames;
    float frameRate = 12.0f;
    SpriteClipWrap wrap = SpriteClipWrap::Once;

    // Seconds one pass through the frames takes.
    float length() const;
    // The frame shown `time` seconds in (-1 without frames): a clip played once holds its last
    // frame; a ping-pong clip turns on its end frames without showing them twice.
    int FrameAt(double time) const;
    // A clip played once is done from its length on; the others never are.
    bool IsDoneAt(double time) const;
    // The smallest box holding the trimmed bounds of every frame (empty bounds without frames): a
    // quad of this size shows any frame of the clip uncut.
    Bounds LargestTrimmedBounds() const;
};

class ENGINE_RENDER_API SpriteAtlas final : public Object {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(const Ref<Texture2D>& texture) : m_Texture(texture) {}

    const Ref<Texture2D>& texture() const { return m_Texture; }
    // False (with an error logged) for a sprite of another texture or a name already taken.
    bool AddSprite(const std::string& name, const Ref<Sprite>& sprite);
    // Null when the atlas has no sprite of that name.
    Ref<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(m_Names.size()); }
    // In the order they were added.
    const std::vector<std::string>& spriteNames() const { return m_Names; }

    // Replaces a clip of the same name.
    void AddClip(SpriteClip clip);
    // Null when there is none.
    const SpriteClip* GetClip(std::string_view name) const;
    const std::vector<SpriteClip>& clips() const { return m_Clips; }

private:
    Ref<Texture2D> m_Texture;
    std::vector<std::string> m_Names;
    std::unordered_map<std::string, Ref<Sprite>> m_Sprites;
    std::vector<SpriteClip> m_Clips;
};

} // namespace engine
