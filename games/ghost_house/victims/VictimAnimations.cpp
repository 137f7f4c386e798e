/*
 * Turns a victim's animation assets into ready animators. A load leaves its clips per layer in
 * loadedList, AddToLoadedAnimsDict files them by name in loadedAnimsDict, and the builders read
 * that cache. skipAsyncLoadThese holds the names already tried or ruled out; together with the
 * cache it tells a pending name from a missing one, which decides what the background pass loads
 * and when a waiting action may go on. victimName and the greet positions have to be set before
 * AssetBundleLoading runs, since it reads them right away.
 */
#include "games/ghost_house/victims/VictimAnimations.h"

#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Wispen {

using VMD = VictimMetaData;

// The default room source asks the rooms handler at each call, so a later pass sees the room of
// that moment.
VictimAnimations::VictimAnimations(engine::Component& owner, engine::Transform* victim)
    : currentRoom([] { return RoomsHandler::CurrentRoomName(); }), m_Owner(owner), m_Victim(victim) {
    FillMakeAnimsDict();
}

bool VictimAnimations::LowMemory() { return DeviceMemory::isLow; }

std::string VictimAnimations::GetLowMemExtension() { return LowMemory() ? "_LowMem" : ""; }

// Gives the upper argument of the random draw for a numbered variant in both loaders.
int VictimAnimations::BigScareCount() const {
    auto it = VMD::bigScareAmounts.find(victimName);
    // Every victim has an entry; one without is given its first variant only.
    return it != VMD::bigScareAmounts.end() ? it->second : 2;
}

// [SECTION] Loading ------------------------------------------------------------------------------

void VictimAnimations::LoadLayers(const std::string& name) {
    // Appends one variant's clips to loadedList, so the caller clears that list first. The device
    // suffix comes last in the name: "oldman_ScaredLarge_1" becomes
    // "oldman_ScaredLarge_1_Face_LowMem" for the face layer on a low-memory device.
    const std::string ext = GetLowMemExtension();
    for (int layer = Body; layer <= FaceNervous; ++layer) {
        if (layer == FaceNervous && LowMemory()) break;
        const std::string full = name + kLayerSuffix[layer] + ext;
        // A layer without an asset is passed over with no placeholder, so the lists of two layers
        // can differ in length.
        if (!MeshAssetLoader::AnimationExists(full)) continue;
        const MeshAnimationAsset* asset = MeshAssetLoader::LoadAnimationAsset(full);
        if (!asset) {
            engine::Debug::LogWarning("Get animation couldn't find " + full);
            continue;
        }
        // A list is created only together with its first clip. A list that is not null therefore
        // holds at least one, and BuildStep relies on this when it calls front().
        if (!loadedList[layer]) loadedList[layer] = std::make_shared<AnimList>();
        loadedList[layer]->push_back(asset);
    }
}

void VictimAnimations::GetAnimationFromAssetBundle(const std::string& loadAssetString, int limitAnims,
                                                   bool randomAnim) {
    // Clearing all layers first keeps a name that has no assets from being filed with the clips of
    // the load before it.
    loadedList = {};
    const std::string ext = GetLowMemExtension();
    // An asset under the bare name wins: numbered variants are then not looked at, even when a
    // random one was asked for.
    if (MeshAssetLoader::AnimationExists(loadAssetString + ext)) {
        LoadLayers(loadAssetString);
        return;
    }
    std::string variant = loadAssetString + "_1";
    // A random request loads just the drawn variant. If that number has no asset, nothing is
    // loaded, as there is no way back to "_1".
    if (randomAnim) variant = loadAssetString + "_" + std::to_string(engine::Random::Range(1, BigScareCount()));
    int count = 0;
    // `i` is the number of the next variant, not of the one being loaded. With "_1" to "_3"
    // present and a limit of 0, which means no limit, three variants load and the search ends at
    // "_4"; a gap in the numbers ends it as well.
    for (int i = 2; MeshAssetLoader::AnimationExists(variant + ext); ++i) {
        LoadLayers(variant);
        ++count;
        if (LowMemory() || randomAnim || (limitAnims > 0 && count >= limitAnims)) break;
        variant = loadAssetString + "_" + std::to_string(i);
    }
}

// The same choice of variants as the immediate load, with a frame's wait in each numbered variant.
// The name is taken by value so that the coroutine keeps its own copy while it is suspended.
engine::Routine VictimAnimations::GetAnimationFromAssetBundleAsync(std::string loadAssetString, int limitAnims,
                                                                   bool randomAnim) {
    const std::string ext = GetLowMemExtension();
    if (MeshAssetLoader::AnimationExists(loadAssetString + ext)) {
        // This branch never waits, so it can fill the shared list directly.
        loadedList = {};
        LoadLayers(loadAssetString);
        co_return;
    }
    // Filled on the side and handed over at the end: an immediate load may run while this one
    // waits for its frames.
    std::array<AnimListPtr, 4> lists;
    auto append = [&lists](int layer, const MeshAnimationAsset* asset) {
        if (!lists[layer]) lists[layer] = std::make_shared<AnimList>();
        lists[layer]->push_back(asset);
    };
    std::string variant = loadAssetString + "_1";
    if (randomAnim) variant = loadAssetString + "_" + std::to_string(engine::Random::Range(1, BigScareCount()));
    int count = 0;
    for (int i = 2; MeshAssetLoader::AnimationExists(variant + ext); ++i) {
        // The body first, then a frame's rest, then its other layers.
        const MeshAnimationAsset* body = MeshAssetLoader::LoadAnimationAsset(variant + ext);
        if (!body) engine::Debug::LogWarning("Get animation couldn't find " + variant + ext);
        co_await engine::NextFrame();
        if (body) append(Body, body);
        for (int layer = Light; layer <= FaceNervous; ++layer) {
            if (layer == FaceNervous && LowMemory()) break;
            const std::string full = variant + kLayerSuffix[layer] + ext;
            if (!MeshAssetLoader::AnimationExists(full)) continue;
            if (const MeshAnimationAsset* asset = MeshAssetLoader::LoadAnimationAsset(full)) append(layer, asset);
            else engine::Debug::LogWarning("Get animation couldn't find " + full);
        }
        ++count;
        if (LowMemory() || randomAnim || (limitAnims > 0 && count >= limitAnims)) break;
        variant = loadAssetString + "_" + std::to_string(i);
    }
    // Replaces all four layers, also with nulls when nothing was found. The caller has to file the
    // result before another load overwrites it.
    loadedList = lists;
}

// Files the last load under `key`. try_emplace keeps a list that is already there, so a second
// load of a name does not swap the clips under animators built from the first. Without a body list
// the name still counts as not loaded, whatever its other layers hold.
void VictimAnimations::AddToLoadedAnimsDict(const std::string& key) {
    for (int layer = Body; layer <= FaceNervous; ++layer) {
        if (layer == FaceNervous && LowMemory()) break;
        if (loadedList[layer]) loadedAnimsDict[layer].try_emplace(key, loadedList[layer]);
    }
}

// Loads a name within the call, without waiting for a frame. It is put in the skip set even if
// nothing was found, which makes IsMissing true for it and keeps the background pass from trying
// it again. The early return looks at the cache alone, so a missing name is searched for again on
// each call.
void VictimAnimations::LoadOnce(const std::string& animationName) {
    if (HasLoadedAnim(animationName)) return;
    GetAnimationFromAssetBundle(victimName + "_" + animationName, 0, false);
    skipAsyncLoadThese.insert(animationName);
    AddToLoadedAnimsDict(animationName);
}

// The body layer decides whether an animation counts as loaded; light and faces are optional.
bool VictimAnimations::HasLoadedAnim(const std::string& key) const { return loadedAnimsDict[Body].count(key) > 0; }

// An empty list counts as loaded, so an action that waits for no names runs at once.
bool VictimAnimations::HasLoadedAnim(const std::vector<std::string>& keys) const {
    return std::all_of(keys.begin(), keys.end(), [this](const std::string& k) { return HasLoadedAnim(k); });
}

bool VictimAnimations::IsMissing(const std::string& key) const {
    return skipAsyncLoadThese.count(key) > 0 && !HasLoadedAnim(key);
}

// Queues a name once. The queue is emptied from its back, so after adding A and then B, B is
// loaded first.
void VictimAnimations::InjectAnimationToLoadAsync(const std::string& animName) {
    if (std::find(animsToLoadNextOverride.begin(), animsToLoadNextOverride.end(), animName) ==
        animsToLoadNextOverride.end())
        animsToLoadNextOverride.push_back(animName);
}

void VictimAnimations::InjectAnimationToLoadAsync(const std::vector<std::string>& animNames) {
    for (const std::string& n : animNames) InjectAnimationToLoadAsync(n);
}

