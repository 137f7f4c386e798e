/*
 * Turns an animation name into a playable asset and keeps it in one process-wide map.
 * LoadAnimationAsset looks the name up in the asset scope and loads the stored object; Deserialize
 * reads the JSON into plain links, and Resolve then loads the meshes and sounds behind them.
 * Callers get raw pointers to assets the map keeps alive. EnsureScope has to run before the first
 * lookup if nothing else has loaded the scope, and after ReleaseAll the pointers handed out
 * earlier must no longer be used.
 */
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/kit/LightComponents.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Type.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

namespace Wispen {

namespace {

// The animations loaded for a visit, and the game's scope if it was loaded here, are let go with it.
const bool kAnimationsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets,
                                   "mesh assets: the visit's animations", [] { MeshAssetLoader::ReleaseAll(); });

struct Loaded {
    // A null value is a remembered failure: the entry was in the scope but did not load, so later
    // requests return null without another try or log line.
    std::map<std::string, engine::Ref<MeshAnimationAssetObject>> byName;
    // True when EnsureScope loaded the scope itself; ReleaseAll unloads the scope just in that
    // case.
    bool scopeLoadedHere = false;
};
Loaded& State() {
    // Allocated once and not deleted, so the state is still there for a release that runs during
    // static destruction.
    static Loaded* state = new Loaded();
    return *state;
}

bool ScopeLoaded() {
    for (const auto& [name, map] : VumoScopedAssetMaps::ScopedAssetMap::LoadedResourceMapsByScopeName())
        if (name == MeshAssetLoader::kScope) return true;
    return false;
}

} // namespace

namespace {

// Tolerant reads: a field of the wrong kind reads as zero (the animation's files are ours, but a
// damaged one must not stop the game).
float Number(const nlohmann::json& v) { return v.is_number() ? v.get<float>() : 0.0f; }

// Reads up to two numbers; missing ones stay zero and extra ones are ignored, so [3] gives (3, 0)
// and [3, 4, 5] gives (3, 4).
engine::Vector2 Vector2Of(const nlohmann::json& j, const char* field) {
    engine::Vector2 v(0.0f);
    if (auto it = j.find(field); it != j.end() && it->is_array())
        for (size_t i = 0; i < 2 && i < it->size(); ++i) v[static_cast<int>(i)] = Number((*it)[i]);
    return v;
}

// A missing box gives default bounds. A box that is there but lacks "center" or "extents" gets a
// zero vector for that part.
engine::Bounds BoundsOf(const nlohmann::json& j, const char* field) {
    engine::Bounds b;
    auto box = j.find(field);
    if (box == j.end() || !box->is_object()) return b;
    auto vec = [&](const char* f) {
        engine::Vector3 v(0.0f);
        if (auto it = box->find(f); it != box->end() && it->is_array())
            for (size_t i = 0; i < 3 && i < it->size(); ++i) v[static_cast<int>(i)] = Number((*it)[i]);
        return v;
    };
    b.center = vec("center");
    b.extents = vec("extents");
    return b;
}

// A frame's mesh by its link; false (with the reason) when the link names no mesh.
bool LoadFrameMesh(const std::string& link, engine::Ref<engine::Mesh>& mesh, std::string& error) {
    // Success with `mesh` left null: callers must accept a null mesh as a valid empty frame.
    if (link.empty()) return true; // an empty frame
    std::string why;
    // The cast gives null for an asset of another type, and so does a failed load; both end as an
    // error below, with " not found" when the loader gave no reason.
    mesh = VumoCore::Resources::LoadLinkedAsset(link, engine::Type::Of<engine::Mesh>(), why).As<engine::Mesh>();
    if (!mesh) error = "frame mesh " + link + (why.empty() ? " not found" : ": " + why);
    return mesh != nullptr;
}

} // namespace

