// Sprite: creation with its checks, and the "sprite" importer.
#include "engine/render/Sprite.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    // The frame is the rect itself with no offset, so isTrimmed() is false for such a sprite.
    return Create(texture, rect, pivot, pixelsPerUnit, Rect(0, 0, rect.width, rect.height));
}

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                           const Rect& untrimmed) {
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is null.");
        return nullptr;
    }
    // Written as a negated test so that NaN fails here too; infinity passes it and is caught by
    // the finite check that follows.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be above 0.");
        return nullptr;
    }
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y) || !std::isfinite(pixelsPerUnit)) {
        Debug::LogError("Sprite.Create: the pivot and pixelsPerUnit must be finite numbers.");
        return nullptr;
    }
    // Sizes as floats for the tests here and the UVs below. Both containment tests allow 0.001 of
    // a pixel, so float rounding at an edge does not reject a rect.
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Written so that a NaN anywhere in the rect fails as well.
    if (!(rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.xMax() <= tw + 0.001f &&
          rect.yMax() <= th + 0.001f)) {
        Debug::LogError("Sprite.Create: the rect lies outside the texture.");
        return nullptr;
    }
    // The frame holds the trimmed rect (written so that a NaN fails as well).
    if (!(untrimmed.x >= 0 && untrimmed.y >= 0 && untrimmed.x + rect.width <= untrimmed.width + 0.001f &&
          untrimmed.y + rect.height <= untrimmed.height + 0.001f)) {
        Debug::LogError("Sprite.Create: the untrimmed frame does not hold the rect.");
        return nullptr;
    }
    auto s = MakeRef<Sprite>();
    s->SetName(texture->name());
    s->m_Untrimmed = untrimmed;
    s->m_Texture = texture;
    s->m_Rect = rect;
    s->m_PixelsPerUnit = pixelsPerUnit;
    // The pivot is a fraction of the frame; kept in pixels from the trimmed rect's corner.
    s->m_PivotPixels = {pivot.x * untrimmed.width - untrimmed.x, pivot.y * untrimmed.height - untrimmed.y};
    // Corners in units, measured from the pivot. For a 60x40 rect at offset (10, 5) in a 100x50
    // frame, with pivot (0.5, 0.5) and 100 pixels per unit, the pivot is (40, 20) pixels, so the
    // quad runs from (-0.4, -0.2) to (0.2, 0.2).
    const float x0 = -s->m_PivotPixels.x / pixelsPerUnit, y0 = -s->m_PivotPixels.y / pixelsPerUnit;
    const float x1 = (rect.width - s->m_PivotPixels.x) / pixelsPerUnit,
                y1 = (rect.height - s->m_PivotPixels.y) / pixelsPerUnit;
    // Corner order is lower left, upper left, upper right, lower right. The UVs below must keep
    // the same order, and the triangles index into it, sharing the diagonal from 0 to 2.
    s->m_Vertices = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const float u0 = rect.x / tw, v0 = rect.y / th, u1 = rect.xMax() / tw, v1 = rect.yMax() / th;
    s->m_UV = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    s->m_Triangles = {0, 1, 2, 2, 3, 0};
    s->m_Bounds.SetMinMax({x0, y0, 0}, {x1, y1, 0});
    // Steps back from the trimmed corner by the offset to reach the frame's corner. In the example
    // above the frame spans (-0.5, -0.25) to (0.5, 0.25), centred on the pivot although the
    // trimmed quad is not.
    const float fx0 = x0 - untrimmed.x / pixelsPerUnit, fy0 = y0 - untrimmed.y / pixelsPerUnit;
    s->m_UntrimmedBounds.SetMinMax({fx0, fy0, 0},
                                   {fx0 + untrimmed.width / pixelsPerUnit, fy0 + untrimmed.height / pixelsPerUnit, 0});
    return s;
}

// Exact comparison is enough: the Create overload without a frame passes on the rect's own width
// and height.
bool Sprite::isTrimmed() const {
    return m_Untrimmed.x != 0 || m_Untrimmed.y != 0 || m_Untrimmed.width != m_Rect.width ||
           m_Untrimmed.height != m_Rect.height;
}

