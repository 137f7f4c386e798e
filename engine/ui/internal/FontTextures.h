// The GPU-side copy of each font's glyph atlas: one Alpha8 texture per font, refreshed when the
// atlas was rebuilt or gained glyphs since the last copy.
#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Font;
class Texture2D;

namespace ui_internal {

// The font's texture, brought up to date with its atlas first.
Ref<Texture2D> FontTexture(const std::shared_ptr<Font>& font);

} // namespace ui_internal
} // namespace engine
