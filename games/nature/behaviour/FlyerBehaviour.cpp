// The bird between its trees: perches, flying off, the next destination.
#include "games/nature/behaviour/FlyerBehaviour.h"

#include "games/nature/behaviour/FlyerIdleBehaviour.h"
#include "games/nature/behaviour/FlyerMoveBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/world/TreeController.h"

#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Feldra::Runtime::Nature {

const char* ToString(FlyingState state) {
    switch (state) {
    case FlyingState::NONE: return "NONE";
    case FlyingState::PECKING: return "PECKING";
    case FlyingState::FLYING_OFF: return "FLYING_OFF";
    case FlyingState::FLYING: return "FLYING";
    case FlyingState::FLYING_IN: return "FLYING_IN";
    }
    // Reached only when the value is none of the enumerators, for example an int cast to
    // FlyingState.
    return "?";
}

// Copies settings and clips only. The tree, perch and flying state keep their defaults, so a copy
// never holds a perch that was given to the other bird.
FlyerBehaviour::FlyerBehaviour(const FlyerBehaviour& o)
    : AnimalBehaviour(o), TreeBird(o), PeckAnimations(o.PeckAnimations), PeckAnimationNames(o.PeckAnimationNames),
      GlideAnimation(o.GlideAnimation), GlideAnimationName(o.GlideAnimationName),
      FlyingHeightInterval(o.FlyingHeightInterval), PeckInterval(o.PeckInterval), GlideInterval(o.GlideInterval),
      FlyToTreeProbability(o.FlyToTreeProbability) {}

FlyerBehaviour::~FlyerBehaviour() = default;

void FlyerBehaviour::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    AnimalBehaviour::ReadSettings(section, problems);
}

void FlyerBehaviour::ReadFlyerSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    if (!section.is_object()) {
        // A null section passes silently; any other non-object is reported. Both leave the current
        // values.
        if (!section.is_null()) problems.push_back("flyer: not an object");
        return;
    }
    using namespace AnimalSettings;
    ReadStrings(section, "PeckAnimations", PeckAnimationNames, problems);
    ReadString(section, "GlideAnimation", GlideAnimationName, problems);
    ReadRange(section, "FlyingHeightInterval", FlyingHeightInterval, problems, 0, 100);
    ReadRange(section, "PeckInterval", PeckInterval, problems, 0, 600);
    ReadRange(section, "GlideInterval", GlideInterval, problems, 0, 600);
    ReadFloat(section, "FlyToTreeProbability", FlyToTreeProbability, problems, 0, 1);
}

void FlyerBehaviour::SetBehaviours() {
    // The base goes first so that the flyer's two behaviours are the ones left in the pointers.
    AnimalBehaviour::SetBehaviours();
    moveBehaviour = std::make_unique<FlyerMoveBehaviour>(this);
    idleBehaviour = std::make_unique<FlyerIdleBehaviour>(this);
}

void FlyerBehaviour::Start() {
    // The clips of the flyer section, by name on the models' players.
    if (PeckAnimations.empty()) {
        for (const std::string& name : PeckAnimationNames) {
            // Names without a clip are dropped here, so the idle behaviour can play any entry
            // without a null check.
            if (auto clip = ClipNamed(name)) PeckAnimations.push_back(clip);
        }
    }
    if (!GlideAnimation.get() && !GlideAnimationName.empty()) GlideAnimation = ClipNamed(GlideAnimationName);
    if (!movement) movement = GetComponent<Movement>();
    if (movement) {
        movement->StartStep();
        movement->isFlying = true;
    }
    AnimalBehaviour::Start();
    // Must be set before FlyToNearestTree, since GetPositionInRange looks for a tree only when it
    // has the controller.
    treeController = TreeController::Instance();
    // No finite time exceeds infinity, so a comparison against this limit cannot end a state.
    maxTimeInState = std::numeric_limits<float>::infinity();
    FlyToNearestTree();
    flyingHeight = engine::Random::Range(FlyingHeightInterval.x, FlyingHeightInterval.y);
    if (movement) {
        // If FlyToNearestTree entered MOVE from another state, FlyOffTree has already written the
        // altitude from the old flyingHeight; this replaces it with the height just drawn.
        movement->StandingAltitude = flyingHeight;
        movement->isFlying = true;
    }
    flyingState = FlyingState::FLYING;
}

void FlyerBehaviour::Update() {
    stuck = false;
    AnimalBehaviour::Update();
}

void FlyerBehaviour::OnDestroy() {
    // The perch is freed while the trees' controller is there; once it has gone (the scene is
    // being unloaded) its trees have gone with it and are not touched.
    if (_targetTree && (!treeController || TreeController::Instance() != treeController)) {
        _targetTree = nullptr;
        birdPlacement = nullptr;
    }
    // The tree was handed this bird's pointer, so the subscription has to end before the bird
    // does. After the block above there is no tree and nothing is called on one.
    SetTargetTree(nullptr);
    AnimalBehaviour::OnDestroy();
}

void FlyerBehaviour::SwitchState(AnimationState next) {
    // Read before the base call, which may change _state; otherwise an entry into MOVE could not
    // be told from staying in it.
    const AnimationState previous = _state;
    AnimalBehaviour::SwitchState(next);
    // Entering MOVE from another state gives up the perch, so a new tree has to be chosen after
    // the switch, not before it.
    if (next == AnimationState::MOVE && previous != AnimationState::MOVE && !flyingOff) FlyOffTree();
}

