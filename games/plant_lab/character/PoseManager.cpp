// The newest cross-breed's still pose: its capture, the posing, the still copy and the copy the
// chart takes.
//
// [SECTION] Kept state
// [SECTION] Capture
// [SECTION] Posing
// [SECTION] Still copies
#include "games/plant_lab/character/PoseManager.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SampleAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Gruvio {

namespace {

// [SECTION] Kept state ----------------------------------------------------------------------------------

struct PoseState {
    // Set while a capture runs; CachePoseForCrossBreed starts no second one until the routine has
    // cleared it.
    engine::Ref<engine::GameObject> runtimeSnapshotAgent;
    engine::Ref<engine::GameObject> retainedXBreedPose;
    // The id is written when a capture starts, not when it succeeds, so it names the last
    // cross-breed tried.
    int retainedXBreedId = -1;
};

// The state is allocated once and never freed, so references to it stay valid across a routine's
// waits and during program exit. The clean-up below resets its contents instead.
PoseState& Poses() {
    static auto* state = new PoseState();
    return *state;
}

// The game's exit clean-up puts them back: none, none, -1 (the kept copy goes with its scene's end).
const bool kPoseStateReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                            "plant lab: the cross-breed's pose", [] {
                                                                auto& s = Poses();
                                                                if (s.retainedXBreedPose)
                                                                    engine::Object::Destroy(s.retainedXBreedPose);
                                                                // With the id back at -1, the same cross-breed can
                                                                // be captured again afterwards.
                                                                s = PoseState();
                                                            });

// The pointer is borrowed from the game manager, and null means that there is no save data to ask.
ApplicationDataManager* PoseSaveData() {
    auto manager = GameManager::Instance();
    return manager && manager->applicationDataManager ? manager->applicationDataManager.get() : nullptr;
}

engine::Ref<engine::Transform> PoseSceneRoot() { return VumoNavigation::SceneObjectUtil::RootTransform(); }

// Where a clip of an accessory or the plant is sampled: its animator's object (switched off), else
// the object itself.
engine::Ref<engine::GameObject> PoseTargetOf(const engine::Ref<engine::GameObject>& object) {
    if (auto animator = object->GetComponentInChildren<engine::Animator>(true)) {
        // A running animator would write its own pose over the sampled one.
        animator->SetEnabled(false);
        return animator->gameObject();
    }
    return object;
}

void SamplePoseClipAtEnd(const engine::Ref<engine::AnimationClip>& clip, const engine::Ref<engine::GameObject>& target,
                         float time) {
    if (clip && target) engine::SampleAnimation(clip, *target, time);
}

// The accessories the plant wears on its points of a kind, in point order.
std::vector<engine::Ref<engine::GameObject>> PoseAccessoriesOf(const CharacterPlant& plant, AttachmentPointType kind) {
    std::vector<engine::Ref<engine::GameObject>> out;
    // The order matters for eyes: PosePlant pairs the first eye with the first picked clip, and so
    // on.
    for (const auto& point : plant.gameObject()->GetComponentsInChildren<AttachmentPoint>(true))
        if (point->type == kind && point->accessory()) out.push_back(point->accessory()->gameObject());
    return out;
}

// The eye saved with the cross-breed wins; the blueprint's eye serves when nothing is saved or the
// saved id is None. PoseMouthOf chooses the same way.
AccessoryID PoseEyeOf(const CharacterPlant& plant) {
    if (plant.saveData && plant.saveData->crossBreedData.eyeID != AccessoryID::None)
        return plant.saveData->crossBreedData.eyeID;
    return plant.blueprint ? plant.blueprint->eyeAccessory : AccessoryID::None;
}

AccessoryID PoseMouthOf(const CharacterPlant& plant) {
    if (plant.saveData && plant.saveData->crossBreedData.mouthID != AccessoryID::None)
        return plant.saveData->crossBreedData.mouthID;
    return plant.blueprint ? plant.blueprint->mouthAccessory : AccessoryID::None;
}

} // namespace

const engine::Ref<engine::GameObject>& PoseManager::RuntimeSnapshotAgent() { return Poses().runtimeSnapshotAgent; }
const engine::Ref<engine::GameObject>& PoseManager::RetainedCrossBreedPose() { return Poses().retainedXBreedPose; }
int PoseManager::RetainedCrossBreedId() { return Poses().retainedXBreedId; }

// [SECTION] Capture -------------------------------------------------------------------------------------

