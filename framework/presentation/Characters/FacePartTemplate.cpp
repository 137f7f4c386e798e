// The friend characters' face-part templates (FacePartTemplate.h): the listed sprites gathered
// into one atlas with the clips, and the object around them.
#include "framework/presentation/Characters/FacePartTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace VumoCharacters {

using engine::Ref;

// The listed sprites as one atlas over their shared texture; null with context.error on a sprite
// that does not load or lies on another texture.
Ref<engine::SpriteAtlas> LoadListedSprites(const nlohmann::json& params, engine::AssetImportContext& context,
                                           const std::string& what) {
    const auto sprites = params.find("sprites");
    if (sprites == params.end() || !sprites->is_object()) {
        context.error = what + ": \"sprites\" must name the sprite assets";
        return nullptr;
    }
    Ref<engine::SpriteAtlas> atlas;
    for (const auto& [name, path] : sprites->items()) {
        Ref<engine::Sprite> sprite;
        // A missing loader, a path that is not a string and a failed load all leave the sprite
        // null, so one check below covers the three.
        if (path.is_string() && context.loadDependency)
            sprite = context.loadDependency(path.get<std::string>(), engine::Type::Of<engine::Sprite>())
                         .As<engine::Sprite>();
        if (!sprite) {
            context.error = what + ": sprite " + name + " does not load";
            return nullptr;
        }
        // The first sprite fixes the texture that the others are measured against. A plain
        // nlohmann::json object iterates in key order, so first means first by name, not by place
        // in the text.
        if (!atlas) atlas = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        if (!atlas->AddSprite(name, sprite)) {
            context.error = what + ": sprite " + name + " lies on another texture";
            return nullptr;
        }
    }
    // An empty list gives an empty atlas rather than null, so that null stays reserved for a
    // refusal with context.error set.
    return atlas ? atlas : engine::MakeRef<engine::SpriteAtlas>();
}

// The clips into the atlas; false with context.error on a clip that names an unlisted sprite.
bool ReadClips(const nlohmann::json& params, engine::SpriteAtlas& atlas, engine::AssetImportContext& context,
               const std::string& what) {
    const auto clips = params.find("clips");
    // Clips are optional: a part without them still gets its rest sprite and an animator.
    if (clips == params.end()) return true;
    if (!clips->is_object()) {
        context.error = what + ": \"clips\" must be an object of named clips";
        return false;
    }
    for (const auto& [name, c] : clips->items()) {
        engine::SpriteClip clip;
        clip.name = name;
        const auto frames = c.is_object() ? c.find("frames") : c.end();
        // The object test comes first, so the iterator is followed only when it belongs to an
        // object that has the key.
        if (!c.is_object() || frames == c.end() || !frames->is_array() || frames->empty()) {
            context.error = what + ": clip " + name + " needs \"frames\"";
            return false;
        }
        for (const auto& frame : *frames) {
            // Frames are looked up by name in the atlas, so the sprites must be in it before this
            // runs. A name may occur twice in a clip and then gives two frames.
            auto sprite = frame.is_string() ? atlas.GetSprite(frame.get<std::string>()) : nullptr;
            if (!sprite) {
                context.error = what + ": clip " + name + " names a sprite not listed";
                return false;
            }
            clip.frames.push_back(sprite);
        }
        // Without the key, the clip keeps the default rate of SpriteClip.
        const float rate = c.value("frameRate", clip.frameRate);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // rates; isfinite then stops infinity.
        if (!(rate > 0) || !std::isfinite(rate)) {
            context.error = what + ": clip " + name + " needs a positive frame rate";
            return false;
        }
        clip.frameRate = rate;
        // A clip enters the atlas only once all its frames and its rate have passed. Clips added
        // before a later one fails stay in the atlas, so a caller that gets false should drop the
        // atlas, as BuildFacePartObject does.
        atlas.AddClip(std::move(clip));
    }
    return true;
}

Ref<engine::GameObject> BuildFacePartObject(const nlohmann::json& params, engine::AssetImportContext& context) {
    const std::string name = params.value("name", std::string("FacePart"));
    const std::string what = "Face part " + name;
    auto sprites = LoadListedSprites(params, context, what);
    // Sprites load first because ReadClips resolves frames against them, and the short circuit
    // keeps a null atlas from being dereferenced.
    if (!sprites || !ReadClips(params, *sprites, context, what)) return nullptr;
    auto rest = sprites->GetSprite(params.value("sprite", std::string()));
    if (!rest) {
        context.error = what + ": \"sprite\" must name its rest sprite";
        return nullptr;
    }
    // The object is created after the last check, so a refused template leaves no half-built
    // object behind. Its name also matters later: FacePlayer::PlayOnSprites puts it in front of
    // the expression to find a clip.
    auto root = engine::GameObject::Create(name);
    root->SetTag(params.value("tag", std::string("Untagged")));
    root->AddComponent<engine::SpriteRenderer>()->SetSprite(rest);
    root->AddComponent<engine::SpriteAnimator>()->SetAtlas(sprites);
    const engine::Bounds& bounds = rest->bounds();
    auto collider = root->AddComponent<engine::BoxCollider>();
    collider->SetCenter(bounds.center);
    // The box follows the sprite's bounds, centre included, so it also fits a sprite whose pivot
    // is off centre. A sprite 2 by 1 units gets a box of 2 by 1 by 0.01.
    collider->SetSize({bounds.size().x, bounds.size().y, 0.01f});
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return root;
}

} // namespace VumoCharacters
