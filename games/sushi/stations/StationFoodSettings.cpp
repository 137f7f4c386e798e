// The stations' food settings (see the header).
#include "games/sushi/stations/StationFoodSettings.h"

#include "games/sushi/food/FoodManager.h"

#include <memory>

namespace Maroki {

namespace {

// Holds one row of food rules per station type and copies the matching row onto a station. The
// station's type must be set before the call, because it alone picks the row; values common to all
// rows are written directly instead of having a column.
struct FoodSettings {
    StationType type;
    bool canBeSpawned, closesTray, moveBetweenStations, canChangeStation, smallGrab, depthFake, dissipation, bubbles;
};

// clang-format off
constexpr FoodSettings kSettings[] = {
    //  type                          spawn  closes  moves  change  grab   depth  cools  bubbles
    {StationType::Door,               false, false,  false, false,  false, false, true,  false},
    {StationType::Serving,            true,  false,  true,  true,   false, false, true,  false},
    {StationType::Fridge,             true,  false,  true,  true,   false, false, true,  false},
    {StationType::FoodPreparation,    true,  false,  true,  true,   false, false, true,  false},
    {StationType::PlatePresentation,  true,  false,  true,  true,   true,  false, true,  false},
    {StationType::Cutting,            true,  true,   false, false,  true,  true,  true,  false},
    {StationType::HotPlate,           true,  true,   false, false,  false, false, false, true},
    {StationType::RollMat,            true,  true,   false, false,  false, true,  true,  false},
    {StationType::RiceShaping,        true,  true,   false, false,  true,  true,  true,  false},
    {StationType::FoodShaping,        true,  true,   false, false,  false, false, true,  false},
};
// clang-format on

const std::shared_ptr<const SceneFoodDragger>& TableFoodDragger() {
    // Built on the first call and then shared by every station that takes foods; being const, it
    // cannot be changed through one station for the others.
    static const auto dragger = std::make_shared<const SceneFoodDragger>();
    return dragger;
}

} // namespace

void AuthorStationFoodSettings(Station& station) {
    for (const auto& s : kSettings) {
        // A type without a row, such as None, leaves the station's fields untouched.
        if (s.type != station.type) continue;
        station.foodCanBeSpawned = s.canBeSpawned;
        station.spawningFoodFromTrayClosesTray = s.closesTray;
        station.moveFoodBetweenStations = s.moveBetweenStations;
        station.foodCanChangeStation = s.canChangeStation;
        station.applyInteractionSettings = s.smallGrab;
        // Written for every row, but it matters only where applyInteractionSettings is true:
        // Cutting grabs within 0.2, while HotPlate uses the scene's default reach.
        station.grabFoodRadius = 0.2f;
        station.depthFakePhysicsEnabled = s.depthFake;
        station.enableeHeatDissipation = s.dissipation;
        station.enableHeatSteam = true;
        station.enableHeatBubles = s.bubbles;
        station.isInterestedInCollisionsWithNonFoods = false;
        station.openTrayOffset = engine::Vector3(0.0f);
        station.openTrayRotation = engine::Vector3(0.0f);
        // Door, where no food can be spawned, gets a null template, so readers of this field must
        // allow for none.
        station.foodDraggerTemplate = s.canBeSpawned ? TableFoodDragger() : nullptr;
        return;
    }
}

} // namespace Maroki
