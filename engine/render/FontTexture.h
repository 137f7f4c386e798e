// FontTexture: the GPU texture of a font's glyph atlas (engine/text), an Alpha8 texture kept in
// step with the atlas: uploaded again whenever glyphs were added or the atlas was rebuilt.
// Text renderers (TextMesh, the UI's text) draw with it as "_MainTex"; the atlas's texture
// coordinates address it unchanged.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Font;
class Texture2D;

class ENGINE_RENDER_API FontTexture {
public:
    // The texture for the font, brought up to date with its atlas; null without a font.
    static Ref<Texture2D> Get(const std::shared_ptr<Font>& font);
};

} // namespace engine
