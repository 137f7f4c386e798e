// The restaurant's food assembly (see the header).
#include "games/sushi/scenes/FoodAssembly.h"

#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/CondimentsData.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodBoxManager.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FridgeRows.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/FryingPanFlame.h"
#include "games/sushi/food/FryingPanWarmth.h"
#include "games/sushi/food/HeatManager.h"
#include "games/sushi/food/SubTrays.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/food/TrayTrashCan.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// The table's half width and the side walls that keep a station's foods in its view.
constexpr float kTableHalfWidth = 2.7f;
constexpr float kWallHeight = 6.0f;

Ref<engine::Mesh> FoodArtMesh(const std::string& name) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/" + name + ".mesh");
    if (!reference) return nullptr;
    auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference);
    return loaded ? loaded->assetAs<engine::Mesh>() : nullptr;
}

engine::Transform* FoodFindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FoodFindDeep(t->GetChild(i).get(), name)) return found;
    return nullptr;
}

// The named model under `parent` (the one the kitchen already placed when there is one); without
// the content, a flat board of the colour in its place.
Ref<GameObject> FoodProp(const Ref<GameObject>& parent, const std::string& name, const std::string& model, Vector3 at,
                         float scale, engine::Color standIn, Vector2 standInSize, bool* made = nullptr) {
    if (made) *made = false;
    if (auto* placed = FoodFindDeep(parent->transform().get(), name)) return placed->gameObject();
    if (made) *made = true;
    auto go = Child(parent, name, at);
    if (auto mesh = FoodArtMesh(model)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
        go->transform()->SetLocalScale(Vector3(scale));
        return go;
    }
    auto board = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    board->SetName(name + "StandIn");
    board->transform()->SetParent(go->transform(), false);
    board->transform()->SetLocalPosition({0.0f, standInSize.y * 0.5f, 0.0f});
    board->transform()->SetLocalScale({standInSize.x, standInSize.y, 1.0f});
    board->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(standIn);
    board->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A rigged model of the game's art under `parent`, turned to face the view (the models face +z,
// as the view looks), its clips holding their end poses; null without the content.
Ref<GameObject> FoodRigged(const Ref<GameObject>& parent, const std::string& name) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/" + name + ".mesh");
    if (!reference) return nullptr;
    auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::SkinnedModel>(reference);
    auto model = loaded ? loaded->assetAs<engine::SkinnedModel>() : nullptr;
    if (!model) return nullptr;
    auto go = model->Instantiate(GamesKit::SceneBuilding::VertexColourMaterial());
    go->SetName(name + "Model");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    if (auto clips = go->GetComponent<engine::Animation>())
        for (int i = 0; i < clips->GetClipCount(); ++i)
            if (auto* state = clips->GetStateAt(i)) state->SetWrapMode(engine::WrapMode::ClampForever);
    return go;
}

