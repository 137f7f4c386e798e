// The plating table's stickers (see the header).
#include "games/sushi/scenes/PlacePlatingStickers.h"

#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/plating/PlatingFoodAccessory.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"
#include "games/sushi/tools/plating/StickerMaterial.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Maroki {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// One row serves both looks: art is part of the content key and of the template's object name
// ("Heart" gives "StickerHeart"), while corners and colour are read only when no picture loads.
struct StickerDesign {
    const char* art; // its picture in the content (Stickers/<art>.svg)
    int corners;     // without the picture: a disc of this many points round (5: four corners)
    Color colour;
};

// Each box's designs, in the box's own colours.
const std::array<std::array<StickerDesign, 4>, 3> kBoxDesigns{{
    {{{"Heart", 48, {1.0f, 0.55f, 0.65f}},
      {"Flower", 5, {1.0f, 0.35f, 0.45f}},
      {"Strawberry", 7, {0.95f, 0.7f, 0.8f}},
      {"Ladybird", 9, {1.0f, 0.45f, 0.6f}}}},
    {{{"Star", 48, {1.0f, 0.85f, 0.3f}},
      {"Sun", 6, {0.6f, 0.85f, 0.35f}},
      {"Leaf", 5, {1.0f, 0.7f, 0.2f}},
      {"Cherries", 11, {0.75f, 0.9f, 0.4f}}}},
    {{{"Fish", 48, {0.45f, 0.7f, 1.0f}},
      {"Drop", 7, {0.55f, 0.5f, 0.95f}},
      {"Moon", 5, {0.4f, 0.85f, 0.9f}},
      {"Cloud", 13, {0.65f, 0.75f, 1.0f}}}},
}};
// Indexed by the same box number as kBoxDesigns. The placing loop runs over 0 to 2, so another box
// needs a row in both tables and a longer loop.
const std::array<Color, 3> kBoxColours{{{0.95f, 0.6f, 0.6f}, {0.95f, 0.8f, 0.45f}, {0.55f, 0.7f, 0.95f}}};
// The other sizes are multiples of this: the fallback face is 0.09, its rim 0.1035 and the touch
// radius 0.117, so a finger landing just outside the rim still counts.
constexpr float kStickerRadius = 0.09f;

// The renderer is added first because the disc is handed it, and both get the same material. The
// component is returned so that the caller can shift the disc afterwards.
Ref<CircularMesh> Disc(const Ref<GameObject>& parent, const char* name, int corners, float radius, Color colour) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    auto disc = go->AddComponent<CircularMesh>();
    disc->circleType = CircularMesh::CircularMeshType::Disc;
    disc->circleSize = radius;
    disc->circleWidth = radius * 2.0f;
    disc->detail = corners;
    disc->material = TrayRingMaterial(colour);
    disc->ccMeshRenderer = renderer;
    renderer->SetSharedMaterial(disc->material);
    return disc;
}

// A sticker's picture from the content (a vertex-coloured mesh facing -z), or none.
Ref<engine::Mesh> StickerArt(const char* art) {
    // For example "Heart" gives "Stickers/Heart.svg"; the name must match the content's exactly.
    const std::string key = std::string("Stickers/") + art + ".svg";
    // A key with no reference and a reference that fails to load both end in nullptr, which
    // StickerTemplate takes as its cue to build the disc look.
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key))
        if (auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference))
            return loaded->template assetAs<engine::Mesh>();
    return nullptr;
}

