// Dynamic fonts: family chain, character requests and the texture-rebuilt notice (see Font.h).
//
// [SECTION] FontData: faces, glyph drawing, metrics, shaping cache
// [SECTION] Font: creation
// [SECTION] Font: characters and texture
// [SECTION] Texture-rebuilt notice
#include "engine/text/Font.h"

#include "engine/text/FontRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/text/internal/FamilyNames.h"
#include "engine/text/internal/FontData.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

using text_internal::FaceChoice;
using text_internal::FontData;
using text_internal::FontFace;
using text_internal::GlyphMetrics;
using text_internal::GlyphRequest;

// [SECTION] FontData: faces, glyph drawing, metrics, shaping cache

namespace text_internal {

// Picks the face for a style within one family and says what must be synthesised. An exact file
// wins; bold italic then tries the bold face with a slant, then the italic face emboldened; last
// comes the regular face with whatever the style asks for. The result has a null face when the
// family index is out of range or nothing suitable loads.
FaceChoice FontData::Choose(int family, FontStyle style) {
    if (family < 0 || family >= static_cast<int>(chain.size())) return {};
    Family& f = chain[family];
    auto load = [&](FontStyle s) -> FontFace* {
        const int i = static_cast<int>(s);
        if (!f.tried[i]) {
            // Marked before loading, so a missing or unreadable file is tried once and its null
            // face is remembered.
            f.tried[i] = true;
            const auto& path = f.files.ForStyle(s);
            if (!path.empty()) f.faces[i] = FontFace::Load(path, nullptr);
        }
        return f.faces[i].get();
    };
    const bool bold = IsBold(style), italic = IsItalic(style);
    if (FontFace* exact = load(style)) return {exact, family, false, false};
    if (bold && italic) {
        if (FontFace* b = load(FontStyle::Bold)) return {b, family, false, true};
        if (FontFace* it = load(FontStyle::Italic)) return {it, family, true, false};
    }
    FontFace* regular = load(FontStyle::Normal);
    if (!regular) return {};
    return {regular, family, bold, italic};
}

// Packs what makes a drawn glyph distinct into one number: face id from bit 40, glyph index in
// bits 16 to 39, pixel size in bits 2 to 15, then slant and embolden. Face 1, glyph 5, size 16,
// emboldened gives (1 << 40) + 327680 + 64 + 1. The atlas and the metrics are both looked up by
// this key.
uint64_t FontData::GlyphKey(const FaceChoice& c, uint32_t glyph, int pixelSize) {
    const uint64_t face = c.face ? c.face->id() : 0;
    return (face << 40) | (static_cast<uint64_t>(glyph & 0xFFFFFF) << 16) |
           (static_cast<uint64_t>(pixelSize & 0x3FFF) << 2) | (c.embolden ? 1u : 0u) | (c.slant ? 2u : 0u);
}

// Draws the requested glyphs that lack metrics or an atlas slot and adds them to the atlas in one
// batch. Repeated keys are handled once.
void FontData::EnsureGlyphs(const std::vector<GlyphRequest>& requests) {
    std::vector<GlyphAtlas::Pending> pending;
    std::vector<uint64_t> keep;
    std::set<uint64_t> seen;
    keep.reserve(requests.size());
    for (const auto& r : requests) {
        if (!seen.insert(r.key).second) continue;
        // Glyphs already in the atlas are listed too, so that Add knows the whole set this request
        // needs and not just the new ones.
        keep.push_back(r.key);
        const bool known = metrics.count(r.key) != 0;
        // A glyph may have metrics but no slot any more; it is then drawn again while its stored
        // metrics stay as they are.
        if (known && atlas.Find(r.key)) continue;
        GlyphImage image;
        // A glyph that can't be drawn goes on as an empty image, so it still gets metrics and, if
        // it has a face, an advance.
        if (!r.choice.face || !r.choice.face->Rasterize(r.glyph, r.pixelSize, r.choice.embolden, r.choice.slant, image))
            image = {};
        if (!known) {
            GlyphMetrics m;
            m.left = image.left;
            m.top = image.top;
            m.width = image.width;
            m.height = image.height;
            if (r.choice.face) {
                const float units = static_cast<float>(hb_font_get_glyph_h_advance(r.choice.face->hbFont(), r.glyph));
                // Font units become pixels: 1024 units in a face of 2048 units per em, at 16
                // pixels, advance the pen by 8. The value stays fractional here; FillInfo rounds
                // it.
                m.advance = units / r.choice.face->unitsPerEm() * r.pixelSize;
                if (r.choice.embolden) m.advance += kEmboldenEm * r.pixelSize;
            }
            metrics[r.key] = m;
        }
        pending.push_back({r.key, image.width, image.height, std::move(image.alpha)});
    }
    if (pending.empty()) return;
    // Only records that the texture was rebuilt. The handlers run later, from NotifyIfRebuilt,
    // once the caller has finished its own bookkeeping.
    if (atlas.Add(pending, keep)) rebuildPending = true;
}

// The face's metrics are fractions of the pixel size, with the descender negative below the
// baseline. Ascender 0.9, descender -0.2 and gap 0.1 at 16 pixels give 19.2, rounded to 19.
// Without a primary face the pixel size itself serves.
int FontData::LineHeightAt(int pixelSize) {
    FontFace* f = primary();
    if (!f) return pixelSize;
    return std::max(1, static_cast<int>(std::lround((f->ascender() - f->descender() + f->lineGap()) * pixelSize)));
}

int FontData::AscentAt(int pixelSize) {
    FontFace* f = primary();
    if (!f) return pixelSize;
    // Half the line gap goes above the ascender, so a single line sits centred in its height.
    return static_cast<int>(std::lround((f->ascender() + f->lineGap() * 0.5f) * pixelSize));
}

std::shared_ptr<const ShapedParagraph> FontData::CachedShape(const std::u32string& key) const {
    auto it = m_Shapes.find(key);
    if (it == m_Shapes.end()) return nullptr;
    // Moves the entry to the front as the most recently used. Splicing relinks the list node
    // without copying it, so the iterator kept in the map stays valid.
    m_Ages.splice(m_Ages.begin(), m_Ages, it->second.age);
    return it->second.shaped;
}

// Replacing an existing paragraph leaves its age alone; a new one enters at the front and may push
// out the least recently used.
void FontData::StoreShape(const std::u32string& key, std::shared_ptr<const ShapedParagraph> shaped) {
    if (auto it = m_Shapes.find(key); it != m_Shapes.end()) {
        it->second.shaped = std::move(shaped);
        return;
    }
    m_Ages.push_front(key);
    m_Shapes[key] = {std::move(shaped), m_Ages.begin()};
    while (m_Shapes.size() > kShapeCacheSize) {
        // The map entry goes first because its key is read from the list node that the next line
        // destroys.
        m_Shapes.erase(m_Ages.back());
        m_Ages.pop_back();
    }
}

} // namespace text_internal

