// The world object: its set-up, the level choice, the colour, the tall colliders around the
// active character and the edits it forwards to the store.
#include "games/inventions/voxels/World.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/Statics.h"
#include "games/inventions/voxels/ColorSettings.h"
#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelRenderer.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>

namespace Tinkra::Scripts::Map {

using engine::Vector3;

// Shared by all worlds and independent of any one of them. The functions start empty, so LoadWorld
// tests each one before calling it.
World::LevelHooks World::levelHooks;

namespace {

// Non-owning. Awake or Instance sets it; OnDestroy, the destructor and the process-state callback
// below clear it, so that Current() does not hand out a world that is gone.
World* s_Current = nullptr;

// The bool exists so that Register runs during static initialisation; its value is not read here.
const bool kWorldReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                        "world: the instance and the level hooks", [] {
                                                            s_Current = nullptr;
                                                            // Assigning an empty set also drops whatever the
                                                            // hook functions had captured from their scene.
                                                            World::levelHooks = {};
                                                        });

constexpr float kLoadDelay = 0.5f;

} // namespace

World::World() : chunks(std::make_unique<Voxels::VoxelChunks>()) {}

World::~World() {
    // The comparison matters when a second world dies: it must not clear the pointer to the first.
    if (s_Current == this) s_Current = nullptr;
}

World* World::Current() { return s_Current; }

engine::Ref<World> World::Instance() {
    // Awake records the pointer without setting the world up, so a world found here may still need
    // InitWorld. On one already set up the call returns at once.
    if (s_Current) {
        s_Current->InitWorld();
        return s_Current->SelfRef<World>();
    }
    auto go = VumoNavigation::SceneObjectUtil::CreateGameObject("World");
    auto world = go->AddComponent<World>();
    // Set before InitWorld, so code that asks for Current() or Instance() during the set-up finds
    // this world instead of making another.
    s_Current = world.get();
    world->InitWorld();
    return world;
}

void World::Awake() {
    // The first world to wake stays current; a later one leaves the pointer alone.
    if (!s_Current) s_Current = this;
}

void World::OnDestroy() {
    if (chunks) chunks->DestroyChunks();
    // From here on the forwarding methods find no store and return their neutral results (0, an
    // empty block, false) or do nothing.
    chunks.reset();
    colliders.clear(); // the holders go with the scene
    if (s_Current == this) s_Current = nullptr;
}

void World::InitWorld() {
    if (m_Initialized) return;
    // Raised before the work, so a nested call through Instance() returns instead of starting a
    // second set-up.
    m_Initialized = true;
    if (!chunks) chunks = std::make_unique<Voxels::VoxelChunks>();

    if (auto settingsObject = VumoNavigation::SceneObjectUtil::Find("ColorSettings"))
        colorSettings = settingsObject->GetComponent<ColorSettings>();
    // Without the scene's colour settings the world paints from the game's own table.
    if (colorSettings && !colorSettings->blockColors.empty()) chunks->colors = colorSettings->blockColors;
    else chunks->colors = ColorSettings::DefaultColors();

    chunks->initChunks();
    // The wait puts LoadWorld after the rest of this method, so the level arrives when the chunks,
    // colliders and start colour are ready.
    StartCoroutine(LoadAfterDelay());

    colliders.clear();
    for (int i = 0; i < colliderCount; ++i) {
        auto holder = engine::GameObject::Create("ColliderHolder " + std::to_string(i));
        holder->transform()->SetParent(transform(), false);
        holder->SetTag(colliderTag);
        auto box = holder->AddComponent<engine::BoxCollider>();
        // Slightly narrower than the one-unit column, which leaves a gap of 0.04 between boxes on
        // neighbouring columns.
        box->SetSize(Vector3(0.96f, 10.0f, 0.96f));
        holder->SetActive(false);
        colliders.push_back(holder);
    }

    // Counted from the store's table, so it fits whichever table was chosen above. It precedes
    // SetCurrentColor because listeners may read it.
    colorCount = static_cast<int>(chunks->colors.size());
    SetCurrentColor(colorSettings ? colorSettings->selectedColorOnStartup : 0);
}

engine::Routine World::LoadAfterDelay() {
    co_await engine::WaitForSeconds(kLoadDelay);
    // The level name is read after the wait, so a change made during that half second still
    // counts.
    LoadWorld(GameState::Instance().levelToLoad);
}

void World::SetCurrentColor(int color) {
    // Stored before the event, so a listener that reads currentColor() sees the new value. The
    // event is raised even when the colour stays the same.
    m_CurrentColor = color;
    changedActiveColor.Invoke(color);
}

engine::Color World::colorForBlockType(int type) const {
    if (chunks) return chunks->colorForBlockType(type);
    const auto& table = ColorSettings::DefaultColors();
    // Without a store the game's own table answers: type -3 gives entry 0, and a type past the end
    // gives the last entry.
    engine::Color c = table[static_cast<size_t>(std::clamp(type, 0, static_cast<int>(table.size()) - 1))];
    c.a = 1;
    return c;
}

std::string World::NewLevelName(bool playTutorial, int newLevelsStarted) {
    if (playTutorial) return "newLevel0";
    // With 0 levels started a is 2, giving "emptyLevel"; with 3 it is 5, giving "newLevel1"; with
    // 33 it is 35, and 7 mod 7 gives "newLevel0", the tutorial's level.
    const int a = newLevelsStarted + 2;
    if (a % 5 != 0) return "emptyLevel";
    return "newLevel" + std::to_string((a / 5) % 7);
}

