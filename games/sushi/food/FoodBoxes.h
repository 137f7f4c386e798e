// The fridge's food boxes.
//
// FoodLoader: one model of a food shown in a box. It keeps its rest pose under its box and plays
// its small motions there: the flight back into its place when a piece is put back, shrinking
// away, and the wobbles when a neighbour is taken or dropped or its row turns. The box ticks it.
//
// FoodBox: a few models of one raw food. A finger on the box takes one out: the model nearest the
// finger hides and a real piece of its food goes onto the tray. A fresh piece of the same food put
// back shows a model at the piece's place flying home, and the piece goes. A box counts down from
// its model count as food is taken and back up as pieces come home, never past its count; only an
// empty box refills.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Maroki {

class FoodManager;
class TrayManager;
class FoodAudioController;

class GAMES_SUSHI_API FoodLoader : public engine::Component {
public:
    FoodLoader() = default;
    FoodLoader(const FoodLoader& o)
        : engine::Component(o), foodBlueprint(o.foodBlueprint), foodVariation(o.foodVariation),
          overrideMesh(o.overrideMesh), startingScaleFactor(o.startingScaleFactor),
          pickUpScaleFactor(o.pickUpScaleFactor) {}

    std::shared_ptr<const FoodBlueprint> foodBlueprint;
    // Another look of the food this model shows; its outline goes with a piece taken of it.
    std::shared_ptr<const FoodVariationBlueprint> foodVariation;
    // The model's own mesh where it is not the food's usual one (found by FindOverrideMesh).
    engine::Ref<engine::Mesh> overrideMesh;
    // The piece drawn as the model (never registered with the food manager).
    std::shared_ptr<FoodInstance> look;
    float startingScaleFactor = 1.0f;
    float pickUpScaleFactor = 1.0f;
    // The spare copy: once its flight ends it hides and puts this model back at rest.
    bool disableOnTransitionEnd = false;
    FoodLoader* resetOnTransitionEnd = nullptr;

    // Seconds of the motions where the game gives no curves of them.
    static constexpr float kFlightDuration = 0.35f;
    static constexpr float kDisappearDuration = 0.25f;
    static constexpr float kGrabWobbleDuration = 0.4f;
    static constexpr float kRowWobbleDuration = 0.35f;

    void FetchStartConfiguration();
    // Takes the model's drawn mesh as its override when it differs from its food's usual mesh.
    void FindOverrideMesh();
    // World bounds of its look at its rest place and size, turned to the world's axes.
    engine::Bounds GetBounds() const;
    // Flies from where it is now to its rest pose.
    void LerpToOriginalConfiguration();
    void AnimateDisappear();
    void ReactToFoodGrab(const FoodLoader& neighbour, float strength, float delay);
    void ReactToRowMovement(float direction);
    // At rest and shown; no disappearing or neighbour wobble.
    void Reset();
    bool IsShown() const;
    void SetShown(bool shown);
    bool IsFlying() const { return _lerpTime >= 0.0f; }
    bool IsMoving() const {
        return _lerpTime >= 0.0f || _disappearTime >= 0.0f || _grabTime >= 0.0f || _grabDelay >= 0.0f ||
               _rowTime >= 0.0f;
    }
    engine::Vector3 GetOriginalScale() const { return _restScale; }
    engine::Vector3 restPosition() const { return _restPos; }
    void SetRandom(float r) { _random = r; }
    // Its wobbles' own speed (around 1), so models side by side do not move as one.
    float animationRandom() const { return _random; }

    // One frame of its motions (dt in seconds; a non-finite or negative step is none).
    void Step(float dt);

private:
    engine::Quaternion _restRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _restPos{0.0f}, _restScale{1.0f};
    engine::Vector3 _fromPos{0.0f}, _fromScale{1.0f};
    engine::Quaternion _fromRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _lerpTime = -1.0f;
    float _disappearTime = -1.0f;
    float _grabDelay = -1.0f, _grabTime = -1.0f, _grabStrength = 0.0f, _grabSign = 1.0f;
    engine::Vector3 _grabOffset{0.0f};
    float _rowTime = -1.0f, _rowSign = 1.0f;
    float _random = 1.0f;
    // The seconds of the wobbles (the game's curves' lengths once read).
    float _grabDuration = kGrabWobbleDuration;
    float _rowDuration = kRowWobbleDuration;
};