// [SECTION] Font: creation

namespace {

// Zero or a negative size means the fallback, which is then held to the same range as a size given
// outright.
int ClampSize(int size, int fallback) {
    if (size <= 0) size = fallback;
    return std::clamp(size, 1, text_internal::kMaxPixelSize);
}

} // namespace

Font::Font(std::unique_ptr<FontData> data) : m_Data(std::move(data)) {}
Font::~Font() = default;

// The last step of the creation paths: appends the registry's fallback families that the chain
// lacks, then drops those that can't serve. Chain order is search order, so the font's own
// families come before the fallbacks. Returns null when nothing usable remains.
std::shared_ptr<Font> Font::Assemble(std::unique_ptr<FontData> data) {
    const auto& registry = FontRegistry::Default();
    for (const auto& fallback : registry.fallbackFamilies()) {
        const bool present = std::any_of(data->chain.begin(), data->chain.end(), [&](const FontData::Family& f) {
            return text_internal::SameFamilyName(f.name, fallback);
        });
        if (present) continue;
        if (const FontFamilyFiles* files = registry.Find(fallback)) data->chain.push_back({fallback, *files, {}, {}});
    }
    // Fallback faces are opened when a character first needs them (the Chinese face alone is
    // several megabytes); until then a family counts when its regular file is there.
    std::vector<FontData::Family> usable;
    for (auto& f : data->chain) {
        std::error_code ec;
        // A face already open counts without a file on disk, which is what lets a font made from
        // memory through. A family whose regular face was tried and failed is dropped.
        const bool present = f.faces[0] || (!f.tried[0] && std::filesystem::is_regular_file(f.files.regular, ec));
        if (present) usable.push_back(std::move(f));
    }
    data->chain = std::move(usable);
    if (data->chain.empty()) return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(data)));
}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(std::string_view name, int size) {
    return CreateDynamicFontFromOSFont(std::vector<std::string>{std::string(name)}, size, TextureLimits{});
}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size) {
    return CreateDynamicFontFromOSFont(names, size, TextureLimits{});
}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size,
                                                        TextureLimits limits) {
    const auto& registry = FontRegistry::Default();
    auto data = std::make_unique<FontData>(limits.initialSize, limits.maxSize);
    data->fontSize = ClampSize(size, 16);
    // Names that are not registered are skipped, and so are those that fail to load before the
    // first success. If the first name is unknown, the second fails and the third loads, the third
    // heads the chain and names the font.
    for (const auto& n : names) {
        const FontFamilyFiles* files = registry.Find(n);
        if (!files) continue;
        FontData::Family family{n, *files, {}, {}};
        // Only a family that loads can be the font's own face (and give it its name); the
        // others are opened on first use, like the fallbacks.
        if (data->chain.empty()) {
            family.tried[0] = true;
            family.faces[0] = FontFace::Load(files->regular, nullptr);
            if (!family.faces[0]) continue;
        }
        if (data->chain.empty()) data->name = n;
        data->chain.push_back(std::move(family));
    }
    // Checked before the fallbacks are added, so a request in which no name could be used yields
    // null and not a font made of fallbacks alone.
    if (data->chain.empty()) return nullptr;
    return Assemble(std::move(data));
}

