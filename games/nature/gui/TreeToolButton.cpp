// The tree tool button's icon swap by the chosen kind.
#include "games/nature/gui/TreeToolButton.h"

#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/TreeTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

namespace {

// Keeps one icon current and, while the tree tool is out, fits it to that tool's brush frame by
// frame. Start fills in the icons and begins on the spruce, Update asks IconFor for the wanted
// icon, and a change runs in two phases: the old icon shrinks to almost nothing, then the new one
// takes its place and grows.
engine::Ref<engine::GameObject> NamedChild(const engine::Component& root, const char* name) {
    auto t = internal::FindNamedTransform(root, name);
    return t ? t->gameObject() : engine::Ref<engine::GameObject>{};
}

} // namespace

void TreeToolButton::Start() {
    Button::Start();
    if (!spruceIcon) spruceIcon = NamedChild(*this, "SpruceIcon");
    if (!birchIcon) birchIcon = NamedChild(*this, "BirchIcon");
    if (!pineIcon) pineIcon = NamedChild(*this, "PineIcon");
    if (!aspenIcon) aspenIcon = NamedChild(*this, "AspenIcon");
    if (!oakIcon) oakIcon = NamedChild(*this, "OakIcon");
    currentIcon = spruceIcon;
}

// Alder shares the aspen icon. An empty result makes Update keep the current icon.
engine::Ref<engine::GameObject> TreeToolButton::IconFor(TreeCategory treeKind) const {
    switch (treeKind) {
    case TreeCategory::Pine: return pineIcon;
    case TreeCategory::Birch: return birchIcon;
    case TreeCategory::Spruce: return spruceIcon;
    case TreeCategory::Alder: return aspenIcon;
    case TreeCategory::Oak: return oakIcon;
    default: return {};
    }
}

void TreeToolButton::Update() {
    Button::Update();
    auto tools = Nature::ToolController::Instance();
    // Without a spruce icon at start, currentIcon stays empty and no swap ever begins.
    if (!tools || !currentIcon) return;
    auto* tool = dynamic_cast<Nature::TreeTool*>(tools->currentTool.get());
    if (!tool) return;
    const TreeCategory brush = tool->SelectedBrush();
    auto icon = IconFor(brush);
    auto t = currentIcon->transform();
    const float dt = engine::Time::deltaTime();
    // A brush changed back in mid-shrink lands here too, so the icon regrows from the size it had.
    if (!icon || icon == currentIcon) {
        const float k = std::clamp(50.0f * dt, 0.0f, 1.0f);
        t->SetLocalScale(t->localScale() + (engine::Vector3(1, 1, 1) - t->localScale()) * k);
        return;
    }
    // The clamp keeps a long frame from driving the scale below zero. At 0.02 s a frame k is 0.5,
    // so a full-size icon halves each frame and drops under 0.01 on the seventh.
    const float k = std::clamp(25.0f * dt, 0.0f, 1.0f);
    const float s = t->localScale().x * (1.0f - k);
    t->SetLocalScale({s, s, s});
    if (s >= 0.01f) return;
    currentIcon->SetActive(false);
    // The new icon takes over the tiny scale, so it grows from there next frame instead of popping
    // in.
    icon->transform()->SetLocalScale({s, s, s});
    currentIcon = icon;
    currentIcon->SetActive(true);
}

} // namespace Feldra::Runtime::Gui
