// The scene "PeriodicTable": the made elements and the way to the tools. Everything is built here
// from the one element table (table/PeriodicTableData.h): a "locator"N and an ElementDescription
// per element, the cell template (plain square, background, tile, flipper, sixteen border
// corners and the evolvable mark), the letter, digit and badge templates, the tool and secret
// icons, the large element display over the table's middle, the creature held by its magnet
// beside the table with the camera that shows it, the table's orthographic camera, the veil, the
// music and the back button.
//
// [SECTION] Shapes
// [SECTION] Templates
// [SECTION] Icons
// [SECTION] The scene
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/table/BlobCamera.h"
#include "games/elements_lab/table/ElementDisplay.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentBackground.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentPicker.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/IntervalRotator.h"
#include "games/elements_lab/table/PTBlobMagnet.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"
#include "games/elements_lab/table/PeriodicTableController.h"
#include "games/elements_lab/table/PeriodicTableData.h"
#include "games/elements_lab/table/TableShaders.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Zintra {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// [SECTION] Shapes ---------------------------------------------------------------------------------

// The grid: cells 4 units across, 4.4 apart; the table seen from 50 units in front.
constexpr float kTableCell = 4.0f;
constexpr float kTablePitch = 4.4f;
constexpr float kTableCameraZ = -50.0f;
constexpr float kTableStartZoom = 20.0f;
constexpr Color kTableSky{0.96f, 0.93f, 0.86f, 1.0f};
constexpr Color kTableSquare{0.86f, 0.83f, 0.90f, 1.0f};
constexpr Color kTablePicked{1.0f, 0.62f, 0.26f, 1.0f};
constexpr Color kTableEvolved{0.31f, 0.70f, 0.66f, 1.0f};
constexpr Color kTableEvolvable{1.0f, 0.80f, 0.45f, 1.0f};
constexpr Color kTableInk{0.27f, 0.22f, 0.33f, 1.0f};
// The creature stands away from the table, seen by its own camera in the screen's lower right.
constexpr Vector3 kTableBlobAt{200.0f, 0.0f, 0.0f};
constexpr float kTableBlobSeenY = 7.0f;
constexpr float kTableBlobAwayY = 25.0f;
// The layers: the interface's own, the creature's.
constexpr int kTableUiLayer = SceneKit::kUiLayer;
constexpr int kTableElementLayer = SceneKit::kElementLayer;

Ref<engine::Material> TableFlatMaterial() {
    static auto* material = new Ref<engine::Material>();
    if (!*material) *material = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader));
    return *material;
}

// A mesh of triangles in one colour (UVs from the xy place in a unit square around the middle).
Ref<engine::Mesh> TableMesh(const std::string& name, const std::vector<engine::Vector2>& points,
                            const std::vector<int>& triangles, Color colour) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName(name);
    std::vector<Vector3> v;
    std::vector<engine::Vector2> uv;
    for (const auto& p : points) {
        v.emplace_back(p.x, p.y, 0.0f);
        uv.emplace_back(p.x + 0.5f, p.y + 0.5f);
    }
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(std::move(uv));
    mesh->SetColors(std::vector<Color>(points.size(), colour));
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<engine::Mesh> TableRect(const std::string& name, float x0, float y0, float x1, float y1, Color colour) {
    return TableMesh(name, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {0, 2, 1, 0, 3, 2}, colour);
}