engine::Routine VictimAnimations::AssetBundleLoading(std::vector<std::string> animationsToForceLoad) {
    LoadOnce(VMD::DISCOVER_LEFT);
    LoadOnce(VMD::DISCOVER_RIGHT);
    // Null when the layer has no clip under that name, which leaves that side of the pair empty.
    auto first = [this](Layer layer, const char* name) -> const MeshAnimationAsset* {
        auto it = loadedAnimsDict[layer].find(name);
        return it != loadedAnimsDict[layer].end() && !it->second->empty() ? it->second->front() : nullptr;
    };
    AnimateRelativeToTransform::Pair body{first(Body, VMD::DISCOVER_LEFT), first(Body, VMD::DISCOVER_RIGHT)};
    AnimateRelativeToTransform::Pair light{first(Light, VMD::DISCOVER_LEFT), first(Light, VMD::DISCOVER_RIGHT)};
    AnimateRelativeToTransform::Pair face{first(Face, VMD::DISCOVER_LEFT), first(Face, VMD::DISCOVER_RIGHT)};
    // The greet positions are read here once; setting them later does not reach this animator.
    ghostSpottedAnimator = std::make_shared<AnimateRelativeToTransform>(m_Victim, "Player", body, light, face,
                                                                        greetPositionLeft, greetPositionRight);
    // onSpotPosition is looked up when the animation starts, so the victim may set it after this
    // routine has run.
    ghostSpottedAnimator->StartLeftOftTransformAnimation = [this](engine::Transform* spot, float delay) {
        if (onSpotPosition) onSpotPosition(spot, delay);
    };
    // Both sides report through the same callback, and the spot it is handed tells them apart.
    ghostSpottedAnimator->StartRightOftTransformAnimation = ghostSpottedAnimator->StartLeftOftTransformAnimation;

    // One idle clip is enough to show the victim at once. It is neither filed in the cache nor
    // marked as tried, so the background pass still loads the full idle set and BuildStep then
    // replaces this animator.
    GetAnimationFromAssetBundle(victimName + "_" + VMD::IDLE, 1, false);
    if (loadedList[Body])
        idleAnimator =
            std::make_shared<AnimateQueued>(loadedList[Body], loadedList[Light], loadedList[Face], m_Victim, false);

    // Each forced name is loaded and its setup action called once, which builds at most one
    // animator. The walking names have a null action: their clips are only cached here and used
    // together by SetUpWalkAnimator below.
    for (const std::string& name : animationsToForceLoad) {
        LoadOnce(name);
        auto it = MakeAnimsDict.find(name);
        if (it != MakeAnimsDict.end() && it->second) it->second(true);
    }
    SetUpWalkAnimator();
    StartBackgroundPass();
    co_await engine::NextFrame();
}

void VictimAnimations::StartBackgroundPass() {
    if (isAsyncLoadingAnims) return;
    m_Owner.StartCoroutine(LoadAssetBundleAsync());
}

// Picks the next name for the pass; an empty string ends it. Requested names come before the
// remaining basic ones, but only after the first basic name has been taken. With basic names X, Y
// and a request for R made while X loads, the order is X, R, Y, then the room's names.
std::string VictimAnimations::NextBackgroundName(size_t& basicIndex, size_t& roomIndex,
                                                 const std::vector<std::string>& roomList) {
    if (basicIndex > 0 && !animsToLoadNextOverride.empty()) {
        std::string name = animsToLoadNextOverride.back();
        animsToLoadNextOverride.pop_back();
        return name;
    }
    if (basicIndex < VMD::animationNames.size()) return VMD::animationNames[basicIndex++];
    if (roomIndex < roomList.size()) return roomList[roomIndex++];
    return {};
}

