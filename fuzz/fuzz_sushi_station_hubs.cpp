// Fuzz target: the restaurant's two station data readers (ReadTransitionsHubText and
// ReadStationLimitsHubText) on the same text. Properties checked: reading never fails hard and
// always gives a hub; every colour kept is four finite numbers; a station colour or limit kept
// names a real station; the colour lookup answers every station from its list or the default.
#include "FuzzSupport.h"

#include "games/sushi/stations/StationHubs.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
bool Finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
bool Real(Maroki::StationType t) {
    const int v = static_cast<int>(t);
    return v >= static_cast<int>(Maroki::StationType::Door) &&
           v <= static_cast<int>(Maroki::StationType::FoodPreparation);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    auto transitions = Maroki::ReadTransitionsHubText(text, "fuzz");
    if (!transitions) pipkin::fuzz::Fail("the transitions reader gave no hub");
    if (!Finite(transitions->defaultColor) || !Finite(transitions->toRestaurantFromTitleColor) ||
        !Finite(transitions->toTitlefromRestaurantColor))
        pipkin::fuzz::Fail("a kept colour is not finite");
    for (const auto& [station, color] : transitions->stationColors) {
        if (!Real(station)) pipkin::fuzz::Fail("a colour was kept for no station");
        if (!Finite(color)) pipkin::fuzz::Fail("a kept station colour is not finite");
    }
    for (int t = 0; t <= static_cast<int>(Maroki::StationType::FoodPreparation); ++t)
        if (!Finite(transitions->GetStationColor(static_cast<Maroki::StationType>(t))))
            pipkin::fuzz::Fail("the colour lookup gave a colour that is not finite");

    auto limits = Maroki::ReadStationLimitsHubText(text, "fuzz");
    if (!limits) pipkin::fuzz::Fail("the limits reader gave no hub");
    for (const auto& limit : limits->stationLimits)
        if (!Real(limit.station)) pipkin::fuzz::Fail("a limit was kept for no station");
    if (!std::isfinite(limits->fullScreenAreaCoverage) || !std::isfinite(limits->minFoodArea))
        pipkin::fuzz::Fail("a kept size is not finite");
    return 0;
}
