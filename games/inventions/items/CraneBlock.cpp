// The crane block's mesh and its landing: glide, turn, pop, written into the store, parked.
#include "games/inventions/items/CraneBlock.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/VoxelRenderer.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/BlobShadow.h"
#include "games/kit/scene/ScopedAsset.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Tinkra::Scripts::Items {

using engine::Vector3;
using Voxels::BlockHelper;

// Shows a free block with a one-block mesh and carries it through its landing. Start loads the
// shared material if none is held yet and builds the mesh; SetBlock rebuilds the mesh at once for
// a new value. Drop sets the scales and starts Land, which moves the object over several frames,
// writes the block into the world and gives the object back. height must be set before the mesh is
// built and before Drop, since it decides both the shading of the lower corners and the layer the
// block lands in.
engine::Ref<engine::Material> CraneBlock::material;

namespace {

// Drops the static reference in the Assets stage, so the next crane block to start finds it null
// and loads the material afresh.
const bool kCraneMaterialReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets,
                                   "crane block: the block material", [] { CraneBlock::material = nullptr; });

constexpr uint8_t kCraneTopCounts[4] = {0, 0, 0, 0};
constexpr uint8_t kCraneBottomCounts[4] = {6, 6, 6, 6};
// The glide covers a share of the remaining distance each frame and so only creeps up on its
// target; this distance counts as arrived.
constexpr float kCraneArrived = 0.02f;
constexpr float kCraneGlideRate = 5.0f;
constexpr float kCraneTurnDegreesPerFrame = 10.0f;

// The bottom face with the crane block's own corner counts (the chunks' builder shades bottoms
// for blocks that stand in a column).
void AddCraneBottom(Voxels::MeshLists& m, const engine::Color& color) {
    // Taken before the new corners go in, so the face can follow others in the same lists: with 20
    // vertices present the triangles are 20 21 22 and 22 23 20.
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    BlockHelper::addUvs(m);
    BlockHelper::addColors(m, color, kCraneBottomCounts, 0, BlockHelper::blockFactor);
}

// Turns from towards to by at most maxDegrees.
engine::Quaternion CraneTurnTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
    const float angle = engine::Quat::Angle(from, to);
    // The last step lands exactly on the goal, and an angle of zero never reaches the division
    // below. With 40 degrees left and a limit of 10, the slerp goes a quarter of the way.
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

} // namespace

void CraneBlock::Awake() {
    if (shadows) shadows->RebuildGeometry();
}

void CraneBlock::Start() {
    if (!material) {
        Voxels::VoxelRenderer::RegisterShaders();
        material = GamesKit::LoadScopedAsset<engine::Material>(Voxels::VoxelRenderer::materialPath);
        // After a failed load the reference stays null, so the next block to start tries again.
        if (!material) engine::Debug::LogWarning("CraneBlock: no block material");
    }
    if (blockRenderer && material) {
        auto renderer = blockRenderer->GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = blockRenderer->AddComponent<engine::MeshRenderer>();
        // One material serves blocks of every colour because the colour is in the mesh's vertices.
        renderer->SetSharedMaterial(material);
    }
    CreateBlockMesh();
}

void CraneBlock::SetBlock(const Voxels::Block& value) {
    _block = value;
    MatchTextureToBlockType();
}

