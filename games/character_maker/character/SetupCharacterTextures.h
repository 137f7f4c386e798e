// SetupCharacterTextures: makes the stamp layers of the six body parts when the editor starts. Each
// part's material shows two layers: the paint layer (its authored, readable "_MainTex", second UV
// set) and the stamp layer made here, a square ARGB32 render texture without depth bound as
// "_Current" (first UV set), cleared to transparent so that only the paint shows until a sticker
// is baked. The layers are 2048 (head, body) and 1024 (arms, legs) texels wide, a quarter of that
// in memory on a machine with under 700 MB of graphics and system memory together.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

#include <array>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API SetupCharacterTextures : public engine::Component {
public:
    // The six body-part objects, set by the scene (each with a renderer on itself).
    engine::Ref<engine::GameObject> head, body, leftArm, rightArm, leftFoot, rightFoot;
    int smallTexWidth = 1024;
    int largeTexWidth = 2048;
    // The layers made, head, body, left arm, right arm, left leg, right leg.
    engine::Ref<engine::RenderTexture> rt1, rt2, rt3, rt4, rt5, rt6;

    // Picks the sizes by the machine's memory (SystemInfo) and makes and binds the six layers.
    void CreateRenderTextures();
    // Makes the texture on the device and clears it to (0, 0, 0, 0); false without a context.
    static bool CreateRenderTexture(const engine::Ref<engine::RenderTexture>& rt);
    // The sizes (small, large) for graphics plus system memory in MB: 1024/2048, or 512/1024
    // under 700.
    static std::array<int, 2> SizesForMemory(int totalMemoryMb);
    // The property the stamp layer is bound to.
    static constexpr const char* kStampLayerProperty = "_Current";
};

GAMES_CHARACTER_MAKER_API void RegisterSetupCharacterTextures();

} // namespace Dolbo
