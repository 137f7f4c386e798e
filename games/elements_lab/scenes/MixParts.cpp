// The mixer's and oscillator's shared pieces, and the lab's clock and gauges (see the header).
//
// [SECTION] The rooms
// [SECTION] Shapes
// [SECTION] The interface
// [SECTION] The lab's clock and gauges
#include "games/elements_lab/scenes/MixParts.h"

#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/kit/FPSMeter.h"
#include "games/elements_lab/kit/MemoryMeter.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/Clock.h"
#include "games/elements_lab/lab/ViewportAnchor.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/LabParts.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace MixParts {

// [SECTION] The rooms ------------------------------------------------------------------------------

namespace {

// Physics bodies are one unit thick, while the boxes drawn around them are eight, so a view wider
// than the room meets solid-looking wall instead of an edge. PlaceRoom shifts each body to the
// inner side of its box, which makes the drawn face and the physical face coincide.
constexpr float kMixRoomThickness = 1.0f;
constexpr float kMixRoomDrawn = 8.0f;
constexpr float kMixRoomFrontZ = -1.5f, kMixRoomBackZ = 3.0f;

// Each call makes a new material, so a caller that wants to share one has to keep the result, as
// GlassBox does.
Ref<engine::Material> MixPartsMaterial(const char* shader) {
    return engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
}

} // namespace

// Boxes are laid outwards from the room's inner faces, so changing the drawn thickness leaves the
// playable space alone. Only the floor, roof and side walls get bodies; the front stays open for
// the camera.
void PlaceRoom(const Ref<GameObject>& root, engine::Color floorColour, engine::Color walls, engine::Color back) {
    auto room = Child(root, "Room");
    const float depth = kMixRoomBackZ - kMixRoomFrontZ, midZ = (kMixRoomBackZ + kMixRoomFrontZ) * 0.5f;
    // The inner offset is (8 - 1) / 2 = 3.5, the distance from a drawn box's centre to the centre
    // of a one-unit body flush with its inner face.
    const float t = kMixRoomDrawn, inner = (kMixRoomDrawn - kMixRoomThickness) * 0.5f;
    const float width = 2.0f * (kWallX + t), height = kRoofY - kFloorY, midY = (kRoofY + kFloorY) * 0.5f;
    // The box's centre is at y -3.2 - 4 = -7.2. The body's offset of 3.5 puts its centre at -3.7,
    // and half its thickness brings the top back to -3.2, which is kFloorY.
    auto floor = Box(room, "Floor", {0.0f, kFloorY - t * 0.5f, midZ}, {width, t, depth}, floorColour);
    SceneKit::PlaceSolid(floor, {width, kMixRoomThickness}, {0.0f, inner}, CollisionTag::Ground);
    auto roof = Box(room, "Roof", {0.0f, kRoofY + t * 0.5f, midZ}, {width, t, depth}, walls);
    // The offset is negative here because the roof's inner face is its underside: 14.6 - 3.5 - 0.5
    // = 10.6.
    SceneKit::PlaceSolid(roof, {width, kMixRoomThickness}, {0.0f, -inner}, CollisionTag::Roof);
    for (float side : {-1.0f, 1.0f}) {
        auto wall = Box(room, side < 0 ? "WallLeft" : "WallRight", {side * (kWallX + t * 0.5f), midY, midZ},
                        {t, height, depth}, walls);
        // The body reaches one unit past the room at both ends, overlapping the floor's and roof's
        // bodies so that no gap opens in the corners. For the right wall the centre goes from x
        // 8.6 to 5.1, leaving its inner face at 4.6.
        SceneKit::PlaceSolid(wall, {kMixRoomThickness, height + 2.0f * kMixRoomThickness}, {-side * inner, 0.0f},
                             CollisionTag::Wall);
    }
    // This is scenery without a body. Half its 0.1 thickness is added to z, so its front face lies
    // exactly at kMixRoomBackZ.
    Box(room, "BackWall", {0.0f, midY, kMixRoomBackZ + 0.05f}, {width, height, 0.1f}, back);
}

// [SECTION] Shapes ---------------------------------------------------------------------------------

Ref<GameObject> GlassBox(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector3 size,
                         engine::Color colour) {
    // One material serves every glass box, which works because colour and alpha are baked into
    // each box's own mesh. The holder is allocated once and never deleted, so the material isn't
    // released during static destruction. Changing this material would change all the glass.
    static auto* glass = new Ref<engine::Material>();
    if (!*glass) *glass = MixPartsMaterial("Vumo Vumo/Core/Vertex Color Transparent");
    auto go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(GamesKit::SceneBuilding::BoxMesh(size, colour));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(*glass);
    return go;
}

