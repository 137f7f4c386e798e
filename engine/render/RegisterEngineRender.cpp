// The engine's rendering: what the library registers, in the order it is registered.
#include "engine/render/RegisterEngineRender.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterMaterial();
void RegisterMesh();
void RegisterSprite();
void RegisterSpriteAtlas();
void RegisterTexture2D();
} // namespace engine

void RegisterEngineRender() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterMaterial();
    engine::RegisterMesh();
    engine::RegisterSprite();
    engine::RegisterSpriteAtlas();
    engine::RegisterTexture2D();
}