void FlyerBehaviour::SetTargetTree(TreeObjectInstance* tree) {
    // The old perch is freed first, even when the same tree is set again. A tree may be held with
    // a null birdPlacement, which is why the perch methods test both.
    if (_targetTree) _targetTree->UnsubscribeBirdInterest(this);
    _targetTree = tree;
    birdPlacement = tree ? tree->SubscribeBirdInterest(this) : nullptr;
}

engine::Vector3 FlyerBehaviour::PerchPoint() const {
    // Without a perch the bird's own position is returned, so a distance to the perch comes out as
    // 0 and a move toward it goes nowhere.
    if (!_targetTree || !birdPlacement) return trans ? trans->position() : MovementPosition();
    return _targetTree->InverseTransformPoint(birdPlacement->position);
}

engine::Quaternion FlyerBehaviour::PerchRotation() const {
    if (!_targetTree || !birdPlacement) return trans ? trans->rotation() : engine::Quat::identity;
    return _targetTree->InverseTransformRotation(birdPlacement->rotation);
}

float FlyerBehaviour::PerchAltitude() const {
    // The fallback is the flying height, not the bird's present altitude.
    if (!_targetTree || !birdPlacement) return flyingHeight;
    return _targetTree->GetBirdPlacementAltitude(birdPlacement->position);
}

void FlyerBehaviour::FlyOffTree() {
    SetTargetTree(nullptr);
    PlayAnimation(nullptr, 0.2f, false);
    if (movement && trans) {
        const engine::Vector3 p = trans->position();
        // Level direction from the trunk to the bird, using the treePosition stored by StopInTree.
        // With the trunk at (0, 0) and the bird at x 3, z 4 it is (0.6, 0, 0.8), so the target
        // below lies 3 and 4 units further out, then 2 units to the left. Directly over the trunk
        // it is zero and only the leftward part remains.
        engine::Vector3 away(p.x - treePosition.x, 0, p.z - treePosition.z);
        const float l = glm::length(away);
        away = l > 1e-5f ? away / l : engine::Vector3(0, 0, 0);
        engine::Vector3 right = trans->right();
        right.y = 0;
        movement->RunTo(p + 5.0f * away - 2.0f * right);
        movement->StandingAltitude = flyingHeight;
    }
    flyingState = FlyingState::FLYING;
    flyingOff = true;
    // Needed when the call comes from TreeDestroyed and the bird is still idle. When SwitchState
    // made the call, the state has already been handled there.
    SwitchState(AnimationState::MOVE);
    flyingOff = false;
    if (animalGameObject && animalGameObject->AnimalAudioHub) {
        if (auto player = GamesKit::Zuduze::VovadiDudov::Instance())
            player->PlayEffect(animalGameObject->AnimalAudioHub->FlyOff);
    }
}

void FlyerBehaviour::TreeDestroyed(TreeObjectInstance* tree) {
    // A tree that is no longer the target only loses its subscription; the bird's flight and
    // current perch are left alone.
    if (tree != _targetTree) {
        if (tree) tree->UnsubscribeBirdInterest(this);
        return;
    }
    FlyOffTree();
}

void FlyerBehaviour::FlyToNearestTree() {
    SwitchState(AnimationState::MOVE);
    // Comes after the switch because FlyOffTree may have cleared the target tree and sent its own
    // RunTo; this later one sets the real destination.
    if (movement) movement->RunTo(GetPositionInRange(2, 2, true));
}

void FlyerBehaviour::FlyAround() {
    SwitchState(AnimationState::MOVE);
    // The qualified call bypasses this class's override, so no tree is subscribed to and the bird
    // heads for a plain point.
    if (movement) movement->RunTo(AnimalBehaviour::GetPositionInRange(2, 2, true));
}

// More than a query: it makes the nearest available tree the target and takes a perch in it. The
// base's point is used when there is no controller, tree or perch.
engine::Vector3 FlyerBehaviour::GetPositionInRange(float range, float minDist, bool fromBiosphere) {
    if (treeController && trans) {
        const engine::Vector3 p = trans->position();
        if (TreeObjectInstance* tree = treeController->NearestAvailableTree({p.x, p.z})) {
            SetTargetTree(tree);
            if (birdPlacement) return PerchPoint();
        }
    }
    return AnimalBehaviour::GetPositionInRange(range, minDist, fromBiosphere);
}

void FlyerBehaviour::StopInTree(TreeObjectInstance* tree) {
    // A perch already held in this tree is kept; asking again would free it first.
    if (tree != _targetTree || !birdPlacement) SetTargetTree(tree);
    if (!tree) return;
    // CollisionPosition is two-dimensional, and its y is the world z.
    treePosition = engine::Vector3(tree->CollisionPosition.x, 0, tree->CollisionPosition.y);
    const engine::Vector3 p = PerchPoint();
    engine::Vector3 f = PerchRotation() * engine::Vec3::forward;
    const float l = glm::length(f);
    f = l > 1e-5f ? f / l : engine::Vector3(0, 0, 0);
    // The approach point, 5 units behind the perch along its facing: a perch at (10, 3, 10) facing
    // +z gives (10, 3, 5). A zero facing gives the perch itself.
    originalTarget = p - 5.0f * f;
    if (movement) movement->StandingAltitude = PerchAltitude();
    flyingState = FlyingState::FLYING_IN;
}

} // namespace Feldra::Runtime::Nature