Ref<engine::BoxCollider2D> FoodSolid(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector2 size) {
    auto go = Child(parent, name, at);
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

float TableTopOf(const Station& station) {
    if (station.type == StationType::HotPlate) return kFoodPanFloorTop;
    return station.setupType == StationSetupType::SubStation ? kFoodSubStationTableTop : kFoodTableTop;
}

// A table top and two side walls on every station but the hot plate, whose pan is its table.
void AddTables(StationManager& stations) {
    for (Station* st : stations.stations) {
        if (!st || st->type == StationType::HotPlate) continue;
        auto go = Child(st->gameObject(), "FoodTable", {0.0f, TableTopOf(*st), kFoodPlaneZ});
        FoodSolid(go, "Top", {0.0f, -0.2f, 0.0f}, {kTableHalfWidth * 2.0f, 0.4f});
        FoodSolid(go, "WallLeft", {-kTableHalfWidth - 0.2f, kWallHeight * 0.5f, 0.0f}, {0.4f, kWallHeight});
        FoodSolid(go, "WallRight", {kTableHalfWidth + 0.2f, kWallHeight * 0.5f, 0.0f}, {0.4f, kWallHeight});
    }
}

FoodPhysicsConfiguration StationPhysics(const Station& station) {
    FoodPhysicsConfiguration c;
    c.hasPlane = true;
    c.planeNormal = {0.0f, 0.0f, 1.0f};
    c.planePoint = station.transform()->position() + Vector3(0.0f, 0.0f, kFoodPlaneZ);
    c.depthFakePhysicsEnabled = station.depthFakePhysicsEnabled;
    c.gravity = station.gravity;
    c.linearDrag = station.linearDrag;
    c.angularDrag = station.angularDrag;
    return c;
}

// One plate of the tray's row under `group`: a round cream plate facing the view (its first child,
// which tilts), a soft shadow under it and its ring; a temporary plate, a little smaller and
// warmer, has a second ring in front and shows only while it holds food. The trash can's stand-in
// is a dark plate at the row's end.
void AddTrayPlate(const Ref<GameObject>& group, const TrayPlateEntry& entry, int index) {
    auto go = Child(group, "TrayPlate" + std::to_string(index), {entry.x, entry.y, 0.0f});
    go->transform()->SetLocalScale(Vector3(entry.size));
    Ref<TrayPlate> plate;
    Ref<TemporalTrayPlate> temporal;
    if (entry.type == TrayPlateType::Temporal) {
        temporal = go->AddComponent<TemporalTrayPlate>();
        temporal->isAlwaysVisible = entry.alwaysVisible;
        plate = temporal;
    } else {
        plate = go->AddComponent<TrayPlate>();
    }
    plate->plateType = entry.type;
    plate->isDynamicallyPositioned = entry.followsPrevious;
    auto graphics = Child(go, "Graphics");
    FoodBlueprint look;
    look.radius = 0.26f;
    look.color = entry.type == TrayPlateType::TrashCan   ? engine::Color{0.42f, 0.36f, 0.45f, 1.0f}
                 : entry.type == TrayPlateType::Temporal ? engine::Color{1.0f, 0.86f, 0.62f, 1.0f}
                                                         : engine::Color{1.0f, 0.95f, 0.86f, 1.0f};
    auto face = AddFoodLook(graphics, look);
    if (temporal) temporal->plateRenderer = face;
    auto shadow = Child(go, "Shadow", {0.0f, -0.06f, 0.03f});
    FoodBlueprint dark;
    dark.radius = 0.3f;
    dark.color = {0.55f, 0.3f, 0.26f, 1.0f};
    AddFoodLook(shadow, dark);
    shadow->transform()->SetLocalScale({1.0f, 0.55f, 1.0f});
    plate->shadowPivot = shadow->transform();
    const auto ringColour = engine::Color{1.0f, 0.83f, 0.35f, 1.0f};
    auto ring = Child(go, "Ring", {0.0f, 0.0f, -0.02f});
    ring->AddComponent<engine::MeshFilter>();
    plate->highlightRenderer = ring->AddComponent<engine::MeshRenderer>();
    plate->highlightRenderer->SetSharedMaterial(TrayRingMaterial(ringColour));
    if (temporal) {
        auto front = Child(go, "FrontRing", {0.0f, 0.0f, -0.04f});
        front->AddComponent<engine::MeshFilter>();
        temporal->frontHighlightRenderer = front->AddComponent<engine::MeshRenderer>();
        temporal->frontHighlightRenderer->SetSharedMaterial(TrayRingMaterial(ringColour));
    }
}

TrayManager* AddTray(const Ref<engine::Camera>& camera, FoodManager& foods) {
    auto go = Child(camera->gameObject(), "Tray");
    auto tray = go->AddComponent<TrayManager>();
    tray->foodManager = &foods;
    tray->trayCamera = camera;
    tray->mainCamera = camera;
    // The row of plates, from the built data, along the tray's rim where its foods lie.
    const TrayPlateLayout layout = LoadTrayPlateLayout();
    auto group = Child(go, "TrayPlates", {0.0f, 0.1f, -0.08f});
    float x = 0.0f;
    for (size_t i = 0; i < layout.plates.size(); ++i) {
        // A follower's x is its offset from the plate before it: placed there, shown.
        TrayPlateEntry entry = layout.plates[i];
        x = entry.followsPrevious ? x + entry.x : entry.x;
        entry.x = x;
        AddTrayPlate(group, entry, static_cast<int>(i));
    }
    tray->trayPlatesGroup = group->transform();
    tray->maxVisibleFoodsPerPlate = layout.maxVisibleFoodsPerPlate;
    // The plates are one of the tray's two rows; the flap at the tray's left end swaps them.
    tray->platesTray = std::make_shared<PlatesTray>();
    tray->platesTray->itemsGroup = group->transform();
    tray->trayFlap = std::make_shared<TrayFlap>();
    auto flap = Child(go, "TrayFlap", {-1.62f, 0.42f, -0.1f});
    tray->trayFlap->hidePivot = flap->transform();
    const std::array<engine::Color, 2> flapLooks{engine::Color{0.98f, 0.62f, 0.4f, 1.0f},
                                                 engine::Color{0.55f, 0.78f, 0.45f, 1.0f}};
    for (int i = 0; i < 2; ++i) {
        auto look = Child(flap, i == 0 ? "FoodIndicator" : "CondimentsIndicator",
                          {i == 0 ? -0.1f : 0.1f, 0.0f, i == 0 ? -0.01f : 0.0f});
        FoodBlueprint face;
        face.radius = 0.13f;
        face.color = flapLooks[static_cast<size_t>(i)];
        AddFoodLook(look, face);
        (i == 0 ? tray->trayFlap->foodIndicator : tray->trayFlap->condimentsIndicator) = look->transform();
    }
    auto model =
        FoodProp(go, "TrayModel", "Tray", {0.0f, -0.12f, 0.0f}, 2.4f, {0.95f, 0.42f, 0.36f, 1.0f}, {3.3f, 0.45f});
    if (model->GetComponent<engine::MeshFilter>()) {
        // A strip along the bottom of the view, tipped a little towards the camera, so the child
        // sees its rim and the foods on it but still the table behind.
        model->transform()->SetLocalScale({2.4f, 2.4f, 0.9f});
        model->transform()->SetLocalRotation(engine::Quat::Euler(-35.0f, 0.0f, 0.0f));
    } else {
        // The stand-in board faces the camera, which looks along +z here.
        model->transform()->SetLocalPosition({0.0f, -0.25f, 0.05f});
        model->transform()->GetChild(0)->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    }
    return tray.get();
}

// The tray's round button in the view's bottom right corner, beside the tray's strip: the rigged
// model, whose clips the tray plays as it opens and shuts.
TrayButton* AddTrayButton(const Ref<engine::Camera>& camera, TrayManager& tray, StationManager& stations) {
    auto go = Child(camera->gameObject(), "TrayButton", {2.05f, -1.28f, 4.0f});
    auto button = go->AddComponent<TrayButton>();
    button->tray = &tray;
    tray.trayButton = button.get();
    StationManager* s = &stations;
    button->canPress = [s] { return s->station() && s->station()->stationStarted() && !s->IsTransitioning(); };
    if (auto model = FoodRigged(go, "TrayButton")) {
        button->buttonAnimation = model->GetComponentInChildren<engine::Animation>();
        return button.get();
    }
    // Without the content: a warm round face with a lighter rim, the tray's colour.
    for (int layer = 0; layer < 2; ++layer) {
        auto face = Child(go, layer == 0 ? "Rim" : "Face", {0.0f, 0.0f, layer == 0 ? 0.02f : 0.0f});
        FoodBlueprint look;
        look.radius = layer == 0 ? 0.3f : 0.24f;
        look.color = layer == 0 ? engine::Color{1.0f, 0.93f, 0.8f, 1.0f} : engine::Color{0.95f, 0.42f, 0.36f, 1.0f};
        AddFoodLook(face, look);
    }
    return button.get();
}

// A compartment's chill: a few pale glints drifting up out of the box, slow and soft, in the box's
// own space (they turn with the drum); the fridge plays it while the row is the one in front.
void AddCompartmentChill(const Ref<GameObject>& compartment, float width, uint32_t seed) {
    auto go = Child(compartment, "Chill", {0.0f, -0.05f, 0.05f});
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.loop = true;
    main.playOnAwake = false;
    main.duration = 2.0f;
    main.startLifetime = engine::MinMaxCurve(1.2f, 1.8f);
    main.startSpeed = engine::MinMaxCurve(0.05f, 0.12f);
    main.startSize = engine::MinMaxCurve(0.02f, 0.04f);
    main.startColor = engine::MinMaxGradient(engine::Color{0.85f, 0.95f, 1.0f, 0.8f});
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    main.maxParticles = 12;
    ps->emission().rateOverTime = engine::MinMaxCurve(3.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Box;
    ps->shape().boxSize = {width, 0.05f, 0.2f};
    ps->lifetime().endColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    ps->SetDiscSoftness(0.6f);
    ps->SetRandomSeed(seed); // its own draws, the same every run
}

// The drum's rows for one kitchen (usual or vegan) under `parent`: each row a ring segment of
// compartments across the drum's front, each compartment a box of its food with a warm round back.
void AddFridgeRows(const Ref<GameObject>& parent, const std::vector<FridgeRowData>& rows, FoodManager& foods,
                   TrayManager& tray, Fridge& fridge) {
    constexpr float kRadius = 0.55f, kBoxSpacing = 0.56f;
    int index = 0;
    for (const FridgeRowData& data : rows) {
        auto rowGo = Child(parent, "FridgeRow" + std::to_string(index++));
        auto row = rowGo->AddComponent<FridgeRow>();
        row->height = data.height;
        const int n = static_cast<int>(data.boxes.size());
        for (int i = 0; i < n; ++i) {
            const FridgeBoxData& b = data.boxes[static_cast<size_t>(i)];
            const float x = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kBoxSpacing;
            auto compartmentGo = Child(rowGo, "Compartment" + std::to_string(i), {x, 0.0f, kRadius});
            compartmentGo->AddComponent<FridgeCompartment>();
            AddCompartmentChill(compartmentGo, kBoxSpacing * 0.7f, 0xC411u + static_cast<uint32_t>(index * 16 + i));
            auto back = Child(compartmentGo, "BoxBack", {0.0f, 0.0f, -0.12f});
            FoodBlueprint look;
            look.radius = 0.25f;
            look.color = engine::Color{1.0f, 0.92f, 0.78f, 1.0f};
            AddFoodLook(back, look);
            back->transform()->SetLocalScale({1.0f, 0.9f, 0.3f});
            auto boxGo = Child(compartmentGo, std::string("FoodBox") + ToString(b.food));
            auto box = boxGo->AddComponent<FoodBox>();
            box->foodType = b.food;
            box->modelCount = b.models;
            box->foodManager = &foods;
            box->tray = &tray;
            box->audio = foods.audio;
            box->SetLocalBounds(engine::Bounds({0.0f, 0.05f, 0.0f}, {kBoxSpacing - 0.04f, 0.45f, 0.4f}));
            Fridge* f = &fridge;
            box->reactToImpact = [f](float delay, float strength) { f->ReactToImpact(delay, strength); };
        }
    }
}

// The throw-into-tray button above the tray button: the rigged model, a round face (its first
// sub-mesh takes the button's colour) with an arrow that points down into the tray ("toTray") or
// turns over to the trash can's side ("toTrash").
ThrowIntoTrayButton* AddThrowIntoTrayButton(const Ref<engine::Camera>& camera, TrayManager& tray) {
    auto go = Child(camera->gameObject(), "ThrowIntoTrayButton", {2.05f, -0.55f, 4.0f});
    auto button = go->AddComponent<ThrowIntoTrayButton>();
    button->tray = &tray;
    tray.throwIntoTrayButton = button.get();
    if (auto model = FoodRigged(go, "ThrowIntoTrayButton")) {
        auto renderer = model->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        if (renderer) {
            // The face is painted light: a material of its own, which the button tints.
            std::vector<Ref<engine::Material>> materials = renderer->sharedMaterials();
            if (materials.empty()) materials.resize(1);
            auto tinted = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
            tinted->SetColor(button->toTrayColor);
            materials[0] = tinted;
            renderer->SetSharedMaterials(materials);
            button->trayRenderer.push_back(renderer);
        }
        button->buttonAnimation = model->GetComponentInChildren<engine::Animation>();
        return button.get();
    }
    // Without the content: a coloured disc.
    auto face = Child(go, "Face");
    FoodBlueprint look;
    look.radius = 0.22f;
    look.color = button->toTrayColor;
    button->trayRenderer.push_back(AddFoodLook(face, look));
    button->buttonAnimation = go->AddComponent<engine::Animation>();
    return button.get();
}

// Without the content, a plain wheel of the art's size: a short cylinder about x, an orange tyre
// with a lighter face on each side. Its faces are wound to show from outside.
Ref<engine::Mesh> FridgeWheelStandIn() {
    constexpr int kSegments = 32;
    constexpr float kRadius = 0.72f, kHalfWidth = 0.07f;
    const engine::Color tyre{0.96f, 0.63f, 0.25f, 1.0f}, face{1.0f, 0.83f, 0.35f, 1.0f};
    std::vector<Vector3> vertices;
    std::vector<engine::Color> colours;
    std::vector<int> triangles;
    auto add = [&](Vector3 v, engine::Color c) {
        vertices.push_back(v);
        colours.push_back(c);
        return static_cast<int>(vertices.size()) - 1;
    };
    // Wound so that the winding's normal points into the wheel, as the renderer and the ray casts
    // take a front face.
    auto triangle = [&](int a, int b, int c, Vector3 outward) {
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(n, outward) > 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        const int centre = add({x, 0.0f, 0.0f}, face);
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
            const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
            const int p = add({x, std::cos(a0) * kRadius, std::sin(a0) * kRadius}, face);
            const int q = add({x, std::cos(a1) * kRadius, std::sin(a1) * kRadius}, face);
            triangle(centre, p, q, {x, 0.0f, 0.0f});
        }
    }
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        const Vector3 out{0.0f, std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f)};
        const int a = add({-kHalfWidth, std::cos(a0) * kRadius, std::sin(a0) * kRadius}, tyre);
        const int b = add({kHalfWidth, std::cos(a0) * kRadius, std::sin(a0) * kRadius}, tyre);
        const int c = add({kHalfWidth, std::cos(a1) * kRadius, std::sin(a1) * kRadius}, tyre);
        const int d = add({-kHalfWidth, std::cos(a1) * kRadius, std::sin(a1) * kRadius}, tyre);
        triangle(a, b, c, out);
        triangle(a, c, d, out);
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

// How far out to each side of the drum's middle its wheels stand: they flank the rows, just over the
// outer boxes' ends.
constexpr float kFridgeWheelX = 0.8f;

Fridge* AddFridge(StationManager& stations, FoodManager& foods, TrayManager& tray) {
    Station* st = stations.GetStation(StationType::Fridge);
    if (!st) return nullptr;
    // Grown for small fingers: its boxes are big touch targets in the station's view.
    constexpr float kGrow = 1.4f;
    bool made = false;
    auto go = FoodProp(st->gameObject(), "Fridge", "Fridge", {0.0f, kFoodTableTop, -0.2f}, 1.5f * kGrow,
                       {0.97f, 0.97f, 0.94f, 1.0f}, {1.5f * kGrow, 2.8f * kGrow}, &made);
    if (!made) go->transform()->SetLocalScale(go->transform()->localScale() * kGrow); // the kitchen's own
    auto fridge = go->AddComponent<Fridge>();
    fridge->foodManager = &foods;
    fridge->tray = &tray;
    // The drum stands in the fridge's open front: a tumbler that tilts as the door shuts, the drum
    // turning inside it.
    auto tumbler =
        Child(st->gameObject(), "FridgeTumbler", {0.0f, kFoodTableTop + 1.45f * kGrow, -0.2f + 0.55f * kGrow});
    tumbler->transform()->SetLocalScale(Vector3(kGrow));
    auto drum = Child(tumbler, "FridgeDrum");
    fridge->extraAnimationPivot = tumbler->transform();
    fridge->rotationPivot = drum->transform();
    const Vector3 centre = drum->transform()->position();
    // A wheel on each side of the drum turns with it: a finger on a wheel rolls the drum.
    fridge->fridgeWheel = GamesKit::SceneBuilding::VertexColourMaterial();
    const Ref<engine::Mesh> wheelArt = FoodArtMesh("FridgeWheel");
    const Ref<engine::Mesh> wheelMesh = wheelArt ? wheelArt : FridgeWheelStandIn();
    for (const float side : {-1.0f, 1.0f}) {
        auto wheel =
            Child(drum, side < 0.0f ? "FridgeWheelLeft" : "FridgeWheelRight", {side * kFridgeWheelX, 0.0f, 0.0f});
        wheel->AddComponent<engine::MeshFilter>()->SetSharedMesh(wheelMesh);
        wheel->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(fridge->fridgeWheel);
        auto area = wheel->AddComponent<engine::MeshCollider>();
        area->SetSharedMesh(wheelMesh);
        (side < 0.0f ? fridge->touchLeftWheelArea : fridge->touchRightWheelArea) = area;
    }
    fridge->touchBounds =
        engine::Bounds(centre + Vector3(0.0f, 0.0f, 0.55f) * kGrow, Vector3(1.8f, 2.2f, 1.6f) * kGrow);
    fridge->touchTopArea =
        engine::Bounds(centre + Vector3(0.0f, 0.7f, 0.35f) * kGrow, Vector3(1.8f, 0.8f, 1.2f) * kGrow);
    fridge->touchBottomArea =
        engine::Bounds(centre + Vector3(0.0f, -0.7f, 0.35f) * kGrow, Vector3(1.8f, 0.8f, 1.2f) * kGrow);
    // The glass door hangs from its hinge above the drum's front; it lifts up and back to open.
    auto hinge =
        Child(st->gameObject(), "FridgeDoorHinge", {0.0f, kFoodTableTop + 2.4f * kGrow, -0.2f + 1.45f * kGrow});
    hinge->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto glass = FoodProp(hinge, "FridgeDoorGlass", "FridgeDoorGlass", Vector3(0.0f), kGrow, {0.85f, 0.95f, 1.0f, 1.0f},
                          {1.6f * kGrow, 1.7f * kGrow});
    glass->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f)); // its face to the view
    fridge->doorGlassPivot = hinge->transform();
    // The rows of the usual and of the vegan kitchen; the filter keeps one set as the game is set.
    auto types = Child(tumbler, "FridgeTypes");
    auto filter = types->AddComponent<VeganModeTransformFilter>();
    filter->isVeganModeEnabled = [] { return Game::IsVeganModeEnabled(); };
    auto usual = Child(types, "NonVegan");
    auto vegan = Child(types, "Vegan");
    filter->nonVeganMode = usual->transform();
    filter->veganMode = vegan->transform();
    fridge->fridgeTypeFilter = filter.get();
    // Built once the game's content is at hand, as the fridge sets its rows up.
    FoodManager* fm = &foods;
    TrayManager* tm = &tray;
    Fridge* f = fridge.get();
    engine::WeakRef<GameObject> usualRows(usual), veganRows(vegan);
    fridge->buildRows = [fm, tm, f, usualRows, veganRows] {
        // The game's fridge motions, at hand once the game is set up.
        if (auto game = Game::Instance(); game && game->animationCurveHub)
            f->curves = &game->animationCurveHub->fridgeStation;
        auto data = LoadFridgeRows();
        if (!data) return;
        if (auto u = usualRows.Lock()) AddFridgeRows(u, data->rows, *fm, *tm, *f);
        if (auto v = veganRows.Lock()) AddFridgeRows(v, data->veganRows, *fm, *tm, *f);
    };
    StationManager* s = &stations;
    fridge->isFridgeStation = [s] { return !s->station() || s->type() == StationType::Fridge; };
    fridge->isInView = [s] {
        return s->type() == StationType::Fridge && s->station()->stationStarted() && !s->IsTransitioning();
    };
    fridge->canRefill = [s] { return !s->IsTransitioning() && s->type() != StationType::Door; };
    // Coming to the fridge opens the tray; shutting it there takes the view back to the door.
    fridge->trayIsOpen = [tm] { return tm->isOpen; };
    fridge->openTray = [tm] { tm->Open(true, false); };
    fridge->leaveForDoor = [s] { s->Select(StationType::Door, true); };
    // The fridge's hum while the view rests on it, falling off when not renewed.
    auto hum = std::make_shared<Ref<SASource>>();
    fridge->staticLoop = [hum](bool on) {
        auto hub = AudioHub::restaurant();
        if (!on || !hub || !hub->fridge.fridgeStaticLoop) {
            *hum = nullptr;
            return;
        }
        *hum = AudioManager::PlayLoop(hub->fridge.fridgeStaticLoop, *hum, 0.0f, 1.0f, 1.0f);
    };
    return fridge.get();
}

