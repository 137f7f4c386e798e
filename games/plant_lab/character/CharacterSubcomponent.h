// CharacterSubcomponent: the base of the plant character's body parts (animator driver, body, eyes,
// legs, look-at, moss). The plant binds `character` to itself, sets each part up and ticks it in
// its authored execution order (CharacterPlant::subcomponentsExecutionOrder) and tells each of
// touches, jumps and flights in that order. Every hook is empty here; `shouldUpdate` is for the
// parts' own use.
//
// A part sits on the plant's object or one of its children; a part holding references into the
// plant's tree redirects them in OnAfterInstantiate (the plant's template is copied per plant).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Gruvio {

class CharacterPlant;
class PanState;

class GAMES_PLANT_LAB_API CharacterSubcomponent : public engine::Component {
public:
    // Drops the links this part holds to the plant, its other parts and the scene once it is
    // destroyed, so that no ring of them outlives the scene.
    void OnDestroy() override;
    // The plant, bound by the plant's Setup before the part's own Setup.
    engine::Ref<CharacterPlant> character;
    bool shouldUpdate = true;

    virtual void Setup() {}
    virtual void Tick() {}
    virtual void OnTouchStart(const std::shared_ptr<PanState>& pan) {}
    virtual void OnTouchUpdate(const std::shared_ptr<PanState>& pan) {}
    virtual void OnTouchEnd(const std::shared_ptr<PanState>& pan) {}
    virtual void OnJumpStart() {}
    virtual void OnJumpEnd() {}
    virtual void OnFlyStart() {}
    virtual void OnFlyEnd() {}

    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace Gruvio