// A disc of `radius` (a ring when `inner` is above 0), from angle a0 to a1 (radians).
Ref<engine::Mesh> TableArc(const std::string& name, engine::Vector2 centre, float inner, float radius, float a0,
                           float a1, Color colour, int steps = 24) {
    std::vector<engine::Vector2> p;
    std::vector<int> t;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        p.emplace_back(centre.x + inner * std::cos(a), centre.y + inner * std::sin(a));
        p.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
        if (i > 0) {
            const int b = 2 * i;
            t.insert(t.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    return TableMesh(name, p, t, colour);
}

Ref<GameObject> TableDrawn(const Ref<GameObject>& parent, const std::string& name, const Ref<engine::Mesh>& mesh,
                           Vector3 at, const Ref<engine::Material>& material) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// One corner piece of a cell's frame, drawn for the upper-left corner and mirrored into the
// others: square (an L along the two edges) or soft (the edges round a quarter circle).
Ref<engine::Mesh> TableCorner(bool soft, Color colour) {
    const float h = kTableCell * 0.5f, w = 0.28f, r = 1.0f;
    if (!soft) {
        return TableMesh("CornerSquare",
                         {{-h, h - w}, {0, h - w}, {0, h}, {-h, h}, {-h, 0}, {-h + w, 0}, {-h + w, h - w}},
                         {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 0, 6}, colour);
    }
    auto arc = TableArc("CornerSoft", {-h + r, h - r}, r - w, r, 3.14159265f * 0.5f, 3.14159265f, colour, 10);
    std::vector<engine::Vector2> p;
    for (const auto& v : arc->vertices()) p.emplace_back(v.x, v.y);
    std::vector<int> t = arc->triangles();
    const int b = static_cast<int>(p.size());
    p.insert(p.end(),
             {{-h + r, h - w}, {0, h - w}, {0, h}, {-h + r, h}, {-h, 0}, {-h + w, 0}, {-h + w, h - r}, {-h, h - r}});
    t.insert(t.end(), {b, b + 2, b + 1, b, b + 3, b + 2, b + 4, b + 6, b + 5, b + 4, b + 7, b + 6});
    return TableMesh("CornerSoft", p, t, colour);
}

// [SECTION] Templates ------------------------------------------------------------------------------

std::shared_ptr<engine::Font> TableFont() {
    static auto* font = new std::shared_ptr<engine::Font>();
    if (!*font)
        *font = engine::Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"Comfortaa", "DejaVu Sans"}, 64);
    return *font;
}

// A glyph template named by its character: a child drawing the character about a unit tall.
Ref<GameObject> TableGlyph(const std::string& character) {
    auto glyph = GameObject::Create(character);
    auto text = Child(glyph, "Glyph")->AddComponent<engine::TextMesh>();
    text->SetFont(TableFont());
    text->SetFontSize(64);
    text->SetCharacterSize(0.22f);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetText(character);
    text->SetSharedMaterial(engine::MakeRef<engine::Material>(*engine::TextMesh::defaultMaterial()));
    return glyph;
}

// The three badges: corrosive (a green drop), magnetic (a red horseshoe), radioactive (a
// yellow disc with three dark blades).
Ref<GameObject> TableBadge(int kind) {
    static const char* names[] = {"Corrosive", "Magnetic", "Radioactive"};
    auto badge = GameObject::Create(names[kind]);
    auto flat = TableFlatMaterial();
    const float pi = 3.14159265f;
    if (kind == VisualAttribute::kCorrosive) {
        TableDrawn(badge, "Drop", TableArc("Drop", {0, -0.1f}, 0.0f, 0.4f, 0.0f, 2.0f * pi, {0.45f, 0.78f, 0.35f, 1}),
                   {}, flat);
        TableDrawn(
            badge, "Tip",
            TableMesh("Tip", {{-0.34f, 0.1f}, {0.34f, 0.1f}, {0.0f, 0.55f}}, {0, 2, 1}, {0.45f, 0.78f, 0.35f, 1}), {},
            flat);
    } else if (kind == VisualAttribute::kMagnetic) {
        TableDrawn(badge, "Bend", TableArc("Bend", {0, 0}, 0.2f, 0.45f, pi, 2.0f * pi, {0.88f, 0.30f, 0.30f, 1}), {},
                   flat);
        for (float side : {-1.0f, 1.0f}) {
            const float x0 = side < 0 ? -0.45f : 0.2f, x1 = side < 0 ? -0.2f : 0.45f;
            TableDrawn(badge, "Arm", TableRect("Arm", x0, 0.0f, x1, 0.35f, {0.88f, 0.30f, 0.30f, 1}), {}, flat);
            TableDrawn(badge, "Tip", TableRect("Tip", x0, 0.35f, x1, 0.5f, {0.92f, 0.92f, 0.95f, 1}), {0, 0, -0.01f},
                       flat);
        }
    } else {
        TableDrawn(badge, "Disc", TableArc("Disc", {0, 0}, 0.0f, 0.45f, 0.0f, 2.0f * pi, {1.0f, 0.84f, 0.25f, 1}), {},
                   flat);
        for (int k = 0; k < 3; ++k) {
            const float a = pi * 0.5f + k * 2.0f * pi / 3.0f;
            TableDrawn(badge, "Blade", TableArc("Blade", {0, 0}, 0.1f, 0.4f, a - 0.5f, a + 0.5f, kTableInk, 6),
                       {0, 0, -0.01f}, flat);
        }
    }
    return badge;
}

