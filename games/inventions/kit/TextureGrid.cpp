// TextureGrid: the grid texture's copy, its painted cells and the type table.
#include "games/inventions/kit/TextureGrid.h"

#include "games/inventions/kit/WorldColors.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <string>

namespace Tinkra::Scripts::Utilities {

namespace {
// Paints single pixels into a copy of the grid texture and keeps a separate table of types by
// cell. Start loads the picture, trying the two extensions in order, and puts the copy on the
// material; until that has worked, texture is null and shotAtPosition does nothing. Each shot
// takes its pixel from PixelForPosition and its colour from the WorldColors callback of that
// moment. Painting does not touch the type table, and the table needs no texture.
engine::Ref<engine::Texture2D> LoadGridTexture() {
    // The map's key carries the source's extension: a picture, or the drawing made into a sprite.
    for (const char* extension : {".png", ".svg"}) {
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(
            std::string(TextureGrid::kTexturePath) + extension);
        if (!reference) continue;
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Object>(reference);
        auto asset = request ? request->asset() : nullptr;
        if (auto texture = asset.As<engine::Texture2D>()) return texture;
        if (auto sprite = asset.As<engine::Sprite>()) return sprite->texture();
    }
    return nullptr;
}
} // namespace

void TextureGrid::Start() {
    auto original = LoadGridTexture();
    if (!original) return;
    // Paint goes into this copy, so the loaded asset keeps its own colours.
    texture = engine::MakeRef<engine::Texture2D>(*original);
    if (auto renderer = GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetMainTexture(texture);
}

engine::Vector2Int TextureGrid::PixelForPosition(const engine::Vector3& position) {
    return {32 - static_cast<int>(std::nearbyint(position.x)), 32 - static_cast<int>(std::nearbyint(position.z))};
}

void TextureGrid::shotAtPosition(const engine::Vector3& position, int type) {
    auto& world = WorldColors::Current();
    if (!texture || !world.colorForBlockType) return;
    const engine::Vector2Int pixel = PixelForPosition(position);
    // A position off the picture is dropped: x 33, for example, gives pixel -1.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= texture->width() || pixel.y >= texture->height()) return;
    texture->SetPixel(pixel.x, pixel.y, world.colorForBlockType(type));
    texture->Apply();
}

void TextureGrid::SetTypeAtPosition(int x, int y, int type) {
    // emplace leaves an existing entry alone, so the first type entered for a key stands. Keys
    // stay distinct only while y keeps within 0 to 99: (1, 7) and (0, 107) both give 107.
    if (!gridTypes.emplace(keyForPosition(x, y), type).second)
        engine::Debug::LogError("TextureGrid: the cell " + std::to_string(x) + ", " + std::to_string(y) +
                                " already has a type");
}

int TextureGrid::GetTypeAtPosition(int x, int y) const {
    auto it = gridTypes.find(keyForPosition(x, y));
    return it == gridTypes.end() ? -1 : it->second;
}

} // namespace Tinkra::Scripts::Utilities
