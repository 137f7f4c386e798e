// UpdateManagedBehaviour: the base of the plant lab's scene components. A component joins the
// scene's update manager when it starts, and, when it is a touch receiver, the scene's touch system
// too; when it is destroyed it leaves both and then releases what it holds (Destroy). Subclasses
// add whichever tick, set-up and touch interfaces they need (IUpdateManaged.h, ITouchReceiver.h).
// A subclass whose type is not in the update list is refused: it is neither set up, ticked nor
// registered for touches.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"

#include "engine/core/Component.h"

#include <memory>

namespace Gruvio {

class GAMES_PLANT_LAB_API UpdateManagedBehaviour : public engine::Component, public virtual IUpdateManaged {
public:
    // Keeps the engine's Destroy(object) in reach beside the hook below.
    using engine::Object::Destroy;

    // Overrides call the base first.
    void Start() override;
    void OnDestroy() override;

    // This component as the update manager and the touch system hold it.
    std::shared_ptr<IUpdateManaged> AsManaged();

protected:
    // Releases what the subclass holds; called last when the component is destroyed.
    virtual void Destroy() = 0;
};

} // namespace Gruvio