// A label template: its component on an object at the cell's (or display's) offset.
template <class T>
Ref<GameObject> TableLabel(const char* name, Vector3 at, float scale, float spacing) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto label = go->AddComponent<T>();
    label->Scale = scale;
    label->Spacing = spacing;
    return go;
}

struct TableTemplates {
    Ref<GameObject> cell;
    Ref<GameObject> number, symbol, attribute;
    Ref<GameObject> displayNumber, displaySymbol, displayAttribute;
    std::vector<Ref<GameObject>> letters, digits, badges;
};

// The cell: its collider for the picker, the plain square, the background, the tile (with its
// picture quad), the flipper and the frame's seventeen pieces.
Ref<GameObject> TableCellTemplate() {
    auto cell = GameObject::Create("GridComponent");
    cell->AddComponent<GridComponent>();
    cell->AddComponent<engine::BoxCollider>()->SetSize({kTableCell, kTableCell, 0.5f});
    auto flat = TableFlatMaterial();
    const float h = kTableCell * 0.5f;
    TableDrawn(cell, "GridSquare", TableRect("GridSquare", -h + 0.2f, -h + 0.2f, h - 0.2f, h - 0.2f, kTableSquare),
               {0, 0, 0.05f}, flat);
    auto background = TableDrawn(cell, "Background", TableRect("Background", -h, -h, h, h, {1, 1, 1, 1}), {0, 0, 0.1f},
                                 engine::MakeRef<engine::Material>(*flat));
    background->AddComponent<GridComponentBackground>();
    auto tile = Child(cell, "Tile", {0.0f, 0.25f, 0.0f});
    tile->AddComponent<GridComponentElement>();
    auto picture = TableRect("TilePicture", -1.3f, -1.3f, 1.3f, 1.3f, {1, 1, 1, 1});
    std::vector<engine::Vector2> uv;
    for (const auto& v : picture->vertices()) uv.emplace_back(v.x / 2.6f + 0.5f, v.y / 2.6f + 0.5f);
    picture->SetUVs(std::move(uv));
    TableDrawn(tile, "Picture", picture, {}, engine::MakeRef<engine::Material>(engine::Shader::Find(kTileShader)));
    Child(cell, "Flipper")->AddComponent<IntervalRotator>()->SetEnabled(false);
    auto border = Child(cell, "Border", {0.0f, 0.0f, -0.2f});
    border->AddComponent<GridComponentBorder>();
    const char* corners[] = {"UL", "UR", "LL", "LR"};
    const engine::Vector3 mirror[] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1}};
    const struct {
        const char* set;
        bool soft;
        Color colour;
    } sets[] = {{"Picked", false, kTablePicked},
                {"Evolved", false, kTableEvolved},
                {"SoftEvolved", true, kTableEvolved},
                {"SoftPicked", true, kTablePicked}};
    for (const auto& set : sets) {
        auto mesh = TableCorner(set.soft, set.colour);
        for (int c = 0; c < 4; ++c) {
            auto piece =
                TableDrawn(border, std::string(set.set) + corners[c], mesh, {0, 0, set.soft ? -0.01f : 0.0f}, flat);
            piece->transform()->SetLocalScale(mirror[c]);
        }
    }
    // The mark of a cell the current element can turn into: a thin frame inside the cell.
    const float e = h - 0.15f, w = 0.16f;
    auto evolvable = TableMesh(
        "Evolvable",
        {{-e, -e}, {e, -e}, {e, e}, {-e, e}, {-e + w, -e + w}, {e - w, -e + w}, {e - w, e - w}, {-e + w, e - w}},
        {0, 5, 1, 0, 4, 5, 1, 6, 2, 1, 5, 6, 2, 7, 3, 2, 6, 7, 3, 4, 0, 3, 7, 4}, kTableEvolvable);
    TableDrawn(border, "Evolvable", evolvable, {0, 0, -0.02f}, flat);
    return cell;
}

