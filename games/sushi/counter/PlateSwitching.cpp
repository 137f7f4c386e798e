// The plating table's plates (PlateSwitching.h).
#include "games/sushi/counter/PlateSwitching.h"

#include "games/sushi/counter/Tracking.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Maroki {

void PlateSwitching::Awake() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
}

engine::Ref<PresentationPlate> PlateSwitching::Make(int index) {
    auto plate = makePlate ? makePlate(index, transform()) : nullptr;
    if (!plate || !plate->IsComplete()) {
        engine::Debug::LogWarning("[PlateSwitching] Plate " + std::to_string(index) + " could not be made");
        return nullptr;
    }
    plate->index = index;
    plate->gameObject()->SetActive(false);
    return plate;
}

void PlateSwitching::Init() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
    _plates.assign(kPlateCount, nullptr);
    for (int i = 0; i < kPlateCount; ++i) _plates[static_cast<size_t>(i)] = Make(i);
    Tracking::nrOfPresentationPlates = kPlateCount;
    SelectMainPlate(0);
}

bool PlateSwitching::SelectMainPlate(int index) {
    if (index < 0 || index >= static_cast<int>(_plates.size()) || !_plates[static_cast<size_t>(index)]) return false;
    if (_selected && _selected->gameObject()) _selected->gameObject()->SetActive(false);
    _selected = _plates[static_cast<size_t>(index)];
    _selectedIndex = index;
    auto t = _selected->transform();
    t->SetParent(spinningPlateTransform, false);
    t->SetLocalPosition({0.0f, 0.02f, 0.0f});
    _selected->gameObject()->SetActive(true);
    return true;
}

engine::Ref<PresentationPlate> PlateSwitching::ReleaseCurrentPresentationPlate() {
    if (!_selected) return nullptr;
    auto plate = _selected;
    const int index = _selectedIndex;
    plate->transform()->SetParent(nullptr, true);
    _plates[static_cast<size_t>(index)] = Make(index);
    _selected = nullptr;
    _selectedIndex = -1;
    if (selectNextAfterRelease) {
        // The next plate that exists, in turn.
        for (int step = 1; step <= kPlateCount; ++step)
            if (SelectMainPlate((index + step) % kPlateCount)) break;
    }
    return plate;
}

} // namespace Maroki