void PoseManager::CachePoseForCrossBreed() {
    auto* data = PoseSaveData();
    if (!data) return;
    auto& s = Poses();
    const int newest = data->GetIdOfLatestCrossBreed();
    if (newest == -1 || newest == s.retainedXBreedId || s.runtimeSnapshotAgent) return;
    // Storing the id before the work starts is what stops a retry. If the newest is 12 and the
    // stored id is 9, 12 is stored here, and the next call returns early because both are 12,
    // whether or not the capture worked.
    s.retainedXBreedId = newest;
    auto host = engine::GameObject::Create("PoseManager");
    if (auto root = PoseSceneRoot()) host->transform()->SetParent(root, false);
    // The host is stored before the routine starts, since a capture that fails early reaches its
    // end without a wait and clears this field there. Stored afterwards, a finished host could
    // stay here and block later captures.
    s.runtimeSnapshotAgent = host;
    auto manager = host->AddComponent<PoseManager>();
    manager->StartCoroutine(manager->TakeCrossBreedSnapshot());
}

engine::Ref<engine::GameObject> PoseManager::GetPoseForCrossBreed() {
    auto& s = Poses();
    auto* data = PoseSaveData();
    if (s.retainedXBreedPose && data && s.retainedXBreedId == data->GetIdOfLatestCrossBreed()) {
        // The caller gets a copy to use or destroy as it likes, and the kept pose stays for the
        // next request. The kept one is inactive, so the copy has to be switched on.
        auto copy = engine::Object::Instantiate(s.retainedXBreedPose);
        if (auto root = PoseSceneRoot()) copy->transform()->SetParent(root, true);
        copy->SetActive(true);
        return copy;
    }
    // A capture takes several frames, so this call still returns null and the caller has to ask
    // again later.
    CachePoseForCrossBreed();
    return nullptr;
}

