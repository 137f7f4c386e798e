// ChartVeil: the scene switch's veil drawn once more after the chart's own camera, which renders
// after the scene's camera that carries the switch: a chart over the room is covered and uncovered
// with the room instead of floating above a fading scene.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ChartVeil : public engine::Component, public engine::ICameraRenderListener {
public:
    void OnPostRender() override;
};

} // namespace Zintra
