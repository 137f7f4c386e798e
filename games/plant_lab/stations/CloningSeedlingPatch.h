// The cloning machine's seedling beds:
//   CloningMachineSeedlingPatchManager  owns the row of patches (its children, in order): it makes
//                                       one seedling of the current plant's seedling kind per patch
//                                       when the station opens, passes the hose's water and the
//                                       looks on, answers which seedling a finger's ray meets,
//                                       counts every popped seedling for the lab and sends the
//                                       popped ones out through their paths when the child leaves
//   CloningMachineSeedlingPatch         grows its seedling from hidden to full size in five watered
//                                       steps (its legs' clips "seedlings_legs_*" along), then pops
//                                       it out
// Both set up after the station's controller (level 1): the manager reads its current plant.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CutSceneLocomotion.h"
#include "games/plant_lab/kit/SplinePath.h"
#include "games/plant_lab/stations/CloningMachine.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class CloningMachineSeedlingPatchManager;

class GAMES_PLANT_LAB_API CloningMachineSeedlingPatch : public UpdateManagedBehaviour,
                                                        public ISetuppable,
                                                        public ITickable {
public:
    engine::Ref<engine::Transform> inTransform;
    engine::Ref<engine::Transform> outTransform;
    engine::Ref<engine::Transform> legGrowingTransform;
    std::shared_ptr<SplinePath> exitPath;
    int priortyLevel = 1;
    float _totalGrowLevels = 5.0f;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;

    void Water(float strength);
    void Grow();
    void PopOutSeedling();
    void SetPlant(const engine::Ref<CharacterPlant>& seedling);
    const engine::Ref<CharacterPlant>& GetPlant() const { return _plant; }
    bool IsInterestedInTouchRay(const engine::Ray& ray) const;
    void SetLookAtSignAndStartOffset(float sign, float offset);
    void LookAt(const engine::Vector3& position, float lastInteractedTime, float interactionStartTime);
    void React(ReactionEnum reaction);
    void ExitScene(float lookToTheSideDelay, const std::shared_ptr<CutSceneLocomotion>& exitLocomotion);
    float LastInteractionTime() const { return _lastInteractionTime; }
    bool HasPopped() const { return _hasPopped; }
    int growLevel() const { return _growLevel; }
    float startTimeOffset() const { return _startTimeOffset; }
    float lookAtSign() const { return _lookAtSign; }
    bool exiting() const { return _exitingTime >= 0.0f; }
    const engine::Ref<engine::Animation>& legs() const { return _legAnimation; }

protected:
    void Destroy() override;

private:
    float Now() const;
    void TickGrowth(float dt);
    void TickSquashAndTickle(float dt);

    engine::Ref<CharacterPlant> _plant;
    engine::Ref<CloningMachineSeedlingPatchManager> _patchManager;
    engine::Ref<engine::Transform> _plantPivot;
    engine::Ref<engine::Animation> _legAnimation;
    float _startTimeOffset = 0.0f;
    float _growTime = -42.0f;
    engine::Vector3 _growBaseOffset{0.0f}, _growTargetOffset{0.0f};
    engine::Vector3 _growBaseScale{0.0f}, _growTargetScale{0.0f};
    float _growDuration = 0.0f;
    engine::Vector3 _hiddenPosition{0.0f}, _outPosition{0.0f};
    engine::Vector3 _localScale{1.0f};
    int _growLevel = 0;
    float _wateredLevel = 0.0f;
    float _wateredTime = 0.0f;
    bool _watered = false;
    float _wateredScaleLoopDuration = 0.0f;
    float _lastInteractionTime = 0.0f;
    float _poppedOutTime = 0.0f;
    bool _hasPopped = false;
    float _legBlendWeight = 0.0f;
    float _lookAtWeightRand = 0.75f;
    float _lookAtPosRand = 1.0f;
    float _lookAtSign = 1.0f;
    float _exitingStartLookingToTheSideDelay = 0.0f;
    float _exitingTime = -1.0f;
    bool _hasPlayedAppearSound = false;

    static constexpr const char* _growAnimationName = "seedlings_legs_grow";
    static constexpr const char* _appearAnimationName = "seedlings_legs_appear";
    static constexpr const char* _disappearAnimationName = "seedlings_legs_disappear";
    static constexpr const char* _tickleAnimationName = "seedlings_legs_tickle";
    static constexpr const char* _idleAnimationName = "seedlings_legs_idle";

    friend class CloningMachineSeedlingPatchManager;
};

class GAMES_PLANT_LAB_API CloningMachineSeedlingPatchManager : public UpdateManagedBehaviour, public ISetuppable {
public:
    // The legs' template (an object with an animation holding the five leg clips).
    engine::Ref<engine::GameObject> legsTemplate;
    engine::AnimationCurve scaleStepByStepAppearCurve;
    engine::AnimationCurve scaleOverallAppearCurve;
    engine::AnimationCurve translationStepByStepAppearCurve;
    engine::AnimationCurve translationOverallAppearCurve;
    engine::AnimationCurve wateredScaleLoopCurve;
    int priortyLevel = 1;
    CloningStationHooks hooks;
    // The station's current plant (the seedlings' parent).
    std::function<engine::Ref<CharacterPlant>()> currentPlant;
    // The station's walk out along a path (wait, walk in the time, then stand).
    std::function<std::shared_ptr<CutSceneLocomotion>(const std::shared_ptr<SplinePath>&, float delay, float duration)>
        createExitCutscene;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }

    const std::vector<engine::Ref<CloningMachineSeedlingPatch>>& patches() const { return _patches; }
    engine::Ref<CharacterPlant> InstantiateSeedling(int plantId, const engine::Ref<engine::Transform>& pivot,
                                                    const engine::Ref<CharacterPlant>& parent);
    void WaterSeedling(int i, float strength);
    engine::Ref<CloningMachineSeedlingPatch> GetLastInteractedSeedling() const;
    float GetSeedlingLastInteractionTime() const;
    engine::Ref<CharacterPlant> TouchRayToPlant(const engine::Ray& ray) const;
    bool AllSeedlingsPopped() const;
    void LookAt(const engine::Vector3& position, float lastInteractedTime, float interactionStartTime);
    void React(ReactionEnum reaction);
    void OnSeedlingPop(const engine::Ref<CharacterPlant>& seedling);
    // Sends the popped seedlings out; the seconds they need: 1 + 0.4 for each after the first.
    float MakePoppedOutSeedlingsExit();
    // The start offset the manager gives patch i of n: (0.5 i + (2 for an even i)) / (n + 1).
    static float StartOffset(int i, int n);
    // The time the exit of that many popped seedlings needs.
    static float ExitTime(int popped) { return std::max(0.0f, 0.4f * static_cast<float>(popped - 1)) + 1.0f; }

protected:
    void Destroy() override;

private:
    std::vector<engine::Ref<CloningMachineSeedlingPatch>> _patches;
    friend class CloningMachineSeedlingPatch;
};

GAMES_PLANT_LAB_API void RegisterCloningPatches();

} // namespace Gruvio
