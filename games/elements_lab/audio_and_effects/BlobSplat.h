// A smudge decal the creature leaves where it hits: each showing picks one of its meshes and a size
// from the owner's Size, swells a little, fades over MaxLifeTime seconds (wet ones shrink as they
// fade) and switches itself off. Activating one that still shows only moves it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobSplat : public engine::Component {
public:
    std::vector<engine::Ref<engine::Mesh>> SplatMeshes;
    float MaxLifeTime = 2.0f;
    engine::Color Color = engine::Color::white();
    float Size = 0.0f;
    bool Wet = true;

    float Life() const { return m_Life; }
    float CurrentScale() const { return m_S; }
    float FullScale() const { return m_OrgS; }
    const engine::Ref<engine::Material>& OwnMaterial() const { return m_Mat; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float alpha);

    float m_Life = 0.0f;
    float m_S = 0.0f;
    float m_OrgS = 1.0f;
    engine::Ref<engine::Material> m_Mat;
};

} // namespace Zintra