engine::Routine PoseManager::TakeCrossBreedSnapshot() {
    auto& s = Poses();
    engine::Ref<CharacterPlant> plant;
    engine::Ref<engine::GameObject> still;
    // C++ allows no co_await inside a catch block, so errors only set this flag. Every path then
    // runs on to the shared clean-up at the end, which removes the plant and the host.
    bool failed = false;
    const int id = s.retainedXBreedId;
    try {
        engine::Debug::Log("TakeCrossBreedSnapshot");
        auto manager = GameManager::Instance();
        if (manager && manager->plantManager)
            plant = manager->plantManager->InstantiatePlant<CharacterPlant>(id, engine::Vector3(1000.0f, 0.0f, 0.0f));
        if (!plant || !plant->blueprint) throw std::runtime_error("no plant of id " + std::to_string(id));
        // Set up (and shaped) but never ticked: out of sight, it neither walks, greets nor speaks.
        plant->shouldUpdate = false;
        engine::Debug::Log("create plant " + plant->gameObject()->name());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[PoseManager] The cross-breed's pose failed: ") + e.what());
        failed = true;
    }
    if (!failed) {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    // These are copies held by this routine, so they outlast the hub, which is local to the try
    // block below. CreatePoseForPlant gets pointers to eye and mouth and uses them after a wait,
    // which works because this routine waits for it to finish.
    Pose main, eye, mouth;
    bool hasEye = false, hasMouth = false;
    if (!failed && plant) {
        try {
            auto hub = ScopedAssets::Load<ChartPoseHub>(std::string(ChartPoseHub::RESOURCE_PATH) + ".asset");
            engine::Debug::Log("load hub " + plant->gameObject()->name());
            if (!hub) throw std::runtime_error("no ChartPoseHub.asset");
            const PersonalityType personality = plant->GetPersonality();
            if (plant->saveData)
                engine::Debug::Log(
                    "crossBreedID " +
                    std::string(ToString(plant->saveData->crossBreedData.breedAttributes.plantIdCurves)));
            engine::Debug::Log("personality " + std::string(ToString(personality)));
            // The comma makes both assignments depend on the if. A missing eye or mouth pose is no
            // failure: the flag stays false, null is passed on, and PosePlant uses the main pose's
            // own clips. A missing main pose does end the capture.
            if (auto e = hub->FindPoseForEyeID(PoseEyeOf(*plant), personality)) eye = e->pose, hasEye = true;
            if (auto m = hub->FindPoseForMouthID(PoseMouthOf(*plant), personality)) mouth = m->pose, hasMouth = true;
            const PlantTypeID type = plant->GetPlantType();
            auto mainBlueprint = hub->GetPoseFromPlantType(type);
            if (!mainBlueprint || !mainBlueprint->pose.mainPose)
                throw std::runtime_error("no pose for " + std::string(ToString(type)));
            engine::Debug::Log(std::string(ToString(type)) + " " + mainBlueprint->name());
            main = mainBlueprint->pose;
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[PoseManager] The cross-breed's pose failed: ") + e.what());
            failed = true;
        }
    }
    if (!failed && plant) {
        // Posed before it is kept: the chart shows the still pose, not the plant at play.
        co_await CreatePoseForPlant(plant, main, hasEye ? &eye : nullptr, hasMouth ? &mouth : nullptr, &still);
        engine::Debug::Log("Created Pose");
        // CreatePoseForPlant logs its own exceptions and does not pass them on, so an empty still
        // is the only sign that it failed.
        if (!still) failed = true;
    }
    if (failed && still) engine::Object::Destroy(still);
    // The pose kept before shows an older cross-breed: it goes either way, so that the chart never
    // shows it for the newest one.
    if (s.retainedXBreedPose) engine::Object::Destroy(s.retainedXBreedPose);
    s.retainedXBreedPose = nullptr;
    if (!failed && still) {
        s.retainedXBreedPose = still;
        still->SetActive(false);
        // CreateSnapshot put the still under the scene root. It is detached, keeping its world
        // place, before it is marked to survive scene loads, as a child would go when its root is
        // destroyed.
        still->transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
        GameObjectExtensions::SetLayerRecursively(still, 0);
        engine::Object::DontDestroyOnLoad(still);
    }
    // The plant played no part but its looks, and the host is done either way.
    if (plant) engine::Object::Destroy(plant->gameObject());
    // The exit clean-up may have reset the state during a wait and a newer host may be stored
    // here; only this routine's own host is cleared.
    if (s.runtimeSnapshotAgent.get() == gameObject().get()) s.runtimeSnapshotAgent = nullptr;
    // The host goes last because this routine runs on it.
    engine::Object::Destroy(gameObject());
}

// [SECTION] Posing -------------------------------------------------------------------------------------

std::vector<int> PoseManager::EyeClipsForEyes(const std::vector<engine::Ref<engine::AnimationClip>>& clips, int eyes) {
    std::vector<int> out;
    const int n = static_cast<int>(clips.size());
    // Each eye gets -1, which PosePlant skips; max keeps a negative eye count from becoming a huge
    // size.
    if (n == 0) return std::vector<int>(static_cast<std::size_t>(std::max(eyes, 0)), -1);
    // This is the clip the search last stopped at. It starts at 0 and the search looks one further
    // on, so with three open clips four eyes get 1, 2, 0, 1. If clip 1 squints, three eyes get 2,
    // 0, 2.
    int a = 0;
    for (int e = 0; e < eyes; ++e) {
        int p = a, clip = 0;
        // Running k up to n brings the search back to a itself as its last try. With three clips
        // of which only clip 2 is open, the first eye takes 2; the second passes 0 and 1, meets 2
        // again and takes clip 0. A single clip gives 0 for every eye.
        for (int k = 1; k <= n; ++k) {
            const int i = (a + k) % n;
            if (Pose::IsSquint(clips[static_cast<std::size_t>(i)].get())) continue;
            // Found back where it started: clip 0.
            if (i != a) {
                p = i;
                clip = i;
            }
            break;
        }
        out.push_back(clip);
        a = p;
    }
    return out;
}

void PoseManager::PosePlant(CharacterPlant& plant, const Pose& pose, const Pose* eyePose, const Pose* mouthPose) {
    auto object = plant.gameObject();
    // Bones, facing and legs are put back before any clip is sampled. Done later, these resets
    // could overwrite what the clips have set.
    for (const auto& bone : object->GetComponentsInChildren<JiggleBone>(true)) bone->Stop(true);
    plant.transform()->SetRotation(engine::Quat::LookRotation(engine::Vec3::forward));
    for (const auto& leg : object->GetComponentsInChildren<CharacterLeg>(true)) leg->ResetTransforms();

    // The whole plant at the main pose's end, on its animator's object (else its model's).
    engine::Ref<engine::GameObject> body;
    // The first match wins: the plant's own animator, then one found among its children, then the
    // model child, and last the plant object itself.
    if (auto animator = plant.animator ? plant.animator : object->GetComponentInChildren<engine::Animator>(true)) {
        animator->SetEnabled(false);
        body = animator->gameObject();
    } else if (auto model = plant.transform()->Find(kPlantModelChild)) {
        body = model->gameObject();
    } else {
        body = object;
    }
    if (pose.mainPose) SamplePoseClipAtEnd(pose.mainPose, body, pose.mainPose->length());

    // Mouths at the time of the main pose's own mouth clip's length.
    const auto& mouthClip = mouthPose ? mouthPose->mouthPose : pose.mouthPose;
    // The time comes from the main pose even when another mouth clip is sampled. If the main mouth
    // clip lasts 0.5 seconds and the chosen one 2, the chosen one is sampled at 0.5. Without a
    // main mouth clip the time is 0, the clip's start.
    const float mouthTime = pose.mouthPose ? pose.mouthPose->length() : 0.0f;
    for (const auto& mouth : PoseAccessoriesOf(plant, AttachmentPointType::Mouth))
        SamplePoseClipAtEnd(mouthClip, PoseTargetOf(mouth), mouthTime);

    // Eyes: neighbouring eyes open differently, each at its clip's end.
    const auto& eyeClips = eyePose ? eyePose->eyePoses : pose.eyePoses;
    const auto eyes = PoseAccessoriesOf(plant, AttachmentPointType::Eye);
    const auto picks = EyeClipsForEyes(eyeClips, static_cast<int>(eyes.size()));
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        // There is one pick per eye, negative when the pose has no eye clips; such an eye keeps
        // the look it has.
        if (picks[i] < 0) continue;
        const auto& clip = eyeClips[static_cast<std::size_t>(picks[i])];
        if (clip) SamplePoseClipAtEnd(clip, PoseTargetOf(eyes[i]), clip->length());
        // The eye looks straight ahead again.
        if (plant.eye)
            for (const auto& look : plant.eye->lookAtTransforms)
                if (look && look->transform && look->transform->IsChildOf(eyes[i]->transform().get())) look->Reset();
    }
    // A plant that was still being updated would move out of its pose at the next tick.
    plant.shouldUpdate = false;
}

