// The labels' shared steps (internal/LabelGlyphs.h).
#include "games/elements_lab/table/internal/LabelGlyphs.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zintra::TableLabels {

// Finds a glyph by name and sets copies of it on a label. Named can return null, while Place uses
// its glyph and label unchecked, so a caller tests the lookup first.
engine::Ref<engine::GameObject> Named(const std::vector<engine::Ref<engine::GameObject>>& list,
                                      const std::string& name) {
    for (const auto& glyph : list)
        if (glyph && glyph->name() == name) return glyph;
    return nullptr;
}

engine::Ref<engine::GameObject> Place(const engine::Ref<engine::GameObject>& glyph,
                                      const engine::Ref<engine::Transform>& label, engine::Vector3 at,
                                      std::optional<engine::Color> colour, float scale, bool turned) {
    engine::Quaternion rotation = label->rotation();
    // Multiplying on the right makes the half turn about the label's own y axis, not the world's.
    if (turned) rotation = rotation * engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    auto copy = engine::Object::Instantiate(glyph, at, rotation);
    copy->transform()->SetParent(label, true);
    // Set after parenting, so the scale is relative to the label.
    copy->transform()->SetLocalScale(engine::Vector3(scale));
    // The tint goes to the first child's renderer; a glyph without one keeps its colour.
    if (colour && copy->transform()->childCount() > 0)
        if (auto r = copy->transform()->GetChild(0)->GetComponent<engine::Renderer>())
            r->material()->SetColor("_Color", *colour);
    return copy;
}

} // namespace Zintra::TableLabels
