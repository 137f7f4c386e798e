// Selectable: the base of every control (button, toggle, slider, scrollbar, drop-down, text
// field). It tracks whether the pointer is inside and pressed and whether the control is
// selected, and shows that state on its target graphic: a colour tint faded over a short time,
// or a sprite swap. A control that is not interactable (itself, or through a canvas group
// above it) shows the disabled look and ignores the pointer.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return ColorBlock{}; }
    bool operator==(const ColorBlock&) const = default;
};

struct SpriteState {
    Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    static Navigation defaultNavigation() { return Navigation{}; }
};

class ENGINE_UI_API Selectable : public UIBehaviour,
                                 public IPointerDownHandler,
                                 public IPointerUpHandler,
                                 public IPointerEnterHandler,
                                 public IPointerExitHandler,
                                 public ISelectHandler,
                                 public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable();
    Selectable(const Selectable& other);
    ~Selectable() override;

    static const std::vector<Selectable*>& allSelectablesArray();

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool v);
    // Interactable itself and allowed by every canvas group above.
    virtual bool IsInteractable() const;
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& s);
    const Navigation& navigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& n) { m_Navigation = n; }
    // The graphic the state is shown on (the graphic on the same object unless set).
    Ref<Graphic> targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& g);
    // The target graphic as an image, or null.
    Ref<Image> image() const;

    SelectionState currentSelectionState() const;
    bool IsPressed() const { return IsActive() && m_IsPointerDown; }
    bool IsHighlighted() const { return IsActive() && m_IsPointerInside; }
    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;
    void OnAfterInstantiate(const CloneMap& map) override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    virtual void InstantClearState();
    bool hasSelection() const { return m_HasSelection; }

private:
    void StartColorTween(const Color& target, bool instant);
    void DoSpriteSwap(const Ref<Sprite>& s);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Navigation m_Navigation;
    Ref<Graphic> m_TargetGraphic;
    bool m_GroupsAllowInteraction = true;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
};

} // namespace engine
