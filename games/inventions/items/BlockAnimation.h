// BlockAnimation: an authored block that pops into place once ("BlockManCreateBlock" on its
// model) and then settles for good: its clip player and this component are removed (the engine
// keeps no static-object flag; nothing moves it afterwards).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API BlockAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> model;

protected:
    void Start() override;
    // A copy's references point into the copy.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine SettleWhenStill();
};

} // namespace Tinkra::Scripts::Items
