// PlateSwitching: the plating table's eight presentation plates. One of them is the main plate,
// resting on the turntable's top, that the food is plated on; at the belt's point of no return the
// counter takes it (detached, with its food grid) and a fresh plate of the same kind takes its
// place among the eight, and the next plate in turn becomes the main plate. The plates are made by
// the scene (their look), through `makePlate`.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/PresentationPlate.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API PlateSwitching : public engine::Component {
public:
    static constexpr int kPlateCount = 8;

    PlateSwitching() = default;
    PlateSwitching(const PlateSwitching& o) : engine::Component(o), spinningPlateTransform(o.spinningPlateTransform) {}

    // Where the main plate rests (the turntable's top).
    engine::Ref<engine::Transform> spinningPlateTransform;
    // Makes plate `index` under the transform (its model, renderer and food grid); a plate missing
    // one of them is refused (logged) and its entry stays empty.
    std::function<engine::Ref<PresentationPlate>(int index, const engine::Ref<engine::Transform>& parent)> makePlate;
    // After a hand-over the next plate in turn is the main one.
    bool selectNextAfterRelease = true;

    const std::vector<engine::Ref<PresentationPlate>>& presentationPlates() const { return _plates; }
    const engine::Ref<PresentationPlate>& selectedMainPlate() const { return _selected; }
    // Makes the eight plates (the play statistics learn how many) and selects the first.
    void Init();
    // Plate `index` becomes the main plate, on the turntable; the others wait hidden.
    bool SelectMainPlate(int index);
    // The main plate, detached from its parent, for the counter; a fresh plate takes its entry.
    // None when no main plate is selected.
    engine::Ref<PresentationPlate> ReleaseCurrentPresentationPlate();
    void Awake() override;

private:
    engine::Ref<PresentationPlate> Make(int index);
    std::vector<engine::Ref<PresentationPlate>> _plates;
    engine::Ref<PresentationPlate> _selected;
    int _selectedIndex = -1;
};

} // namespace Maroki
