// Fuzz target: the treatment scenes' layout reader (where the pieces of a treatment stand, by
// name: points, poses and lists of either). Properties checked: any text reads without a crash; a
// text that is no layout reads as refused; every place asked for, of any name the text holds or
// not, is finite (a missing, broken or wrong-kind entry stands at the origin); no list holds more
// places than a treatment has.
#include "FuzzSupport.h"

#include "games/animal_doctor/scenes/TreatmentPieces.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

void CheckPlace(const Pawlo::TreatmentPieces::Place& place) {
    if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.angle))
        pipkin::fuzz::Fail("a place that is not finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto layout = Pawlo::TreatmentPieces::Layout::FromText(text, "fuzz");
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (layout.ok() && !(json.is_object() && !json.empty())) pipkin::fuzz::Fail("a text that is no layout was taken");
    if (json.is_object())
        for (const auto& [name, value] : json.items()) {
            CheckPlace(layout.At(name));
            if (layout.List(name).size() > Pawlo::TreatmentPieces::Layout::kMostPlaces)
                pipkin::fuzz::Fail("a list longer than a treatment holds was taken");
            for (const auto& place : layout.List(name)) CheckPlace(place);
        }
    for (const char* name : {"", "bone", "missing"}) {
        CheckPlace(layout.At(name));
        for (const auto& place : layout.List(name)) CheckPlace(place);
    }
    return 0;
}
