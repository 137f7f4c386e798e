// FontTextures: copying glyph atlases into Alpha8 textures.
#include "engine/ui/internal/FontTextures.h"

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

#include <unordered_map>

namespace engine::ui_internal {

namespace {
struct FontTextureEntry {
    std::weak_ptr<Font> font;
    Ref<Texture2D> texture;
    uint64_t generation = ~0ull;
    size_t glyphs = ~size_t(0);
};
std::unordered_map<const Font*, FontTextureEntry>& Cache() {
    static std::unordered_map<const Font*, FontTextureEntry> cache;
    return cache;
}
} // namespace

Ref<Texture2D> FontTexture(const std::shared_ptr<Font>& font) {
    if (!font) return {};
    auto& cache = Cache();
    // Fonts that went away leave their entries; drop them before the address can be reused.
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.font.expired()) it = cache.erase(it);
        else ++it;
    }
    FontTextureEntry& e = cache[font.get()];
    if (e.font.expired()) e = FontTextureEntry{font, {}, ~0ull, ~size_t(0)};
    const GlyphAtlas& atlas = font->texture();
    if (!e.texture || e.generation != atlas.generation() || e.glyphs != atlas.glyphCount() ||
        e.texture->width() != atlas.width() || e.texture->height() != atlas.height()) {
        if (!e.texture) {
            e.texture = MakeRef<Texture2D>(atlas.width(), atlas.height(), TextureFormat::Alpha8, false);
            e.texture->SetName("Font Texture " + font->name());
            // New glyphs redraw only the text drawn with this texture (canvases compare versions).
            e.texture->SetRedrawnByUsers(true);
            e.texture->SetWrapMode(TextureWrapMode::Clamp);
        } else if (e.texture->width() != atlas.width() || e.texture->height() != atlas.height()) {
            e.texture->Reinitialize(atlas.width(), atlas.height(), TextureFormat::Alpha8, false);
        }
        // Atlas rows and texture rows are stored in the same order, so the atlas's texture
        // coordinates address the texture unchanged.
        e.texture->LoadRawTextureData(atlas.pixels());
        e.texture->Apply(false);
        e.generation = atlas.generation();
        e.glyphs = atlas.glyphCount();
    }
    return e.texture;
}

} // namespace engine::ui_internal
