// Fuzz target: the plant lab's chart pose hub (Gruvio.ChartPoseHub) as its reader takes it, then
// its searches and the eye clip choice. Properties checked: reading never fails hard; a pose found
// for an eye or a mouth has a clip naming it; every eye gets a clip of the list (or none from an
// empty list); sampling a found pose's clips onto a small tree never fails hard.
#include "FuzzSupport.h"

#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/character/PoseManager.h"

#include "engine/anim/SampleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

using namespace Gruvio;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Names(const engine::Ref<engine::AnimationClip>& clip, AccessoryID id) {
    return clip && Lower(clip->name()).find(Lower(ToString(id))) != std::string::npos;
}

void SampleOnto(const engine::Ref<engine::AnimationClip>& clip) {
    if (!clip) return;
    auto root = engine::GameObject::Create("pose");
    auto bone = engine::GameObject::Create("body_jnt");
    bone->transform()->SetParent(root->transform(), false);
    engine::SampleAnimation(clip, *root, clip->length());
    engine::Object::Destroy(root);
    pipkin::fuzz::EndFrame();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto object = pipkin::fuzz::StoredObject(pipkin::fuzz::Bytes(data, size), "pose hub");
    auto hub = object ? object.As<ChartPoseHub>() : nullptr;
    if (!hub) return 0;
    engine::Random::InitState(static_cast<std::uint32_t>(size));
    for (AccessoryID eye : {AccessoryID::Eye01, AccessoryID::Eye02, AccessoryID::AlgaeEye01})
        for (PersonalityType p : {PersonalityType::Grumpy, PersonalityType::Happy, PersonalityType::None}) {
            if (auto found = hub->FindPoseForEyeID(eye, p)) {
                if (found->pose.eyePoses.empty() || !Names(found->pose.eyePoses.front(), eye))
                    pipkin::fuzz::Fail("an eye pose was found whose clips do not name the eye");
                for (const auto& clip : found->pose.eyePoses) SampleOnto(clip);
            }
        }
    for (AccessoryID mouth : {AccessoryID::Mouth01, AccessoryID::Mouth02})
        for (PersonalityType p : {PersonalityType::Neutral, PersonalityType::Energetic, PersonalityType::None})
            if (auto found = hub->FindPoseForMouthID(mouth, p)) {
                if (!Names(found->pose.mouthPose, mouth))
                    pipkin::fuzz::Fail("a mouth pose was found whose clip does not name the mouth");
                SampleOnto(found->pose.mouthPose);
            }
    for (const auto& blueprint : hub->GetBlueprints()) {
        if (!blueprint) continue;
        if (hub->GetPoseFromPlantType(blueprint->plantType) == nullptr)
            pipkin::fuzz::Fail("a listed pose is not found by its type");
        const auto& clips = blueprint->pose.eyePoses;
        const auto picks = PoseManager::EyeClipsForEyes(clips, 3);
        for (int p : picks)
            if (clips.empty() ? p != -1 : (p < 0 || p >= static_cast<int>(clips.size())))
                pipkin::fuzz::Fail("an eye was given a clip outside the list");
        SampleOnto(blueprint->pose.mainPose);
    }
    return 0;
}