TableTemplates MakeTableTemplates() {
    engine::TemplateScope scope;
    TableTemplates t;
    t.cell = TableCellTemplate();
    // On a cell: the number ends at the upper right, the symbol starts at the lower left, the
    // badges run leftwards from the lower right; all in front of the tile.
    t.number = TableLabel<VisualAtomicNumber>("VisualAtomicNumber", {1.5f, 1.45f, -3.0f}, 0.45f, 0.5f);
    t.symbol = TableLabel<VisualSymbol>("VisualSymbol", {-1.45f, -1.5f, -3.0f}, 0.7f, 0.5f);
    t.attribute = TableLabel<VisualAttribute>("VisualAttribute", {1.5f, -1.5f, -3.0f}, 0.45f, 0.6f);
    for (auto* go : {&t.number, &t.symbol})
        if (auto n = (*go)->GetComponent<VisualAtomicNumber>()) n->Color = kTableInk;
        else if (auto s = (*go)->GetComponent<VisualSymbol>()) s->Color = kTableInk;
    // On the display: large, the badges standing upwards.
    t.displaySymbol = TableLabel<VisualSymbol>("DisplaySymbol", {-5.5f, -1.0f, -3.0f}, 2.6f, 1.8f);
    t.displayNumber = TableLabel<VisualAtomicNumber>("DisplayNumber", {6.0f, 2.0f, -3.0f}, 1.3f, 1.2f);
    t.displayAttribute = TableLabel<VisualAttribute>("DisplayAttribute", {6.5f, -2.2f, -3.0f}, 1.0f, 1.5f);
    auto cell = t.cell->GetComponent<GridComponent>();
    cell->VisualAtomicNumberPrefab = t.number;
    cell->VisualSymbolPrefab = t.symbol;
    cell->VisualAttributePrefab = t.attribute;
    t.displaySymbol->GetComponent<VisualSymbol>()->Color = kTableInk;
    t.displayNumber->GetComponent<VisualAtomicNumber>()->Color = kTableInk;
    for (char c = 'A'; c <= 'Z'; ++c) t.letters.push_back(TableGlyph(std::string(1, c)));
    for (char c = 'a'; c <= 'z'; ++c) t.letters.push_back(TableGlyph(std::string(1, c)));
    for (char c = '0'; c <= '9'; ++c) t.digits.push_back(TableGlyph(std::string(1, c)));
    for (int k = 0; k < 3; ++k) t.badges.push_back(TableBadge(k));
    return t;
}

// [SECTION] Icons ----------------------------------------------------------------------------------

struct TableIconLook {
    BlobEvoCondition condition;
    const char* name;
    const char* sound;
    Color colour;
};

constexpr TableIconLook kTableIcons[] = {
    {BlobEvoCondition::HEAT, "IconBurner", "evoIconBurner", {0.96f, 0.45f, 0.28f, 1}},
    {BlobEvoCondition::COLD, "IconFreezer", "evoIconFreezer", {0.45f, 0.75f, 0.98f, 1}},
    {BlobEvoCondition::MIXING, "IconMixer", "evoIconMixer", {0.50f, 0.82f, 0.45f, 1}},
    {BlobEvoCondition::MOTION, "IconSpinner", "evoIconSpinner", {0.98f, 0.80f, 0.30f, 1}},
    {BlobEvoCondition::VOLTAGE, "IconOscillator", "evoIconOscillator", {0.68f, 0.52f, 0.95f, 1}},
};

