// UIPanel: draws the enabled widgets below it (up to the next panel) as one mesh on its own object:
// widgets in depth order (then in the order they were enabled), one sub-mesh and so one draw for
// each run of widgets that share a material. The mesh is built again only when something a widget
// shows changed (its place relative to the panel, size, colour, depth, art), so an idle interface
// costs a comparison per widget and no upload. The panel's alpha multiplies its widgets' alpha.
// A clipping panel shows only what lies inside its clip range (a rectangle in the panel's local
// space: centre and size): quads are cut at its edges, their texture coordinates with them, and
// quads wholly outside are left out.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace GamesKit {

enum class UIClipping { None, HardClip };

class GAMES_KIT_SPRITE_UI_API UIPanel : public engine::Component {
public:
    UIPanel() = default;
    // A copy (a template's instance) starts without widgets and mesh: its own widgets join it as
    // they are enabled, and it builds its own mesh when it wakes.
    UIPanel(const UIPanel& other)
        : engine::Component(other), m_Alpha(other.m_Alpha), m_Clipping(other.m_Clipping),
          m_ClipRange(other.m_ClipRange) {}
    UIPanel& operator=(const UIPanel&) = delete;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    UIClipping clipping() const { return m_Clipping; }
    void SetClipping(UIClipping clipping);
    // Centre (x, y) and size (z, w) of the clip rectangle, panel-local units.
    const engine::Vector4& clipRange() const { return m_ClipRange; }
    void SetClipRange(const engine::Vector4& range);
    // The clip rectangle; without clipping an unbounded one.
    engine::Rect clipRect() const;
    // Whether a world point lies inside the clip rectangle (always without clipping).
    bool IsVisible(const engine::Vector3& worldPosition) const;

    // Draws of the last build (sub-meshes), and how many builds there were.
    int drawCalls() const { return m_DrawCalls; }
    int buildCount() const { return m_Builds; }
    const std::vector<UIWidget*>& widgets() const { return m_Widgets; }

    // Gathers the widgets and builds the mesh now if anything changed (LateUpdate calls it).
    void Refresh();

    // Widgets join and leave as they are enabled and disabled.
    void AddWidget(UIWidget* widget);
    void RemoveWidget(UIWidget* widget);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Entry {
        const UIWidget* widget = nullptr;
        engine::Matrix4x4 toPanel{1};
        engine::Vector2 min{0}, max{0};
        engine::Rect uv;
        engine::Color32 color;
        int depth = 0;
        const engine::Material* material = nullptr;
        bool operator==(const Entry& o) const;
    };
    bool ClipQuad(const Entry& e, const engine::Rect& clip, engine::Vector3 (&corners)[4],
                  engine::Vector2 (&uvs)[4]) const;
    void Build(const std::vector<Entry>& entries, const std::vector<engine::Ref<engine::Material>>& materials);

    std::vector<UIWidget*> m_Widgets;
    std::vector<Entry> m_Drawn;
    engine::Ref<engine::Mesh> m_Mesh;
    float m_Alpha = 1.0f;
    UIClipping m_Clipping = UIClipping::None;
    engine::Vector4 m_ClipRange{0.0f};
    int m_DrawCalls = 0;
    int m_Builds = 0;
    bool m_Dirty = true;
};

} // namespace GamesKit
