// The labels' shared steps: a glyph template by its name, and a copy of one placed under a label.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Zintra::TableLabels {

// The template named `name` (null when the list has none).
engine::Ref<engine::GameObject> Named(const std::vector<engine::Ref<engine::GameObject>>& list,
                                      const std::string& name);
// A copy of `glyph` at the world point `at` with the label's rotation (turned half round about
// the vertical axis for a badge), under `label`, at local scale `scale`; its first child's
// material "_Color" set to `colour` when one is given.
engine::Ref<engine::GameObject> Place(const engine::Ref<engine::GameObject>& glyph,
                                      const engine::Ref<engine::Transform>& label, engine::Vector3 at,
                                      std::optional<engine::Color> colour, float scale, bool turned);

} // namespace Zintra::TableLabels
