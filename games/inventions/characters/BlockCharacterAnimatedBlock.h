// BlockCharacterAnimatedBlock: the block the carrier lays ("BuildingObjects/BlockManAnimatedBlock").
// It shows a block in the current colour ("BuildingObjects/DynamicBlock" under blockParent), slides
// from the carrier's back to the middle of its cell in 0.15 s while it pops, is written into the
// world's store on its layer and goes.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API BlockCharacterAnimatedBlock : public engine::Component {
public:
    static constexpr const char* kShownBlock = "BuildingObjects/DynamicBlock";
    static constexpr float kWait = 0.05f;
    static constexpr float kSlide = 0.15f;

    // Holds the shown block and plays "BlockManCreateBlock".
    engine::Ref<engine::GameObject> blockParent;
    // The layer the block is laid in (the template's: 0).
    int height = 0;

    void Drop();
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    engine::Routine Place();
};

} // namespace Tinkra::Scripts::Characters
