// GridComponentElement: a cell's tile, the element's picture cut from one of the two 8 x 8
// atlases ("Atlases/Atlas4096_0.png" holds elements 1..64, "_1.png" 65 onward, cells counted row
// by row from the bottom left). Its mesh's texture coordinates are remapped into the element's
// cell, pulled in by an eighth of a cell at the edges so that no neighbour bleeds in. Picked, it
// jumps: it first sinks to its rest height, then bounces for a second.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API GridComponentElement : public engine::Component {
public:
    static constexpr const char* kAtlas0 = "Atlases/Atlas4096_0.png";
    static constexpr const char* kAtlas1 = "Atlases/Atlas4096_1.png";
    static constexpr float kSinkSpeed = 5.0f;

    engine::Ref<engine::Renderer> renderer;
    int numAtlasDivisions = 8;
    float orgYPos = 0.0f;

    engine::Ref<engine::Material> GetMaterial() const;

    void Awake() override;
    void Setup(bool hasBeenEvolved, int atomicNumber);
    void SetTexture(int atomicNumber);
    void Jump();

    // The atlas key of an element's picture.
    static const char* AtlasOf(int atomicNumber, int divisions = 8);
    // One texture coordinate remapped into the element's atlas cell (scale 1 / divisions, margin
    // scale / 8 inwards).
    static engine::Vector2 GetAtlasUV(engine::Vector2 uv, int atomicNumber, int divisions, float scale, float margin);
    // The atlas cell of an element: column, then row from the bottom.
    static engine::Vector2Int AtlasCell(int atomicNumber, int divisions);

private:
    engine::Routine Jumping();
    engine::Ref<engine::Material> material;
};

} // namespace Zintra