std::shared_ptr<Font> Font::CreateFromFile(const std::filesystem::path& path, int size) {
    auto face = FontFace::Load(path, nullptr);
    if (!face) return nullptr;
    auto data = std::make_unique<FontData>(256, 4096);
    data->fontSize = ClampSize(size, 16);
    data->name = path.stem().string();
    FontData::Family family{data->name, {path, {}, {}, {}}, {}, {}};
    family.faces[0] = std::move(face);
    // With all styles marked as tried, Choose looks for no further files and derives bold and
    // italic from this one face.
    for (bool& t : family.tried) t = true;
    data->chain.push_back(std::move(family));
    return Assemble(std::move(data));
}

std::shared_ptr<Font> Font::CreateFromMemory(std::string name, std::vector<uint8_t> bytes, int size) {
    auto face = FontFace::LoadFromMemory(std::move(bytes), name, nullptr);
    if (!face) return nullptr;
    auto data = std::make_unique<FontData>(256, 4096);
    data->fontSize = ClampSize(size, 16);
    data->name = name;
    // The file paths stay empty because the face comes from the bytes; the open regular face below
    // is what keeps the family in the chain.
    FontData::Family family{name, {}, {}, {}};
    family.faces[0] = std::move(face);
    for (bool& t : family.tried) t = true;
    data->chain.push_back(std::move(family));
    return Assemble(std::move(data));
}

std::vector<std::string> Font::GetOSInstalledFontNames() { return FontRegistry::Default().InstalledFamilies(); }

const std::string& Font::name() const { return m_Data->name; }

std::vector<std::string> Font::fontNames() const {
    std::vector<std::string> names;
    for (const auto& f : m_Data->chain) names.push_back(f.name);
    return names;
}

int Font::fontSize() const { return m_Data->fontSize; }
int Font::lineHeight() const { return m_Data->LineHeightAt(m_Data->fontSize); }
int Font::ascent() const { return m_Data->AscentAt(m_Data->fontSize); }
// A size of zero or less gives the line height at the font's own size.
int Font::LineHeightAtSize(int pixelSize) const { return m_Data->LineHeightAt(ClampSize(pixelSize, m_Data->fontSize)); }

// [SECTION] Font: characters and texture

bool Font::HasCharacter(char32_t ch) const {
    for (int i = 0; i < static_cast<int>(m_Data->chain.size()); ++i) {
        // Asking for a face may open its file, so a character that no family has causes the
        // regular face of each one to be tried.
        FontFace* f = m_Data->Choose(i, FontStyle::Normal).face;
        if (f && f->HasGlyph(ch)) return true;
    }
    return false;
}

// Finds a glyph for each distinct character, has the missing ones drawn, then records which key
// belongs to each character at this size and style.
void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    const int px = ClampSize(size, m_Data->fontSize);
    const std::u32string text = DecodeUtf8(characters);
    std::vector<GlyphRequest> requests;
    std::vector<std::pair<char32_t, uint64_t>> found;
    std::set<char32_t> seen;
    for (char32_t ch : text) {
        if (!seen.insert(ch).second) continue;
        for (int i = 0; i < static_cast<int>(m_Data->chain.size()); ++i) {
            const FaceChoice choice = m_Data->Choose(i, style);
            const uint32_t glyph = choice.face ? choice.face->GlyphIndex(ch) : 0;
            // Index 0 is the font's missing-glyph entry, so the search moves on to the next
            // family. A character found nowhere gets no record, and GetCharacterInfo then returns
            // false for it.
            if (glyph == 0) continue;
            const uint64_t key = FontData::GlyphKey(choice, glyph, px);
            requests.push_back({choice, glyph, px, key});
            found.emplace_back(ch, key);
            break;
        }
    }
    m_Data->EnsureGlyphs(requests);
    // Records the key and not the position, so lookups stay right when glyphs move within the
    // texture. This comes before the notice because a handler may ask for these characters.
    for (const auto& [ch, key] : found) m_Data->characters[{ch, px, static_cast<int>(style)}] = key;
    NotifyIfRebuilt();
}

