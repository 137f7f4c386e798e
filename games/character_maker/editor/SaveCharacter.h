// SaveCharacter: on the scene object "Character", writes the body part whose zoomed view was just
// left: its paint layer at once and its sticker layer at the end of the frame (when this frame's
// drawing into it is done), and for the head the face parts. "Legs" saves "LegL", then "LegR".
// The paint is copied on the main thread; the sticker layer is read back without waiting for the
// GPU, its pixels arriving a frame or two later (CharacterFiles::QueueLayer); both are encoded and
// written by the image writer's worker, so the frame a part is left in neither waits nor encodes.
// Every file is written atomically, so a kill mid-write keeps the last good save. A save while the
// app quits or pauses reads the sticker layer at once and waits for the images; the quit and the
// pause also write a sticker layer still waiting for its frame's end and wait for every read and
// queued image, so a quit right after a zoom-out still leaves the part's images.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API SaveCharacter : public engine::Component {
public:
    // "Head", "Body", "ArmL", "ArmR" or "Legs".
    void Save(const std::string& part);
    // The body parts a view's word saves, in the order they are written ("Legs": LegL, then LegR).
    static std::vector<std::string> PartsOf(const std::string& word);
    void SaveTextures(const std::string& part);
    bool SavePaintTexture(const std::string& part);
    engine::Routine SaveStampsTexture(std::string part);
    // Writes the stamp layer of a part now (what the routine does at the end of the frame).
    bool WriteStampsNow(const std::string& part);
    void SaveFaceParts();

    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // Writes the sticker layers still waiting for the end of their frame, now.
    void WritePendingStamps();
    std::vector<std::string> m_PendingStamps;
};

// The paint texture (_MainTex) and sticker layer (_Current) of a body part's object.
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Texture2D> PaintLayerOf(const engine::GameObject& part);
GAMES_CHARACTER_MAKER_API engine::Ref<engine::RenderTexture> StampLayerOf(const engine::GameObject& part);

GAMES_CHARACTER_MAKER_API void RegisterSaveCharacter();

} // namespace Dolbo
