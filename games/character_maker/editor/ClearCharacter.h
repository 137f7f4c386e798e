// ClearCharacter: on "UI", wipes the character for a fresh start while it is hidden in its box:
// white paint, clear sticker layers, no face parts, the stamp backups cleared and the count 0.
// The saved images stay on disk until the parts are saved again. The face-part menu's limits are
// refreshed with its panel active (its icons are found only then), so that icons dimmed by the
// limits come back.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Dolbo {

class UserInteraction;

class GAMES_CHARACTER_MAKER_API ClearCharacter : public engine::Component {
public:
    // The box outro with a new character to follow (its end calls Clear); unset: Clear at once.
    std::function<void()> slideOutForNewCharacter;

    void Start() override;
    void DoTheDeed();
    void Clear();

    std::vector<engine::Ref<engine::GameObject>> parts;
    // The editor on "UI", found when the component starts: its face-part panel.
    engine::Ref<UserInteraction> userInteraction;
};

GAMES_CHARACTER_MAKER_API void RegisterClearCharacter();

} // namespace Dolbo