void CraneBlock::CreateBlockMesh() {
    const auto* world = Map::World::Current();
    // Block types count from one and the world's colours from zero, so type 3 looks up colour 2.
    // Without a world the block is white.
    const engine::Color color = world ? world->colorForBlockType(_block.type - 1) : engine::Color::white();
    // On the ground the side counts are 4, 0, 0, 4, on higher layers all zero. A later change of
    // height shows only after the next rebuild.
    const uint8_t g = height == 0 ? 4 : 0;
    const uint8_t side[4] = {g, 0, 0, g};
    m_Lists.Clear();
    BlockHelper::AddTopSide(m_Lists, 0, 0, 0, color, kCraneTopCounts);
    BlockHelper::AddRightSide(m_Lists, 0, 0, 0, color, side);
    BlockHelper::AddLeftSide(m_Lists, 0, 0, 0, color, side);
    BlockHelper::AddBackSide(m_Lists, 0, 0, 0, color, side);
    BlockHelper::AddFrontSide(m_Lists, 0, 0, 0, color, side);
    AddCraneBottom(m_Lists, color);
    // The lists are complete by now, so meshLists() can be read even when there is no child to
    // draw them.
    if (!blockRenderer) return;

    auto filter = blockRenderer->GetComponent<engine::MeshFilter>();
    if (!filter) filter = blockRenderer->AddComponent<engine::MeshFilter>();
    auto mesh = filter->sharedMesh();
    // BuildCraneBlock leaves the filter without a mesh; the first build makes one and later builds
    // refill it.
    if (!mesh) {
        mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName("CraneBlock");
    }
    mesh->Clear();
    mesh->SetVertices(m_Lists.vertices);
    mesh->SetTriangles(m_Lists.triangles);
    mesh->SetUVs(m_Lists.uvs);
    mesh->SetColors32(m_Lists.colors);
    filter->SetSharedMesh(mesh);
}

void CraneBlock::Drop() {
    const auto t = transform();
    t->SetLocalScale(Vector3(1.0f));
    // Upright: no tilt a carrier gave it; the yaw stays, for the landing turns it to its quarter.
    t->SetRotation(engine::Quat::Euler(0.0f, t->eulerAngles().y, 0.0f));
    // This is also the landing clip's first key, so the block does not jump in size when Land
    // starts the clip.
    if (blockParent) blockParent->transform()->SetLocalScale(Vector3(kFlyingScale));
    StartCoroutine(Land());
}

engine::Routine CraneBlock::Land() {
    engine::Ref<engine::Animation> pop = blockParent ? blockParent->GetComponent<engine::Animation>() : nullptr;
    if (pop) pop->Play(kLandingClip);

    const auto t = transform();
    auto world = Map::World::Instance();
    // The middle of the cell on x and z: cell 3, 5 gives 3.5, 5.5. The height comes from the
    // layer, not from where the block was let go.
    Vector3 target = world->blockCoordinatesForWorldPosition(t->position()) + Vector3(0.5f, 0.0f, 0.5f);
    target.y = static_cast<float>(height);
    // Brought into 0 to 360 first, so that truncating always rounds down: a yaw of -10 becomes 350
    // and goes to 270, and 170 goes to 90.
    const float yaw = engine::Mathf::Repeat(t->eulerAngles().y, 360.0f);
    const float targetYaw = std::trunc(yaw / 90.0f) * 90.0f;
    const engine::Quaternion goal = engine::Quat::Euler(0.0f, targetYaw, 0.0f);

    while (glm::distance(t->position(), target) > kCraneArrived) {
        // At 0.02 seconds a frame the block covers a tenth of what is left. The clamp keeps a long
        // frame from carrying it past the target.
        const float step = engine::Mathf::Clamp01(engine::Time::smoothDeltaTime() * kCraneGlideRate);
        t->SetPosition(t->position() + (target - t->position()) * step);
        t->SetRotation(CraneTurnTowards(t->rotation(), goal, kCraneTurnDegreesPerFrame));
        co_await engine::WaitForEndOfFrame();
    }
    while (pop && pop->IsPlaying(kLandingClip)) co_await engine::WaitForEndOfFrame();

    // The store decides what an occupied or outside cell does; the world's colour is the block's.
    world = Map::World::Instance();
    // The position is within kCraneArrived of the cell's middle, so x and z still name the cell
    // aimed at. Colour 0 is stored as type 1.
    world->addBlockAtPosition(t->position(), world->currentColor() + 1, height);

    // Full size is restored here as well, since without a landing clip nothing else would undo the
    // flying scale before the object is used again.
    if (blockParent) blockParent->transform()->SetLocalScale(Vector3(1.0f));
    t->SetLocalScale(Vector3(1.0f));
    if (auto* pool = Utilities::ObjectPool::instance) pool->PoolObject(gameObject());
    else engine::Object::Destroy(gameObject());
}

void CraneBlock::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(blockRenderer);
    map.Remap(blockParent);
    map.Remap(shadows);
}

} // namespace Tinkra::Scripts::Items