// The tool's mark on its disc: a flame, a snowflake, a test tube, a wheel, a zigzag; the secret
// icon's question mark.
// The icon rides turned half round on its cell's flipper: its mark is drawn on its back, mirrored,
// so that it reads from the front there.
void TableIconMark(const Ref<GameObject>& iconObject, BlobEvoCondition condition, bool secret,
                   const Ref<engine::Material>& material) {
    const Color white{1, 1, 1, 1};
    const float pi = 3.14159265f;
    const Vector3 front{0, 0, 0};
    auto icon = Child(iconObject, "Mark", {0.0f, 0.0f, 0.3f});
    icon->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (secret) {
        TableDrawn(icon, "Hook", TableArc("Hook", {0, 0.35f}, 0.25f, 0.5f, -pi * 0.5f, pi, white), front, material);
        TableDrawn(icon, "Stem", TableRect("Stem", -0.12f, -0.35f, 0.12f, 0.1f, white), front, material);
        TableDrawn(icon, "Dot", TableArc("Dot", {0, -0.7f}, 0.0f, 0.15f, 0, 2 * pi, white), front, material);
        return;
    }
    switch (condition) {
    case BlobEvoCondition::HEAT:
        TableDrawn(icon, "Flame", TableArc("Flame", {0, -0.25f}, 0.0f, 0.5f, 0, 2 * pi, white), front, material);
        TableDrawn(icon, "Tip", TableMesh("Tip", {{-0.45f, -0.05f}, {0.45f, -0.05f}, {0.05f, 0.85f}}, {0, 2, 1}, white),
                   front, material);
        break;
    case BlobEvoCondition::COLD:
        for (int k = 0; k < 3; ++k) {
            auto bar = TableDrawn(icon, "Bar", TableRect("Bar", -0.75f, -0.1f, 0.75f, 0.1f, white), front, material);
            bar->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, 60.0f * k));
        }
        break;
    case BlobEvoCondition::MIXING:
        TableDrawn(icon, "Tube", TableRect("Tube", -0.25f, -0.3f, 0.25f, 0.75f, white), front, material);
        TableDrawn(icon, "Bottom", TableArc("Bottom", {0, -0.3f}, 0.0f, 0.25f, pi, 2 * pi, white), front, material);
        break;
    case BlobEvoCondition::MOTION:
        TableDrawn(icon, "Wheel", TableArc("Wheel", {0, 0}, 0.4f, 0.7f, 0, 1.6f * pi, white), front, material);
        TableDrawn(icon, "Arrow", TableMesh("Arrow", {{0.3f, 0.0f}, {0.85f, 0.0f}, {0.6f, 0.35f}}, {0, 2, 1}, white),
                   front, material);
        break;
    default:
        TableDrawn(icon, "Zig",
                   TableMesh("Zig",
                             {{-0.2f, 0.8f},
                              {0.3f, 0.8f},
                              {0.0f, 0.1f},
                              {0.35f, 0.1f},
                              {-0.3f, -0.85f},
                              {-0.05f, -0.1f},
                              {-0.4f, -0.1f}},
                             {0, 2, 1, 0, 6, 2, 2, 3, 5, 3, 4, 5, 6, 5, 2}, white),
                   front, material);
        break;
    }
}

Ref<EvolutionIcon> TableIcon(const Ref<GameObject>& parent, const std::string& name, BlobEvoCondition condition,
                             const char* sound, Color colour, bool secret) {
    auto go = Child(parent, name);
    go->SetTag(name); // (a scripted finger finds the icon on the cell it flew to by its name)
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kIconShader));
    TableDrawn(go, "Disc", TableArc("Disc", {0, 0}, 0.0f, 1.3f, 0, 2 * 3.14159265f, colour, 32), {}, material);
    TableIconMark(go, condition, secret, material);
    auto icon = go->AddComponent<EvolutionIcon>();
    icon->BlobEvoCondition = condition;
    icon->sound = sound;
    for (auto& r : go->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
    return icon;
}

// [SECTION] The scene ------------------------------------------------------------------------------

Vector3 TableCellAt(const PeriodicTableRow& row) {
    return {static_cast<float>(row.x) * kTablePitch, -static_cast<float>(row.y) * kTablePitch, 0.0f};
}

// The table's middle: where the camera looks before it glides to the current cell.
Vector3 TableMiddle() { return {8.5f * kTablePitch, -4.5f * kTablePitch, kTableCameraZ}; }