// A low shelf of two boxes on the fridge's left, outside the drum: the cucumbers and the
// tomatoes at hand whatever row the drum shows. Its boxes fill as the fridge sets its rows up and
// refill as the view comes back to the fridge; the fridge takes the presses on them.
FoodBoxManager* AddFridgeShelf(StationManager& stations, FoodManager& foods, TrayManager& tray, Fridge& fridge) {
    Station* st = stations.GetStation(StationType::Fridge);
    if (!st) return nullptr;
    constexpr float kBoxSpacing = 0.62f;
    auto go = Child(st->gameObject(), "FridgeShelf", {-2.05f, kFoodTableTop + 0.3f, 0.2f});
    auto shelf = go->AddComponent<FoodBoxManager>();
    const FoodType kinds[] = {FoodType::CUCUMBER, FoodType::TOMATO};
    for (int i = 0; i < 2; ++i) {
        const float x = (static_cast<float>(i) - 0.5f) * kBoxSpacing;
        auto back = Child(go, "ShelfBoxBack" + std::to_string(i), {x, 0.0f, -0.12f});
        FoodBlueprint look;
        look.radius = 0.27f;
        look.color = engine::Color{0.93f, 0.8f, 0.62f, 1.0f};
        AddFoodLook(back, look);
        back->transform()->SetLocalScale({1.0f, 0.8f, 0.3f});
        auto boxGo = Child(go, std::string("ShelfBox") + ToString(kinds[i]), {x, 0.05f, 0.0f});
        auto box = boxGo->AddComponent<FoodBox>();
        box->foodType = kinds[i];
        box->modelCount = 3;
        box->foodManager = &foods;
        box->tray = &tray;
        box->audio = foods.audio;
        box->SetLocalBounds(engine::Bounds({0.0f, 0.05f, 0.0f}, {kBoxSpacing - 0.04f, 0.5f, 0.45f}));
        Fridge* f = &fridge;
        box->reactToImpact = [f](float delay, float strength) { f->ReactToImpact(delay, strength); };
    }
    fridge.shelf = shelf.get();
    // Filled once the foods are known, with the drum's rows.
    auto rows = fridge.buildRows;
    FoodBoxManager* s = shelf.get();
    fridge.buildRows = [rows, s] {
        if (rows) rows();
        s->SetupShelf();
    };
    StationManager* sm = &stations;
    stations.onStationSelect.Add([sm, s] { s->OnStationSelect(sm->type() == StationType::Fridge); });
    return s;
}