// Builds a fan: vertex 0 is the centre, followed by segments + 1 rim vertices that start at the
// top and run towards +x.
Ref<engine::Mesh> DiscMesh(float radius, engine::Color colour, int segments) {
    // Below three segments the fan encloses no area, and zero would also divide by zero in the
    // angle.
    segments = std::max(3, segments);
    std::vector<Vector3> vertices{Vector3(0.0f)};
    std::vector<Vector3> normals{Vector3(0.0f, 0.0f, -1.0f)};
    std::vector<engine::Color> colours{colour};
    std::vector<int> triangles;
    // The loop includes i == segments so that the last rim vertex repeats the first one's place
    // and closes the circle. With 3 segments this gives 5 vertices and 3 triangles.
    for (int i = 0; i <= segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({radius * std::sin(a), radius * std::cos(a), 0.0f});
        normals.push_back({0.0f, 0.0f, -1.0f});
        // The rim is 8% darker than the centre, with alpha unchanged, which shades the disc softly
        // outwards.
        colours.push_back({colour.r * 0.92f, colour.g * 0.92f, colour.b * 0.92f, colour.a});
        // Step i has just added vertex i + 1, so the triangle joins the centre to the previous rim
        // vertex and this one. Step 0 has no previous rim vertex and adds none.
        if (i > 0) triangles.insert(triangles.end(), {0, i, i + 1});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<GameObject> Disc(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float radius,
                     engine::Color colour) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(DiscMesh(radius, colour));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    return go;
}

// Unlike GlassBox, this makes a material per box, so one can be recoloured at run time without
// touching the others. The white vertex colours leave the tint entirely to that material; the
// mixer's liquids depend on this.
Ref<GameObject> TintedBox(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector3 size,
                          engine::Color colour, bool transparent) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        GamesKit::SceneBuilding::BoxMesh(size, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
    auto material = MixPartsMaterial(transparent ? "Vumo Vumo/Core/Vertex Color Transparent"
                                                 : "Vumo Vumo/Core/Vertex Color Opaque");
    material->SetColor(colour);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// [SECTION] The interface --------------------------------------------------------------------------

namespace {

constexpr float kMixBackRadius = 0.65f;

} // namespace

Ref<engine::Camera> PlaceGuiCamera(const Ref<GameObject>& root) { return SceneKit::PlaceGuiCamera(root); }

// Returns null when there is no interface camera or the button can't be made, so callers must
// allow for an empty result. An empty `onBack` is accepted and simply not registered.
Ref<GameObject> PlaceBackButton(const Ref<engine::Camera>& gui, BlobEvoCondition hint, std::function<void()> onBack) {
    if (!gui) return nullptr;
    auto back = TitleParts::PlaceBackButton(gui, {0.0f, 0.0f, 5.0f}, hint, false);
    if (!back) return nullptr;
    auto go = back->gameObject();
    go->SetName(kBackButton);
    go->SetTag(kBackButton);
    // Kept in the top left corner whatever the screen's shape.
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = gui;
    anchor->XAnchor = ViewportAnchor::Left;
    anchor->YAnchor = ViewportAnchor::Top;
    // Both offsets come to one unit, inwards from the corner: right from the left edge and, being
    // negative, down from the top.
    anchor->Anchor = {kMixBackRadius + 0.35f, -kMixBackRadius - 0.35f};
    if (auto button = go->GetComponent<STColliderButton>()) {
        button->UsePrioity = true;
        // The mixer's tap sets 10 in this same field, so the two buttons rank differently; keep
        // that in mind when changing either value.
        button->Prioity = 0;
    }
    // (the button raises its event once a press and takes no more until it is activated again)
    if (onBack) back->OnBackButton.Add(std::move(onBack));
    return go;
}

Ref<GameObject> PlaceToolClosing(const Ref<GameObject>& root, const Ref<engine::Camera>& camera, BlobEvoCondition hint,
                                 std::function<void()> onBack) {
    // The scene switch goes on the room's camera, whereas the button below hangs on the separate
    // interface camera.
    SceneKit::PlaceSceneSwitch(camera, false);
    SceneKit::PlaceEvolutionTracker(root);
    return PlaceBackButton(PlaceGuiCamera(root), hint, std::move(onBack));
}

} // namespace MixParts

// [SECTION] The lab's clock and gauges -------------------------------------------------------------

namespace {

// On the back wall, right of the middle, above the creature's reach.
constexpr Vector3 kMixClockAt{2.6f, 3.0f, 2.92f};
constexpr float kMixClockRadius = 0.75f;
constexpr float kMixGaugeRadius = 0.45f;

// An arm of a dial: a pivot at the dial's middle holding a box that points up from it. The arms hang
// under `hands`, which is turned 180 degrees about y, so that their positive turns about z read
// clockwise from the room.
Ref<engine::Transform> MixDialArm(const Ref<GameObject>& hands, const std::string& name, float length, float width,
                                  float depth, engine::Color colour) {
    // `depth` is measured along the turned parent's z, which points towards the room, so a larger
    // value brings an arm nearer the viewer.
    auto pivot = Child(hands, name, {0.0f, 0.0f, depth});
    // Raising the bar by half its length puts its lower end on the pivot, so turning the pivot
    // sweeps it like a hand.
    Box(pivot, name + "Bar", {0.0f, length * 0.5f, 0.0f}, {width, length, 0.03f}, colour);
    return pivot->transform();
}

} // namespace

// Does nothing without a root. Everything hangs under one "Gauges" object, and the small z steps
// between rim, face, marks and arms keep the flat layers from coinciding.
void PlaceGauges(const LabPlaces& lab) {
    if (!lab.root) return;
    auto gauges = Child(lab.root, "Gauges");
    // The wall clock: a cream face in a wooden ring, twelve marks, the hours and minutes arms.
    auto clock = Child(gauges, "Clock", kMixClockAt);
    MixParts::Disc(clock, "Rim", {0.0f, 0.0f, 0.01f}, kMixClockRadius + 0.1f, {0.72f, 0.50f, 0.33f, 1.0f});
    MixParts::Disc(clock, "Face", {0.0f, 0.0f, 0.0f}, kMixClockRadius, {0.99f, 0.95f, 0.86f, 1.0f});
    // Mark 0 is at the top and mark 3 at the right, at x 0.615. Every third mark is larger,
    // picking out the quarters.
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        const float r = kMixClockRadius * 0.82f;
        Box(clock, "Mark" + std::to_string(i), {r * std::sin(a), r * std::cos(a), -0.01f},
            {i % 3 == 0 ? 0.09f : 0.05f, i % 3 == 0 ? 0.09f : 0.05f, 0.02f}, {0.45f, 0.36f, 0.42f, 1.0f});
    }
    auto hands = Child(clock, "Hands", {0.0f, 0.0f, -0.02f});
    hands->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto component = clock->AddComponent<Clock>();
    // The arms are built after the Clock is added, so it receives them only once AddComponent has
    // returned.
    component->hoursArm = MixDialArm(hands, "HoursArm", kMixClockRadius * 0.5f, 0.09f, 0.03f, {0.40f, 0.30f, 0.45f, 1});
    component->minutesArm =
        MixDialArm(hands, "MinutesArm", kMixClockRadius * 0.75f, 0.06f, 0.05f, {0.55f, 0.42f, 0.60f, 1});
    // The minutes arm is 0.5625 long, ending just short of the quarter marks' inner edge at 0.57.
    MixParts::Disc(clock, "Hub", {0.0f, 0.0f, -0.07f}, 0.06f, {0.40f, 0.30f, 0.45f, 1.0f});
    // The two gauges beside it, the frame rate's and the memory's: round faces with their low and
    // high marks, and a needle each that its meter turns.
    for (const auto& [name, x] : {std::pair{"FPSDial", 4.3f}, std::pair{"MemoryDial", 5.5f}}) {
        auto dial = Child(gauges, name, {x, kMixClockAt.y + 0.15f, kMixClockAt.z});
        MixParts::Disc(dial, "Rim", {0.0f, 0.0f, 0.01f}, kMixGaugeRadius + 0.07f, {0.62f, 0.66f, 0.72f, 1.0f});
        MixParts::Disc(dial, "Face", {0.0f, 0.0f, 0.0f}, kMixGaugeRadius, {0.97f, 0.97f, 0.93f, 1.0f});
        for (int side : {-1, 1}) {
            // 1.1 radians is about 63 degrees either side of the top, so the low mark sits at
            // about x -0.30, y 0.15 and the high one mirrors it.
            const float a = side * 1.1f;
            Box(dial, side < 0 ? "Low" : "High",
                {kMixGaugeRadius * 0.75f * std::sin(a), kMixGaugeRadius * 0.75f * std::cos(a), -0.01f},
                {0.1f, 0.1f, 0.02f},
                side < 0 ? engine::Color{0.93f, 0.35f, 0.33f, 1} : engine::Color{0.45f, 0.80f, 0.45f, 1});
        }
        auto hands = Child(dial, "Hands", {0.0f, 0.0f, -0.02f});
        // The same half turn as the clock's hands, so positive z turns of the needle also read
        // clockwise.
        hands->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        auto needle = MixDialArm(hands, "Needle", kMixGaugeRadius * 0.8f, 0.04f, 0.03f, {0.85f, 0.30f, 0.30f, 1.0f});
        // `name` is a character pointer, so it is wrapped in a string to compare the text and not
        // the address. The meter goes on the needle's pivot, whose origin is the dial's middle.
        // Any name other than "FPSDial" gets the memory meter, so renaming the dial above means
        // changing this test too.
        if (std::string(name) == "FPSDial") needle->gameObject()->AddComponent<FPSMeter>();
        else needle->gameObject()->AddComponent<MemoryMeter>();
        MixParts::Disc(dial, "Hub", {0.0f, 0.0f, -0.06f}, 0.04f, {0.40f, 0.30f, 0.45f, 1.0f});
    }
}

} // namespace Zintra
