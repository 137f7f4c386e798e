// StickerMaterial: what a sticker's picture draws with: its vertex colours times "_Color", lit up
// toward white by "_StackHighlightAmount" (a held sticker would stack on it) and reddened by
// "_StackRemovalAmount" (it is the bottom sticker of a full food and flies off if one more comes).
// The two amounts (0..1) come per sticker through its renderer's property block.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Maroki {

struct GAMES_SUSHI_API StickerMaterial {
    static constexpr const char* kShaderName = "Maroki/Sticker";
    // How far the glows take the colour: toward white, and toward the warning red.
    static constexpr float kHighlightMix = 0.4f;
    static constexpr float kRemovalMix = 0.65f;
    static constexpr engine::Color kRemovalColour{1.0f, 0.2f, 0.15f, 1.0f};

    static void RegisterShader();
    // A material of the shader with the colour; the white one is shared.
    static engine::Ref<engine::Material> Create(engine::Color colour);
    static engine::Ref<engine::Material> White();
};

} // namespace Maroki
