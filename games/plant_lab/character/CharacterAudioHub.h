// CharacterAudioHub: the voice clips of one kind of plant (a component on a template the plant
// blueprint names): seventeen sound sets.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterAudioHub : public engine::Component {
public:
    engine::Ref<SAEffect> annoyedGrunt, anticipation, disgusted, dislike, eating, feelNice, feelReallyNice,
        happyEvolution, hurtGrunt, jumpGrunt, powerup, puke, singing, surprisedHappy, surprisedScared, tickledLaugh,
        yummy;
};

} // namespace Gruvio