namespace {

// Joins a glyph's atlas slot with its metrics. Returns false, leaving `info` untouched, when
// either is absent, for example when the glyph has lost its slot since it was requested.
bool FillInfo(const FontData& data, char32_t ch, int px, FontStyle style, uint64_t key, CharacterInfo& info) {
    const GlyphAtlas::PixelRect* slot = data.atlas.Find(key);
    auto m = data.metrics.find(key);
    if (!slot || m == data.metrics.end()) return false;
    const float w = static_cast<float>(data.atlas.width()), h = static_cast<float>(data.atlas.height());
    info = {};
    info.index = ch;
    info.size = px;
    info.style = style;
    info.advance = static_cast<int>(std::lround(m->second.advance));
    info.minX = m->second.left;
    info.maxX = m->second.left + m->second.width;
    info.maxY = m->second.top;
    // The box hangs down from its top: top 12 and height 15 put the bottom at -3, below the
    // baseline.
    info.minY = m->second.top - m->second.height;
    // Pixels become fractions of the texture's current size: x 64 and width 32 in a texture 256
    // wide give 0.25 and 0.375. They go stale when that size changes, so read them again after a
    // rebuild.
    const float u0 = slot->x / w, u1 = (slot->x + slot->width) / w;
    const float vTop = slot->y / h, vBottom = (slot->y + slot->height) / h;
    info.uvTopLeft = {u0, vTop};
    info.uvTopRight = {u1, vTop};
    info.uvBottomRight = {u1, vBottom};
    info.uvBottomLeft = {u0, vBottom};
    return true;
}

} // namespace

// Finds only what was requested before at the same size and style; it draws nothing itself. Size
// goes through the same clamping as in the request, so 0 matches 0.
bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    const int px = ClampSize(size, m_Data->fontSize);
    auto it = m_Data->characters.find({ch, px, static_cast<int>(style)});
    if (it == m_Data->characters.end()) return false;
    return FillInfo(*m_Data, ch, px, style, it->second, info);
}

std::vector<CharacterInfo> Font::characterInfo() const {
    std::vector<CharacterInfo> out;
    for (const auto& [k, key] : m_Data->characters) {
        CharacterInfo info;
        // Characters whose glyph is not in the atlas at present are left out.
        if (FillInfo(*m_Data, std::get<0>(k), std::get<1>(k), static_cast<FontStyle>(std::get<2>(k)), key, info))
            out.push_back(info);
    }
    return out;
}

const GlyphAtlas& Font::texture() const { return m_Data->atlas; }
GlyphAtlas& Font::texture() { return m_Data->atlas; }

// [SECTION] Texture-rebuilt notice

namespace {

// One set shared by all fonts; a handler learns which font was rebuilt from its argument. Ids
// count up from 1 and are not handed out again after removal.
struct Handlers {
    int nextId = 1;
    std::map<int, Font::TextureRebuiltHandler> byId;
};

Handlers& RebuiltHandlers() {
    static Handlers h;
    return h;
}

} // namespace

int Font::AddTextureRebuiltHandler(TextureRebuiltHandler handler) {
    auto& h = RebuiltHandlers();
    const int id = h.nextId++;
    h.byId[id] = std::move(handler);
    return id;
}

void Font::RemoveTextureRebuiltHandler(int id) { RebuiltHandlers().byId.erase(id); }

// Runs the handlers if the atlas was rebuilt since the last notice.
void Font::NotifyIfRebuilt() {
    auto& h = RebuiltHandlers();
    // A handler that causes another rebuild is served by the loop below, not by recursion.
    if (m_Data->notifying > 0) return;
    ++m_Data->notifying;
    // The flag is cleared before the handlers run, so a rebuild they cause shows up as a new
    // round. The limit of eight stops handlers that keep forcing rebuilds from looping forever.
    for (int round = 0; round < 8 && m_Data->rebuildPending; ++round) {
        m_Data->rebuildPending = false;
        // The ids are copied first because a handler may add or remove handlers, which would
        // disturb a loop over the map. One added now is first called in the next round, if there
        // is one.
        std::vector<int> ids;
        for (const auto& [id, fn] : h.byId) ids.push_back(id);
        for (int id : ids) {
            auto it = h.byId.find(id);
            if (it == h.byId.end()) continue; // removed by an earlier handler
            // Calls a copy, so a handler that removes itself doesn't destroy the function while it
            // runs.
            auto fn = it->second;
            fn(*this);
        }
    }
    m_Data->rebuildPending = false;
    --m_Data->notifying;
}

} // namespace engine
