// SpinnerSplat: a smudge of the creature's colour on the inside of the spinner's wheel. Set up, it
// takes one of its meshes, a size, a life and a strength at random, and grows from 0.6 of its size;
// once it cools down it fades out over its life (a wet one shrinking as it fades) and switches its
// object off, to go back to the pool.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API SpinnerSplat : public engine::Component {
public:
    std::vector<engine::Ref<engine::Mesh>> SplatMeshes;
    float life = 0.0f;
    float OrgLifeTime = 1.0f;
    engine::Ref<engine::Material> mat;
    engine::Color Color = engine::Color::white();
    float s = 1.0f;
    float orgS = 1.0f;
    bool Wet = true;
    bool CoolDown = false;
    bool started = false;
    float orgAlpha = 1.0f;

    void Start() override;
    void Setup();
    void Update() override;

private:
    void SetScale();
};

GAMES_ELEMENTS_LAB_API void RegisterSpinnerSplat();

} // namespace Zintra
