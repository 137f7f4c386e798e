/*
 * Turns the content's texts, frames and templates into the objects, clips and places a treatment
 * scene is put together from. A Layout parses its JSON once and is then asked for places by name,
 * while the other functions build one object or clip per call. Figures come in two ways, drawn
 * from a description's frames by FramesFigure or copied from a template by FigureCopy, and Face
 * finds the animation helper inside either. Sound sources and bursts are made with play on awake
 * off, so the caller starts them.
 */
#include "games/animal_doctor/scenes/TreatmentPieces.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteTint.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/SceneData.h"
#include "games/animal_doctor/scenes/ScenePieces.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace Pawlo::TreatmentPieces {

using engine::GameObject;
using engine::Ref;

// Gives a figure or null, never a half-built one: the text, its description and each frame are
// checked before the object is created. One missing frame refuses the whole figure, because the
// ranges refer to frames by their place in the list and a gap would shift the later ones.
Ref<SpriteAnimsHelper> FramesFigure(const Ref<GameObject>& parent, const std::string& name, const std::string& folder,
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
    // Inactive while it is put together, so its components are not woken before they have their
    // frames and ranges; the last step applies the state the caller asked for.
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(MakeTintMaterial(TintLayer::Figure));
    // The first frame is shown at once, before any animation plays. This must come before the list
    // is moved into the animation component below, which leaves it without its frames.
    renderer->SetSprite(frames.front());
    renderer->SetSortingOrder(order);
    go->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::move(frames));
    auto helper = go->AddComponent<SpriteAnimsHelper>();
    helper->AtlasAnimations = data.ranges;
    // (the frames are drawn at the scene's own scale)
    helper->makePixelPerfect = false;
    go->SetActive(active);
    return helper;
}

Ref<engine::Transform> Point(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at) {
    return ScenePieces::Child(parent, name, at)->transform();
}

// An empty clip name gives a source without a clip, for callers that choose the sound later. Each
// call adds another source, even when the object already has one.
Ref<engine::AudioSource> Source(const Ref<GameObject>& go, const std::string& clip) {
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (!clip.empty()) source->SetClip(DoctorArt::Sound(clip));
    return source;
}

// Adds the keys in the order given, as time and value pairs, and leaves their interpolation to
// AddKey. The Track form of Clip asks for smooth interpolation instead, so moving keys between the
// two can change the motion.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

// The length is set from the argument and not worked out from the curves, so the caller keeps the
// two in step.
Ref<engine::AnimationClip> CurvesClip(const std::string& name, float length, std::initializer_list<Curve> curves,
                                      engine::WrapMode wrap) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    for (const auto& c : curves) clip->SetCurve(c.path, c.property, c.curve);
    return clip;
}

Ref<engine::AnimationClip> Clip(const std::string& name, float seconds, const std::string& property,
                                std::initializer_list<std::pair<float, float>> keys, engine::WrapMode wrap) {
    return CurvesClip(name, seconds, {{"", property, Keys(keys)}}, wrap);
}

// Adds a further property to a clip made by the single-property Clip, on the same path. The clip's
// length stays as it was, so the new keys should fit within it.
void AddCurve(const Ref<engine::AnimationClip>& clip, const std::string& property,
              std::initializer_list<std::pair<float, float>> keys) {
    clip->SetCurve("", property, Keys(keys));
}

namespace {

// A finite number of the json value, else `fallback`.
float LayoutNumber(const nlohmann::json& value, float fallback = 0.0f) {
    if (!value.is_number()) return fallback;
    // The check comes after the conversion because a number can be finite as a double and still
    // overflow a float: 1e39 ends up as the fallback.
    const float v = value.get<float>();
    return std::isfinite(v) ? v : fallback;
}

// Reads [x, y] or an object with x, y and angle. Missing or non-numeric fields become 0, an array
// leaves the angle at its default, and any other kind of value gives a default Place. {"x": 2,
// "angle": 90} is read as x 2, y 0, angle 90.
Place PlaceOf(const nlohmann::json& value) {
    Place place;
    if (value.is_array() && value.size() >= 2) {
        place.x = LayoutNumber(value[0]);
        place.y = LayoutNumber(value[1]);
    } else if (value.is_object()) {
        place.x = LayoutNumber(value.value("x", nlohmann::json()));
        place.y = LayoutNumber(value.value("y", nlohmann::json()));
        place.angle = LayoutNumber(value.value("angle", nlohmann::json()));
    }
    return place;
}

} // namespace

Layout::Layout(const std::string& path) { Take(DoctorArt::Text(path), path); }

Layout Layout::FromText(const std::string& text, const std::string& name) {
    Layout layout;
    layout.Take(text, name);
    return layout;
}