// The plant and the pose are taken by value, so the routine keeps them over its wait. The other
// three are plain pointers: what they point to must live until the routine ends.
engine::Routine PoseManager::CreatePoseForPlant(engine::Ref<CharacterPlant> plant, Pose pose, const Pose* eyePose,
                                                const Pose* mouthPose, engine::Ref<engine::GameObject>* holder) {
    co_await engine::NextFrame();
    // The plant may have been destroyed during the frame; holder is then left as it was.
    if (!plant || !plant->gameObject()) co_return;
    try {
        PosePlant(*plant, pose, eyePose, mouthPose);
        // The copy follows the posing without a wait, so no frame can change the pose in between.
        auto still = CreateSnapshot(plant->gameObject());
        if (holder) *holder = still;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[PoseManager] The pose failed: ") + e.what());
    }
}

// [SECTION] Still copies -------------------------------------------------------------------------------

engine::Ref<engine::GameObject> PoseManager::CreateSnapshot(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    std::string name = object->name();
    // Every mark is removed, as a copy of a copy carries several: "Moss(Clone)(Clone)" becomes
    // "Moss_pose". The 7 is the length of "(Clone)".
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    auto still = engine::GameObject::Create(name + "_pose");
    if (auto root = PoseSceneRoot()) still->transform()->SetParent(root, false);
    still->transform()->SetPositionAndRotation(object->transform()->position(), object->transform()->rotation());
    for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(false))
        if (renderer->enabled()) CopyRenderer(still->transform(), renderer);
    return still;
}

void PoseManager::CopyRenderer(const engine::Ref<engine::Transform>& parent,
                               const engine::Ref<engine::Renderer>& renderer) {
    if (!parent || !renderer) return;
    engine::Ref<engine::Mesh> mesh;
    const auto skinned = renderer.As<engine::SkinnedMeshRenderer>();
    if (skinned) {
        // Baking writes the current bent shape into a new mesh that belongs to this copy alone. A
        // plain renderer never bends, so its copy shares the existing mesh.
        mesh = engine::MakeRef<engine::Mesh>();
        skinned->BakeMesh(*mesh);
    } else if (auto filter = renderer->gameObject()->GetComponent<engine::MeshFilter>()) {
        mesh = filter->sharedMesh();
    }
    // A renderer with neither a skin nor a mesh filter has no shape to copy and leaves no object
    // behind.
    if (!mesh) return;
    const auto& from = *renderer->transform();
    auto copy = engine::GameObject::Create(renderer->gameObject()->name());
    copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
    copy->transform()->SetPositionAndRotation(from.position(), from.rotation());
    // Only a plain mesh takes over the world scale, for example 2 on each axis; a baked copy stays
    // at scale 1, its size being taken from the bake.
    if (!skinned) copy->transform()->SetLocalScale(from.lossyScale());
    // The parent is set last, with the world place kept. Until then the copy has no parent, so the
    // local scale set above equals its world scale; under a scaled parent it would be multiplied
    // again.
    copy->transform()->SetParent(parent, true);
}

} // namespace Gruvio