// Collects links and plain values without loading any mesh or sound. It must run before Resolve,
// which does its work once and keeps the answer. The lists are emptied first, so a second read
// does not append to the first.
void MeshAnimationAssetObject::Deserialize(const nlohmann::json& j) {
    asset.anchorPoint = Vector2Of(j, "m_AnchorPoint");
    asset.contentSize = Vector2Of(j, "m_ContentSize");
    asset.duration = j.value("m_Duration", 1.0f);
    asset.bounds = BoundsOf(j, "m_Bounds");
    asset.crop = BoundsOf(j, "m_Crop");
    auto useObj = j.find("m_UseObjMeshes");
    asset.useObjMeshes = useObj != j.end() && useObj->is_boolean() && useObj->get<bool>();
    frameLinks.clear();
    if (auto it = j.find("m_Meshes"); it != j.end() && it->is_array())
        for (const auto& m : *it) {
            // One frame is pushed per array entry, whatever its kind, so that frame numbers keep
            // matching the stored positions: [object, null, object] gives three frames with an
            // empty one at index 1.
            FrameLink frame;
            if (m.is_object()) {
                frame.anchorPoint = Vector2Of(m, "m_AnchorPoint");
                frame.contentSize = Vector2Of(m, "m_ContentSize");
                frame.isOpaque = m.value("m_IsOpaque", false);
                if (auto mesh = m.find("m_Mesh"); mesh != m.end() && mesh->is_string()) frame.mesh = *mesh;
            }
            frameLinks.push_back(std::move(frame)); // anything else is an empty frame
        }
    meshLinks.clear();
    // An entry that is not a string becomes an empty link, which Resolve turns into a null mesh,
    // so later entries keep their index.
    if (auto it = j.find("m_MeshMeshes"); it != j.end() && it->is_array())
        for (const auto& m : *it) meshLinks.push_back(m.is_string() ? m.get<std::string>() : std::string());
    hasAudio = false;
    soundLinks.clear();
    if (auto a = j.find("m_Audio"); a != j.end() && a->is_object()) {
        // Kept apart from soundLinks because an audio object without usable bindings still yields
        // an audio asset, with an empty list, while no object yields none.
        hasAudio = true;
        if (auto list = a->find("m_BindingList"); list != a->end() && list->is_array())
            for (const auto& b : *list) {
                // The contains test must precede b["m_Frame"]: on a const json object, operator[]
                // does not tolerate a missing key. A binding without a whole frame number is
                // dropped.
                if (!b.is_object() || !b.contains("m_Frame") || !b["m_Frame"].is_number_integer()) continue;
                std::vector<std::string> clips;
                if (auto c = b.find("m_AudioClips"); c != b.end() && c->is_array())
                    for (const auto& clip : *c)
                        if (clip.is_string()) clips.push_back(clip.get<std::string>());
                soundLinks.emplace_back(b["m_Frame"].get<int>(), std::move(clips));
            }
    }
    asset.m_PolyColliderPointInts.clear();
    if (auto o = j.find("m_PolyColliderPointInts"); o != j.end() && o->is_array())
        for (const auto& outline : *o) {
            // An outline that is not an array still adds an empty list, which keeps the following
            // outlines at their positions. Malformed points are dropped one by one: [[1, 2], [3]]
            // gives the single point (1, 2).
            std::vector<intVector2> points;
            if (outline.is_array())
                for (const auto& p : outline)
                    if (p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer())
                        points.push_back({p[0].get<int>(), p[1].get<int>()});
            asset.m_PolyColliderPointInts.push_back(std::move(points));
        }
}

bool MeshAnimationAssetObject::Resolve(std::string& error) {
    if (m_Resolved) return m_Usable;
    // Set before the work, so a failure is final as well: m_Usable is still false on the early
    // returns, and a repeated call answers false without filling `error` again.
    m_Resolved = true;
    asset.meshAssets.clear();
    asset.meshes.clear();
    for (const FrameLink& link : frameLinks) {
        engine::Ref<engine::Mesh> mesh;
        if (!LoadFrameMesh(link.mesh, mesh, error)) {
            // Drops the frames built so far, so a failed animation does not keep half a list.
            asset.meshAssets.clear();
            return false;
        }
        // An empty link also gets its MeshAsset, with a null mesh, so meshAssets has one entry per
        // stored frame.
        auto frame = engine::ScriptableObject::CreateInstance<MeshAsset>();
        frame->SetAnchorPoint(link.anchorPoint);
        frame->SetContentSize(link.contentSize);
        frame->SetIsOpaque(link.isOpaque);
        frame->SetMesh(mesh);
        asset.meshAssets.push_back(frame);
    }
    for (const std::string& link : meshLinks) {
        engine::Ref<engine::Mesh> mesh;
        if (!LoadFrameMesh(link, mesh, error)) {
            asset.meshes.clear();
            return false;
        }
        asset.meshes.push_back(mesh);
    }
    // The stored bindings as they are (a later one for a frame replaces an earlier one); a missing
    // sound only silences itself.
    asset.audio = nullptr;
    if (hasAudio) {
        std::vector<VumoEngine::MeshAudioAssetBinding> bindings;
        for (const auto& [frame, links] : soundLinks) {
            VumoEngine::MeshAudioAssetBinding binding;
            binding.m_Frame = frame;
            for (const std::string& link : links) {
                std::string why;
                if (auto clip = VumoCore::Resources::LoadLinkedAsset(link, engine::Type::Of<engine::AudioClip>(), why)
                                    .As<engine::AudioClip>())
                    binding.m_AudioClips.push_back(clip);
                else engine::Debug::LogWarning("Animation sound missing: " + link);
            }
            bindings.push_back(std::move(binding));
        }
        asset.audio = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
        asset.audio->SetBindingList(std::move(bindings));
    }
    m_Usable = asset.frameCount() > 0;
    if (!m_Usable) error = "no frames";
    return m_Usable;
}

