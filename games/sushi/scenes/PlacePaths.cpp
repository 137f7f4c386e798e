// The customers' routes in the restaurant (see PlacePaths.h).
#include "games/sushi/scenes/PlacePaths.h"

#include "games/sushi/paths/MeshAlongPath.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Maroki {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

Ref<GameObject> ChildOf(const Ref<GameObject>& parent, const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// A smooth walk through the stops: each curve's handles a third of the way along it, turned to
// follow the neighbours so the walk rounds its corners.
std::vector<Vector3> Through(const std::vector<Vector3>& stops) {
    std::vector<Vector3> points;
    const size_t n = stops.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector3 a = stops[i], b = stops[i + 1];
        const Vector3 before = i > 0 ? stops[i - 1] : a;
        const Vector3 after = i + 2 < n ? stops[i + 2] : b;
        const float third = glm::length(b - a) / 3.0f;
        auto along = [third](const Vector3& v) {
            const float l = glm::length(v);
            return l > 1e-5f ? v / l * third : Vector3(0.0f);
        };
        if (i == 0) points.push_back(a);
        points.push_back(a + along(b - before));
        points.push_back(b - along(after - a));
        points.push_back(b);
    }
    return points;
}

// The stops of customer i's walk, given that customer's sideways offset.
using StopsOf = std::function<std::vector<Vector3>(const Vector3& offset)>;

Ref<CharacterPath> AddWalk(const Ref<GameObject>& holder, const std::string& name, const StopsOf& stops, float spread) {
    auto go = ChildOf(holder, name);
    auto walk = go->AddComponent<CharacterPath>();
    Ref<PlaygroundSpline>* splines[] = {&walk->splinePath_characterA, &walk->splinePath_characterB,
                                        &walk->splinePath_characterC};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto lane = ChildOf(go, name + "_" + names[i]);
        // Each customer's lane a little beside the others'.
        auto spline = lane->AddComponent<PlaygroundSpline>();
        spline->SetAuthoredPoints(Through(stops(Vector3(spread * static_cast<float>(i - 1), 0.0f, 0.0f))));
        *splines[i] = spline;
    }
    return walk;
}

Ref<CharacterPosition> AddSpot(const Ref<GameObject>& holder, const std::string& name, const Vector3& at,
                               const Vector3& facing, float spread) {
    auto go = ChildOf(holder, name);
    auto spot = go->AddComponent<CharacterPosition>();
    Ref<engine::Transform>* spots[] = {&spot->position_characterA, &spot->position_characterB,
                                       &spot->position_characterC};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto place = ChildOf(go, name + "_" + names[i]);
        place->transform()->SetLocalPosition(at + Vector3(spread * static_cast<float>(i - 1), 0.0f, 0.0f));
        place->transform()->SetLocalRotation(engine::Quat::LookRotation(facing));
        *spots[i] = place->transform();
    }
    return spot;
}

// A unit box about the origin (the garland's string before it is bent), its long axis z.
Ref<engine::Mesh> BoxMesh() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[a] * side, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3] * side;
            const int first = static_cast<int>(vertices.size());
            for (const auto& corner : {-u - v, u - v, u + v, -u + v}) vertices.push_back((n + corner) * 0.5f);
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

// A round lantern: a sphere of radius 0.5 in 8 rings of 12.
Ref<engine::Mesh> RoundMesh() {
    constexpr int kRings = 8, kSegments = 12;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int r = 0; r <= kRings; ++r) {
        const float polar = engine::Mathf::PI * static_cast<float>(r) / kRings;
        for (int s = 0; s <= kSegments; ++s) {
            const float around = 2.0f * engine::Mathf::PI * static_cast<float>(s) / kSegments;
            vertices.push_back(0.5f * Vector3(std::sin(polar) * std::cos(around), std::cos(polar),
                                              std::sin(polar) * std::sin(around)));
        }
    }
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * (kSegments + 1) + s, b = a + kSegments + 1;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

