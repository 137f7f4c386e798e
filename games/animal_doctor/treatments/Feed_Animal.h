// The feeding scene's two parts.
//
// Feed_Scene, fixed in the scene: marks the selected animal healed, makes its feeding set (through
// the set loader the scene's builder hands it: the set's template by the animal's name) and stands
// the two walls just outside the screen's left and right edges, so that the food stays on screen.
// When no set comes (none for that animal, or it fails to build), or the set cannot be fed (no
// food, no mouth), it logs the reason once and takes the child back to the waiting room with the
// clouds after kNoMealSeconds, the animal healed all the same.
//
// Feed_Animal, on the set above the animal's parts: it finds the mouth point ("FeedPosition", else
// "Mouth") with its MouthScript, the parts' sprite animations, the bite source and the foods (moved
// under the scene's root). Each frame it starts an eating cycle for a food at the mouth: one phase
// ("Eat" again and again) or, when a part has "StartEat", three ("StartEat", "Eat" cycles, "EndEat"),
// biting optionally on its own chewing clock (customChewTime). The bite that would finish a food
// sends it into the mouth instead; after the last, the parts play "Sleepy" and the clouds take the
// child back (the wait at least kLeastSleep). Objects listed as leaning follow the held food.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
} // namespace engine

namespace Pawlo {

class Food;
class SpriteAnimsHelper;

class GAMES_ANIMAL_DOCTOR_API Feed_Scene : public engine::Component {
public:
    // Without a meal the scene leaves after this long.
    static constexpr float kNoMealSeconds = 2.0f;
    static constexpr const char* kSetFolder = "FeedAnimals/";

    engine::Ref<engine::BoxCollider2D> LeftWall;
    engine::Ref<engine::BoxCollider2D> RightWall;
    // The set of an animal by its name, made under the scene's root; none when there is none. Set
    // by the scene's builder.
    std::function<engine::Ref<engine::GameObject>(const std::string& animal)> setLoader;
    // The set made, if any.
    engine::Ref<engine::GameObject> set;

    void Start() override;
    // Where the walls stand now (their centres' x).
    static float LeftWallX(float halfWidth);
    static float RightWallX(float halfWidth);

    // Logs `reason` (once) and leaves for the waiting room after kNoMealSeconds; true when it did
    // so now, false when it had already.
    bool NoMeal(const std::string& reason);
    bool leavingWithoutMeal() const { return m_NoMeal; }

private:
    engine::Routine LeaveWithoutMeal();
    bool m_NoMeal = false;
};

class GAMES_ANIMAL_DOCTOR_API Feed_Animal : public engine::Component {
public:
    static constexpr const char* kHappy = "Happy";
    static constexpr const char* kStartEat = "StartEat";
    static constexpr const char* kEat = "Eat";
    static constexpr const char* kEndEat = "EndEat";
    static constexpr const char* kVeryHappy = "VeryHappy";
    static constexpr const char* kSleepy = "Sleepy";
    static constexpr const char* kFeedPosition = "FeedPosition";
    static constexpr const char* kMouth = "Mouth";
    static constexpr const char* kOfferFood = "OfferFood";
    static constexpr const char* kBrokenOfferFood = "BrokenOfferFood";
    static constexpr float kLeastEatDelay = 0.1f;
    static constexpr float kLeastSleep = 0.25f;
    // A food moving faster than this (units a second) counts as held, for the leaning objects.
    static constexpr float kMovingSpeed = 5.0f;
    // An eating cycle's bites come at most this many a second (a cycle time below reads as this).
    static constexpr float kShortestCycle = 0.05f;

    struct ParallaxObject {
        engine::Ref<engine::Transform> ObjectTransform;
        engine::Vector2 ParallaxMultiplier{1.0f, 1.0f};
        engine::Vector3 savePos{0.0f};
        engine::Vector3 targPos{0.0f};
    };

    std::vector<ParallaxObject> ParallaxObjects;
    float ParallaxSpeed = 7.0f;
    int eatPieces = 1;
    float customChewTime = 0.0f;
    float eatDelay = 0.0f;
    engine::Ref<engine::Transform> FeedTransform;
    int amountOfFoodsLeft = 0;
    bool busyEating = false;
    bool chewing = false;
    std::vector<engine::Ref<Food>> MyFoods;
    std::vector<engine::Ref<SpriteAnimsHelper>> AnimalSpriteAnimHelpers;
    engine::Ref<engine::AudioSource> EatAudio;
    bool hasBrokenEat = false;
    engine::Ref<Food> saveFood;
    // Whether the start found what a meal needs (a mouth); false leaves the animal inert.
    bool ready = false;

    void Start() override;
    void Update() override;

    bool tryFinishFood(const engine::Ref<Food>& overrideEatThis);
    bool EatSomeFood(const engine::Ref<Food>& overrideEatThis, bool ignoreBusy);
    void BiteSound(const engine::Ref<Food>& biteThis);
    void AteFoodPiece(const engine::Ref<Food>& biteThis) { BiteSound(biteThis); }
    bool testEatFood() const;
    engine::Ref<Food> saveEatFood() const;
    bool testHasPieces() const;

    // The sleepy wait of parts whose "Sleepy" lasts these many seconds (the first longer than the
    // quarter second it is cut by), never shorter than kLeastSleep.
    static float SleepyWait(const std::vector<float>& sleepyLengths);
    // Bites taken so far (each food bitten counts), for those who watch the meal.
    int bitesTaken() const { return m_Bites; }

private:
    engine::Routine OfferFood();
    engine::Routine BrokenOfferFood();
    engine::Routine EatFoodCustom();
    engine::Routine GoToCharSel(float waitTime);
    void PlayAll(const std::string& name);
    // The first part's positive length of that animation (0 for none).
    float LengthOf(const std::string& name) const;
    void EndingReaction();
    void SendToMouth(const engine::Ref<Food>& food);
    void Lean();
    int m_Bites = 0;
    bool m_Leaving = false;
};

} // namespace Pawlo
