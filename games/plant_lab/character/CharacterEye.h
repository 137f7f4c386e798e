// CharacterEye: the plant's eye solvers, one of its subcomponents: they look where the plant looks,
// with fixed timing: full weight while there is a point and for 1 s after it is gone. Without
// solvers from its template it takes the pupils of the plant's own model (looked for on its first
// tick): each pupil slides a little across the eye, never in depth. A worn eye (EyeAccessory)
// turns its own pupil, so pupils under one are left to it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/LookAtTransform.h"

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterEye : public CharacterSubcomponent {
public:
    std::vector<std::shared_ptr<Gruvio::LookAtTransform>> lookAtTransforms;

    void Setup() override;
    void Tick() override;

private:
    void FindPupils();

    bool _searchedPupils = false;
    float _lastLookAtTime = -1000;
    engine::Vector3 _lastLookAtPosition{0};
};

} // namespace Gruvio