Ref<PathManager> PlaceCustomerPaths(const Ref<GameObject>& serving, const Ref<engine::Transform>& magicWallJoint,
                                    const RestaurantRouteLayout& layout) {
    auto holder = ChildOf(serving, "PathManager");
    auto manager = holder->AddComponent<PathManager>();
    manager->magicWallJoint = magicWallJoint;
    const Vector3 outside = layout.outside, door = layout.backDoor;
    const float spread = layout.customerSpread;
    // In from behind the back wall, through the door, to the customer's own wait by the fridge.
    manager->enterPath = AddWalk(
        holder, "enterPath",
        [&](const Vector3& d) {
            return std::vector<Vector3>{outside + d, door + d, layout.fridgeSpot + d};
        },
        spread);
    // From the fridge along behind the counter to the one seat at the belt.
    manager->walkingToServingPath = AddWalk(
        holder, "walkingToServingPath",
        [&](const Vector3& d) {
            return std::vector<Vector3>{layout.fridgeSpot + d, layout.toSeat + d * 0.5f, layout.servingSpot};
        },
        spread);
    // From the seat back to the door.
    manager->exitPath = AddWalk(
        holder, "exitPath",
        [&](const Vector3& d) {
            return std::vector<Vector3>{layout.servingSpot, layout.toDoor - d * 0.5f, door - d};
        },
        spread);
    // Through the door and away behind the wall, to the customer's own spot outside.
    manager->exitedPath = AddWalk(
        holder, "exitedPath",
        [&](const Vector3& d) {
            return std::vector<Vector3>{door - d, outside - d};
        },
        spread);
    // Waiting at the fridge and sitting: facing the view; outside: facing away.
    manager->fridgePosition = AddSpot(holder, "fridgePosition", layout.fridgeSpot, {0, 0, 1}, spread);
    manager->servingPosition = AddSpot(holder, "servingPosition", layout.servingSpot, {0, 0, 1}, 0.0f);
    manager->exitPosition = AddSpot(holder, "exitPosition", outside, {0, 0, -1}, -spread);
    if (const std::string fault = manager->Check(); !fault.empty()) {
        engine::Debug::LogError("[Restaurant] the customers' paths are refused: " + fault);
    }
    return manager;
}

Ref<GameObject> PlaceLanternGarland(const Ref<GameObject>& serving) {
    auto garland = ChildOf(serving, "LanternGarland");
    // Sagging a little between two nails high on the back wall, left of the back door.
    auto path = garland->AddComponent<PlaygroundSpline>();
    path->SetAuthoredPoints({{-3.0f, 2.5f, -2.1f}, {-1.9f, 2.0f, -2.1f}, {-0.3f, 2.0f, -2.1f}, {0.8f, 2.5f, -2.1f}});

    auto warm = [](const engine::Color& colour) {
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor(colour);
        return material;
    };
    // The string: a thin box bent along the whole path.
    auto bender = garland->AddComponent<MeshFollowPath>();
    bender->baseMesh = BoxMesh();
    bender->path = path;
    bender->scale = {0.03f, 0.03f, 1.0f};
    bender->spatialInterval = 0.5f;
    bender->Rebuild();
    garland->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(warm({0.55f, 0.33f, 0.2f, 1.0f}));

    // The lanterns, one every 0.55 along the inner stretch, hanging just under the string.
    auto lantern = ChildOf(garland, "Lantern");
    lantern->transform()->SetLocalScale({0.26f, 0.3f, 0.26f});
    lantern->AddComponent<engine::MeshFilter>()->SetSharedMesh(RoundMesh());
    lantern->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(warm({0.96f, 0.45f, 0.33f, 1.0f}));
    lantern->SetActive(false);
    auto stretch = garland->AddComponent<SplineExtensionValueCurve>();
    stretch->Init(path);
    stretch->startTime = 0.05f;
    stretch->endTime = 0.9f;
    auto lanterns = ChildOf(garland, "Lanterns");
    auto populate = lanterns->AddComponent<PopulateOverPath>();
    populate->spline = path;
    populate->populationArea = stretch;
    populate->cloneObject = lantern;
    populate->spacing = 0.55f;
    populate->offset = {0.0f, -0.17f, 0.0f};
    populate->Populate();
    return garland;
}

} // namespace Maroki
