// Fuzz target: sprite atlas assets (the asset kind "spriteatlas"), over a 64x16 texture at the one
// path they may name. Properties checked: a refused atlas gives a reason; an accepted one holds
// only sprites inside its texture, its clips show only their own frames at any time, and a clip
// played once is done by its length.
#include "FuzzSupport.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Type.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Ref<engine::Texture2D> texture = engine::MakeRef<engine::Texture2D>(64, 16);
    engine::AssetImportContext ctx;
    ctx.kind = "spriteatlas";
    ctx.path = "Assets/Art/Faces.atlas";
    ctx.loadDependency = [](std::string_view p, const engine::Type&) -> engine::Ref<engine::Object> {
        return p == "Assets/Art/Faces.png" ? texture : nullptr;
    };
    auto atlas =
        engine::AssetImporters::Import(std::vector<std::uint8_t>(data, data + size), ctx).As<engine::SpriteAtlas>();
    if (!atlas) {
        if (ctx.error.empty()) pipkin::fuzz::Fail("a refused atlas gives no reason");
        return 0;
    }
    for (const std::string& name : atlas->spriteNames()) {
        const auto sprite = atlas->GetSprite(name);
        if (!sprite) pipkin::fuzz::Fail("a listed sprite is not found by its name");
        const engine::Rect& r = sprite->rect();
        if (r.x < 0 || r.y < 0 || r.xMax() > 64 || r.yMax() > 16) pipkin::fuzz::Fail("a sprite leaves its texture");
    }
    const double times[] = {0.0, 0.01, 0.5, 1.0, 3.25, 1e6, 1e300, -1.0};
    for (const engine::SpriteClip& clip : atlas->clips()) {
        if (clip.frames.empty()) pipkin::fuzz::Fail("a clip without frames");
        for (double t : times) {
            const int f = clip.FrameAt(t);
            if (f < 0 || f >= static_cast<int>(clip.frames.size())) pipkin::fuzz::Fail("a frame outside its clip");
        }
        if (clip.wrap == engine::SpriteClipWrap::Once && !clip.IsDoneAt(static_cast<double>(clip.length()) + 1e-3))
            pipkin::fuzz::Fail("a clip played once is not done by its length");
    }
    return 0;
}