engine::Routine VictimAnimations::LoadAssetBundleAsync() {
    // The flag is set inside the coroutine, so it is tested here again in case two were started
    // before the first one ran.
    if (isAsyncLoadingAnims) co_return;
    isAsyncLoadingAnims = true;
    // The room's names are fixed for the whole pass. Names of a room entered meanwhile arrive
    // through the queue of requested names.
    const std::vector<std::string> roomList = VMD::RoomAnimationNames(currentRoom ? currentRoom() : std::string());
    // Names ruled out for the device are marked as tried without being loaded. The pass then skips
    // them and IsMissing is true for them, so a waiting action goes on without them. This is
    // repeated in each pass because UnloadRoomSpecificAnims takes room names out of the set.
    if (LowMemory()) {
        for (const char* n : {VMD::BRUSHING_TEETH, VMD::SITTING_IDLE_NERVOUS, VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT,
                              VMD::ROCKINGHORSE, VMD::PANTING, VMD::IDLE_NERVOUS_LOOP})
            skipAsyncLoadThese.insert(n);
        if (forbidWalkAnimations)
            for (const char* n : {VMD::WALKING_AWAY, VMD::WALKING_LEFT, VMD::WALKING_RIGHT, VMD::WALKING_TOWARDS})
                skipAsyncLoadThese.insert(n);
    }
    size_t basicIndex = 0, roomIndex = 0;
    for (std::string name = NextBackgroundName(basicIndex, roomIndex, roomList); !name.empty();
         name = NextBackgroundName(basicIndex, roomIndex, roomList)) {
        // Each pass starts over at the first basic name; this test makes a repeated pass cheap,
        // since names already tried cost a lookup and no frame.
        if (skipAsyncLoadThese.count(name)) continue;
        // Of the large scare one drawn variant is loaded instead of the whole set. On low memory
        // the draw is left out and the first variant is used.
        const bool random = name == VMD::SCARED_LARGE && !LowMemory();
        co_await GetAnimationFromAssetBundleAsync(victimName + "_" + name, 0, random);
        // Marking and filing follow each other with no wait between them, so a waiting routine
        // cannot see a loaded name as missing.
        skipAsyncLoadThese.insert(name);
        AddToLoadedAnimsDict(name);
        // The listener runs before the build step: the clips are in the cache by then, but an
        // animator made from them may not exist yet.
        if (onAnimationLoaded) onAnimationLoaded(name);
        BuildStep();
    }
    isAsyncLoadingAnims = false;
}

// If a pass is already running, the start does nothing and that pass picks the queued names up.
void VictimAnimations::LoadNewRoomSpecificAnims() {
    InjectAnimationToLoadAsync(VMD::RoomAnimationNames(currentRoom ? currentRoom() : std::string()));
    StartBackgroundPass();
}

// Forgets the names of all listed rooms, not just of the one being left, so the caller need not
// know the previous room.
void VictimAnimations::UnloadRoomSpecificAnims() {
    for (const char* room : {"Nursery", "BedRoom", "LivingRoom", "Kitchen", "Toilet", "Attic"}) {
        for (const std::string& name : VMD::RoomAnimationNames(room)) {
            for (auto& map : loadedAnimsDict) map.erase(name);
            // The name must leave the skip set along with the cache. Left in it, it would count as
            // missing, and in the next room it would be neither loaded nor waited for.
            skipAsyncLoadThese.erase(name);
        }
    }
    // Only this object's references are dropped; an animator that is also held elsewhere lives on
    // until it is released there. BuildStep makes an animator again once its clips are cached and
    // its pointer is null.
    for (Queued* a : {&danceAnimator, &rockingHorseAnimator, &sleepAnimator, &sleepIdleAnimator, &stopSleepAnimator,
                      &sitSideAnimator, &sittingIdleSideAnimator, &sittingIdleSideNervousAnimator, &riseSideAnimator,
                      &sitAnimator, &sittingIdleAnimator, &sittingIdleNervousAnimator, &riseAnimator,
                      &lightSwitchAnimator, &lightSwitchLowAnimator, &washingHandsStartAnimator,
                      &washingHandsLoopAnimator, &washingHandsEndAnimator, &bigScareAnimator})
        a->reset();
}

// [SECTION] Building -----------------------------------------------------------------------------

VictimAnimations::Queued VictimAnimations::MakeAnimateQueued(const std::string& strValue, bool loop) {
    // Null means that the body is not cached yet, which the build steps take as "try again later".
    // A missing light or face is passed on as a null list.
    if (!HasLoadedAnim(strValue)) return nullptr;
    auto layerList = [&](Layer layer) -> AnimListPtr {
        auto it = loadedAnimsDict[layer].find(strValue);
        return it != loadedAnimsDict[layer].end() ? it->second : nullptr;
    };
    return std::make_shared<AnimateQueued>(layerList(Body), layerList(Light), layerList(Face), m_Victim, loop);
}

