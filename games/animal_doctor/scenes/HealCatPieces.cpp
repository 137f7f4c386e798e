/*
 * Turns art data and lists of keys into scene objects and animation clips. The figure builder does
 * the most: it gathers all its art before it makes an object, then puts the object together while
 * inactive. The clip builder passes its keys to the curve helper, which callers can use again on
 * the same clip for further properties. No state is kept here between calls.
 */
#include "games/animal_doctor/scenes/HealCatPieces.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteTint.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/SceneData.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace Pawlo::HealPieces {

using engine::GameObject;
using engine::Ref;

// Returns null on missing text, refused data or a missing frame, so callers must check the result
// before using it.
Ref<SpriteAnimsHelper> Figure(const Ref<GameObject>& parent, const std::string& name, const std::string& folder,
                              engine::Vector3 at, int order, bool active) {
    const std::string key = folder + "/Figure.json";
    const std::string text = DoctorArt::Text(key);
    FigureData data;
    std::string error;
    if (text.empty()) {
        engine::Debug::LogWarning("Animal doctor: no " + key + " in the content");
        return nullptr;
    }
    if (!ReadFigure(text, data, error)) {
        engine::Debug::LogError("Animal doctor: " + key + " refused: " + error);
        return nullptr;
    }
    // All frames are loaded before the object exists, so one missing picture leaves no half-built
    // figure under the parent.
    std::vector<Ref<engine::Sprite>> frames;
    for (const auto& path : data.frames) {
        auto frame = DoctorArt::Sprite(path);
        if (!frame) {
            engine::Debug::LogWarning("Animal doctor: no frame " + path + " in the content");
            return nullptr;
        }
        frames.push_back(frame);
    }
    auto go = GameObject::Create(name);
    // Inactive while the parts go on, so none of them wakes before its frames and ranges are set.
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(MakeTintMaterial(TintLayer::Figure));
    // Must come before the frames are moved into the animation below, which leaves this list
    // without them.
    renderer->SetSprite(frames.front());
    renderer->SetSortingOrder(order);
    go->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::move(frames));
    auto helper = go->AddComponent<SpriteAnimsHelper>();
    helper->AtlasAnimations = data.ranges;
    // (the frames are drawn at the scene's own scale)
    helper->makePixelPerfect = false;
    // Last, once all is set; under an inactive parent the figure still waits for that parent.
    go->SetActive(active);
    return helper;
}

// Without a parent the object stays at the root, and `at` is then its world place.
Ref<engine::Transform> Point(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// Each call adds another source, so one object can hold several with different clips.
Ref<engine::AudioSource> Source(const Ref<GameObject>& go, const std::string& clip) {
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (!clip.empty()) source->SetClip(DoctorArt::Sound(clip));
    return source;
}

Ref<engine::AnimationClip> Clip(const std::string& name, float seconds, const std::string& property,
                                std::initializer_list<std::pair<float, float>> keys, engine::WrapMode wrap) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    // The length comes from `seconds`, not from the keys: for a half-second move, pass 0.5 and put
    // the last key at 0.5 too.
    clip->SetLength(seconds);
    clip->SetWrapMode(wrap);
    AddCurve(clip, property, keys);
    return clip;
}

void AddCurve(const Ref<engine::AnimationClip>& clip, const std::string& property,
              std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    // The empty path means the object that plays the clip, not a child.
    clip->SetCurve("", property, curve);
}

} // namespace Pawlo::HealPieces
