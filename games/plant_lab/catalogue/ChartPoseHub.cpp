// The chart's pose hub: its authored form and the searches for a cross-breed's eye and mouth poses.
#include "games/plant_lab/catalogue/ChartPoseHub.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <exception>

namespace Gruvio {

namespace {

// Turns the authored JSON into blueprints holding pose clips, then answers searches for a face
// pose by matching text in the clips' names. Reading runs from the hub to each blueprint to
// ReadPoseClip, which leaves a null clip where one fails. Both face searches share FindFacePose
// and differ in the word they look for and the clips they list. Matching is on lower-cased names,
// so the part and the word passed in must be lower-case too. The hub must be read before it is
// searched, and the random draws mean that equal calls can give different poses.
std::string LowerPoseName(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A null clip gives the empty name, which holds no non-empty part, so a clip that failed to load
// ends the scan of its blueprint in FindFacePose.
std::string PoseClipName(const engine::Ref<engine::AnimationClip>& clip) {
    return clip ? LowerPoseName(clip->name()) : std::string();
}

bool PoseNameHas(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

// A still clip: every curve of the model's clip held at its value at that time.
engine::Ref<engine::AnimationClip> HeldPoseClip(const nlohmann::json& j, const std::string& owner) {
    std::string model, clipName, name;
    float time = 0.0f;
    CatalogueJson::Read(j, "fromModel", model);
    CatalogueJson::Read(j, "clip", clipName);
    CatalogueJson::Read(j, "name", name);
    CatalogueJson::ReadInRange(j, "time", time, 0.0f, 3600.0f);
    auto skinned = ScopedAssets::Load<engine::SkinnedModel>(model);
    auto from = skinned ? skinned->GetClip(clipName) : nullptr;
    // A model that does not load and a model without that clip both end here, with the same
    // warning.
    if (!from) {
        engine::Debug::LogWarning("[ChartPoseHub] " + owner + ": no clip \"" + clipName + "\" in \"" + model + "\"");
        return nullptr;
    }
    auto held = engine::MakeRef<engine::AnimationClip>();
    // The face searches match on this name, so a held clip without its own "name" is found by the
    // name of the model's clip.
    held->SetName(name.empty() ? clipName : name);
    held->SetLength(0.0f);
    // Each curve shrinks to one key at time 0. With "time" 0.55, a curve worth 0.2 at that moment
    // becomes the single key (0, 0.2), which fits the zero length set above.
    for (const auto& binding : from->curves())
        held->SetCurve(binding.path, binding.property,
                       engine::AnimationCurve({engine::Keyframe{0.0f, binding.curve.Evaluate(time)}}));
    return held;
}

// A clip named by its scoped path, written in place, or held from a model's clip; null (logged)
// when it does not load.
engine::Ref<engine::AnimationClip> ReadPoseClip(const nlohmann::json& j, const std::string& owner) {
    // Tested before the plain object case below, since a held clip is an object too and would
    // otherwise be read as a clip written in place.
    if (j.is_object() && j.contains("fromModel")) return HeldPoseClip(j, owner);
    if (j.is_string()) {
        auto clip = ScopedAssets::Load<engine::AnimationClip>(j.get<std::string>());
        if (!clip)
            engine::Debug::LogWarning("[ChartPoseHub] " + owner + ": the clip \"" + j.get<std::string>() +
                                      "\" does not load");
        return clip;
    }
    if (j.is_object()) {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        // One malformed clip costs its own slot: the exception stops here, so the rest of the
        // blueprint and the hub still load.
        try {
            clip->Deserialize(j);
            return clip;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("[ChartPoseHub] " + owner + ": a clip does not read: " + e.what());
            return nullptr;
        }
    }
    // An explicit JSON null is a quiet way to leave a clip empty; numbers, lists and booleans are
    // logged.
    if (!j.is_null()) engine::Debug::LogWarning("[ChartPoseHub] " + owner + ": a clip is neither a path nor a clip");
    return nullptr;
}

// The plant types from a random one upward, round the enumeration; `visit` answers true to stop.
template <class Visit>
void VisitPoseTypesFromRandomStart(Visit visit) {
    // The modulo carries the walk past the end back to 0, so each value below the count is visited
    // at most once. With a count of 10 and a start of 7 the order is 7, 8, 9, 0 and on to 6.
    const int s = engine::Random::Range(0, kPlantTypeIDCount);
    for (int step = 0; step < kPlantTypeIDCount; ++step)
        if (visit(static_cast<PlantTypeID>((s + step) % kPlantTypeIDCount))) return;
}

// The pose of a face part from a random type on: the first blueprint one of whose clips (as
// `clipsOf` lists them, up to the first that does not name the part) names the word too; else the
// last one met with a clip naming the part; else none.
template <class ClipsOf>
engine::Ref<PoseBlueprint> FindFacePose(const ChartPoseHub& hub, const std::string& part, const std::string& word,
                                        ClipsOf clipsOf) {
    // Kept apart so that a full match ends the walk while a match on the part alone lets it go on.
    // Each later partial match replaces the fallback, so the random start also decides which one
    // is returned.
    engine::Ref<PoseBlueprint> found, fallback;
    VisitPoseTypesFromRandomStart([&](PlantTypeID type) {
        auto blueprint = hub.GetPoseFromPlantType(type);
        if (!blueprint) return false;
        // The list may be a reference into the blueprint (eyes) or a temporary vector (mouth); the
        // range-for keeps a temporary alive until the loop ends.
        for (const auto& clip : clipsOf(*blueprint)) {
            const std::string name = PoseClipName(clip);
            // Leaves this blueprint but not the walk, so the order of clips counts. For the part
            // "eye01", the names "eye01_sad", "eye02_happy", "eye01_happy" stop at the second: the
            // third is not looked at, and the blueprint stays as fallback because of the first.
            if (!PoseNameHas(name, part)) break;
            if (PoseNameHas(name, word)) {
                found = blueprint;
                return true;
            }
            fallback = blueprint;
        }
        return false;
    });
    return found ? found : fallback;
}

} // namespace

// Compares the name as authored, without lower-casing it as the searches do, so "_Squint" does not
// count. A null clip is no squint.
bool Pose::IsSquint(const engine::AnimationClip* clip) { return clip && PoseNameHas(clip->name(), "_squint"); }

void PoseBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    // Starts from the current name, so an entry without "name" keeps it. It is read before the
    // clips because their warnings use it to tell which blueprint they concern.
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    Read(j, "plantType", plantType);
    auto it = j.find("pose");
    if (it == j.end()) return;
    if (!it->is_object()) return CatalogueJson::Refuse("pose", "an object");
    const nlohmann::json& p = *it;
    // A key that is present replaces the clip even when loading fails and gives null; an absent
    // key leaves the earlier clip in place.
    if (auto c = p.find("mainPose"); c != p.end()) pose.mainPose = ReadPoseClip(*c, assetName);
    if (auto c = p.find("mouthPose"); c != p.end()) pose.mouthPose = ReadPoseClip(*c, assetName);
    if (auto c = p.find("eyePoses"); c != p.end()) {
        if (c->is_array()) {
            pose.eyePoses.clear();
            // Failed clips are pushed as null rather than dropped, so positions match the authored
            // list.
            for (const auto& e : *c) pose.eyePoses.push_back(ReadPoseClip(e, assetName));
        } else {
            CatalogueJson::Refuse("eyePoses", "a list");
        }
    }
    CatalogueJson::ReadInRange(p, "lookDir", pose.lookDir, -1.0f, 1.0f);
}

// No default label: None, or a value outside the enumeration, falls out of the switch to the last
// return.
const char* ChartPoseHub::EyeWord(PersonalityType personality) {
    switch (personality) {
    case PersonalityType::Grumpy:
    case PersonalityType::Mischievous: return "angry";
    case PersonalityType::Neutral:
    case PersonalityType::Energetic:
    case PersonalityType::Happy: return "happy";
    case PersonalityType::None: break;
    }
    return "sleepy";
}

const char* ChartPoseHub::MouthWord(PersonalityType personality) {
    switch (personality) {
    case PersonalityType::Grumpy:
    case PersonalityType::Mischievous: return "angry";
    // A draw of 0.5 gives "neutral", one of 0.7 "surprised".
    case PersonalityType::Neutral: return engine::Random::value() < 0.6f ? "neutral" : "surprised";
    case PersonalityType::Energetic: return "roar";
    case PersonalityType::Happy: return "happy";
    case PersonalityType::None: break;
    }
    return "surprised";
}

engine::Ref<PoseBlueprint> ChartPoseHub::GetPoseFromPlantType(PlantTypeID type) const {
    // The lookup key is the same integer that PoseBlueprint::GetID returns for its plantType.
    return IDToBlueprint(static_cast<int>(type));
}

engine::Ref<PoseBlueprint> ChartPoseHub::FindPoseForEyeID(AccessoryID eye, PersonalityType personality, PlantTypeID,
                                                          PlantTypeID) const {
    // The lambda's "const auto&" return type hands back the blueprint's own list; a plain auto
    // would copy the vector for each type visited.
    return FindFacePose(
        *this, LowerPoseName(ToString(eye)), EyeWord(personality),
        [](const PoseBlueprint& blueprint) -> const auto& { return blueprint.pose.eyePoses; });
}

// The word is an argument, so it is chosen once before the walk and holds for all types. A Neutral
// search therefore draws twice, first the word and then the starting type, which matters where the
// random sequence must repeat.
engine::Ref<PoseBlueprint> ChartPoseHub::FindPoseForMouthID(AccessoryID mouth, PersonalityType personality) const {
    // The mouth's one clip, when it has one.
    return FindFacePose(*this, LowerPoseName(ToString(mouth)), MouthWord(personality),
                        [](const PoseBlueprint& blueprint) {
                            // Without a mouth clip the list is empty, the scan has nothing to
                            // test, and the blueprint cannot become even the fallback.
                            return blueprint.pose.mouthPose ? std::vector{blueprint.pose.mouthPose}
                                                            : std::vector<engine::Ref<engine::AnimationClip>>{};
                        });
}

void ChartPoseHub::Deserialize(const nlohmann::json& j) {
    // Cleared before the checks, so reading again replaces the old poses, and bad input leaves an
    // empty hub rather than stale entries.
    _blueprints.clear();
    auto it = j.find("_blueprints");
    if (it == j.end() || !it->is_array()) {
        engine::Debug::LogWarning("[ChartPoseHub] No \"_blueprints\" list: the hub is empty");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            // The null keeps later entries at their authored index, so code walking the list has
            // to test each slot.
            _blueprints.push_back(nullptr);
            continue;
        }
        auto blueprint = engine::MakeRef<PoseBlueprint>();
        blueprint->Deserialize(entry);
        _blueprints.push_back(blueprint);
    }
}

} // namespace Gruvio
