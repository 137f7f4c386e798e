// Fuzz target: the editing tools' start configuration reader (ReadSceneStartEditorConfigurationText).
// Properties checked: reading never fails hard and always gives a configuration; every station,
// food mode and place it keeps is one the game names; every starting size is a finite size; the
// corrected place is one of the places too.
#include "FuzzSupport.h"

#include "games/sushi/scenes/SceneStartEditorConfiguration.h"

#include <cmath>

namespace {
bool KnownPlace(Maroki::SpawnType s) { return s >= Maroki::SpawnType::None && s <= Maroki::SpawnType::Tray; }
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    auto c = Maroki::ReadSceneStartEditorConfigurationText(text, "fuzz");
    if (!c) pipkin::fuzz::Fail("the reader gave no configuration");
    if (c->startingStation < Maroki::StationType::None || c->startingStation > Maroki::StationType::FoodPreparation)
        pipkin::fuzz::Fail("a kept station is not a station");
    if (c->foodModeType < Maroki::FoodModeType::None || c->foodModeType > Maroki::FoodModeType::Vegan)
        pipkin::fuzz::Fail("a kept food mode is not a mode");
    if (!KnownPlace(c->spawnFoodItems)) pipkin::fuzz::Fail("a kept place is not a place");
    for (const auto& f : c->startingFoodItems)
        if (!std::isfinite(f.startingSize) || f.startingSize < 0.0f)
            pipkin::fuzz::Fail("a starting size is not a size");
    for (const auto& o : c->overriders)
        if (!KnownPlace(o.spawnType) || !KnownPlace(o.overridenSpawnType)) pipkin::fuzz::Fail("an overrider's place");
    if (!KnownPlace(c->GetCorrectedSpawnType())) pipkin::fuzz::Fail("the corrected place is not a place");
    return 0;
}