FryingPan* AddPan(StationManager& stations) {
    Station* st = stations.GetStation(StationType::HotPlate);
    if (!st) return nullptr;
    // The pan's floor (its top 0.3 below the holder) lies on the pan's inside.
    auto holder = Child(st->gameObject(), "Pan", {0.1f, kFoodPanFloorTop + 0.3f, kFoodPlaneZ});
    bool made = false;
    // The kitchen's own pan when it placed one; else one here.
    auto* placed = FoodFindDeep(st->transform().get(), "FryingPan");
    auto model = placed ? placed->gameObject()
                        : FoodProp(holder, "FryingPan", "FryingPan", {0.0f, -0.2f, -0.4f}, 2.6f,
                                   {0.3f, 0.28f, 0.33f, 1.0f}, {2.4f, 0.3f}, &made);
    // Tipped towards the view, so a child looks into it.
    if (made && model->GetComponent<engine::MeshFilter>())
        model->transform()->SetLocalRotation(engine::Quat::Euler(30.0f, 0.0f, 0.0f));
    // The pan's body draws with a look of its own that warms over the fire (the pan sets the
    // fire's values on its copy); its art's vertex colours stay as they are.
    if (model->GetComponent<engine::MeshFilter>())
        if (auto body = model->GetComponent<engine::MeshRenderer>()) {
            auto warmth = FryingPanWarmth::CreateMaterial();
            if (const Ref<engine::Material> art = body->sharedMaterial(); art && art->HasProperty("_Color"))
                warmth->SetColor(art->GetColor("_Color"));
            body->SetSharedMaterial(warmth);
        }
    auto pan = holder->AddComponent<FryingPan>();
    pan->panGraphics = model->transform();
    // The flat area the foods' bodies move in (the pan at rest) and the pan as it is now, which
    // their looks are shown on: both where the pan's look lies, unscaled.
    auto worldPivot = Child(holder, "FryingPanWorldPivot", {0.0f, 0.0f, 0.0f});
    auto graphicsPivot = Child(holder, "FryingPanGraphicsPivot", {0.0f, 0.0f, 0.0f});
    for (const auto& pivot : {worldPivot, graphicsPivot})
        pivot->transform()->SetPositionAndRotation(model->transform()->position(), model->transform()->rotation());
    pan->fryingPanWorldPivot = worldPivot->transform();
    pan->fryingPanGraphicsPivot = graphicsPivot->transform();
    pan->floor = FoodSolid(holder, "PanFloor", {0.0f, -0.45f, 0.0f}, {2.2f, 0.3f});
    // A food knocking on the floor or a rim tips the pan.
    for (const Ref<engine::Collider2D>& solid : std::initializer_list<Ref<engine::Collider2D>>{
             pan->floor, FoodSolid(holder, "PanRimLeft", {-1.2f, 0.3f, 0.0f}, {0.2f, 1.0f}),
             FoodSolid(holder, "PanRimRight", {1.2f, 0.3f, 0.0f}, {0.2f, 1.0f})})
        if (solid) solid->gameObject()->AddComponent<FryingPanCollisionInterceptor>()->fryingPan = pan.get();
    // Three tongues of flame licking up from under the pan's front rim, shown while it is on: round
    // warm drops, the middle one the tallest, fading in and out with the fire.
    auto flame = Child(holder, "Flame", {0.0f, -0.55f, 1.4f});
    const auto flameMaterial = FryingPanFlame::CreateMaterial();
    for (int i = -1; i <= 1; ++i) {
        auto tongue = Child(flame, "Tongue", {0.55f * static_cast<float>(i), -0.3f, 0.0f});
        tongue->AddComponent<engine::MeshFilter>()->SetSharedMesh(FryingPanFlame::TongueMesh());
        tongue->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(flameMaterial);
        const float size = i == 0 ? 0.75f : 0.6f;
        tongue->transform()->SetLocalScale({size, size, 1.0f});
    }
    pan->flame = flame;
    // The oil pooled on the pan's floor and the pat of butter lying in it, just in front of the
    // foods' plane so they show over the pan's bottom.
    const auto flat = [&holder](const std::string& name, Vector3 at, Vector2 size, engine::Color colour) {
        auto go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        go->SetName(name);
        go->transform()->SetParent(holder->transform(), false);
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale({size.x, size.y, 1.0f});
        go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor(colour);
        go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    };
    // The oil: a strip on the pan's floor with one blend shape that heaps it up at its +x end (and
    // thins its other end) as it slides to the low side of a tipped pan.
    pan->oilGraphics = flat("FryingPanOil", {0.0f, -0.27f, 0.45f}, {2.0f, 0.08f}, pan->oilStartColor);
    if (auto plain = pan->oilGraphics->GetComponent<engine::MeshRenderer>()) {
        auto filter = pan->oilGraphics->GetComponent<engine::MeshFilter>();
        const Ref<engine::Mesh> quad = filter ? filter->sharedMesh() : nullptr;
        if (quad) {
            auto strip = engine::MakeRef<engine::Mesh>();
            strip->SetName("FryingPanOilStrip");
            strip->SetVertices(quad->vertices());
            if (!quad->normals().empty()) strip->SetNormals(quad->normals());
            if (!quad->uv().empty()) strip->SetUVs(quad->uv());
            strip->SetTriangles(quad->triangles());
            std::vector<Vector3> heap;
            for (const Vector3& v : quad->vertices())
                heap.push_back({0.0f, (v.y >= 0.0f ? 1.0f : -1.0f) * (v.x >= 0.0f ? 0.6f : -0.35f), 0.0f});
            strip->AddBlendShapeFrame("Heap", 100.0f, heap, {});
            const Ref<engine::Material> material = plain->sharedMaterial();
            engine::Object::DestroyImmediate(plain);
            engine::Object::DestroyImmediate(filter);
            auto skinned = pan->oilGraphics->AddComponent<engine::SkinnedMeshRenderer>();
            skinned->SetSharedMesh(strip);
            skinned->SetSharedMaterial(material);
            skinned->SetUpdateWhenOffscreen(true);
        }
    }
    // The heat's glow along the pan's underside, over the flame.
    pan->panHeatRenderer = flat("FryingPanHeat", {0.0f, -0.52f, 1.2f}, {2.2f, 0.09f}, pan->heatColdColor)
                               ->GetComponent<engine::MeshRenderer>();
    // The butter: a small body on the pan's floor, its look in front of the foods under a pivot
    // that follows the body, and a glossy smear trailing behind it.
    auto butterPivot = Child(holder, "FryingPanButter", {-0.55f, -0.22f, 0.5f});
    auto butterLook = flat("FryingPanButterLook", {0.0f, 0.0f, 0.0f}, {0.34f, 0.16f}, {1.0f, 0.92f, 0.55f, 1.0f});
    butterLook->transform()->SetParent(butterPivot->transform(), false);
    auto smear = butterPivot->AddComponent<engine::TrailRenderer>();
    auto smearMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    smearMaterial->SetColor({1.0f, 0.86f, 0.45f, 1.0f});
    smear->SetSharedMaterial(smearMaterial);
    smear->SetTime(0.6f);
    smear->SetStartWidth(0.1f);
    smear->SetEndWidth(0.0f);
    smear->SetMinVertexDistance(0.03f);
    auto butterBody = Child(holder, "FryingPanButterBody", {-0.55f, -0.24f, 0.0f});
    auto butterRigidbody = butterBody->AddComponent<engine::Rigidbody2D>();
    butterRigidbody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    butterRigidbody->SetDrag(1.5f);
    butterRigidbody->SetAngularDrag(2.0f);
    butterBody->AddComponent<engine::BoxCollider2D>()->SetSize({0.34f, 0.12f});
    pan->butterGraphics = butterPivot->transform();
    StationManager* sm = &stations;
    pan->viewTransitioning = [sm] { return sm->IsTransitioning(); };
    pan->panButter->graphics = butterLook->transform();
    pan->panButter->trail = smear;
    pan->panButter->butterPhysics = butterRigidbody;
    // The pan's own particles: a drop's bubble, the boiling over its floor and the steam off it
    // (both by the fire), and the oil's bubbles, which come as it slides.
    const auto panParticles = [&holder](const std::string& name, Vector3 at, float rate, float distanceRate,
                                        float lifetime, float speed, float size, engine::Color colour, Vector3 box) {
        auto go = Child(holder, name, at);
        auto ps = go->AddComponent<engine::ParticleSystem>();
        auto& main = ps->main();
        main.loop = true;
        main.duration = 2.0f;
        main.startLifetime = engine::MinMaxCurve(lifetime);
        main.startSpeed = engine::MinMaxCurve(0.5f * speed, speed);
        main.startSize = engine::MinMaxCurve(0.6f * size, size);
        main.startColor = engine::MinMaxGradient(colour);
        main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        main.maxParticles = 40;
        ps->emission().rateOverTime = engine::MinMaxCurve(rate);
        ps->emission().rateOverDistance = engine::MinMaxCurve(distanceRate);
        ps->shape().shapeType = engine::ParticleSystemShapeType::Box;
        ps->shape().boxSize = box;
        ps->lifetime().endColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
        ps->SetDiscSoftness(0.5f);
        ps->SetRandomSeed(static_cast<uint32_t>(std::hash<std::string>{}(name)));
        return ps;
    };
    const engine::Color bubble{1.0f, 0.95f, 0.8f, 0.9f};
    pan->particles->fryingPanBubbleParticles = panParticles("FryingPanBubbles", {0.0f, -0.26f, 0.55f}, 0.0f, 0.0f, 0.5f,
                                                            0.4f, 0.08f, bubble, {0.1f, 0.02f, 0.1f});
    pan->particles->fryingPanBoilingParticles = panParticles("FryingPanBoiling", {0.0f, -0.26f, 0.55f}, 6.0f, 0.0f,
                                                             0.6f, 0.3f, 0.06f, bubble, {1.8f, 0.02f, 0.1f});
    pan->particles->fryingPanSteamParticles = panParticles("FryingPanSteam", {0.0f, 0.1f, 0.55f}, 3.0f, 0.0f, 1.4f,
                                                           0.5f, 0.22f, {1.0f, 1.0f, 1.0f, 0.35f}, {1.6f, 0.05f, 0.1f});
    pan->particles->fryingPanOilBubbleParticles = panParticles("FryingPanOilBubbles", {0.0f, -0.27f, 0.5f}, 0.0f, 12.0f,
                                                               0.5f, 0.25f, 0.05f, bubble, {0.8f, 0.02f, 0.05f});
    // The pan's oil: a condiment's drops falling into it are told to the hot plate. Rays pass
    // through it.
    auto oil = Child(holder, "PanOil", {0.0f, -0.15f, 0.0f});
    oil->SetLayer(2);
    auto oilBox = oil->AddComponent<engine::BoxCollider>();
    oilBox->SetSize({2.2f, 0.6f, 2.0f});
    oilBox->SetIsTrigger(true);
    st->particleColliders.push_back(oilBox);
    return pan.get();
}

