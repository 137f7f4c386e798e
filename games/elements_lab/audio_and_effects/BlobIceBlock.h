// The ice block of a frozen creature: it follows the creature, cracks through its meshes (intact
// first, most cracked last) as drags and knocks take its hit points, and at none breaks, hides and
// thaws the creature. Reset makes it intact for the next freeze. One block at a time (Instance).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {
class MeshFilter;
class Renderer;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobIceBlock : public SingleBehaviour<BlobIceBlock> {
public:
    static constexpr int kHitEffects = 10;

    float MaxHp = 10.0f;
    std::vector<engine::Ref<engine::Mesh>> iceMeshes;
    engine::Ref<engine::GameObject> HitEffectTemplate;
    engine::Ref<engine::GameObject> DieEffectTemplate;

    // Of n meshes, the one that shows at hp (full health the first, none the last; a half goes
    // to the even neighbour).
    static int MeshIndexFor(float hp, float maxHp, int meshCount);

    // Gives the creature controller its way to freeze: the ice block in the scene, or a copy of
    // "Blob/BlobIceBlock" under the scene root, reset, and its ice body. Installed again at every
    // scene start with the creature (the game's reset clears the controller's hooks).
    static void InstallFreezeHook();

    // Restores the intact block; before the block's own set-up it does nothing (that resets it).
    void Reset();
    // Damages the block at pos; whether the knock came from a wall makes no difference.
    void Hit(engine::Vector2 pos, float dmg, bool collisionWithWall);

    float Hp() const { return m_Hp; }
    int ShownMesh() const { return m_Shown; }
    bool Started() const { return m_Started; }
    int NextHitEffect() const { return m_NextHitEffect; }
    const std::vector<engine::Ref<engine::GameObject>>& HitEffects() const { return m_HitEffects; }
    const engine::Ref<engine::GameObject>& DieEffect() const { return m_DieEffect; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int index);
    engine::Routine BreakAtEndOfFrame();

    float m_Hp = 10.0f;
    int m_Shown = -1;
    bool m_Started = false;
    int m_NextHitEffect = 0;
    engine::Ref<engine::MeshFilter> m_Filter;
    engine::Ref<engine::Renderer> m_Renderer;
    std::vector<engine::Ref<engine::GameObject>> m_HitEffects;
    engine::Ref<engine::GameObject> m_DieEffect;
};

} // namespace Zintra
