// FontTexture: one Alpha8 texture per live font, refreshed from the atlas when it changed.
#include "engine/render/FontTexture.h"

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Keeps a process-wide list that pairs each font with its texture. Get drops the entries of dead
// fonts, finds or adds the entry for the font it is given, makes a new texture if the atlas size
// differs, and uploads the pixels if the generation differs or the atlas is dirty. The list takes
// no lock, so calls must not overlap.
struct Entry {
    std::weak_ptr<Font> font;
    const Font* key;
    Ref<Texture2D> texture;
    uint64_t generation = ~0ull;
};
std::vector<Entry>& Entries() {
    static auto* e = new std::vector<Entry>();
    return *e;
}
} // namespace

Ref<Texture2D> FontTexture::Get(const std::shared_ptr<Font>& font) {
    if (!font) return nullptr;
    auto& entries = Entries();
    // This must come before the search by key: a new font can be allocated at a dead one's address
    // and would then match the old entry.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.font.expired(); }),
                  entries.end());
    Entry* entry = nullptr;
    for (auto& e : entries)
        if (e.key == font.get()) entry = &e;
    if (!entry) {
        entries.push_back({font, font.get(), nullptr});
        entry = &entries.back();
    }
    GlyphAtlas& atlas = font->texture();
    if (!entry->texture || entry->texture->width() != atlas.width() || entry->texture->height() != atlas.height()) {
        entry->texture = MakeRef<Texture2D>(atlas.width(), atlas.height(), TextureFormat::Alpha8, false);
        entry->texture->SetName(font->name() + " Atlas");
        // New glyphs redraw only the text meshes drawn with this texture.
        entry->texture->SetRedrawnByUsers(true);
        entry->texture->SetWrapMode(TextureWrapMode::Clamp);
        // A new texture holds no glyphs yet, so the stored generation is reset to force the upload
        // below.
        entry->generation = ~0ull;
    }
    if (entry->generation != atlas.generation() || atlas.isDirty()) {
        entry->texture->LoadRawTextureData(atlas.pixels());
        entry->texture->Apply(false);
        atlas.ClearDirty();
        entry->generation = atlas.generation();
    }
    return entry->texture;
}

} // namespace engine
