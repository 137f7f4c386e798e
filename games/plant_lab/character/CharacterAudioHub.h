// CharacterAudioHub: one kind of plant's voice, seventeen sound sets from grunts to singing. The
// sets come from the game's content as "Audio/Sets/<plant>_<field>.json"; one the content lacks
// stays null and plays nothing.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterAudioHub : public engine::Component {
public:
    static constexpr int kVoiceCount = 17;

    engine::Ref<SAEffect> annoyedGrunt;
    engine::Ref<SAEffect> anticipation;
    engine::Ref<SAEffect> disgusted;
    engine::Ref<SAEffect> dislike;
    engine::Ref<SAEffect> eating;
    engine::Ref<SAEffect> feelNice;
    engine::Ref<SAEffect> feelReallyNice;
    engine::Ref<SAEffect> happyEvolution;
    engine::Ref<SAEffect> hurtGrunt;
    engine::Ref<SAEffect> jumpGrunt;
    engine::Ref<SAEffect> powerup;
    engine::Ref<SAEffect> puke;
    engine::Ref<SAEffect> singing;
    engine::Ref<SAEffect> surprisedHappy;
    engine::Ref<SAEffect> surprisedScared;
    engine::Ref<SAEffect> tickledLaugh;
    engine::Ref<SAEffect> yummy;

    // Calls f(name, field) for each voice, in order.
    template <class F>
    void VisitVoices(F&& f) {
        f("annoyedGrunt", annoyedGrunt);
        f("anticipation", anticipation);
        f("disgusted", disgusted);
        f("dislike", dislike);
        f("eating", eating);
        f("feelNice", feelNice);
        f("feelReallyNice", feelReallyNice);
        f("happyEvolution", happyEvolution);
        f("hurtGrunt", hurtGrunt);
        f("jumpGrunt", jumpGrunt);
        f("powerup", powerup);
        f("puke", puke);
        f("singing", singing);
        f("surprisedHappy", surprisedHappy);
        f("surprisedScared", surprisedScared);
        f("tickledLaugh", tickledLaugh);
        f("yummy", yummy);
    }

    // Fills the voices from the sets "<plantName>_<field>"; answers how many were found.
    int LoadVoices(const std::string& plantName);
    // A hub object for the plant kind (hidden, named "<plantName>AudioHub") with its voices loaded.
    static engine::Ref<CharacterAudioHub> Create(const std::string& plantName);
    // The hub of a plant kind, made once per visit (the game's statics reset forgets them); null
    // when the content has none of its voices.
    static engine::Ref<CharacterAudioHub> ForPlant(PlantTypeID type);
};

} // namespace Gruvio