// The tray's sounds from the restaurant's tray set, looked up by member name; its two loops keep
// their sources from frame to frame.
void FillTraySounds(TrayAudioController& sounds, TrayManager& tray) {
    sounds.trayCamera = tray.trayCamera;
    sounds.musicalityCount = [] {
        auto hub = AudioHub::restaurant();
        return hub ? static_cast<int>(hub->tray.TrashingMusicality_effects.size()) : 0;
    };
    sounds.playEffect = [](std::string_view name, int index, float panX) {
        auto hub = AudioHub::restaurant();
        if (!hub) return -1;
        Ref<SAEffect> effect;
        hub->tray.Visit([&](const char* member, auto& value) {
            using V = std::decay_t<decltype(value)>;
            if (name != member) return;
            if constexpr (std::is_same_v<V, Ref<SAEffect>>) {
                effect = value;
            } else if constexpr (std::is_same_v<V, std::vector<Ref<SAEffect>>>) {
                if (index >= 0 && index < static_cast<int>(value.size())) effect = value[static_cast<size_t>(index)];
            }
        });
        if (!effect) return -1;
        auto source = AudioManager::PlayEffect(effect, panX);
        return source ? source->PlayID : -1;
    };
    sounds.stopEffect = [](int id) {
        if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
    };
    auto sources = std::make_shared<std::array<Ref<SASource>, 2>>();
    sounds.keepLoop = [sources](std::string_view name, float panX, float volume, float pitch) {
        auto hub = AudioHub::restaurant();
        if (!hub) return;
        const bool scroll = name == "TrayScrollingLoop_loop";
        const Ref<SALoop>& loop = scroll ? hub->tray.TrayScrollingLoop_loop : hub->tray.TrashCanModeLoop;
        Ref<SASource>& source = (*sources)[scroll ? 0 : 1];
        source = AudioManager::PlayLoop(loop, source, panX, volume, pitch);
    };
    sounds.musicVolume = [](float volume, float speed) {
        if (auto music = MusicPlayer::Instance()) music->SetMasterVolume(volume, speed);
    };
}

void FillFoodSounds(FoodAudioController& audio, TrayManager& tray, Fridge* fridge, FryingPan* pan,
                    TrayAudioController* trayAudio) {
    audio.play = [](FoodSound kind, float panX, float volume, float pitch, float delay) {
        Ref<SAEffect> effect;
        if (auto hub = AudioHub::foodHub()) {
            if (kind == FoodSound::Collision) effect = hub->foodCollideEffects.NormalSmall;
            if (kind == FoodSound::PickedUp) effect = hub->foodActionsEffects.foodPickedUp;
            if (kind == FoodSound::PutBack) effect = hub->foodActionsEffects.foodPutBackMedium;
            if (kind == FoodSound::PutBackSmall) effect = hub->foodActionsEffects.foodPutBackSmall;
            if (kind == FoodSound::PutBackLarge) effect = hub->foodActionsEffects.foodPutBackLarge;
            if (kind == FoodSound::Thrown) effect = hub->foodActionsEffects.foodThrown;
            if (kind == FoodSound::CutSquishy) effect = hub->foodActionsEffects.cutSquishy;
            if (kind == FoodSound::CutLayered) effect = hub->foodActionsEffects.cutLayered;
            if (kind == FoodSound::CutDry) effect = hub->foodActionsEffects.cutDry;
        }
        // No food's settings name a hit sound of its own yet: each hits with the set's small one,
        // at its own pitch.
        if (kind == FoodSound::OwnCollision)
            if (auto hub = AudioHub::foodHub()) effect = hub->foodCollideEffects.NormalSmall;
        if (auto hub = AudioHub::restaurant()) {
            if (kind == FoodSound::PanDropLight) effect = hub->frying.foodDroppedInPanLight;
            if (kind == FoodSound::PanDropHeavy) effect = hub->frying.foodDroppedInPanHeavy;
        }
        if (effect && delay > 0.0f) AudioManager::PlayEffectDelayed(effect, panX, volume, pitch, delay);
        else if (effect) AudioManager::PlayEffect(effect, panX, volume, pitch);
    };
    auto trayEffect = [](Ref<SAEffect> AudioHubRestaurant::Tray::*field) {
        return [field] {
            if (auto hub = AudioHub::restaurant())
                if (auto effect = hub->tray.*field) AudioManager::PlayEffect(effect, 0.0f);
        };
    };
    if (trayAudio) {
        tray.onOpenSound = [trayAudio] { trayAudio->OpenTray(); };
        tray.onCloseSound = [trayAudio] { trayAudio->CloseTray(); };
    } else {
        tray.onOpenSound = trayEffect(&AudioHubRestaurant::Tray::TrayOpen_effect);
        tray.onCloseSound = trayEffect(&AudioHubRestaurant::Tray::TrayClose_effect);
    }
    tray.onFoodOnSpotSound = trayEffect(&AudioHubRestaurant::Tray::FoodOnTraySpot_effect);
    if (fridge) {
        // A piece out of its box is picked up; the door and the drum have the fridge's own sounds.
        FoodAudioController* a = &audio;
        fridge->onTakeOutSound = [a] {
            if (a->play) a->play(FoodSound::PickedUp, 0.0f, 1.0f, 1.0f, 0.0f);
        };
        fridge->playSound = [](FridgeSound kind, float pitch) {
            auto hub = AudioHub::restaurant();
            if (!hub) return -1;
            Ref<SAEffect> effect = kind == FridgeSound::Open                ? hub->fridge.fridgeOpen
                                   : kind == FridgeSound::Close             ? hub->fridge.fridgeClose
                                   : kind == FridgeSound::TumblerTouchStart ? hub->fridge.fridgeTumblerTouchStart
                                                                            : hub->fridge.fridgeTumblerTouchEnd;
            if (!effect) return -1;
            auto source = AudioManager::PlayEffect(effect, 0.0f, 1.0f, pitch);
            return source ? source->PlayID : -1;
        };
        fridge->stopSound = [](int id) {
            if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
        };
        auto loopSource = std::make_shared<Ref<SASource>>();
        fridge->tumblerLoop = [loopSource](float volume, float pitch) {
            auto hub = AudioHub::restaurant();
            if (!hub) return;
            if (volume <= 0.0f) { // not renewed, the loop falls off
                *loopSource = nullptr;
                return;
            }
            *loopSource = AudioManager::PlayLoop(hub->fridge.fridgeTumblerLoop, *loopSource, 0.0f, volume, pitch);
        };
    }
    if (pan) {
        pan->audioController->play = [](bool heavy, const Ref<engine::Transform>& food, float volume) {
            auto hub = AudioHub::restaurant();
            if (!hub) return -1;
            // The drop follows the food as it bounces about the pan.
            auto effect = heavy ? hub->frying.foodDroppedInPanHeavy : hub->frying.foodDroppedInPanLight;
            if (!effect) return -1;
            auto source = AudioManager::PlayEffect(effect, food, volume, -1.0f);
            return source ? source->PlayID : -1;
        };
        pan->audioController->stopByPlayId = [](int id) {
            if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
        };
        pan->audioController->playEffect = [](FryingPanAudioController::Sound sound, float panX) {
            auto hub = AudioHub::restaurant();
            if (!hub) return;
            using S = FryingPanAudioController::Sound;
            const Ref<SAEffect> effect = sound == S::LiftPan          ? hub->frying.liftPan
                                         : sound == S::DropPan        ? hub->frying.dropPan
                                         : sound == S::KnobTouchStart ? hub->frying.knobTouchStart
                                         : sound == S::KnobTouchEnd   ? hub->frying.knobTouchEnd
                                                                      : hub->frying.gasStart;
            if (effect) AudioManager::PlayEffect(effect, panX, -1.0f, -1.0f);
        };
        auto loopSource = std::make_shared<Ref<SASource>>();
        pan->audioController->playPanLoop = [loopSource](float volume) {
            auto hub = AudioHub::restaurant();
            if (hub && hub->frying.fryingPanLoop)
                *loopSource = AudioManager::PlayLoop(hub->frying.fryingPanLoop, *loopSource, 0.0f, volume, 1.0f);
        };
        // The gas of each step, the sliding pan, the oil's and the foods' sizzles: each on its own
        // source from frame to frame.
        auto stoveSources = std::make_shared<std::vector<Ref<SASource>>>();
        pan->audioController->playLoop = [stoveSources](FryingPanAudioController::Loop loop, int index, float volume) {
            auto hub = AudioHub::restaurant();
            if (!hub) return;
            using L = FryingPanAudioController::Loop;
            Ref<SALoop> sound;
            size_t slot = 0;
            if (loop == L::Gas) {
                if (index < 0 || index >= static_cast<int>(hub->frying.gasLoops.size())) return;
                sound = hub->frying.gasLoops[static_cast<size_t>(index)];
                slot = 3 + static_cast<size_t>(index);
            } else {
                sound = loop == L::PanMove    ? hub->frying.panMoveLoop
                        : loop == L::OilInPan ? hub->frying.oilInPanLoop
                                              : hub->frying.foodInPanLoop;
                slot = static_cast<size_t>(loop) - 1;
            }
            if (!sound) return;
            if (stoveSources->size() <= slot) stoveSources->resize(slot + 1);
            (*stoveSources)[slot] = AudioManager::PlayLoop(sound, (*stoveSources)[slot], 0.0f, volume, 1.0f);
        };
        // The fire knob's click from the stove's left, higher at each step up.
        pan->audioController->playKnobClick = [](float pitch) {
            auto hub = AudioHub::restaurant();
            if (hub && hub->frying.knobIntensityLevelClick)
                AudioManager::PlayEffect(hub->frying.knobIntensityLevelClick, -0.4f, 1.0f, pitch);
        };
    }
}

