// LoadCharacter: restores the saved character when it starts: the face parts from the
// preferences (hung from "head_JNT", set up on the head and listed in order), then each body
// part's paint and sticker layers from their images. Saved data is untrusted: a missing or damaged
// paint image leaves the authored paint, a missing or damaged sticker image a clear layer, and an
// image of another size is scaled into the layer.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API LoadCharacter : public engine::Component {
public:
    // Makes a face part from its template name; unset: FaceStampPlacement::CreateFacePart. Null for
    // a name that leads to no template.
    static std::function<engine::Ref<engine::GameObject>(const std::string& name)>& createFacePart();

    void Start() override;
    void LoadFaceParts();
    // Each part's two images are read and decoded on worker threads while the editor's first
    // frames go on, and put into the part's layers on the main thread once they are there.
    engine::Routine LoadPaintLayer(std::string part);
    engine::Routine LoadStampLayer(std::string part);
    // The two layers of one part at once, read on the calling thread.
    bool RestorePaintLayer(const std::string& part);
    bool RestoreStampLayer(const std::string& part);
    // A decoded saved image into the part's layer (null: the layer stays as it is).
    static bool ApplyPaintLayer(const std::string& part, const engine::Ref<engine::Texture2D>& image);
    static bool ApplyStampLayer(const std::string& part, const engine::Ref<engine::Texture2D>& image);

    int loadedFaceParts = 0; // how many entries became face parts (the rest were skipped)
    int pendingLayers = 0;   // the layers whose images are still being read
};

GAMES_CHARACTER_MAKER_API void RegisterLoadCharacter();

} // namespace Dolbo