// Makes a new animator with the named clips in front of those of `injectTo`, and leaves `injectTo`
// as it is. With one clip injected into an idle animator of three, the result has four and starts
// with the injected one.
VictimAnimations::Queued VictimAnimations::InjectToAnimateQueued(const Queued& injectTo, const std::string& strValue) {
    if (!HasLoadedAnim(strValue) || !injectTo) return nullptr;
    AnimListPtr lists[3];
    injectTo->GetAnims(lists[0], lists[1], lists[2]);
    AnimListPtr joined[3];
    for (int layer = Body; layer <= Face; ++layer) {
        auto it = loadedAnimsDict[layer].find(strValue);
        if (it == loadedAnimsDict[layer].end() && !lists[layer]) continue;
        // The clips are joined in a fresh list because the existing ones may be shared with the
        // cache; adding to them would change the cached animation too.
        joined[layer] = std::make_shared<AnimList>();
        if (it != loadedAnimsDict[layer].end())
            joined[layer]->insert(joined[layer]->end(), it->second->begin(), it->second->end());
        if (lists[layer]) joined[layer]->insert(joined[layer]->end(), lists[layer]->begin(), lists[layer]->end());
    }
    return std::make_shared<AnimateQueued>(joined[0], joined[1], joined[2], m_Victim, injectTo->isLooping());
}

// Puts the first clip of each layer into one direction's slot: 0 away, 1 towards, 2 right, 3 left.
// Further variants of a directional animation are not used.
bool VictimAnimations::SetDirIndex(int index, const std::string& animName) {
    if (!HasLoadedAnim(animName)) return false;
    for (int layer = Body; layer <= FaceNervous; ++layer) {
        if (layer == FaceNervous && LowMemory()) break;
        auto it = loadedAnimsDict[layer].find(animName);
        if (it != loadedAnimsDict[layer].end() && !it->second->empty())
            dirAnimations[layer][static_cast<size_t>(index)] = it->second->front();
    }
    return true;
}

bool VictimAnimations::MakeDirAnimation(const std::string& away, const std::string& towards, const std::string& right,
                                        const std::string& left, RequireLoadAnims require) {
    // dirAnimations is working space shared by the run and walk setups, so a caller has to build
    // its animator before the next call clears it. When the requirement fails, it holds just the
    // directions that were found.
    dirAnimations = {};
    int found = 0;
    if (!away.empty() && SetDirIndex(0, away)) found |= AWAY;
    if (!towards.empty() && SetDirIndex(1, towards)) found |= TOWARDS;
    if (!right.empty() && SetDirIndex(2, right)) found |= RIGHT;
    if (!left.empty() && SetDirIndex(3, left)) found |= LEFT;
    switch (require) {
    case RequireLoadAnims::SINGLE: return found != 0;
    case RequireLoadAnims::HORIZONTAL: return (found & RIGHT) != 0;
    case RequireLoadAnims::VERTICAL: return (found & AWAY) && (found & TOWARDS);
    // One horizontal side is enough even here: away, towards and left give 1 | 2 | 4 = 7, which
    // passes with the right slot empty.
    case RequireLoadAnims::ALL: return (found & AWAY) && (found & TOWARDS) && (found & RIGHT);
    }
    return false;
}

// Builds as soon as both vertical directions and one side are cached, and builds again when called
// later until the animator counts four animations.
bool VictimAnimations::SetUpRunAnimator() {
    if (runAnimator && runAnimator->AnimationsCount() == 4) return false;
    if (!MakeDirAnimation(VMD::RUNNING_AWAY, VMD::RUNNING_TOWARDS, VMD::RUNNING_RIGHT, VMD::RUNNING_LEFT,
                          RequireLoadAnims::ALL))
        return false;
    const int before = runAnimator ? runAnimator->AnimationsCount() : 0;
    runAnimator = std::make_shared<AnimateDependingOnDirection>(m_Victim, dirAnimations[Body], dirAnimations[Light],
                                                                dirAnimations[Face]);
    // Called for each new animator object, also when the count has not grown, because whatever was
    // attached to the old object is not on the new one. The return value reports growth alone.
    if (onRunAnimatorBuilt) onRunAnimatorBuilt();
    return runAnimator->AnimationsCount() > before;
}