// A food carried in by a bench button, dropped above the station's spawn point (its table or pan).
void DropCarriedFood(StationManager& stations, const engine::WeakRef<Food>& carried, StationType into) {
    auto food = carried.Lock();
    Station* target = stations.GetStation(into);
    if (!food || !target) return;
    Vector3 drop = target->transform()->position() + Vector3(0.0f, TableTopOf(*target) + 1.2f, kFoodPlaneZ);
    // A station that has a spawn point of its own (beside the shape machine) takes it there.
    if (target->foodSpawnTransform) {
        const Vector3 spawn = target->foodSpawnTransform->position();
        drop.x = spawn.x;
        drop.y = std::max(drop.y, spawn.y);
    }
    food->transform()->SetPosition(drop);
    if (food->body) {
        food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        food->body->SetPosition({drop.x, drop.y});
        food->body->SetVelocity({0.0f, 0.0f});
        food->body->SetAngularVelocity(90.0f);
    }
}

// The tray's condiments: a shelf along the tray's back rim, the bottles standing just above the
// plates' foods (out of their reach), a bottle per condiment of the data. A press on a bottle
// lifts it (the tray's sounds), and its sprays season the station's foods, or tell the station of
// other things they hit.
CondimentsTray* AddCondiments(TrayManager& tray, FoodManager& foods, StationManager& stations,
                              TrayAudioController* sounds) {
    auto go = Child(tray.gameObject(), "CondimentsTray", {0.0f, 0.65f, 0.02f});
    auto section = go->AddComponent<CondimentsTray>();
    section->trayCamera = tray.trayCamera;
    section->trayManager = &tray;
    section->foodManager = &foods;
    tray.condimentsTray = section.get();
    auto spread = Child(go, "Spread")->AddComponent<engine::BoxCollider>();
    spread->SetSize({2.9f, 0.1f, 0.1f});
    section->spreadCollider = spread;
    const std::vector<CondimentSettings> all = LoadCondiments();
    int i = 0;
    for (const CondimentSettings& c : all) {
        auto bottle =
            Child(go, std::string("Condiment") + ToString(c.type), {0.4f * static_cast<float>(i++), -0.2f, 0.0f});
        auto scale = Child(bottle, "Scale");
        auto component = bottle->AddComponent<CondimentBottle>();
        component->condiment = c.ToCondiment();
        component->particles.color = c.color;
        component->particles.emitCount = engine::MinMaxCurve(c.emitCount);
        component->particles.emitSpeed = engine::MinMaxCurve(c.emitSpeed);
        component->particles.emitRadius = c.emitRadius;
        component->particles.gravityFactor = c.gravityFactor;
        component->particles.splatFood = c.splatFood;
        component->moveRotatePivot = bottle->transform();
        component->scalePivot = scale->transform();
        component->spout = Child(scale, "Spout", {0.0f, 0.4f, 0.0f})->transform();
        component->sounds = sounds;
        component->onUsed = [](Condiment::CondimentType type) { Tracking::RegisterCondimentTypeUsage(type); };
        auto collider = bottle->AddComponent<engine::BoxCollider>();
        collider->SetCenter({0.0f, 0.2f, 0.0f});
        collider->SetSize({0.34f, 0.46f, 0.34f});
        component->touchCollider = collider;
        if (auto mesh = FoodArtMesh(c.modelName.empty() ? "CondimentBottle" : c.modelName)) {
            // The bottle faces the view, which looks along the tray's +z: turned about.
            auto model = Child(scale, "Model");
            model->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
            model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                GamesKit::SceneBuilding::VertexColourMaterial());
        } else {
            // Without the content, a board of its colour in its place.
            auto look = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
            look->SetName("ModelStandIn");
            look->transform()->SetParent(scale->transform(), false);
            look->transform()->SetLocalPosition({0.0f, 0.2f, 0.0f});
            look->transform()->SetLocalScale({0.24f, 0.4f, 1.0f});
            auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
            material->SetColor(c.color);
            look->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        }
    }
    StationManager* s = &stations;
    section->currentStation = [s]() -> std::optional<CondimentStation> {
        Station* st = s->station();
        if (!st) return std::nullopt;
        CondimentStation out;
        out.isFlipped = st->IsFlipped();
        out.isPlatePresentation = st->type == StationType::PlatePresentation;
        out.isHotPlate = st->type == StationType::HotPlate;
        out.wantsNonFoodHits = st->isInterestedInCollisionsWithNonFoods;
        for (const auto& c : st->particleColliders) out.particleColliders.push_back(c);
        return out;
    };
    section->onStationHit = [s](const Condiment& condiment, const engine::ParticleCollisionEvent& e) {
        if (Station* st = s->station()) st->OnCondimentParticleCollision(condiment, e);
    };
    section->onStationEnter = [s](const Condiment& condiment, Vector3 at) {
        if (Station* st = s->station()) st->OnCondimentParticleEnter(condiment, at);
    };
    return section.get();
}

