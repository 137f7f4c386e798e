// BlobMagnet: while the oscillator's voltage is above 0.2 it sets the creature's velocity towards
// the magnet, ten times the voltage times the offset, with a sideways jitter of up to 2 x voltage.
// The voltage is read through `Voltage`, which the oscillator's scene fills with the oscillator's
// own; left empty it is the creature's status voltage, which the oscillator writes too.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API BlobMagnet : public engine::Component {
public:
    // The oscillator's voltage (0 to 1); empty: the creature's status voltage.
    std::function<float()> Voltage;

    BlobMagnet() = default;
    BlobMagnet(const BlobMagnet& o) : engine::Component(o), Voltage(o.Voltage) {}

    void Start() override;
    void Update() override;

private:
    float CurrentVoltage() const;

    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgPos{0.0f};
};

GAMES_ELEMENTS_LAB_API void RegisterBlobMagnet();

} // namespace Zintra