// One horizontal direction is enough to start walking. There is no early exit for a complete
// animator: a call with four directions makes a new object and fires the callback again, so
// BuildStep checks the count first.
bool VictimAnimations::SetUpWalkAnimator() {
    if (!MakeDirAnimation(GetWalkingAwayAnimName(), GetWalkingTowardsAnimName(), GetWalkingRightAnimName(),
                          GetWalkingLeftAnimName(), RequireLoadAnims::HORIZONTAL))
        return false;
    const int before = walkAnimator ? walkAnimator->AnimationsCount() : 0;
    walkAnimator = std::make_shared<AnimateDependingOnDirection>(m_Victim, dirAnimations[Body], dirAnimations[Light],
                                                                 dirAnimations[Face]);
    // The nervous walk shares body and light with the normal one and differs in its face. That
    // layer is never loaded on low memory.
    if (!LowMemory())
        nervousWalkAnimator = std::make_shared<AnimateDependingOnDirection>(
            m_Victim, dirAnimations[Body], dirAnimations[Light], dirAnimations[FaceNervous]);
    if (onWalkAnimatorBuilt) onWalkAnimatorBuilt();
    return walkAnimator->AnimationsCount() > before;
}

// Builds the first animator in the list that does not exist yet and whose clips are cached. An
// earlier entry that is not loaded does not hold up a later one. False can mean that all of them
// exist or that none is ready.
bool VictimAnimations::BuildFirstMissing(std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        if (*s.animator || (s.notOnLowMemory && LowMemory())) continue;
        if (auto built = MakeAnimateQueued(s.name, s.loop)) {
            *s.animator = std::move(built);
            return true;
        }
    }
    return false;
}

// Called after each name the background pass stores; the order of the attempts sets which
// animators appear first when several are ready.
bool VictimAnimations::BuildStep() {
    if (BuildFirstMissing({{&reactAnimator, VMD::REACTION, false, false},
                           {&bigScareAnimator, VMD::SCARED_LARGE, false, false},
                           {&mediumScareAnimator, VMD::SCARED_MEDIUM, false, false},
                           {&nervousIdleAnimator, VMD::IDLE_NERVOUS_LOOP, false, true}}))
        return true;
    // A single clip marks the quick idle animator from the first routine. It is replaced only by a
    // larger set: three cached clips replace it, while an idle with one variant stays, as 1 > 1 is
    // false.
    if (!idleAnimator || idleAnimator->AnimationsCount() == 1) {
        auto idle = MakeAnimateQueued(VMD::IDLE, false);
        if (idle && idle->AnimationsCount() > (idleAnimator ? idleAnimator->AnimationsCount() : 0)) {
            idleAnimator = std::move(idle);
            return true;
        }
    }
    const bool runBuilt = SetUpRunAnimator();
    // A new run animator ends the step only on a low-memory device where walking is allowed;
    // otherwise the step goes on to the walk animator.
    if (runBuilt && LowMemory() && !forbidWalkAnimations) return true;
    bool built = false;
    // With four directions the walk animator is left alone. Until then it is tried before the
    // dance, so the victim can move before it gets its extras.
    if (walkAnimator && walkAnimator->AnimationsCount() == 4) built = SetUpDanceAnimations(false);
    else built = SetUpWalkAnimator() || SetUpDanceAnimations(false);
    if (!built && !LowMemory()) built = SetUpRockingHorseAnimation(false);
    for (auto setup :
         {&VictimAnimations::SetUpSleepAnimations, &VictimAnimations::SetUpSitSideAnimations,
          &VictimAnimations::SetUpSitAnimations, &VictimAnimations::SetUpLightSwitchAnimations,
          &VictimAnimations::SetUpLightSwitchLowAnimations, &VictimAnimations::SetUpWashingHandsAnimations})
        if (!built) built = (this->*setup)(false);
    // The rest is for devices with enough memory: panting and brushing teeth are among the names
    // the background pass skips on low memory.
    if (LowMemory()) return built;
    if (!built) built = SetUpPantingAnimations(false);
    if (!built && idleAnimator && HasLoadedAnim(VMD::BRUSHING_TEETH)) {
        const MeshAnimationAsset* teeth = loadedAnimsDict[Body][VMD::BRUSHING_TEETH]->front();
        AnimListPtr anims, light, face;
        idleAnimator->GetAnims(anims, light, face);
        // The clip is looked for by pointer, so it joins the idle animator once. Without this test
        // each later step would put another copy in front.
        if (!anims || std::find(anims->begin(), anims->end(), teeth) == anims->end()) {
            if (auto joined = InjectToAnimateQueued(idleAnimator, VMD::BRUSHING_TEETH)) {
                idleAnimator = std::move(joined);
                built = true;
            }
        }
    }
    return built;
}