// One sticker design: the sticker with its look on a child named "Graphic": its picture (a motif on
// a cream rim), or, without one in the content, a shape on a light rim.
Ref<GameObject> StickerTemplate(const Ref<GameObject>& holder, const StickerDesign& design) {
    // The template hangs under the switched-off holder before its components are added, so it is
    // not active in the scene while it is being built.
    auto go = GameObject::Create(std::string("Sticker") + design.art);
    go->transform()->SetParent(holder->transform(), false);
    auto sticker = go->AddComponent<PlatingFoodAccessory>();
    sticker->touchRadius = kStickerRadius * 1.3f;
    auto graphic = GameObject::Create("Graphic");
    graphic->transform()->SetParent(go->transform(), false);
    if (auto art = StickerArt(design.art)) {
        auto face = GameObject::Create("Picture");
        face->transform()->SetParent(graphic->transform(), false);
        // The picture faces -z; the sticker's face is its +z, out of what it sits on.
        face->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        face->AddComponent<engine::MeshFilter>()->SetSharedMesh(art);
        // Its colours as they are, glowing when a held sticker would stack on it and red when it
        // is the one a full food would let go.
        face->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(StickerMaterial::White());
    } else {
        // Rim and face have the same number of corners, so the outlines run parallel, with the
        // light rim showing 0.0135 beyond the face at each corner.
        Disc(graphic, "Rim", design.corners, kStickerRadius * 1.15f, {1.0f, 0.98f, 0.92f});
        auto face = Disc(graphic, "Face", design.corners, kStickerRadius, design.colour);
        // Lifted slightly along +z, the side the sticker faces, because two discs in one plane
        // would fight for the same depth.
        face->transform()->SetLocalPosition({0.0f, 0.0f, 0.004f});
    }
    // Either look hangs under the same "Graphic" child, so the sticker can move its look without
    // moving itself and need not know which look was built.
    sticker->graphicTransform = graphic->transform();
    return go;
}

// A unit cube about its middle, four corners a face.
Ref<engine::Mesh> CubeMesh() {
    // Built on the first call and shared by each block afterwards. Sizes come from the block's
    // scale, so changing this mesh would change all the boxes.
    static const auto mesh = [] {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                // n points out of the face, and u and v span it. For axis 0 and sign 1 they are x,
                // y and z, and u cross v gives n. On the negative side that product would point
                // inwards, so u and v are swapped, which keeps the winding the same seen from
                // outside on all six faces.
                Vector3 n(0.0f), u(0.0f), v(0.0f);
                n[axis] = sign;
                u[(axis + 1) % 3] = 1.0f;
                v[(axis + 2) % 3] = 1.0f;
                if (sign < 0.0f) std::swap(u, v);
                const int first = static_cast<int>(vertices.size());
                // The first corner of the +x face is (0.5, -0.5, -0.5). Each face gets four
                // vertices of its own, 24 in all, so that the recalculated normals stay flat
                // instead of blending round the edges.
                for (auto [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
                    vertices.push_back((n + u * a + v * b) * 0.5f);
                triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        auto m = engine::MakeRef<engine::Mesh>();
        m->SetName("StickerBoxCube");
        // Counted before the move below, which leaves the vector's size unreliable; the colours
        // need one entry per vertex.
        const size_t count = vertices.size();
        m->SetVertices(std::move(vertices));
        m->SetColors32(std::vector<engine::Color32>(count, engine::Color32(255, 255, 255, 255)));
        m->SetTriangles(triangles);
        m->RecalculateNormals();
        return m;
    }();
    return mesh;
}

Ref<GameObject> Block(const Ref<GameObject>& parent, const char* name, Vector3 at, Vector3 size, Color colour) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(CubeMesh());
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(TrayRingMaterial(colour));
    return go;
}

// The index must be 0 to 2, since it picks from both box tables. The box's templates go under
// `designs`, not under the box, and the box keeps references to them.
Ref<PlatingFoodAccessoryBox> StickerBox(const Ref<GameObject>& parent, const Ref<GameObject>& designs, int index,
                                        Vector3 at) {
    auto go = GameObject::Create("StickerBox" + std::to_string(index));
    go->transform()->SetParent(parent->transform(), false);
    // A world position, unlike the local ones below, so it is set after parenting.
    go->transform()->SetPosition(at);
    const Color colour = kBoxColours[static_cast<size_t>(index)];
    // The body (base and lid) squashes from its foot when pressed.
    auto body = GameObject::Create("Body");
    body->transform()->SetParent(go->transform(), false);
    Block(body, "Base", {0.0f, 0.06f, 0.0f}, {0.3f, 0.12f, 0.26f}, colour);
    // The lid swings open about its back edge.
    auto hinge = GameObject::Create("LidHinge");
    hinge->transform()->SetParent(body->transform(), false);
    // Depth -0.13 is the back edge of the 0.26 deep base. The lid's middle sits 0.13 forward of
    // the hinge, which centres the closed lid over the base with 0.01 of overhang at front and
    // back.
    hinge->transform()->SetLocalPosition({0.0f, 0.125f, -0.13f});
    // A mix of 85% box colour and 15% white: a green of 0.6 becomes 0.66. The fourth 0.15 keeps an
    // alpha of 1 at 1.
    Block(hinge, "Lid", {0.0f, 0.0f, 0.13f}, {0.32f, 0.03f, 0.28f}, colour * 0.85f + Color(0.15f, 0.15f, 0.15f, 0.15f));
    auto root = GameObject::Create("StickerRoot");
    // Under the box itself and not its body, so that neither the squash nor the lid's swing
    // carries the sticker along.
    root->transform()->SetParent(go->transform(), false);
    root->transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto touch = go->AddComponent<engine::BoxCollider>();
    // A finger-sized touch box: the box and the sticker standing in it.
    touch->SetCenter({0.0f, 0.3f, 0.0f});
    // Neighbouring boxes stand 0.42 apart, so a width of 0.4 leaves a gap of 0.02 between touch
    // boxes. Widening this without moving the boxes apart would make one touch hit two.
    touch->SetSize({0.4f, 0.75f, 0.36f});

    auto box = go->AddComponent<PlatingFoodAccessoryBox>();
    box->stickerRootTransform = root->transform();
    box->lidTransform = hinge->transform();
    box->bodyTransform = body->transform();
    box->colliderRef = touch;
    // The boxes open at pitches 0.95, 1.0 and 1.05, so each sounds a little different.
    box->openBoxAudioPitch = 0.95f + 0.05f * static_cast<float>(index);
    for (const auto& design : kBoxDesigns[static_cast<size_t>(index)])
        box->accessoryList.accessoryPrefabs.push_back(StickerTemplate(designs, design));
    // One index for each of the four designs pushed above; keep the two in step when a design is
    // added or removed.
    box->accessoryList.randomStartingIndexes = {0, 1, 2, 3};
    return box;
}

// The hub is looked up at each sound and not kept, so a missing hub only means silence.
void PlayStickerSound(PlatingFoodAccessoryManager::Sound sound, const Vector3& at) {
    const auto hub = AudioHub::restaurant();
    if (!hub) return;
    using S = PlatingFoodAccessoryManager::Sound;
    const auto& p = hub->presentation;
    switch (sound) {
    case S::BoxLidOpen: AudioManager::PlayEffect(p.stickerBoxLidOpen, at, -1.0f, -1.0f); break;
    case S::BoxTouchDown: AudioManager::PlayEffect(p.stickerBoxTouchDown, at, -1.0f, -1.0f); break;
    case S::BoxTouchRelease: AudioManager::PlayEffect(p.stickerBoxTouchDownRelease, at, -1.0f, -1.0f); break;
    case S::StickerTouchDown: AudioManager::PlayEffect(p.stickerTouchDown, at, -1.0f, -1.0f); break;
    case S::StickerPlaced: AudioManager::PlayEffect(p.stickerPlacedOnFood, at, -1.0f, -1.0f); break;
    case S::StickerFlyingAway: AudioManager::PlayEffect(p.stickerFlyingAway, at, -1.0f, -1.0f); break;
    }
}

} // namespace

