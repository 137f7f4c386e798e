// The game's sprite kit over the engine's atlases (engine/render/SpriteAtlas.h). Flat figures show
// numbered frames: frame n of a figure is the n-th frame of one atlas clip, or, for an atlas
// given without a clip, its n-th sprite in the order the atlas lists them.
//
//   AtlasLibrary          the atlases loaded so far, by name, and the table that says at which
//                         resource path a name's atlas lies; both can be emptied (the game empties
//                         them on leaving and before the waiting room comes back).
//   AtlasSpriteAnimation  a figure's frames: shows a frame given by number on the figure's sprite
//                         renderer (its own or the first among its children) and keeps the current
//                         frame number, which can be read and written.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pawlo {

// The name of a component's object (empty once the object is gone), for log lines.
GAMES_ANIMAL_DOCTOR_API std::string NameOf(const engine::Component& component);

class GAMES_ANIMAL_DOCTOR_API AtlasLibrary {
public:
    // Where the atlas of `name` lies (a resource path); replaces an earlier entry.
    static void SetPath(const std::string& name, const std::string& path);
    // The table's path for `name`, or the name itself when the table has none.
    static std::string PathOf(const std::string& name);
    static int pathCount();
    // Empties the table of atlas paths.
    static void ClearAtlasPaths();

    // Puts an atlas made elsewhere into the register under `name` (null removes it).
    static void Add(const std::string& name, const engine::Ref<engine::SpriteAtlas>& atlas);
    // The registered atlas of `name`; loaded from PathOf(name) on first use. Null, with an error
    // logged, when nothing loads there.
    static engine::Ref<engine::SpriteAtlas> Get(const std::string& name);
    static bool IsLoaded(const std::string& name);
    static int loadedCount();
    // Forgets every loaded atlas (their textures go once nothing else holds them).
    static void ForgetLoadedAtlases();
};

class GAMES_ANIMAL_DOCTOR_API AtlasSpriteAnimation : public engine::Component {
public:
    // The frames, in number order.
    void SetFrames(std::vector<engine::Ref<engine::Sprite>> frames);
    // The frames of the atlas's clip `clip`, or with an empty name all the atlas's sprites. False,
    // with an error logged and the frames left as they were, for a null atlas or a missing clip.
    bool UseAtlas(const engine::Ref<engine::SpriteAtlas>& atlas, std::string_view clip = {});
    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    const engine::Ref<engine::Sprite>& frameSprite(int frame) const;

    // The frame last shown or set.
    int currentFrame() const { return m_CurrentFrame; }
    // Sets the number without drawing (the next ShowFrame() draws it).
    void SetCurrentFrame(int frame) { m_CurrentFrame = frame; }
    // Makes `frame` current and draws it. A number outside the frames draws nothing and answers
    // false; the first such miss of a figure is logged.
    bool ShowFrame(int frame);
    bool ShowFrame() { return ShowFrame(m_CurrentFrame); }

    // The renderer the frames go to: set here, or the first sprite renderer found on the object or
    // among its children (inactive ones too) when a frame is first shown.
    engine::Ref<engine::SpriteRenderer> target;

    // The sprite renderer that ShowFrame draws on, found now when none is set.
    engine::Ref<engine::SpriteRenderer> Target();

private:
    std::vector<engine::Ref<engine::Sprite>> m_Frames;
    int m_CurrentFrame = 0;
    bool m_MissLogged = false;
};

} // namespace Pawlo