// When the rocking horse is neither built nor loaded, the low light switch takes its place, and
// `loadNow` loads that at once. If the rocking horse animator already exists, there is nothing to
// do and the result is false.
bool VictimAnimations::SetUpRockingHorseAnimation(bool loadNow) {
    const bool existed = static_cast<bool>(rockingHorseAnimator);
    if (BuildFirstMissing({{&rockingHorseAnimator, VMD::ROCKINGHORSE, false, false}})) return true;
    if (existed) return false;
    if (loadNow) LoadOnce(VMD::LIGHT_SWITCH_LOW);
    return SetUpLightSwitchLowAnimations(loadNow);
}

// Works like the rocking horse setup, with the normal light switch as the substitute. The dance
// itself loops.
bool VictimAnimations::SetUpDanceAnimations(bool loadNow) {
    const bool existed = static_cast<bool>(danceAnimator);
    if (BuildFirstMissing({{&danceAnimator, VMD::DANCING, true, false}})) return true;
    if (existed) return false;
    if (loadNow) LoadOnce(VMD::LIGHT_SWITCH);
    return SetUpLightSwitchAnimations(loadNow);
}

// One call builds one of the three parts, so the full sequence takes three successful calls. The
// argument has no use here, as there is no substitute to load; it is there to fit the delegate's
// signature.
bool VictimAnimations::SetUpWashingHandsAnimations(bool) {
    return BuildFirstMissing({{&washingHandsStartAnimator, VMD::WASHING_HANDS_START, false, false},
                              {&washingHandsLoopAnimator, VMD::WASHING_HANDS_LOOP, true, false},
                              {&washingHandsEndAnimator, VMD::WASHING_HANDS_END, false, false}});
}

bool VictimAnimations::SetUpSitAnimations(bool) {
    return BuildFirstMissing({{&sitAnimator, VMD::SIT, false, false},
                              {&sittingIdleAnimator, VMD::SITTING_IDLE, false, false},
                              {&sittingIdleNervousAnimator, VMD::SITTING_IDLE_NERVOUS, false, true},
                              {&riseAnimator, VMD::STAND, false, false}});
}

bool VictimAnimations::SetUpSitSideAnimations(bool) {
    return BuildFirstMissing({{&sitSideAnimator, VMD::SIT_PROFILE_LEFT, false, false},
                              {&sittingIdleSideAnimator, VMD::SITTING_IDLE_PROFILE_LEFT, false, false},
                              {&sittingIdleSideNervousAnimator, VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT, false, true},
                              {&riseSideAnimator, VMD::STAND_PROFILE_LEFT, false, false}});
}

// Unlike the dance setup, this goes on to sitting sideways whenever no sleep part was built, also
// when all three already exist.
bool VictimAnimations::SetUpSleepAnimations(bool loadNow) {
    if (BuildFirstMissing({{&sleepAnimator, VMD::SLEEP_START, false, false},
                           {&sleepIdleAnimator, VMD::SLEEP_LOOP, false, false},
                           {&stopSleepAnimator, VMD::SLEEP_END, false, false}}))
        return true;
    // Loads just the sideways sitting idle; the sitting down and rising parts are left to the
    // background pass.
    if (loadNow) LoadOnce(VMD::SITTING_IDLE_PROFILE_LEFT);
    return SetUpSitSideAnimations(loadNow);
}

bool VictimAnimations::SetUpLightSwitchAnimations(bool) {
    return BuildFirstMissing({{&lightSwitchAnimator, VMD::LIGHT_SWITCH, false, false}});
}

bool VictimAnimations::SetUpLightSwitchLowAnimations(bool) {
    return BuildFirstMissing({{&lightSwitchLowAnimator, VMD::LIGHT_SWITCH_LOW, false, false}});
}

bool VictimAnimations::SetUpPantingAnimations(bool) {
    return BuildFirstMissing({{&pantingAnimator, VMD::PANTING, false, false}});
}