// The tool, foods, plates, turntable and meal may each be null, and the wiring that needs them is
// then skipped or answers empty. Call it once per table: a second call would chain another manager
// onto the food and meal hooks and take over the tool's touches.
Ref<PlatingFoodAccessoryManager> PlacePlatingStickers(PlatingStation& station, PlatingTool* tool, FoodManager* foods,
                                                      PlateSwitching* plates, SpinningPlate* turntable, Meal* meal,
                                                      const Ref<RotationGUI>& rotationGui) {
    auto go = GameObject::Create("PlatingFoodAccessoryManager");
    go->transform()->SetParent(station.transform(), false);
    // The designs the boxes copy, kept switched off.
    auto designs = GameObject::Create("StickerDesigns");
    designs->transform()->SetParent(go->transform(), false);
    // Switched off before the boxes fill it, so that no template is ever live in the scene.
    designs->SetActive(false);

    auto manager = go->AddComponent<PlatingFoodAccessoryManager>();
    // On the screen's right of the plate (the view looks along -z: -x is the right), in front of it.
    const Vector3 plate = turntable && turntable->plateTransform ? turntable->plateTransform->position()
                                                                 : station.transform()->position();
    // Offsets from the plate, or from the station when there is no turntable plate: x is -0.95,
    // -1.37 and -1.79, and z is 0.35 for all three.
    for (int i = 0; i < 3; ++i)
        manager->accessoryBoxes.push_back(
            StickerBox(go, designs, i, plate + Vector3(-0.95f - 0.42f * static_cast<float>(i), 0.0f, 0.35f)));
    for (const auto& box : manager->accessoryBoxes) box->accessoryManager = manager.get();
    manager->rotationGui = rotationGui;
    // This and the next callback keep the bare pointer, so the food manager must outlive their
    // use.
    manager->plateHasFood = [foods] { return foods && !foods->platingFoods.empty(); };
    // A fresh list is built on each call, in plate order, leaving out entries that are not a
    // PlatingFood. The check above looks at the list before that filter.
    manager->platingFoods = [foods] {
        std::vector<Ref<PlatingFood>> out;
        if (foods)
            for (const auto& f : foods->platingFoods)
                if (auto plated = f.As<PlatingFood>()) out.push_back(plated);
        return out;
    };
    // The component is fetched again through its object to get a counted reference, which a weak
    // one can be made from. With no plates it stays empty and the grid callback answers null.
    const engine::WeakRef<PlateSwitching> switching(plates ? plates->gameObject()->GetComponent<PlateSwitching>()
                                                           : nullptr);
    // The plate is looked up on each call, so after a switch the stickers follow the plate now
    // selected.
    manager->gridTransform = [switching]() -> Ref<engine::Transform> {
        auto held = switching.Lock();
        const auto& plate = held ? held->selectedMainPlate() : nullptr;
        if (!plate || !plate->foodGrid) return nullptr;
        return plate->foodGrid->gridTransform ? plate->foodGrid->gridTransform : plate->foodGrid->transform();
    };
    const engine::WeakRef<PlatingStation> at(station.gameObject()->GetComponent<PlatingStation>());
    // Hands out the first pooled ring that is not enabled, and null when none is free. The pool is
    // read at call time, so rings added after this wiring are found too.
    manager->selectionGui = [at]() -> Ref<SelectionGUI> {
        auto held = at.Lock();
        if (!held) return nullptr;
        for (const auto& g : held->selectionGuiPool)
            if (auto ring = g ? g->GetComponent<SelectionGUI>() : nullptr; ring && !ring->IsEnabled()) return ring;
        return nullptr;
    };
    // A food leaving the plate takes the stickers it carries off with it: they fly off.
    if (foods) {
        const engine::WeakRef<PlatingFoodAccessoryManager> weak(manager);
        // The earlier handler is copied before being replaced and runs first, so other listeners
        // keep working. The manager is held weakly, so the hook neither keeps it alive nor calls
        // it once it is gone.
        auto before = foods->onPlatingFoodRemoved;
        foods->onPlatingFoodRemoved = [weak, before](PlatingFood& food) {
            if (before) before(food);
            if (auto held = weak.Lock()) held->RemoveAllAccessories(food);
        };
    }
    manager->playSound = PlayStickerSound;
    manager->stickerThrown = [] { ++Tracking::stickers; };

    if (meal) {
        const engine::WeakRef<PlatingFoodAccessoryManager> weak(manager);
        // Chained in the same way: whatever already cleared on serving still runs, before the
        // stickers go.
        auto before = meal->plating.clearStickersOnPlate;
        meal->plating.clearStickersOnPlate = [weak, before] {
            if (before) before();
            if (auto held = weak.Lock()) held->ClearAccessoriesInScene();
        };
    }
    if (tool) {
        const engine::WeakRef<PlatingFoodAccessoryManager> weak(manager);
        // With the manager gone this answers false, so the stickers claim no touch. Unlike the
        // food and meal hooks, these five replace whatever the tool had.
        tool->stickers.wants = [weak](const STTouch& touch) {
            auto held = weak.Lock();
            return held && held->WantsTouch(touch);
        };
        tool->stickers.start = [weak](STTouch& touch) {
            if (auto held = weak.Lock()) held->OnTouchStart(touch);
        };
        tool->stickers.update = [weak](STTouch& touch) {
            if (auto held = weak.Lock()) held->OnTouchUpdate(touch);
        };
        tool->stickers.end = [weak](STTouch& touch) {
            if (auto held = weak.Lock()) held->OnTouchEnd(touch);
        };
        tool->stickers.forceRelease = [weak] {
            if (auto held = weak.Lock()) held->ForceRelease();
        };
    }
    return manager;
}

} // namespace Maroki
