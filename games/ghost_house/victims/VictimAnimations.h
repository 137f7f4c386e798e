// VictimAnimations: a victim's own animation cache. The animation N of the victim V is the asset
// set V + "_" + N ("oldman_ScaredLarge"), alone or as numbered variants ("_1", "_2", ...), each in
// up to four layers: the body, "_Light", "_Face" and "_FaceNervous" (on low-memory devices every
// name carries "_LowMem" too, only the first variant loads and there is no nervous face).
//
// The cache loads what the victim needs at once on its first routine, then the rest in a
// background pass spread over frames (the basic names in order, names asked for meanwhile first,
// then the room's own names), keeps the loaded lists per layer by name, and builds the victim's
// animators as soon as their animations are there (at most one per loaded name). A room change
// drops the room's animations and their animators. Actions can wait for names: the newest
// accumulating request wins, and a name that turns out not to exist is logged once and the action
// runs anyway with its animator missing (so a boo never hangs on a missing scare).
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace Wispen {

class GAMES_GHOST_HOUSE_API VictimAnimations {
public:
    enum class RequireLoadAnims { SINGLE = 0, HORIZONTAL = 1, VERTICAL = 2, ALL = 3 };
    // Right and left share one bit: either one counts as the horizontal direction.
    enum Direction { AWAY = 1, TOWARDS = 2, RIGHT = 4, LEFT = 4 };
    enum Layer { Body = 0, Light = 1, Face = 2, FaceNervous = 3 };
    static constexpr const char* kLayerSuffix[4] = {"", "_Light", "_Face", "_FaceNervous"};

    using Queued = std::shared_ptr<AnimateQueued>;
    using Directional = std::shared_ptr<AnimateDependingOnDirection>;
    using MakeAnimateQueuedDelegate = std::function<bool(bool loadNow)>;

    // `owner` runs the routines and must outlive the cache; `victim` carries the animators.
    VictimAnimations(engine::Component& owner, engine::Transform* victim);

    // The object the animators are built on (a copied victim sets its own on waking).
    void SetVictim(engine::Transform* victim) { m_Victim = victim; }

    std::string victimName;
    bool forbidWalkAnimations = false;
    // The room the victim is in (the rooms handler's current room unless a test says otherwise).
    std::function<std::string()> currentRoom;

    // What the builders tell the victim: a run or walk animator is new (the movers' direction
    // actions are set then), the discover animation starts on a side of the ghost.
    std::function<void()> onRunAnimatorBuilt, onWalkAnimatorBuilt;
    AnimateRelativeToTransform::StartDelegate onSpotPosition;
    // Each name the background pass has stored, in its order.
    std::function<void(const std::string&)> onAnimationLoaded;
    engine::Transform* greetPositionLeft = nullptr;
    engine::Transform* greetPositionRight = nullptr;

    // "_LowMem" on low-memory devices.
    static std::string GetLowMemExtension();
    static bool LowMemory();

    // [SECTION] Loading
    void GetAnimationFromAssetBundle(const std::string& loadAssetString, int limitAnims, bool randomAnim);
    engine::Routine GetAnimationFromAssetBundleAsync(std::string loadAssetString, int limitAnims, bool randomAnim);
    void LoadOnce(const std::string& animationName);
    void AddToLoadedAnimsDict(const std::string& key);
    bool HasLoadedAnim(const std::string& key) const;
    bool HasLoadedAnim(const std::vector<std::string>& keys) const;
    // Tried and not there: the background pass passed it (or a direct load found nothing).
    bool IsMissing(const std::string& key) const;
    void InjectAnimationToLoadAsync(const std::string& animName);
    void InjectAnimationToLoadAsync(const std::vector<std::string>& animNames);
    // The first routine: the discover and idle animators, the names needed at once, then the
    // background pass. Awaitable.
    engine::Routine AssetBundleLoading(std::vector<std::string> animationsToForceLoad);
    // Starts the background pass unless one runs.
    void StartBackgroundPass();
    void LoadNewRoomSpecificAnims();
    void UnloadRoomSpecificAnims();

    // [SECTION] Building
    Queued MakeAnimateQueued(const std::string& strValue, bool loop);
    Queued InjectToAnimateQueued(const Queued& injectTo, const std::string& strValue);
    bool MakeDirAnimation(const std::string& away, const std::string& towards, const std::string& right,
                          const std::string& left, RequireLoadAnims require);
    bool SetDirIndex(int index, const std::string& animName);
    // One build step (after each loaded name): builds at most one animator; true when it did.
    bool BuildStep();
    bool SetUpWalkAnimator();
    bool SetUpRunAnimator();

    // [SECTION] Waiting
    // Runs `action` once every name is loaded (or found missing). An accumulating request takes a
    // ticket, and only the newest ticket's action runs; a request that does not accumulate and
    // finds its names loaded runs at once.
    void LoadAnimationsQueueMethod(const std::vector<std::string>& names, std::function<void()> action,
                                   bool accumulateIndex);
    void LoadAnimationsQueueMethod(const std::string& name, std::function<void()> action, bool accumulateIndex) {
        LoadAnimationsQueueMethod(std::vector<std::string>{name}, std::move(action), accumulateIndex);
    }

    // The name of the walking animations on this device (the running ones when walking is
    // forbidden on a low-memory device).
    std::string GetWalkingLeftAnimName() const;
    std::string GetWalkingRightAnimName() const;
    std::string GetWalkingTowardsAnimName() const;
    std::string GetWalkingAwayAnimName() const;

    // [SECTION] State
    std::array<AnimListPtr, 4> loadedList; // the last load's result, per layer (null: none)
    std::set<std::string> skipAsyncLoadThese;
    std::array<std::map<std::string, AnimListPtr>, 4> loadedAnimsDict;
    std::array<AnimateDependingOnDirection::Slots, 4> dirAnimations{}; // away, towards, right, left
    std::map<std::string, MakeAnimateQueuedDelegate> MakeAnimsDict;
    std::vector<std::string> animsToLoadNextOverride;
    bool isAsyncLoadingAnims = false;
    int loadAnimIndex = 0;

    Queued idleAnimator, nervousIdleAnimator, lightSwitchAnimator, lightSwitchLowAnimator, washingHandsStartAnimator,
        washingHandsLoopAnimator, washingHandsEndAnimator, mediumScareAnimator, bigScareAnimator, reactAnimator,
        sittingIdleNervousAnimator, sittingIdleSideNervousAnimator, danceAnimator, rockingHorseAnimator,
        pantingAnimator;
    Queued sitAnimator, sittingIdleAnimator, riseAnimator, sitSideAnimator, sittingIdleSideAnimator, riseSideAnimator,
        sleepAnimator, sleepIdleAnimator, stopSleepAnimator;
    Directional walkAnimator, nervousWalkAnimator, runAnimator;
    std::shared_ptr<AnimateRelativeToTransform> ghostSpottedAnimator;

    // Setup actions by name (the keys of MakeAnimsDict).
    bool SetUpRockingHorseAnimation(bool loadNow);
    bool SetUpDanceAnimations(bool loadNow);
    bool SetUpWashingHandsAnimations(bool loadNow);
    bool SetUpSitAnimations(bool loadNow);
    bool SetUpSitSideAnimations(bool loadNow);
    bool SetUpSleepAnimations(bool loadNow);
    bool SetUpLightSwitchAnimations(bool loadNow);
    bool SetUpLightSwitchLowAnimations(bool loadNow);
    bool SetUpPantingAnimations(bool loadNow);

private:
    struct Step {
        Queued* animator;
        const char* name;
        bool loop;
        bool notOnLowMemory;
    };
    bool BuildFirstMissing(std::initializer_list<Step> steps);
    void LoadLayers(const std::string& name);
    void FillMakeAnimsDict();
    std::string NextBackgroundName(size_t& basicIndex, size_t& roomIndex, const std::vector<std::string>& roomList);
    engine::Routine LoadAssetBundleAsync();
    engine::Routine WaitThenRun(std::vector<std::string> names, std::function<void()> action, int ticket);
    void ReportMissing(const std::vector<std::string>& names);
    int BigScareCount() const;

    engine::Component& m_Owner;
    engine::Transform* m_Victim;
    std::set<std::string> m_ReportedMissing;
};

} // namespace Wispen