Ref<engine::AudioSource> TableMusic(const Ref<GameObject>& root) {
    auto music = Child(root, "Music");
    auto source = music->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    if (auto clip = GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(),
                                                           "music/labMusic"))
        source->SetClip(clip);
    music->AddComponent<ContinuousMusicPlayer>();
    return source;
}

// The creature's corner: a floor under it, its magnet and its own camera, which comes down to
// show it once the table camera has arrived.
Ref<BlobCamera> TableCreatureCorner(const Ref<GameObject>& root) {
    auto floor = Child(root, "BlobFloor", kTableBlobAt + Vector3(0.0f, -2.2f, 0.0f));
    auto body = floor->AddComponent<GamesKit::B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = CollisionTag::Ground;
    auto box = floor->AddComponent<GamesKit::B2DBoxShape>();
    // (a box shape takes half extents)
    box->width = 12.0f * 0.5f;
    box->height = 0.5f * 0.5f;
    SceneKit::PlaceCreature(root, kTableBlobAt);
    Child(root, "BlobMagnet", kTableBlobAt + Vector3(0.0f, 0.3f, 0.0f))->AddComponent<PTBlobMagnet>();

    auto go = Child(root, "BlobCamera", {kTableBlobAt.x - 3.0f, kTableBlobAwayY, -28.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(60.0f);
    camera->SetCullingMask(1 << kTableElementLayer);
    camera->SetDepth(0.5f);
    auto blobCamera = go->AddComponent<BlobCamera>();
    blobCamera->canSeeBlobYPos = kTableBlobSeenY;
    return blobCamera;
}

constexpr int kTableBackButtonPriority = TouchPriority::Tools + 10;

// The way back: the back button in the top left corner of the interface; going, it marks the lab's
// chart pulled down so that the chart rolls up as the lab comes back.
Ref<GameObject> TableBackButton(const Ref<engine::Camera>& ui, const Ref<PeriodicTableController>& controller) {
    const float aspect = std::max(0.1f, ui->aspect()), size = 1.3f, half = size * 0.5f, margin = 0.35f;
    auto back = TitleParts::PlaceBackButton(ui, {-5.0f * aspect + margin + half, 5.0f - margin - half, 5.0f},
                                            BlobEvoCondition::OFF, false);
    if (!back) return nullptr;
    // Asked before the grid picker, which takes any finger that goes down on the table (the corner
    // lies over the table's first row).
    if (auto button = back->GetComponent<STColliderButton>()) {
        button->UsePrioity = true;
        button->Prioity = kTableBackButtonPriority;
    }
    engine::WeakRef<PeriodicTableController> weak(controller);
    back->OnBackButton.Add([weak] {
        if (auto c = weak.Lock()) c->OnBackButton();
    });
    controller->MarkChartPulledDown = [] {
        PulldownChart::StartPulledDown() = true;
        ScreenHandle::LeftPeriodicTableTime() = engine::Time::time();
    };
    return back->gameObject();
}

} // namespace

void AssemblePeriodicTableScene(const Ref<GameObject>& root) {
    RegisterTableShaders();
    SceneKit::PlacePhysics(root);
    auto camera = SceneKit::PlaceMainCamera(root, TableMiddle(), 40.0f, kTableSky);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kTableStartZoom);
    camera->SetFarClipPlane(120.0f);
    camera->SetCullingMask(~((1 << kTableUiLayer) | (1 << kTableElementLayer)));
    auto tableCamera = camera->gameObject()->AddComponent<PeriodicTableCamera>();
    // (the veil leaves the table camera to its own glide)
    if (auto veil = SceneKit::PlaceSceneSwitch(camera, false)) veil->AnimateCamera = false;
    SceneKit::PlaceTouches(root, camera);
    SceneKit::PlaceEvolutionTracker(root);
    TableMusic(root);

    // The element table: a locator and a description per element, both made from one table.
    auto locators = Child(root, "GridPositions");
    auto descriptions = Child(root, "ElementDescriptions");
    for (const auto& row : PeriodicTableData::Rows()) {
        Child(locators, "locator" + std::to_string(row.atomicNumber), TableCellAt(row));
        auto d = Child(descriptions, row.symbol)->AddComponent<ElementDescription>();
        d->name = row.name;
        d->symbol = row.symbol;
        d->atomicNumber = row.atomicNumber;
        d->IsMagnetic = row.magnetic;
        d->IsRadioactive = row.radioactive;
        d->isCorrosive = row.corrosive;
        d->x = row.x;
        d->y = row.y;
    }

    const TableTemplates templates = MakeTableTemplates();
    auto icons = Child(root, "EvolutionIcons", {0.0f, 0.0f, -3.0f});
    std::vector<Ref<EvolutionIcon>> toolIcons, secretIcons;
    for (const auto& look : kTableIcons)
        toolIcons.push_back(TableIcon(icons, look.name, look.condition, look.sound, look.colour, false));
    for (int k = 0; k < 3; ++k)
        secretIcons.push_back(TableIcon(icons, "IconSecret" + std::to_string(k), BlobEvoCondition::OFF,
                                        "evoIconOscillator", {0.58f, 0.50f, 0.70f, 1}, true));

    auto confetti = Child(root, "Confetti", TableMiddle() + Vector3(0.0f, 30.0f, 40.0f));
    confetti->SetActive(false);
    // Confetti over the whole table once every element is made: slow, many-coloured flakes from a
    // wide box above it (the table's way out turns their gravity round).
    auto particles = confetti->AddComponent<engine::ParticleSystem>();
    particles->main().startLifetime = engine::MinMaxCurve(6.0f, 9.0f);
    particles->main().startSpeed = engine::MinMaxCurve(0.5f, 2.0f);
    particles->main().startSize = engine::MinMaxCurve(0.5f, 1.1f);
    particles->main().startColor = engine::MinMaxGradient(kTablePicked, kTableEvolved);
    particles->main().gravityModifier = engine::MinMaxCurve(0.12f);
    particles->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = engine::MinMaxCurve(30.0f);
    particles->shape().shapeType = engine::ParticleSystemShapeType::Box;
    particles->shape().boxSize = {20.0f * kTablePitch, 1.0f, 1.0f};

    auto ui = SceneKit::PlaceGuiCamera(root, kTableUiLayer);
    auto controllerObject = Child(root, "PeriodicTableController");
    auto controller = controllerObject->AddComponent<PeriodicTableController>();
    controller->PeriodicTableCamera = tableCamera;
    controller->BlobCamera = TableCreatureCorner(root);
    auto back = TableBackButton(ui, controller);

    // The large display of the current element over the table's empty middle.
    auto display = Child(root, "ElementDisplay", {6.5f * kTablePitch, -1.0f * kTablePitch, 0.0f});
    GamesKit::SceneBuilding::Box(display, "Board", {0.0f, 0.0f, 0.3f}, {9.0f * kTablePitch, 2.6f * kTablePitch, 0.2f},
                                 {0.99f, 0.96f, 0.90f, 1.0f});
    auto shown = display->AddComponent<ElementDisplay>();
    shown->VisualSymbolPrefab = templates.displaySymbol;
    shown->VisualAtomicNumberPrefab = templates.displayNumber;
    shown->VisualAttributePrefab = templates.displayAttribute;

    // The table itself last: it builds its cells from everything above as it wakes.
    auto tableObject = Child(root, "PeriodicTable");
    tableObject->SetActive(false);
    auto table = tableObject->AddComponent<GridComponentsHandler>();
    table->GridPositionsParent = locators->transform();
    table->ElementDescriptionsParent = descriptions->transform();
    table->GridComponentPrefab = templates.cell;
    table->EvolutionIcons = toolIcons;
    table->SecretIcons = secretIcons;
    table->LetterPrefabs = templates.letters;
    table->NumberPrefabs = templates.digits;
    table->AttributePrefabs = templates.badges;
    table->celebrationConfetti = particles;
    table->BackButton = back;
    tableObject->AddComponent<GridComponentPicker>()->priority = TouchPriority::Tools;
    tableObject->SetActive(true);
}

} // namespace Zintra