void VictimAnimations::FillMakeAnimsDict() {
    // The delegates capture `this`, so they act on the object that filled the map; a copy of the
    // map in another object would still drive this one.
    auto bind = [this](bool (VictimAnimations::*fn)(bool)) {
        return MakeAnimateQueuedDelegate([this, fn](bool loadNow) { return (this->*fn)(loadNow); });
    };
    MakeAnimsDict = {
        {VMD::ROCKINGHORSE, bind(&VictimAnimations::SetUpRockingHorseAnimation)},
        {VMD::DANCING, bind(&VictimAnimations::SetUpDanceAnimations)},
        {VMD::WASHING_HANDS_LOOP, bind(&VictimAnimations::SetUpWashingHandsAnimations)},
        {VMD::SITTING_IDLE, bind(&VictimAnimations::SetUpSitAnimations)},
        {VMD::SITTING_IDLE_PROFILE_LEFT, bind(&VictimAnimations::SetUpSitSideAnimations)},
        {VMD::SLEEP_LOOP, bind(&VictimAnimations::SetUpSleepAnimations)},
        {VMD::LIGHT_SWITCH, bind(&VictimAnimations::SetUpLightSwitchAnimations)},
        {VMD::LIGHT_SWITCH_LOW, bind(&VictimAnimations::SetUpLightSwitchLowAnimations)},
        {VMD::PANTING, bind(&VictimAnimations::SetUpPantingAnimations)},
        {VMD::WALKING_AWAY, nullptr},
        {VMD::WALKING_TOWARDS, nullptr},
        {VMD::WALKING_LEFT, nullptr},
        {VMD::WALKING_RIGHT, nullptr},
    };
}

// [SECTION] Waiting ------------------------------------------------------------------------------

void VictimAnimations::LoadAnimationsQueueMethod(const std::vector<std::string>& names, std::function<void()> action,
                                                 bool accumulateIndex) {
    const bool loaded = HasLoadedAnim(names);
    if (loaded && !accumulateIndex) {
        if (action) action();
        return;
    }
    // The ticket is taken before the action runs, so older waits are already outdated if the
    // action queues a request of its own. A request whose names are not loaded takes a ticket
    // whatever `accumulateIndex` says. If request 1 is waiting and request 2 comes in, request 1
    // finds 2 instead of 1 at its end and drops its action.
    const int ticket = ++loadAnimIndex;
    if (loaded) {
        if (action) action();
        return;
    }
    m_Owner.StartCoroutine(WaitThenRun(names, std::move(action), ticket));
}

void VictimAnimations::ReportMissing(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (IsMissing(n) && m_ReportedMissing.insert(n).second)
            engine::Debug::LogWarning("Victim animation never loaded, going on without it: " + victimName + "_" + n);
}

engine::Routine VictimAnimations::WaitThenRun(std::vector<std::string> names, std::function<void()> action,
                                              int ticket) {
    while (!HasLoadedAnim(names)) {
        // Ends the wait when each name is either loaded or known to be missing; without it one
        // missing name would keep the routine waiting for good.
        const bool allTried = std::all_of(names.begin(), names.end(),
                                          [this](const std::string& n) { return HasLoadedAnim(n) || IsMissing(n); });
        if (allTried) {
            ReportMissing(names);
            break;
        }
        // Names nobody is loading (asked for between passes, or dropped by a room change while
        // waiting) are queued again and a pass is started for them.
        if (!isAsyncLoadingAnims || std::any_of(names.begin(), names.end(), [this](const std::string& n) {
                return !HasLoadedAnim(n) && !IsMissing(n) &&
                       std::find(animsToLoadNextOverride.begin(), animsToLoadNextOverride.end(), n) ==
                           animsToLoadNextOverride.end();
            })) {
            // The name being loaded at this moment passes this test too, since it is already out
            // of the queue and not yet stored. Queuing it again does no harm: once it has been
            // tried, the pass skips it.
            for (const std::string& n : names)
                if (!HasLoadedAnim(n) && !IsMissing(n)) InjectAnimationToLoadAsync(n);
            StartBackgroundPass();
        }
        co_await engine::NextFrame();
    }
    // The ticket is compared only here, so an outdated wait still sees its names loaded and then
    // ends without running its action.
    if (loadAnimIndex == ticket && action) action();
}

// The four name getters switch on the same condition, so one walk animator never mixes walking and
// running clips as long as the flag stays the same.
std::string VictimAnimations::GetWalkingLeftAnimName() const {
    return LowMemory() && forbidWalkAnimations ? VMD::RUNNING_LEFT : VMD::WALKING_LEFT;
}
std::string VictimAnimations::GetWalkingRightAnimName() const {
    return LowMemory() && forbidWalkAnimations ? VMD::RUNNING_RIGHT : VMD::WALKING_RIGHT;
}
std::string VictimAnimations::GetWalkingTowardsAnimName() const {
    return LowMemory() && forbidWalkAnimations ? VMD::RUNNING_TOWARDS : VMD::WALKING_TOWARDS;
}
std::string VictimAnimations::GetWalkingAwayAnimName() const {
    return LowMemory() && forbidWalkAnimations ? VMD::RUNNING_AWAY : VMD::WALKING_AWAY;
}

} // namespace Wispen