// The trash can at the tray's left end, away from the tray's button: a round bin with its lid, a
// sleeping or happy face, the bits of trash that peek out between bin and lid, and its two round
// backgrounds (the trash-mode one red). A food let go over it is swallowed; a press on it toggles
// the tray's trash mode.
TrayTrashCan* AddTrashCan(TrayManager& tray, FoodManager& foods, StationManager& stations,
                          TrayAudioController* sounds) {
    auto go = Child(tray.gameObject(), "TrayTrashCan", {-2.1f, 0.85f, -0.1f});
    go->transform()->SetLocalScale(Vector3(0.85f));
    auto can = go->AddComponent<TrayTrashCan>();
    can->trayManager = &tray;
    can->foodManager = &foods;
    can->sounds = sounds;
    can->trayCamera = tray.trayCamera;
    StationManager* s = &stations;
    can->canPress = [s] { return s->station() && s->station()->stationStarted() && !s->IsTransitioning(); };
    // Each part is the art's model, or a round disc of its colour without the content. A part the
    // can fades (the backgrounds) or tints (the bits) gets a material of its own: a faded one keeps
    // its colour in its vertices and its alpha in the material, a tinted one is light and takes its
    // colour from the material.
    enum class Paint { Shared, Faded, Tinted };
    auto part = [](const Ref<GameObject>& parent, const std::string& name, const std::string& model, Vector3 at,
                   float radius, engine::Color c, Vector3 scale = Vector3(1.0f), Paint paint = Paint::Shared) {
        auto go = Child(parent, name, at);
        const engine::Color materialColour = paint == Paint::Tinted ? c : engine::Color{1.0f, 1.0f, 1.0f, c.a};
        if (auto mesh = FoodArtMesh(model)) {
            go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            auto renderer = go->AddComponent<engine::MeshRenderer>();
            auto material = GamesKit::SceneBuilding::VertexColourMaterial();
            if (paint != Paint::Shared) {
                material =
                    engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
                material->SetColor(materialColour);
            }
            renderer->SetSharedMaterial(material);
            go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f)); // its front to the view
            return renderer;
        }
        FoodBlueprint look;
        look.radius = radius;
        look.color =
            paint == Paint::Tinted ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{c.r, c.g, c.b, 1.0f};
        auto renderer = AddFoodLook(go, look);
        renderer->sharedMaterial()->SetColor(materialColour);
        go->transform()->SetLocalScale(scale);
        return renderer;
    };
    // The backgrounds: a cream one, and the trash mode's red one faded in over it.
    can->normalModeBackgroundRenderer = part(go, "NormalBackground", "TrashCanBackground", {0.0f, 0.0f, 0.06f}, 0.42f,
                                             {1.0f, 0.93f, 0.8f, 1.0f}, Vector3(1.0f), Paint::Faded);
    can->trashModeBackgroundRenderer =
        part(go, "TrashModeBackground", "TrashCanTrashModeBackground", {0.0f, 0.0f, 0.05f}, 0.42f,
             {0.93f, 0.42f, 0.36f, 0.0f}, Vector3(1.0f), Paint::Faded);
    auto graphics = Child(go, "Graphics");
    can->graphics = graphics->transform();
    auto bin = Child(graphics, "Bin", {0.0f, -0.06f, 0.0f});
    can->bin = bin->transform();
    can->binRenderer = part(bin, "BinLook", "TrashCanBin", {0.0f, 0.0f, -0.02f}, 0.28f, {0.42f, 0.66f, 0.56f, 1.0f},
                            {1.0f, 0.95f, 1.0f});
    // A soft shadow at the bin's foot, behind it, that keeps to the bin's width as it squashes.
    auto shadow =
        part(graphics, "BinShadow", "", {0.0f, -0.33f, 0.03f}, 0.3f, {0.55f, 0.3f, 0.26f, 1.0f}, {1.0f, 0.22f, 1.0f});
    can->binShadowPivot = shadow->transform();
    auto insides = Child(graphics, "Insides", {0.0f, 0.17f, -0.01f});
    can->insidesPivot = insides->transform();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i % 3) - 1.0f) * 0.09f + (i >= 3 ? 0.045f : 0.0f);
        part(insides, "Bit" + std::to_string(i), "TrashCanBit", {x, 0.04f * static_cast<float>(i / 3), 0.0f}, 0.055f,
             {0.85f, 0.7f, 0.5f, 1.0f}, Vector3(1.0f), Paint::Tinted);
    }
    auto lid = Child(graphics, "Lid", {0.0f, 0.22f, -0.03f});
    can->lid = lid->transform();
    if (FoodArtMesh("TrashCanLid")) {
        part(lid, "LidLook", "TrashCanLid", {0.0f, 0.0f, 0.0f}, 0.3f, {0.34f, 0.56f, 0.48f, 1.0f});
    } else {
        part(lid, "LidLook", "", {0.0f, 0.0f, 0.0f}, 0.3f, {0.34f, 0.56f, 0.48f, 1.0f}, {1.0f, 0.28f, 1.0f});
        part(lid, "Knob", "", {0.0f, 0.08f, -0.005f}, 0.05f, {0.34f, 0.56f, 0.48f, 1.0f});
    }
    auto faces = Child(bin, "Faces", {0.0f, 0.0f, -0.04f});
    can->facesPivot = faces->transform();
    Child(faces, "None");
    auto sleeping = Child(faces, "Sleeping");
    auto happy = Child(faces, "Happy");
    const engine::Color eye{0.3f, 0.2f, 0.16f, 1.0f};
    if (FoodArtMesh("TrashCanFaceSleeping") && FoodArtMesh("TrashCanFaceHappy")) {
        part(sleeping, "FaceLook", "TrashCanFaceSleeping", Vector3(0.0f), 0.1f, eye);
        part(happy, "FaceLook", "TrashCanFaceHappy", Vector3(0.0f), 0.1f, eye);
    } else {
        for (float x : {-0.1f, 0.1f}) part(sleeping, "Eye", "", {x, 0.04f, 0.0f}, 0.045f, eye, {1.0f, 0.25f, 1.0f});
        for (float x : {-0.1f, 0.1f}) part(happy, "Eye", "", {x, 0.05f, 0.0f}, 0.045f, eye);
        part(happy, "Mouth", "", {0.0f, -0.07f, 0.0f}, 0.06f, {0.78f, 0.3f, 0.3f, 1.0f}, {1.0f, 0.6f, 1.0f});
    }
    for (int i = 0; i < faces->transform()->childCount(); ++i)
        faces->transform()->GetChild(i)->gameObject()->SetActive(false);
    can->foodTarget = Child(graphics, "FoodTarget", {0.0f, 0.14f, 0.0f})->transform();
    return can.get();
}

// The foods' warmth: it fades where the station lets it, and warm foods steam.
HeatManager* AddHeat(const Ref<GameObject>& parent, FoodManager& foods, StationManager& stations) {
    auto heat = Child(parent, "Heat")->AddComponent<HeatManager>();
    heat->foodManager = &foods;
    StationManager* s = &stations;
    heat->currentStation = [s]() -> std::optional<HeatStation> {
        Station* st = s->station();
        if (!st) return std::nullopt;
        HeatStation out;
        out.dissipateHeat = st->enableeHeatDissipation;
        out.createSteam = st->enableHeatSteam;
        out.createOilBubbles = st->enableHeatBubles;
        out.isFlipped = st->IsFlipped();
        out.isFryingStation = st->type == StationType::HotPlate;
        if (st->physicsPlaneTransform) out.up = st->physicsPlaneTransform->up();
        return out;
    };
    return heat.get();
}

} // namespace

