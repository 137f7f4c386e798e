// AudioController: the base of the components that own the sounds of one area of the game (the
// restaurant's ambience, the start screen, the food, the tray, the frying pan, ...). It carries the
// name and the range of the mixer parameter that filters the outdoor ambience: the low-pass cut-off
// in hertz, from 351 (a closed door) up to 16000 in the restaurant and 22000 on the start screen.
// Setup and UnSetup are called by the game's root while the game runs; both do nothing here.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Maroki {

class GAMES_SUSHI_API AudioController : public engine::Component {
public:
    static constexpr const char* kOutdoorCutoffName = "OutdoorAmbienceLowpassCutoffFreq";

    std::string outdoorAmbienceCutoffFreqName = kOutdoorCutoffName;
    float outdoorAmbienceFreqMin = 351.0f;
    float outdoorAmbienceFreqStartScreenMax = 22000.0f;
    float outdoorAmbienceFreqRestaurantMax = 16000.0f;

    AudioController() = default;
    AudioController(const AudioController& o)
        : engine::Component(o), outdoorAmbienceCutoffFreqName(o.outdoorAmbienceCutoffFreqName),
          outdoorAmbienceFreqMin(o.outdoorAmbienceFreqMin),
          outdoorAmbienceFreqStartScreenMax(o.outdoorAmbienceFreqStartScreenMax),
          outdoorAmbienceFreqRestaurantMax(o.outdoorAmbienceFreqRestaurantMax) {}

    virtual void Setup() {}
    virtual void UnSetup() {}
};

} // namespace Maroki
