// UIWidget: the base of what the interface toolkit draws. A widget is a quad whose size is its
// object's local scale (a 256 by 256 thumbnail has scale (256, 256, 1)), placed about its pivot,
// tinted by its colour and ordered by its depth. It does not draw itself: the nearest UIPanel above
// it gathers its panel's widgets into one mesh, in depth order, one draw per run of a material.
// "MakePixelPerfect" (a message every widget answers) sizes it to its art's pixels.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <ostream>
#include <string_view>

namespace GamesKit {

class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
GAMES_KIT_SPRITE_UI_API const char* ToString(UIPivot pivot);
inline void PrintTo(UIPivot v, std::ostream* os) { *os << ToString(v); }

// What a widget gives its panel: the material, the texture rectangle (uv, 0..1) and the tint.
struct UIWidgetQuad {
    engine::Ref<engine::Material> material;
    engine::Rect uv{0, 0, 1, 1};
};

class GAMES_KIT_SPRITE_UI_API UIWidget : public engine::Component {
public:
    int depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    UIPivot pivot() const { return m_Pivot; }
    void SetPivot(UIPivot pivot) { m_Pivot = pivot; }
    // The pivot as a fraction of the quad from its lower-left corner: (0, 1) top left.
    engine::Vector2 pivotOffset() const;

    const engine::Color& color() const { return m_Color; }
    void SetColor(const engine::Color& color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // The quad's corners in the object's local space: lower left and upper right.
    engine::Vector2 localMin() const;
    engine::Vector2 localMax() const;

    // Fills the quad to draw; false when the widget has nothing to show (no sprite, no material).
    virtual bool GetQuad(UIWidgetQuad& out) const = 0;
    // The art's size in pixels; (0, 0) when unknown.
    virtual engine::Vector2 pixelSize() const { return {0, 0}; }
    // World units per art pixel.
    virtual float unitsPerPixel() const { return 1.0f; }

    // Scales the widget to its art's pixels and puts its edges on whole pixels; a widget without
    // art only has its position rounded.
    virtual void MakePixelPerfect();

    // The panel that draws it; null outside any panel.
    UIPanel* panel() const { return m_Panel.Lock().get(); }

    // Sends a message to every object that holds an active widget, once per object (the toolkit's
    // "tell all widgets", as an atlas switch does with "MakePixelPerfect").
    static void SendToAll(std::string_view message);

    // Adds the messages widgets answer (the library's front door calls it).
    static void RegisterMessages();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Depth = 0;
    UIPivot m_Pivot = UIPivot::Center;
    engine::Color m_Color = engine::Color::white();
    engine::WeakRef<UIPanel> m_Panel;
};

} // namespace GamesKit