FoodParts AssembleFood(const Ref<GameObject>& root, const Ref<engine::Camera>& mainCamera,
                       StationManager& stationManager) {
    FoodParts parts;
    auto go = Child(root, "Food");
    auto foods = go->AddComponent<FoodManager>();
    auto draggers = go->AddComponent<FoodDraggerController>();
    auto shadows = Child(go, "Shadows")->AddComponent<ShadowManager>();
    auto audio = go->AddComponent<FoodAudioController>();
    foods->mainCamera = mainCamera;
    foods->foodParent = Child(go, "TableFoods")->transform();
    foods->shadows = shadows.get();
    foods->audio = audio.get();
    foods->draggers = draggers.get();
    // The root sets it up and down with the game's other audio controllers.
    audio->camera = mainCamera;

    AddTables(stationManager);
    TrayManager* tray = AddTray(mainCamera, *foods);
    foods->tray = tray;
    TrayButton* trayButton = AddTrayButton(mainCamera, *tray, stationManager);
    ThrowIntoTrayButton* throwButton = AddThrowIntoTrayButton(mainCamera, *tray);
    Fridge* fridge = AddFridge(stationManager, *foods, *tray);
    if (fridge) parts.fridgeShelf = AddFridgeShelf(stationManager, *foods, *tray, *fridge);
    FryingPan* pan = AddPan(stationManager);
    auto trayAudio = go->AddComponent<TrayAudioController>();
    FillTraySounds(*trayAudio, *tray);
    tray->audio = trayAudio.get();
    tray->foodSpawnPlane = [fm = foods.get()](Vector3& point, Vector3& normal) {
        if (!fm->physics().hasPlane) return false;
        point = fm->physics().planePoint;
        normal = fm->physics().planeNormal;
        return true;
    };
    FillFoodSounds(*audio, *tray, fridge, pan, trayAudio.get());
    parts.condiments = AddCondiments(*tray, *foods, stationManager, trayAudio.get());
    // A bottle held out over the scene shuts the fridge's door.
    if (fridge && parts.condiments) {
        CondimentsTray* condiments = parts.condiments;
        fridge->isCondimentOverScene = [condiments](float distance) {
            return condiments->IsCondimentGrabbedOverScene(distance);
        };
    }
    // The tray's flap swaps the plates for the condiments' row and back.
    if (CondimentsTray* condiments = parts.condiments)
        tray->showCondimentsTray = [condiments](bool show, bool animate) {
            show ? condiments->Show(animate) : condiments->Hide(animate);
        };
    parts.heat = AddHeat(go, *foods, stationManager);
    parts.trashCan = AddTrashCan(*tray, *foods, stationManager, trayAudio.get());

    StationManager* s = &stationManager;
    FoodManager* fm = foods.get();
    foods->station.canSpawnFood = [s] { return s->station() && s->station()->foodCanBeSpawned; };
    foods->station.closeTrayOnSpawn = [s] { return s->station() && s->station()->spawningFoodFromTrayClosesTray; };
    draggers->canGrab = [s] { return s->station() && s->station()->stationStarted() && !s->IsTransitioning(); };
    foods->station.sceneFoodCountLimit = [s] { return s->station() ? s->station()->sceneFoodCountLimit : -1; };
    // Leaving a station of a group that parks its foods, the foods left untouched wait on the
    // tray's temporary plates; they come back in their places when that station is selected again.
    // Leaving through a transition, the foods of such a group are parked as the view arrives;
    // the others are carried to the new station's spawn point. A direct selection (the view slid
    // along the row) parks them where the new station moves foods between stations.
    // Trash mode ends as the view leaves for another station, before the foods are put aside.
    stationManager.onStationTransition.Add([tray] { tray->SetTrashModeActive(false); });
    stationManager.onStationTransition.Add([s, fm] {
        Station* st = s->station();
        fm->OnStationTransition(st && st->stationGroup && st->stationGroup->moveFoodToTemporalTrayPlates &&
                                s->transitionStation() != st->type);
    });
    auto lastStation = std::make_shared<StationType>(StationType::None);
    stationManager.onStationSelect.Add([s, fm, lastStation] {
        Station* st = s->station();
        if (!st) return;
        const StationType from = *lastStation;
        *lastStation = st->type;
        FoodStationSelection selection;
        selection.station = static_cast<int>(st->type);
        selection.previousStation = static_cast<int>(from);
        selection.moveFoodBetweenStations = st->moveFoodBetweenStations;
        fm->OnStationSelect(selection);
    });
    foods->station.sceneFoodAreaLimit = [s] { return s->station() ? s->station()->sceneFoodAreaLimit : -1.0f; };
    foods->station.fullScreenAreaCoverage = [s] { return s->fullScreenAreaCoverage; };
    // The foods on the plating table stand on its plate, as plated foods: they stay with the plate
    // (the belt takes it to the counter), never parked.
    foods->station.keepsItsPlace = [s](const Food& food) {
        Station* plating = s->GetStation(StationType::PlatePresentation);
        if (!plating || !food.transform()) return false;
        return std::fabs(food.transform()->position().x - plating->transform()->position().x) <
               Scenes::kStationSpacing * 0.5f;
    };
    static_assert(FoodSpawnStation::kCutting == static_cast<int>(StationType::Cutting));
    static_assert(FoodSpawnStation::kHotPlate == static_cast<int>(StationType::HotPlate));
    static_assert(FoodSpawnStation::kRollMat == static_cast<int>(StationType::RollMat));
    static_assert(FoodSpawnStation::kFoodShaping == static_cast<int>(StationType::FoodShaping));
    foods->station.spawnStation = [s](FoodSpawnStation& out) {
        Station* st = s->station();
        if (!st) return false;
        out.type = static_cast<int>(st->type);
        out.spawn = st->foodSpawnTransform.get();
        out.plane = st->physicsPlaneTransform.get();
        out.gravity = st->gravity;
        return true;
    };
    foods->station.foodSpawnPoint = [s](Vector3& point) {
        engine::Transform* spawn = s->station() ? s->station()->GetFoodSpawnTransform() : nullptr;
        if (!spawn) return false;
        point = spawn->position();
        return true;
    };
    // The station picks its foods' dragger; a food held at the screen's border carries the view on
    // to the station beside where the station lets its foods change station.
    draggers->stationDraggerTemplate = [s]() -> const SceneFoodDragger* {
        return s->station() ? s->station()->GetFoodDraggerTemplate().get() : nullptr;
    };
    // A pressed food that may not be dragged: the station may hand out another to drag.
    draggers->draggedFoodInstead = [s](const std::shared_ptr<FoodInstance>& instance) -> std::shared_ptr<FoodInstance> {
        return s->station() ? s->station()->TryGettingDraggedFood(instance) : nullptr;
    };
    draggers->foodCanChangeStation = [s] {
        return s->station() && s->station()->foodCanChangeStation && !s->IsTransitioning();
    };
    draggers->carryViewOn = [s](const GamesKit::Zuduze::STTouch& touch) {
        s->SelectStationFromHoveringTouch(touch, 0.01f);
    };

    // What the stations ask of the tray and the table foods.
    StationHooks& hooks = stationManager.hooks;
    hooks.trayIsOpen = [tray] { return tray->isOpen; };
    hooks.openTray = [tray](bool animate) { tray->Open(animate, false); };
    hooks.closeTray = [tray](bool animate) { tray->Close(animate, false); };
    hooks.showTrayButton = [tray](bool show) { tray->ShowTrayButton(show); };
    hooks.tableFoodCount = [fm] { return static_cast<int>(fm->sceneFoods.size()); };
    hooks.moveTableFoodToTray = [fm] { fm->MoveFoodToTray(); };
    // The throw-into-tray button shows while the table holds food (the tray shows and hides it);
    // a tap hides it with its click and sweeps the table into the tray (into the can in trash mode).
    tray->stationTransitioning = [s] { return s->IsTransitioning(); };
    throwButton->onPress = [fm, throwButton, ta = trayAudio.get()](float screenX) {
        throwButton->Hide(true);
        ta->MagicButtonClick(screenX);
        fm->MoveFoodToTray();
    };
    tray->trayFlap->onToggleSound = [ta = trayAudio.get()] { ta->SwitchBetweenFoodCondiments(); };
    hooks.applyPhysics = [fm](Station& st) { fm->SetPhysicsConfiguration(StationPhysics(st)); };
    hooks.highlightFridgeFoods = [fridge] {
        if (fridge) fridge->HighlightFoods();
    };

    // A food let go over one of the bench's select-station buttons goes into that station with the
    // view: the button zooms in, the food waits still on the bench behind the fade and is dropped
    // above the sub-station's table (into the pan on the hot plate) as the view arrives there.
    struct Carried {
        engine::WeakRef<Food> food;
        StationType into = StationType::None;
    };
    auto carried = std::make_shared<Carried>();
    std::vector<ToolGUISelectStation*> benchButtons;
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b && b->station == StationType::FoodPreparation) benchButtons.push_back(b.get());
    draggers->overFoodTarget = [s, benchButtons](const GamesKit::Zuduze::STTouch& touch) {
        if (s->type() != StationType::FoodPreparation) return false;
        const engine::Ray ray = touch.ToRay();
        for (ToolGUISelectStation* button : benchButtons)
            if (button->IsInterestedInTouchRay(ray)) return true;
        return false;
    };
    draggers->releasedFood = [s, fm, benchButtons, carried, fridge](Food& food,
                                                                    const GamesKit::Zuduze::STTouch& touch) {
        // At the fridge a fresh piece let go goes home into a box of its food; not by the gesture
        // that takes a piece out (a tap, a slide down), or the piece just taken would go back.
        if (fridge && s->type() == StationType::Fridge && !s->IsTransitioning() && food.foodInstance &&
            !Fridge::IsFoodGrabbingTouch(touch, 0.0f)) {
            auto piece = food.foodInstance;
            if (fridge->WantsToReceiveReleasedFood(piece, food.transform()->position(), food.transform()->rotation(),
                                                   touch.ToRay()))
                return true;
        }
        if (s->type() != StationType::FoodPreparation || s->IsTransitioning()) return false;
        const engine::Ray ray = touch.ToRay();
        for (ToolGUISelectStation* button : benchButtons) {
            if (!button->IsInterestedInTouchRay(ray)) continue;
            if (!s->GetStation(button->stationType)) return false;
            fm->PrepareFoodForStationTransition(food, true);
            if (button->onSelect) button->onSelect(*button);
            else s->Select(button->stationType, true);
            const bool zooming = s->IsTransitioning() && s->transitionStation() == button->stationType;
            if (!zooming && s->type() != button->stationType) return false; // refused: the food stays here
            carried->food = {};
            for (const auto& f : fm->sceneFoods)
                if (f.get() == &food) carried->food = engine::WeakRef<Food>(f);
            carried->into = button->stationType;
            // Held where it was let go while the view zooms, so it does not tumble off meanwhile.
            if (food.body) food.body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            if (!zooming) DropCarriedFood(*s, carried->food, carried->into);
            return true;
        }
        return false;
    };

    // A food let go over the open tray's trash can is swallowed, before the bench's buttons ask.
    if (TrayTrashCan* can = parts.trashCan) {
        auto next = draggers->releasedFood;
        draggers->releasedFood = [can, tray, next](Food& food, const GamesKit::Zuduze::STTouch& touch) {
            if (tray->_trayOpenAmount > 0.9f && can->Contains(touch.ToRay())) return can->Swallow(food);
            return next ? next(food, touch) : false;
        };
    }

    // Each station tells the food its physics as it is selected, the pan burns only at the hot
    // plate, and a food carried in by a bench button is dropped into its station. The tray itself
    // follows the stations' own steps through the hooks above.
    stationManager.onStationSelect.Add([s, fm, tray, pan, carried] {
        Station* st = s->station();
        if (!st) return;
        fm->SetPhysicsConfiguration(StationPhysics(*st));
        // The open tray takes the station's pose for it.
        tray->openTrayOffset = st->openTrayOffset;
        tray->openTrayRotation = st->openTrayRotation;
        if (pan) {
            pan->steamEnabled = st->enableHeatSteam;
            pan->bubblesEnabled = st->enableHeatBubles;
            st->type == StationType::HotPlate ? pan->TurnOn() : pan->TurnOff();
        }
        if (carried->into != StationType::None) {
            if (st->type == carried->into) DropCarriedFood(*s, carried->food, carried->into);
            else if (auto food = carried->food.Lock(); food && food->body)
                food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
            carried->food = {};
            carried->into = StationType::None;
        }
    });

    parts.foodManager = foods.get();
    parts.draggers = draggers.get();
    parts.tray = tray;
    parts.fridge = fridge;
    parts.pan = pan;
    parts.audio = audio;
    parts.trayButton = trayButton;
    return parts;
}

} // namespace Maroki
