// BlobShadow: a soft dark disc lying flat under an object, the cheap shadow of a small thing that
// moves (a free block, a toy). Its geometry is a fan of vertex colours, dark at the centre and
// clear at the rim, drawn see-through on the object itself; it is built when the component wakes
// and again whenever its owner asks (RebuildGeometry), after it changed the size or the darkness.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
}

namespace GamesKit {

class GAMES_KIT_SCENE_API BlobShadow : public engine::Component {
public:
    // The rim's segments (at least 3).
    int segments = 16;
    // Half the disc's width along local x and local z.
    engine::Vector2 halfSize{0.5f, 0.5f};
    // The centre's opacity, 0 to 1.
    float darkness = 0.45f;
    // Lifted this far above the object's origin so it does not fight the ground it lies on.
    float lift = 0.01f;

    // Builds the disc anew from the fields above (on a mesh of its own, made the first time).
    void RebuildGeometry();
    const engine::Ref<engine::Mesh>& mesh() const { return m_Mesh; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Mesh> m_Mesh;
};

} // namespace GamesKit
