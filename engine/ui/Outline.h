// Outline: four shadows around the graphic (offset by +-effectDistance on both axes), drawn
// under it, which read as an outline of `effectColor`.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/Shadow.h"

namespace engine {

class ENGINE_UI_API Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine
