// CharacterEventReceiver: on the plant's model root, beside its animator: the clips' event markers
// ("EyeBlink", "OnVoice", ...) land here and go to the plant's face and voice.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CharacterEventReceiver : public engine::Component {
public:
    engine::Ref<CharacterPlant> character;

    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace Gruvio
