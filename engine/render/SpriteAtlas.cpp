// SpriteAtlas: named sprites of one texture, sprite clips' frame timing and the atlas importer.
#include "engine/render/SpriteAtlas.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

// Turns clip time into frame numbers, keeps an atlas's sprites and clips by name, and builds an
// atlas from JSON. The importer loads the texture, cuts the sprites from it, then resolves each
// clip's frame names against those sprites, so sprites must be in the atlas before clips are read.
// Clips hold references to the sprites themselves, and the timing methods work from the clip's own
// fields and the time passed in, with no playback state. The wrap spellings given here are also
// the ones the importer accepts.
const char* ToString(SpriteClipWrap wrap) {
    switch (wrap) {
    case SpriteClipWrap::Once: return "once";
    case SpriteClipWrap::Loop: return "loop";
    case SpriteClipWrap::PingPong: return "pingPong";
    }
    return "?";
}

float SpriteClip::length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f; }

int SpriteClip::FrameAt(double time) const {
    const int n = static_cast<int>(frames.size());
    if (n == 0) return -1;
    // Written as negated comparisons so that a NaN rate or time also gives frame 0, as do a zero
    // rate and a negative time.
    if (!(frameRate > 0) || !(time > 0)) return 0;
    // A hair over the step, so that a time summed from frame-long steps lands on its frame.
    const double steps = std::floor(time * static_cast<double>(frameRate) + 1e-6);
    // Capped before the cast, since converting a double beyond the int64_t range is undefined;
    // 9e15 is still exact in a double.
    const int64_t k = steps > 9e15 ? int64_t(9e15) : static_cast<int64_t>(steps);
    switch (wrap) {
    case SpriteClipWrap::Once: return static_cast<int>(std::min<int64_t>(k, n - 1));
    case SpriteClipWrap::Loop: return static_cast<int>(k % n);
    case SpriteClipWrap::PingPong: {
        if (n == 1) return 0;
        const int64_t period = 2 * (n - 1);
        // With 4 frames the period is 6: steps 0 to 5 give frames 0, 1, 2, 3, 2, 1, and step 6
        // starts again at 0. Step 4 is past the last frame, so it maps to 6 - 4 = 2.
        const int64_t p = k % period;
        return static_cast<int>(p < n ? p : period - p);
    }
    }
    return 0;
}

bool SpriteClip::IsDoneAt(double time) const {
    // Uses the same small allowance as FrameAt, so both agree on when a step is reached. Six
    // frames at 12 per second are done at 0.5 s, one full frame time after the last frame appeared
    // at 5/12 s.
    return wrap == SpriteClipWrap::Once && time * static_cast<double>(frameRate) + 1e-6 >= frames.size();
}

Bounds SpriteClip::LargestTrimmedBounds() const {
    Bounds all;
    bool first = true;
    for (const Ref<Sprite>& f : frames) {
        if (!f) continue;
        // The first sprite present replaces the default box instead of growing it, so the default
        // box never counts towards the result.
        if (first) all = f->bounds();
        else all.Encapsulate(f->bounds());
        first = false;
    }
    return all;
}

bool SpriteAtlas::AddSprite(const std::string& name, const Ref<Sprite>& sprite) {
    if (!sprite || sprite->texture() != m_Texture) {
        Debug::LogError("SpriteAtlas.AddSprite: '" + name + "' is not a sprite of the atlas's texture.");
        return false;
    }
    // emplace leaves an existing entry alone, and the name is listed only after it succeeds, which
    // keeps m_Names and m_Sprites in step without duplicates.
    if (!m_Sprites.emplace(name, sprite).second) {
        Debug::LogError("SpriteAtlas.AddSprite: the atlas already has a sprite named '" + name + "'.");
        return false;
    }
    m_Names.push_back(name);
    return true;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_Sprites.find(std::string(name));
    return it == m_Sprites.end() ? Ref<Sprite>() : it->second;
}

