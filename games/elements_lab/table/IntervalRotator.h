// IntervalRotator: a cell's flipper, carrying the tile on its front and an icon on its back.
// Switched on, it turns over every `interval` seconds; ShowSide puts a side to the front at once.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API IntervalRotator : public engine::Component {
public:
    bool showingFront = true;
    float interval = 2.5f;

    bool ShowingFront() const { return showingFront; }
    void ShowSide(bool front);
    void Activate(bool activate);
    void Update() override;

private:
    float timer = 0.0f;
};

} // namespace Zintra