// The parser is told not to throw, so broken text arrives as a value that is not an object and
// leaves the layout empty and not ok. Empty text, which is also what a missing file looks like
// here, fails without a log; text that is present but unusable is logged. An empty object counts
// as unusable.
void Layout::Take(std::string text, const std::string& name) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    m_Ok = json.is_object() && !json.empty();
    if (!text.empty() && !m_Ok) engine::Debug::LogError("Animal doctor: " + name + " refused: not a layout");
    if (!m_Ok) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Each value is read both as one place and as a list, since the file does not say which is
        // meant. [3, 4] gives the place (3, 4) and a list of two default places; [[1, 2], [3, 4]]
        // gives the place (0, 0) and a list of (1, 2) and (3, 4). The caller picks the reading by
        // calling At or List.
        Entry entry{PlaceOf(it.value()), {}};
        // An oversized array loses its whole list instead of being cut short. Its entry is still
        // stored, so List answers empty for that name, and the rest of the layout loads as usual.
        if (it->is_array() && it->size() > kMostPlaces)
            engine::Debug::LogError("Animal doctor: " + name + " refused \"" + it.key() + "\": " +
                                    std::to_string(it->size()) + " places, more than " + std::to_string(kMostPlaces));
        else if (it->is_array())
            for (const auto& item : *it) entry.list.push_back(PlaceOf(item));
        m_Entries.emplace(it.key(), std::move(entry));
    }
}

// An unknown name gives a default Place and no log, so a misspelt name shows up as a piece
// standing at the default place.
Place Layout::At(const std::string& name) const {
    const auto it = m_Entries.find(name);
    return it != m_Entries.end() ? it->second.place : Place{};
}

std::vector<Place> Layout::List(const std::string& name) const {
    const auto it = m_Entries.find(name);
    return it != m_Entries.end() ? it->second.list : std::vector<Place>{};
}

// The parent must not be null, unlike in FramesFigure; a missing template answers null.
Ref<GameObject> FigureCopy(const Ref<GameObject>& parent, const std::string& name, const std::string& folder,
                           engine::Vector3 at, int order) {
    auto figure = DoctorArt::FigureTemplate(folder);
    if (!figure) return nullptr;
    auto copy = engine::Object::Instantiate(figure, parent->transform());
    copy->SetName(name);
    copy->transform()->SetLocalPosition(at);
    // Inactive children are included, so parts shown later have the right order too. They all get
    // the same number, which replaces any order the template set between its own parts.
    for (auto& renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->SetSortingOrder(order);
    return copy;
}

// Accepts null, so the result of FigureCopy can be passed straight in. Inactive children are
// searched as well, which finds the helper before the figure is woken.
Ref<SpriteAnimsHelper> Face(const Ref<GameObject>& figure) {
    return figure ? figure->GetComponentInChildren<SpriteAnimsHelper>(true) : nullptr;
}

// Makes a piece the player drags to its goal. The sounds and the goal are handed over after the
// component is added, while the picture is a child of its own, so the piece moves as one object
// with its picture.
Ref<Bone> Piece(const Ref<GameObject>& parent, const std::string& name, const std::string& picture, Place rest,
                const Ref<engine::Transform>& goal, const Ref<GameObject>& covered, const Sounds& sounds) {
    auto go = ScenePieces::Child(parent, name);
    go->transform()->SetLocalPosition({rest.x, rest.y, 0.0f});
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, rest.angle));
    DoctorArt::Picture(go, name + "Picture", picture, {0.0f, 0.0f, 0.0f}, 60);
    // Added before the Bone, so the piece already has a silent source when its sounds are handed
    // over.
    go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // (the rest pose is taken as the piece is made: it stands in place first)
    auto piece = go->AddComponent<Bone>();
    piece->MoveToTransform = goal;
    piece->brokenBone = covered;
    piece->PickAudioClips = sounds.pick;
    piece->CorrectAudioClip = sounds.correct;
    piece->CancelAudioClip = sounds.cancel;
    piece->sizeToPick = 0.6f;
    piece->correctDelay = 0.3f;
    return piece;
}

Ref<engine::AnimationClip> Clip(const std::string& name, float length, std::initializer_list<Track> tracks,
                                engine::WrapMode wrap) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    for (const auto& track : tracks) {
        // The keys are gathered first because the smooth curve is built from the whole list at
        // once. Each track names its own path, so one clip can move several children together.
        std::vector<engine::Keyframe> keys;
        for (const auto& [time, value] : track.keys) keys.push_back({time, value});
        clip->SetCurve(track.path, track.property, engine::AnimationCurve(keys, engine::CurveInterpolation::Smooth));
    }
    return clip;
}

engine::Ref<engine::ParticleSystem> Burst(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                          const BurstLook& look) {
    auto go = ScenePieces::Child(parent, name);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.duration = look.duration;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(look.lifetime);
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColor = engine::MinMaxGradient(look.from, look.to);
    main.gravityModifier = engine::MinMaxCurve(look.gravity);
    // In world space, particles already released stay where they are when the parent moves on.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->emission().bursts.push_back({0.0f, look.count});
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = look.radius;
    ps->lifetime().endColor = look.endColor;
    ps->lifetime().endSize = look.endSize;
    ps->lifetime().drag = look.drag;
    if (auto renderer = go->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(look.order);
    return ps;
}

} // namespace Pawlo::TreatmentPieces