std::string MeshAssetLoader::ScopedPath(const std::string& animationString) {
    return "MeshAnimations/" + animationString + ".asset";
}

// True says the entry is listed, not that it will load; LoadAnimationAsset can still return null
// for it.
bool MeshAssetLoader::AnimationExists(const std::string& animationString) {
    return VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(ScopedPath(animationString)) != nullptr;
}

// Success and failed load are both cached by name. A name missing from the scope is not, so it can
// be found later, once the scope holds it.
const MeshAnimationAsset* MeshAssetLoader::LoadAnimationAsset(const std::string& animationString) {
    Loaded& state = State();
    if (auto it = state.byName.find(animationString); it != state.byName.end())
        return it->second ? &it->second->asset : nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(ScopedPath(animationString));
    if (!reference) return nullptr; // not in the scope: asked for optional animations, so no message
    std::string error;
    auto object =
        VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<MeshAnimationAssetObject>(), error)
            .As<MeshAnimationAssetObject>();
    // Resolve is skipped for a null object, which keeps the loader's own reason in `error` for the
    // message below.
    if (object && !object->Resolve(error)) object = nullptr;
    if (!object) {
        engine::Debug::LogError("Mesh animation " + animationString + " could not be loaded" +
                                (error.empty() ? std::string() : ": " + error));
        state.byName[animationString] = nullptr;
        return nullptr;
    }
    object->asset.name = animationString;
    state.byName[animationString] = object;
    // Points into the object, whose reference the map has just taken; the address stays good while
    // that entry exists.
    return &object->asset;
}

// The result can be shorter than `names`, so its indices do not match: {"A", "B", "C"} with "B"
// unusable gives the assets of A and C.
std::vector<const MeshAnimationAsset*> MeshAssetLoader::LoadAll(const std::vector<std::string>& names) {
    std::vector<const MeshAnimationAsset*> out;
    for (const std::string& n : names)
        if (const MeshAnimationAsset* a = LoadAnimationAsset(n)) out.push_back(a);
    return out;
}

std::unique_ptr<AnimateQueued> MeshAssetLoader::LoadAnimateQueued(const std::string& animationString,
                                                                  engine::Transform* myTransform) {
    // A name that does not load is handed on as a null animation; a player object is returned
    // either way.
    return std::make_unique<AnimateQueued>(LoadAnimationAsset(animationString), myTransform, false);
}

void MeshAssetLoader::EnsureScope() {
    // Leaving here keeps scopeLoadedHere as it was, so a scope loaded by someone else is not
    // unloaded by ReleaseAll.
    if (ScopeLoaded()) return;
    VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope(kScope);
    // Asks again instead of assuming success: after a load that failed there is nothing to unload
    // later.
    State().scopeLoadedHere = ScopeLoaded();
}

void MeshAssetLoader::ReleaseAll() {
    Loaded& state = State();
    // The map's references go before the scope they were loaded from.
    state.byName.clear();
    if (state.scopeLoadedHere) {
        // (a reset of every scope may have dropped it already)
        if (ScopeLoaded()) VumoScopedAssetMaps::ScopedAssetMap::UnloadAssetScope(kScope);
        state.scopeLoadedHere = false;
    }
}

// Counts remembered failures too, since they have entries in the map.
int MeshAssetLoader::loadedCount() { return static_cast<int>(State().byName.size()); }

} // namespace Wispen
