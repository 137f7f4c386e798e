// The bird's behaviour: it flies between trees. It picks the nearest tree with a free perch, flies
// there at its flying height, comes in over an approach point 5 units behind the perch, lands,
// turns to the perch's direction and pecks for a while, then flies off to another tree or to a
// random point around its habitat. A tree that is cut or removed tells it (TreeBird) and it flies
// off at once. The steering runs with isFlying: arrival within 0.1, no obstacle probes, no
// push-out from other animals.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/world/TreeObjectInstance.h"

#include <ostream>
#include <vector>

namespace Feldra::Runtime::Nature {

class TreeController;

enum class FlyingState { NONE = 0, PECKING = 1, FLYING_OFF = 2, FLYING = 3, FLYING_IN = 4 };
GAMES_NATURE_API const char* ToString(FlyingState state);
inline void PrintTo(FlyingState v, std::ostream* os) { *os << ToString(v); }

class GAMES_NATURE_API FlyerBehaviour : public AnimalBehaviour, public TreeBird {
public:
    FlyerBehaviour() = default;
    FlyerBehaviour(const FlyerBehaviour& other);
    ~FlyerBehaviour() override;

    // The "animal" section and then the "flyer" one (PeckAnimations, GlideAnimation,
    // FlyingHeightInterval, PeckInterval, GlideInterval, FlyToTreeProbability).
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) override;
    void ReadFlyerSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetBehaviours() override;
    engine::Vector3 GetPositionInRange(float range, float minDist, bool fromBiosphere) override;
    void SwitchState(AnimationState state) override;

    // The tree flown to or perched in; setting it frees the old perch and asks the new tree for one.
    TreeObjectInstance* targetTree() const { return _targetTree; }
    void SetTargetTree(TreeObjectInstance* tree);
    void FlyToNearestTree();
    void FlyAround();
    void StopInTree(TreeObjectInstance* tree);
    void FlyOffTree();
    void TreeDestroyed(TreeObjectInstance* tree) override;

    // The held perch in the world: its point, rotation and altitude (the bird's position without one).
    engine::Vector3 PerchPoint() const;
    engine::Quaternion PerchRotation() const;
    float PerchAltitude() const;

    std::vector<engine::Ref<engine::AnimationClip>> PeckAnimations;
    std::vector<std::string> PeckAnimationNames;
    engine::Ref<engine::AnimationClip> GlideAnimation;
    std::string GlideAnimationName;
    FlyingState flyingState = FlyingState::NONE;
    engine::Vector3 originalTarget{0, 0, 0};
    engine::Vector2 FlyingHeightInterval{1, 1};
    engine::Vector2 PeckInterval{1, 3};
    engine::Vector2 GlideInterval{2, 5};
    float FlyToTreeProbability = 0.5f;
    float flyingHeight = 4;
    const BirdPlacement* birdPlacement = nullptr;
    TreeController* treeController = nullptr;
    engine::Vector3 treePosition{0, 0, 0};

private:
    TreeObjectInstance* _targetTree = nullptr;
    // Set while FlyOffTree switches to MOVE, so the switch does not fly off a second time.
    bool flyingOff = false;
};

} // namespace Feldra::Runtime::Nature
