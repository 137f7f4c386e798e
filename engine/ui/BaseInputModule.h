// BaseInputModule: turns one kind of input into events through its event system. The shared
// pieces: the entering and leaving of objects as a pointer moves, and picking the best hit.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class EventSystem;
class PointerEventData;

class ENGINE_UI_API BaseInputModule : public UIBehaviour {
public:
    // Called once per frame by the event system while this module is current.
    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool IsPointerOverGameObject(int pointerId) const { return false; }

    EventSystem* eventSystem() const;

    void OnEnable() override;
    void OnDisable() override;

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);

protected:
    // Sends exits to the objects the pointer left and enters to those it now is in; objects
    // above both keep their state.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, const Ref<GameObject>& newEnterTarget);
    static Ref<GameObject> FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b);

    std::vector<RaycastResult> m_RaycastResultCache;
};

} // namespace engine