void SpriteAtlas::AddClip(SpriteClip clip) {
    for (SpriteClip& c : m_Clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    // Growing the vector may move the clips, so a pointer from GetClip must not be kept across an
    // added clip. Replacing one above keeps its address and its place in the order.
    m_Clips.push_back(std::move(clip));
}

const SpriteClip* SpriteAtlas::GetClip(std::string_view name) const {
    for (const SpriteClip& c : m_Clips)
        if (c.name == name) return &c;
    return nullptr;
}

namespace {

// Reads exactly `n` finite numbers into `out`. On failure `out` may be partly overwritten, so a
// caller has to drop it, as the importer does by refusing the asset.
bool AtlasNumbers(const nlohmann::json& v, size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

Ref<Object> ImportSpriteAtlas(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    auto fail = [&](const std::string& why) {
        ctx.error = "Sprite atlas " + ctx.path + ": " + why;
        return Ref<Object>();
    };
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    const auto texturePath = j.find("texture");
    if (texturePath == j.end() || !texturePath->is_string()) return fail("\"texture\" must be a path");
    if (!ctx.loadDependency) return fail("no bundle to load the texture from");
    const Ref<Texture2D> tex =
        ctx.loadDependency(texturePath->get<std::string>(), Type::Of<Texture2D>()).As<Texture2D>();
    if (!tex) return fail("texture " + texturePath->get<std::string>() + " not found");
    float ppu = 100.0f;
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        if (!it->is_number() || !(it->get<float>() > 0) || !std::isfinite(it->get<float>()))
            return fail("\"pixelsPerUnit\" must be a positive number");
        ppu = it->get<float>();
    }
    auto atlas = MakeRef<SpriteAtlas>(tex);
    const auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_object()) return fail("\"sprites\" must be an object of named sprites");
    // The JSON library keeps object keys sorted, so sprites are added in name order, not file
    // order: \"Eye_10\" comes before \"Eye_2\" in spriteNames().
    for (const auto& [name, s] : sprites->items()) {
        float rect[4], pivot[2] = {0.5f, 0.5f};
        if (!s.is_object() || !s.contains("rect") || !AtlasNumbers(s["rect"], 4, rect))
            return fail("sprite '" + name + "' needs \"rect\": [x, y, width, height]");
        if (s.contains("pivot") && !AtlasNumbers(s["pivot"], 2, pivot))
            return fail("sprite '" + name + "': \"pivot\" must be [x, y]");
        // Without \"untrimmed\" the frame is the rect itself at offset 0: a rect of [10, 20, 30,
        // 40] gives the frame [0, 0, 30, 40].
        float frame[4] = {0, 0, rect[2], rect[3]};
        if (s.contains("untrimmed") && !AtlasNumbers(s["untrimmed"], 4, frame))
            return fail("sprite '" + name + "': \"untrimmed\" must be [offsetX, offsetY, width, height]");
        auto sprite = Sprite::Create(tex, Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, ppu,
                                     Rect(frame[0], frame[1], frame[2], frame[3]));
        if (!sprite) return fail("sprite '" + name + "' lies outside the texture or its untrimmed frame");
        sprite->SetName(name);
        atlas->AddSprite(name, sprite);
    }
    if (auto clips = j.find("clips"); clips != j.end()) {
        if (!clips->is_object()) return fail("\"clips\" must be an object of named clips");
        for (const auto& [name, c] : clips->items()) {
            if (!c.is_object() || !c.contains("frames") || !c["frames"].is_array() || c["frames"].empty())
                return fail("clip '" + name + "' needs \"frames\": a list of sprite names");
            SpriteClip clip;
            clip.name = name;
            for (const auto& f : c["frames"]) {
                // A frame that is not a string takes the same path as an unknown name: a null
                // sprite, which refuses the atlas.
                Ref<Sprite> sprite = f.is_string() ? atlas->GetSprite(f.get<std::string>()) : Ref<Sprite>();
                if (!sprite) return fail("clip '" + name + "' names a sprite the atlas lacks");
                clip.frames.push_back(sprite);
            }
            if (c.contains("frameRate")) {
                const auto& r = c["frameRate"];
                if (!r.is_number() || !(r.get<float>() > 0) || !std::isfinite(r.get<float>()))
                    return fail("clip '" + name + "': \"frameRate\" must be a positive number");
                clip.frameRate = r.get<float>();
            }
            if (c.contains("wrap")) {
                const auto& w = c["wrap"];
                const std::string mode = w.is_string() ? w.get<std::string>() : "";
                bool known = false;
                // Compared with ToString's spellings, case included, so \"pingpong\" is refused.
                for (SpriteClipWrap m : {SpriteClipWrap::Once, SpriteClipWrap::Loop, SpriteClipWrap::PingPong})
                    if (mode == ToString(m)) {
                        clip.wrap = m;
                        known = true;
                    }
                if (!known) return fail("clip '" + name + "': \"wrap\" must be \"once\", \"loop\" or \"pingPong\"");
            }
            atlas->AddClip(std::move(clip));
        }
    }
    return atlas;
}

} // namespace

// Called by RegisterEngineRender() (engine/render/RegisterEngineRender.cpp).
void RegisterSpriteAtlas() {
    TypeRegistry::Register<SpriteAtlas>();
    AssetImporters::Register("spriteatlas", &ImportSpriteAtlas);
}

} // namespace engine
