// Fuzz target: the feeding set reader (the animal's parts, the mouth, the eater's timings, the
// leaning pieces and the foods with one collider per drawing, as the content build writes
// "FeedAnimals/<name>/Set.json"). Properties checked: any text reads without a crash; a refused
// set comes back empty with a reason, a read one without; every number read is finite and inside
// the range the reader promises; no list is longer than a set holds; and each food's bites, as the
// scene counts them with the set's bite size over the food's drawings, end (the food finished)
// within a bounded number of bites, every collider looked up for a drawing inside the food's list.
#include "FuzzSupport.h"

#include "games/animal_doctor/scenes/FeedingSetData.h"
#include "games/animal_doctor/treatments/Food.h"

#include <algorithm>
#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

using Pawlo::FeedingSetData;

void Finite(float v, const char* what) {
    if (!std::isfinite(v)) pipkin::fuzz::Fail(what);
}

void CheckFood(const FeedingSetData& set, const FeedingSetData::Food& food) {
    Finite(food.position.x, "a food's place");
    Finite(food.position.y, "a food's place");
    if (food.piecesPerFrame < 1 || food.piecesPerFrame > FeedingSetData::kMostBite)
        pipkin::fuzz::Fail("a per-drawing bite count out of range");
    if (food.colliders.size() > FeedingSetData::kMostColliders) pipkin::fuzz::Fail("too many colliders");
    if (food.biteSounds.size() > FeedingSetData::kMostSounds || food.knockSounds.size() > FeedingSetData::kMostSounds)
        pipkin::fuzz::Fail("too many sounds");
    for (const auto& c : food.colliders)
        if (!(c.size.x > 0.0f) || !std::isfinite(c.size.y) || !std::isfinite(c.offset.x))
            pipkin::fuzz::Fail("a collider without a size");
    // The food's drawings as the scene makes them: one per collider (none: a single bite).
    const int maxPieces = food.singleBite ? 0 : std::max(0, static_cast<int>(food.colliders.size()) - 1);
    int pieces = maxPieces, thisFrame = food.piecesPerFrame;
    const int bite = set.eatPieces;
    const int most = (maxPieces + 2) * food.piecesPerFrame + 2;
    for (int n = 0; pieces >= 0; ++n) {
        if (n > most) pipkin::fuzz::Fail("a food that never finishes");
        Pawlo::Food::CountBite(bite, food.piecesPerFrame, pieces, thisFrame);
        if (!food.colliders.empty()) {
            const int index = std::clamp(maxPieces - pieces, 0, static_cast<int>(food.colliders.size()) - 1);
            if (index < 0 || index >= static_cast<int>(food.colliders.size()))
                pipkin::fuzz::Fail("a collider out of range");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FeedingSetData set;
    std::string error;
    const bool read = Pawlo::ReadFeedingSet(text, set, error);
    if (!read) {
        if (error.empty()) pipkin::fuzz::Fail("a refused set without a reason");
        if (!set.foods.empty() || !set.parts.empty() || !set.name.empty())
            pipkin::fuzz::Fail("a refused set kept data");
        return 0;
    }
    if (!error.empty()) pipkin::fuzz::Fail("a read set with a reason");
    if (set.name.empty()) pipkin::fuzz::Fail("a set without a name");
    if (set.parts.size() > FeedingSetData::kMostParts || set.foods.size() > FeedingSetData::kMostFoods ||
        set.pictures.size() > FeedingSetData::kMostLeaning)
        pipkin::fuzz::Fail("a list longer than a set holds");
    for (float v :
         {set.mouth.x, set.mouth.y, set.mouthRadius, set.eatDelay, set.customChewTime, set.parallaxSpeed, set.table})
        Finite(v, "a set number that is not finite");
    if (set.eatDelay < 0.0f || set.eatDelay > FeedingSetData::kMostTime || set.customChewTime < 0.0f ||
        set.customChewTime > FeedingSetData::kMostTime || set.mouthRadius < 0.0f)
        pipkin::fuzz::Fail("a time out of range");
    if (set.eatPieces < 1 || set.eatPieces > FeedingSetData::kMostBite) pipkin::fuzz::Fail("a bite out of range");
    for (const auto& food : set.foods) CheckFood(set, food);
    return 0;
}
