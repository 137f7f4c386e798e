// BaseRaycaster: a component that finds what lies under a pointer for the event system (the
// graphic raycaster of a canvas). Enabled raycasters register themselves.
#pragma once

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public UIBehaviour {
public:
    // Appends every hit under the pointer.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera the hits were found through; null for screen overlays.
    virtual Camera* eventCamera() const = 0;
    // Orders raycasters of different canvases: higher first.
    virtual int sortOrderPriority() const;
    virtual int renderOrderPriority() const;
    // The raycaster of the root canvas this one belongs to (hits compare depths only within one).
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    static const std::vector<BaseRaycaster*>& allRaycasters();

    void OnEnable() override;
    void OnDisable() override;
    ~BaseRaycaster() override;
};

} // namespace engine
