// ToyPuffs: the particle puffs of the lab's toys, by name:
//   "mushroom explosion"  a mushroom going off (the scene hub's own explosion)
//   "flower_pickup"       a flower lifting off the floor onto the plant (petal-coloured sparks)
//   "ball_hit"            the ball knocked by the plant (a dust puff, bigger for a harder hit)
//   "toy_appear"          a toy popping up on the floor (a soft poof)
//   "fly_eaten"           the fly snapped up in a mouth (crumbs)
// Each is the running scene's particle hub's effect or a bigger copy of one of its effects with
// colours of its own, made on first use and kept while that hub lives (the holders go with the
// scene). Their particles draw from seeds of their own, so a puff leaves the game's random stream
// (the storm's timing, the toys' places) as it was. Without a hub nothing plays; an unknown name is
// logged once.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Gruvio {

class ParticleSystemHub;
class StrengthBasedParticleSystem;

class GAMES_PLANT_LAB_API ToyPuffs {
public:
    // The names above.
    static const std::set<std::string>& Names();

    // The effect of that name from the running scene's hub, or null.
    std::shared_ptr<StrengthBasedParticleSystem> Effect(const std::string& name);
    // Plays the named puff at a place (no rotation) and a strength.
    void Play(const std::string& name, engine::Vector3 at, float strength);

private:
    engine::WeakRef<ParticleSystemHub> _hub;
    std::map<std::string, std::shared_ptr<StrengthBasedParticleSystem>> _effects;
    std::set<std::string> _unknownLogged;
};

} // namespace Gruvio