void World::LoadWorld(const std::string& path) {
    const LevelHooks& hooks = levelHooks;
    if (path.empty()) {
        // Missing hooks count as no tutorial and 0 levels started, which selects "emptyLevel".
        const bool tutorial = hooks.playTutorial && hooks.playTutorial();
        const int started = hooks.newLevelsStarted ? hooks.newLevelsStarted() : 0;
        if (hooks.loadNewWorld) hooks.loadNewWorld(NewLevelName(tutorial, started));
        else engine::Debug::LogWarning("World: no reader for the built-in levels; the world stays empty");
    } else if (hooks.loadWorld) {
        hooks.loadWorld(path);
    } else {
        engine::Debug::LogWarning("World: no reader for saved levels; the world stays empty");
    }
    // The opening waits for this whatever the level gave.
    if (hooks.levelLoaded) hooks.levelLoaded();
}

// Scans the 7 by 7 columns around the position without the middle one, taking holders from the
// front of the list. That is 48 columns for 35 holders, so with all of them occupied the last
// holder goes to i = 2, j = -3.
void World::UpdateCollidersForPosition(const Vector3& position) {
    if (!chunks) return;
    const Vector3 c = chunks->blockCoordinatesForWorldPosition(position);
    size_t used = 0;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            if (i == 0 && j == 0) continue;
            if (used >= colliders.size()) break;
            // c is the column's lower corner; the added half aims at the centre of the
            // neighbouring column, away from the rounding edge.
            const Vector3 p(c.x + 0.5f + i, c.y, c.z + 0.5f + j);
            const int h = chunks->lowestBlockHeight(p);
            // Covers both answers without a usable block: 0 outside the world and -1 for a column
            // with none.
            if (h <= 0) continue;
            const Vector3 b = chunks->blockCoordinatesForWorldPosition(p);
            auto& holder = colliders[used++];
            if (!holder) continue;
            if (!holder->activeSelf()) holder->SetActive(true);
            // h counts layers from 1, so the 10-unit box centred at h + 4 starts at h - 1, the
            // underside of the lowest block. For h = 1 it spans 0 to 10.
            holder->transform()->SetPosition(Vector3(b.x + 0.5f, h + 4.0f, b.z + 0.5f));
        }
    }
    // Holders left over from an earlier, fuller position would otherwise keep blocking columns
    // there.
    for (size_t k = used; k < colliders.size(); ++k)
        if (colliders[k] && colliders[k]->activeSelf()) colliders[k]->SetActive(false);
}

void World::disableColliders() {
    // The holders stay in the list, and the next UpdateCollidersForPosition switches on those it
    // needs.
    for (auto& holder : colliders)
        if (holder && holder->activeSelf()) holder->SetActive(false);
}

// [SECTION] Forwarded edits

int World::blockHeightForPosition(const Vector3& p) const { return chunks ? chunks->blockHeightForPosition(p) : 0; }
Vector3 World::blockCoordinatesForWorldPosition(const Vector3& p) const {
    return chunks ? chunks->blockCoordinatesForWorldPosition(p) : Vector3(0);
}
Voxels::Block World::removeBlockAtPosition(const Vector3& p) {
    return chunks ? chunks->removeBlockAtPosition(p) : Voxels::Block{};
}
Voxels::Block World::removeBlockAtPosition(const Vector3& p, int height) {
    return chunks ? chunks->removeBlockAtPosition(p, height) : Voxels::Block{};
}
void World::BreakBottomBlock(const Vector3& p) {
    if (chunks) chunks->BreakBottomBlock(p);
}
void World::BreakBottomThree(const Vector3& p) {
    if (chunks) chunks->BreakBottomThree(p);
}
void World::addBlockAtPosition(const Vector3& p) {
    if (chunks) chunks->addBlockAtPosition(p);
}
void World::addBlockAtPosition(const Vector3& p, const Voxels::Block& block) {
    if (chunks) chunks->addBlockAtPosition(p, block);
}
void World::addBlockAtPosition(const Vector3& p, const Voxels::Block& block, int yPosition) {
    if (chunks) chunks->addBlockAtPosition(p, block, yPosition);
}
void World::addBlockAtPosition(const Vector3& p, int type, int height) {
    if (chunks) chunks->addBlockAtPosition(p, type, height);
}
void World::paintAtPosition(const Vector3& p, int type) {
    if (chunks) chunks->paintAtPosition(p, type);
}
void World::paintGroundAtPosition(const Vector3& p, int type) {
    if (chunks) chunks->paintGroundAtPosition(p, type);
}
bool World::hasBlockAtPosition(const Vector3& p, int height) const {
    return chunks && chunks->hasBlockAtPosition(p, height);
}
int World::lowestBlockHeight(const Vector3& p) const { return chunks ? chunks->lowestBlockHeight(p) : 0; }

// For a world already in the scene this triggers the set-up, which its Awake does not do.
void InitWorld::Start() { World::Instance(); }

} // namespace Tinkra::Scripts::Map

namespace Tinkra::Scripts::Voxels {

void RegisterVoxels() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Map::World>();
    TypeRegistry::Register<Map::InitWorld>();
    TypeRegistry::Register<Map::ColorSettings>();
    TypeRegistry::Register<VoxelRenderer>();
    TypeRegistry::Register<GroundChunk>();
    VoxelRenderer::RegisterShaders();
}

} // namespace Tinkra::Scripts::Voxels
