// A feeding set as the content build writes it ("FeedAnimals/<name>/Set.json"): the animal's parts
// (figures in their own folders, placed on the set), the mouth point and its trigger, the eater's
// timings, the objects that lean towards the held food, the bite source's sounds and the foods
// (each a figure of drawings, one collider per drawing in the order they are eaten, its sounds,
// crumbs and handling values). Places are world units about the set's origin.
//
// ReadFeedingSet checks every field as it reads it: a field of the wrong kind, a number that is not
// finite or outside its range, a list longer than a set holds, refuses the whole set with the reason
// (the field and why) in `error`; the scene then has no set for the animal.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pawlo {

struct FeedingSetData {
    // What a set may hold.
    static constexpr size_t kMostParts = 12;
    static constexpr size_t kMostFoods = 8;
    static constexpr size_t kMostColliders = 32;
    static constexpr size_t kMostSounds = 16;
    static constexpr size_t kMostLeaning = 8;
    static constexpr float kMostTime = 30.0f;
    static constexpr int kMostBite = 100;

    struct Part {
        std::string name, folder;
        engine::Vector2 position{0.0f};
        float depth = 0.0f;
        int order = 10;
        // Its picture leans towards the held food by this much of the food's offset (0, 0: not).
        engine::Vector2 lean{0.0f};
    };
    struct Picture {
        std::string name, picture;
        engine::Vector2 position{0.0f};
        float depth = 0.0f;
        int order = 5;
        engine::Vector2 lean{0.0f};
    };
    struct Collider {
        // A box of that size, or (size.y 0) a circle of radius size.x, at that offset.
        engine::Vector2 size{0.0f};
        engine::Vector2 offset{0.0f};
    };
    struct Food {
        std::string name, folder;
        engine::Vector2 position{0.0f};
        float angle = 0.0f;
        float pickSize = 1.0f;
        int piecesPerFrame = 1;
        float offsetAboveFinger = 0.5f;
        float randomRotation = 10.0f;
        engine::Vector2 maxRotation{-10.0f, 10.0f};
        float randomOffset = 0.1f;
        float freeDrag = 0.5f, grabbedDrag = 7.0f, freeAngDrag = 0.5f, grabbedAngDrag = 5.0f;
        float springDampingRatio = 1.0f, springFrequency = 3.0f;
        float fixedAngle = 0.0f;
        bool useFixedAngle = false;
        bool needToHold = false;
        bool singleBite = false;
        float collisionSoundThreshold = 10.0f;
        std::vector<Collider> colliders;
        std::vector<std::string> biteSounds, knockSounds;
        engine::Color crumbs{0.9f, 0.7f, 0.4f, 1.0f};
        int order = 20;
    };

    std::string name;
    std::string backdrop;
    std::vector<Part> parts;
    std::vector<Picture> pictures;
    std::string mouthName = "FeedPosition";
    engine::Vector2 mouth{0.0f};
    // The mouth's trigger radius; 0: no trigger (the mouth polls the foods).
    float mouthRadius = 0.5f;
    int eatPieces = 1;
    float eatDelay = 0.3f;
    float customChewTime = 0.0f;
    float parallaxSpeed = 7.0f;
    // The top of the table the foods lie on (world y).
    float table = -3.6f;
    std::vector<Food> foods;
};

GAMES_ANIMAL_DOCTOR_API bool ReadFeedingSet(std::string_view text, FeedingSetData& out, std::string& error);

// The text of the set at `key` ("FeedAnimals/<name>/Set.json") in the game's content; empty when
// the content has none.
GAMES_ANIMAL_DOCTOR_API std::string DefaultFeedingSetText(const std::string& key);
// Where the feeding scene reads a set's text: the content (empty) unless a test hands in its own.
GAMES_ANIMAL_DOCTOR_API std::function<std::string(const std::string& key)>& FeedingSetSource();

} // namespace Pawlo
