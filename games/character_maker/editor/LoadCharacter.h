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
    engine::Routine LoadPaintLayer(std::string part);
    engine::Routine LoadStampLayer(std::string part);
    // The two layers of one part at once (what the routines do after reading the files).
    bool RestorePaintLayer(const std::string& part);
    bool RestoreStampLayer(const std::string& part);

    int loadedFaceParts = 0; // how many entries became face parts (the rest were skipped)
};

GAMES_CHARACTER_MAKER_API void RegisterLoadCharacter();

} // namespace Dolbo