class GAMES_SUSHI_API FoodBox : public engine::Component {
public:
    FoodBox() = default;
    FoodBox(const FoodBox& o) : engine::Component(o), isInteractable(o.isInteractable) {}

    enum class Reaction { None = 0, Grab = 1, Drop = 2 };

    std::shared_ptr<const FoodBlueprint> foodBlueprint;
    // Without models of its own, the box makes this many of the food's at set-up (the food manager
    // gives the blueprint), across modelWidth at modelScale.
    FoodType foodType = FoodType::None;
    int modelCount = 0;
    float modelWidth = 0.3f;
    float modelScale = 0.4f;
    FoodManager* foodManager = nullptr;
    TrayManager* tray = nullptr;
    FoodAudioController* audio = nullptr;
    bool isInteractable = false;
    // The fridge's wobble as a food is dropped in (delay, strength) or taken (-1, -1).
    std::function<void(float, float)> reactToImpact;
    // A piece was taken out.
    std::function<void(FoodInstance&)> onTakeOut;

    // Gathers the models among its children, records their rest poses; the count becomes theirs.
    void SetupBox();
    // The touch box in the box's own space.
    void SetLocalBounds(const engine::Bounds& local) { _localBounds = local; }
    bool IntersectsRay(const engine::Ray& ray);
    const engine::Bounds& worldBounds() const { return _worldBounds; }

    bool IsInterestedInTouch() const { return isInteractable && _ingredientCount > 0; }
    bool IsInterestedInFood(const FoodInstance& instance) const;
    bool HasFood(FoodType type) const;
    // Takes the model nearest where the ray meets the box's front and puts a real piece of its food
    // on the tray (out onto the table where the tray stays shut or takes nothing); none (and
    // nothing taken) when the box is empty or neither takes it.
    std::shared_ptr<FoodInstance> TakeOut(const engine::Ray& ray);
    // The taken piece as a table food at the model, flying to its place on the station's table
    // (the tray stays shut or takes nothing); false when no table food could be made.
    bool FlyOntoTable(FoodLoader& model, const std::shared_ptr<FoodInstance>& instance);
    // Puts the fresh piece back: a model flies home from the piece's world place and size (its
    // world bounds, turned to the world's axes; empty bounds keep the model's own size); the piece
    // goes.
    void DropFood(const std::shared_ptr<FoodInstance>& instance, engine::Vector3 worldPosition,
                  engine::Quaternion worldRotation, const engine::Bounds& worldBounds = engine::Bounds());
    void Refill();
    void ReactTo(const FoodLoader& model, Reaction reaction);
    void ReactToRotation(float direction);
    void SetIsInteractable(bool interactable) { isInteractable = interactable; }

    int ingredientCount() const { return _ingredientCount; }
    const std::vector<FoodLoader*>& foods() const { return _foods; }
    FoodLoader* spare() const { return _lerpingFood; }

    void Step(float dt);
    void OnDestroy() override;

private:
    std::vector<FoodLoader*> _foods;
    FoodLoader* _lerpingFood = nullptr;
    int _ingredientCount = 0;
    engine::Bounds _localBounds;
    engine::Bounds _worldBounds;
};

// The size of a piece seen at `pieceBounds` over a model at `modelBounds` (both world bounds on the
// world's axes): the ratio of their diagonals across the view, depth not counted; 1 where either
// has no size.
GAMES_SUSHI_API float PieceToModelScale(const engine::Bounds& pieceBounds, const engine::Bounds& modelBounds);

// The models of a box of the food, `count` of them side by side across `width`, drawn with the
// food's own look, under `box`; with other looks of the food, every second model shows the next.
GAMES_SUSHI_API void AddFoodBoxModels(const engine::Ref<engine::GameObject>& box,
                                      const std::shared_ptr<const FoodBlueprint>& blueprint, int count, float width,
                                      float scale);

} // namespace Maroki
