// PeriodicTableController: the table scene's conductor. Its back button marks the lab to come
// in without a veil and with the chart pulled down, sends both cameras away, stops the confetti
// and fades the music; the table camera then leaves for the lab. When the table camera has
// arrived on the current cell the creature's camera comes in.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <functional>

namespace Zintra {

class BlobCamera;
class PeriodicTableCamera;

class GAMES_ELEMENTS_LAB_API PeriodicTableController : public engine::Component {
public:
    engine::Ref<Zintra::BlobCamera> BlobCamera;
    engine::Ref<Zintra::PeriodicTableCamera> PeriodicTableCamera;
    // What the lab must know of the way back (its chart starts pulled down, the handle's time):
    // the scene fills it in.
    std::function<void()> MarkChartPulledDown;

    void Start() override;
    void OnDestroy() override;
    void OnBackButton();
    void OnReachedPeriodicTableCameraTarget(bool leavingScene);

private:
    bool subscribed = false;
};

} // namespace Zintra