Rect Sprite::uvRect() const {
    // Returns an empty rect rather than dividing by a zero texture size.
    if (!m_Texture || m_Texture->width() <= 0 || m_Texture->height() <= 0) return {};
    const float tw = static_cast<float>(m_Texture->width()), th = static_cast<float>(m_Texture->height());
    return {m_Rect.x / tw, m_Rect.y / th, m_Rect.width / tw, m_Rect.height / th};
}

Sprite::AtlasCorners Sprite::atlasCorners() const {
    const Rect r = uvRect();
    // The order here is lower left, lower right, upper left, upper right, which differs from that
    // of m_UV, so the two cannot be paired by index.
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}};
}

Vector2Int Sprite::atlasSize() const {
    return m_Texture ? Vector2Int(m_Texture->width(), m_Texture->height()) : Vector2Int(0);
}

namespace {

// Writes each number as it is read, so a failure can leave `out` partly filled; the importer gives
// up on failure and does not use it.
bool Numbers(const nlohmann::json& v, size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Reads the JSON, loads the texture, then fills in the optional fields over defaults before
// Sprite::Create checks the whole. Failures return null with the reason in ctx.error.
Ref<Object> ImportSprite(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    auto fail = [&](const std::string& why) {
        ctx.error = "Sprite " + ctx.path + ": " + why;
        return Ref<Object>();
    };
    // The last argument turns parse exceptions off; bad text gives a discarded value, tested on
    // the next line.
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // Without a "texture" entry, the texture is looked up under the sprite's own path.
    std::string texturePath = ctx.path;
    if (auto it = j.find("texture"); it != j.end()) {
        if (!it->is_string()) return fail("\"texture\" must be a path");
        texturePath = it->get<std::string>();
    }
    if (!ctx.loadDependency) return fail("no bundle to load the texture from");
    // A sprite whose path holds no texture would find itself again; stop instead of recursing.
    thread_local std::vector<std::string> importing;
    // The list is per thread and holds the paths being imported further up this call stack, so
    // loads on other threads do not trip it. It also stops longer loops that lead back to this
    // path.
    if (std::find(importing.begin(), importing.end(), ctx.path) != importing.end())
        return fail("no texture at its path");
    importing.push_back(ctx.path);
    Ref<Texture2D> tex;
    try {
        tex = ctx.loadDependency(texturePath, Type::Of<Texture2D>()).As<Texture2D>();
    } catch (...) {
        // Without this, a load that throws would leave the path listed, and later imports of it on
        // this thread would be refused.
        importing.pop_back();
        throw;
    }
    importing.pop_back();
    if (!tex) return fail("texture " + texturePath + " not found");
    // Defaults for absent keys: the whole texture, a centred pivot and 100 pixels per unit.
    float rect[4] = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    float pivot[2] = {0.5f, 0.5f};
    float ppu = 100.0f;
    if (auto it = j.find("rect"); it != j.end() && !Numbers(*it, 4, rect))
        return fail("\"rect\" must be [x, y, width, height]");
    if (auto it = j.find("pivot"); it != j.end() && !Numbers(*it, 2, pivot)) return fail("\"pivot\" must be [x, y]");
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        if (!it->is_number() || !(it->get<float>() > 0)) return fail("\"pixelsPerUnit\" must be a positive number");
        ppu = it->get<float>();
    }
    // Must follow the reading of "rect", since the default frame takes its width and height.
    float frame[4] = {0, 0, rect[2], rect[3]};
    if (auto it = j.find("untrimmed"); it != j.end() && !Numbers(*it, 4, frame))
        return fail("\"untrimmed\" must be [offsetX, offsetY, width, height]");
    auto sprite = Sprite::Create(tex, Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, ppu,
                                 Rect(frame[0], frame[1], frame[2], frame[3]));
    if (!sprite) return fail("the rect lies outside the texture or its untrimmed frame");
    sprite->SetName("");
    return sprite;
}

} // namespace

// Called by RegisterEngineRender() (engine/render/RegisterEngineRender.cpp).
void RegisterSprite() {
    TypeRegistry::Register<Sprite>();
    // Ties the "sprite" importer key to ImportSprite.
    AssetImporters::Register("sprite", &ImportSprite);
}

} // namespace engine
