// CharacterSceneController: the base of a work station's behaviour of the plant it holds. The
// station gives the plant its behaviour before the plant's Setup (SetCharacterSceneController); the
// plant binds it and sets it up at the end of its own Setup, ticks it after its weight and leg
// modifiers and before its locomotion, and late-ticks it after its attachment points. Every hook is
// empty here.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CharacterSceneController {
public:
    virtual ~CharacterSceneController() = default;

    // Binds the plant, then Setup().
    void Setup(const engine::Ref<CharacterPlant>& character) {
        _character = character;
        Setup();
    }
    virtual void Setup() {}
    virtual void Tick() {}
    virtual void LateTick() {}

    const engine::Ref<CharacterPlant>& character() const { return _character; }

protected:
    engine::Ref<CharacterPlant> _character;
};

} // namespace Gruvio
