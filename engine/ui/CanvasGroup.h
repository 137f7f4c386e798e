// CanvasGroup: one alpha, interactable and blocks-raycasts setting for an object and everything
// below it. Alphas multiply down the hierarchy, and any group that is not interactable makes
// the controls below it not interactable, unless a group lower down ignores its parents.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class ENGINE_UI_API CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float a);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool v);
    // When false, pointers pass through the graphics below this group to what lies behind.
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool v);

    bool IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const override { return m_BlocksRaycasts; }

    // The product of the enabled groups' alphas at and above the object.
    static float GetInheritedAlpha(const GameObject* go);
    // False when an enabled group at or above the object is not interactable.
    static bool GroupsAllowInteraction(const GameObject* go);

    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyChanged();

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine
