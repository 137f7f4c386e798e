// PoseManager: the still pose of the newest cross-breed, for the chart (which has a ready-made
// pose for every plant type, but none for a cross-breed made just now). While the lab runs, a
// newest cross-breed not yet posed is made out of sight (at (1000, 0, 0)) on a host object of its
// own, posed from the chart's pose hub (the main pose of its type, an eye pose matching its eye
// and personality, a mouth pose matching its mouth and personality) and kept as a still copy of its
// drawn meshes across scene changes; the chart asks for a copy of it.
//
// The capture, frame by frame: make the plant and wait two frames; load the pose hub and pick the
// poses; wait a frame; pose (jiggle bones stopped, facing +z, legs back at rest, the animator off
// and the main pose's end sampled onto it, each mouth and eye sampled likewise, neighbouring eyes
// given different open-eyed clips); copy the drawn meshes as they stand into a still object; keep
// that (the one before goes), deactivated, on layer 0, surviving scene loads; the plant and the
// host go. A capture that fails (no pose for the type, no plant) is logged, takes its plant and
// host with it, and the cross-breed is not tried again: the chart shows no cross-breed.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/ChartPoseHub.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API PoseManager : public engine::Component {
public:
    using Pose = Gruvio::Pose;

    // Starts a capture of the newest cross-breed when it is not the one kept and none runs (the
    // lab controller asks every frame); nothing without a game manager or a cross-breed.
    static void CachePoseForCrossBreed();
    // A new active copy of the kept pose under the current scene's root when it shows the newest
    // cross-breed; otherwise a capture is asked for and nothing comes back.
    static engine::Ref<engine::GameObject> GetPoseForCrossBreed();
    // The host of the running capture, the kept pose and the plant id it shows (-1: none).
    static const engine::Ref<engine::GameObject>& RuntimeSnapshotAgent();
    static const engine::Ref<engine::GameObject>& RetainedCrossBreedPose();
    static int RetainedCrossBreedId();

    // Poses a made plant (see above); eyePose and mouthPose may be null. Into holder goes the
    // still copy.
    static void PosePlant(CharacterPlant& plant, const Pose& pose, const Pose* eyePose, const Pose* mouthPose);
    // The routine: a frame, then PosePlant, then the still copy into holder.
    engine::Routine CreatePoseForPlant(engine::Ref<CharacterPlant> plant, Pose pose, const Pose* eyePose,
                                       const Pose* mouthPose, engine::Ref<engine::GameObject>* holder);
    // A still copy of the object's active renderers as they stand (a skinned one baked into a mesh
    // of its own), named like the object without "(Clone)" and with "_pose", at its world place,
    // under the current scene's root.
    static engine::Ref<engine::GameObject> CreateSnapshot(const engine::Ref<engine::GameObject>& object);
    static void CopyRenderer(const engine::Ref<engine::Transform>& parent,
                             const engine::Ref<engine::Renderer>& renderer);
    // The clip each eye takes, in eye order: starting after the last one chosen, the next clip
    // that does not squint (clip 0 when every clip squints); neighbouring eyes differ.
    static std::vector<int> EyeClipsForEyes(const std::vector<engine::Ref<engine::AnimationClip>>& clips, int eyes);

private:
    engine::Routine TakeCrossBreedSnapshot();
};

} // namespace Gruvio
