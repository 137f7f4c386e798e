// The colour wheel: its swatches and markers, the touch mapping, the preview block's tilt; the
// swatch and block colourers; the disc mesh; the paint button.
#include "games/inventions/interface/ColorWheel.h"

#include "games/inventions/controls/ToolController.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/voxels/ColorSettings.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/sprite_ui/UIWidget.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Tinkra::Scripts::GUI::MainScene {

using engine::Vector2;
using engine::Vector3;

// [SECTION] Wheel ------------------------------------------------------------------------------------

float ColorWheelInit::SwatchAngle(int k) {
    // The half step of PI / 16 puts each swatch in the middle of its 22.5 degree sector, so the
    // borders SectorFor cuts at fall between swatches.
    return engine::Mathf::PI / 16.0f + static_cast<float>(k) * engine::Mathf::PI / 8.0f;
}

int ColorWheelInit::SectorFor(float degrees) {
    // fmod keeps the sign, so negative angles need a full turn added: -30 becomes 330, and 330 /
    // 22.5 gives sector 14.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // An angle a hair under 360 can round to 360 itself, whose sector would be 16: it is the last.
    const int k = static_cast<int>(a / 22.5f);
    return std::clamp(k, 0, kSwatchesPerRing - 1);
}

ColorWheelInit::Touch ColorWheelInit::MapTouch(Vector2 p, float uiScale, bool isDrag) {
    Touch touch;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales.
    if (!(uiScale > 0.0f) || !std::isfinite(uiScale)) return touch; // no interface scale: no wheel to touch
    const float r = glm::length(p) / uiScale;
    // Only a press can close. A drag beyond these limits falls through to the next test and does
    // nothing.
    if (!isDrag && (r > kCloseOutside || r < kCloseInside)) {
        touch.close = true;
        return touch;
    }
    if (r < kCloseInside || r > kPickOutside) return touch;
    // atan2 gives -180 to 180 degrees, which SectorFor wraps. For p = (0, -250) at scale 2, r is
    // 125 and the angle -90, so k is 12 and the outer ring gives colour 12; at r = 95 the inner
    // ring would give 28.
    const int k = SectorFor(std::atan2(p.y, p.x) * engine::Mathf::Rad2Deg);
    touch.index = r < kInnerRingBelow ? k + kSwatchesPerRing : k;
    return touch;
}

void ColorWheelInit::AddSwatches(const char* templatePath, float radius, int firstColor) {
    auto original = TouchControl::ToolController::LoadTemplate(templatePath);
    // A missing template costs only its own ring; the wheel still works by touch, since MapTouch
    // goes by distance and angle and not by swatch objects.
    if (!original) {
        engine::Debug::LogWarning(std::string("Workshop art missing: ") + templatePath);
        return;
    }
    auto* world = Map::World::Current();
    // A swatch drawn without an atlas of its own takes the wheel's.
    engine::Ref<GamesKit::UIAtlas> atlas;
    for (const auto& sprite : GetComponentsInChildren<GamesKit::UISprite>(true))
        if (sprite->atlas()) {
            atlas = sprite->atlas();
            break;
        }
    for (int k = 0; k < kSwatchesPerRing; ++k) {
        auto swatch = VumoNavigation::SceneObjectUtil::Instantiate(original);
        if (!swatch) continue;
        if (auto sprite = swatch->GetComponent<GamesKit::UISprite>(); sprite && !sprite->atlas())
            sprite->SetAtlas(atlas);
        const float theta = SwatchAngle(k);
        swatch->transform()->SetParent(transform(), false);
        swatch->transform()->SetLocalPosition({radius * std::cos(theta), radius * std::sin(theta), -0.01f});
        // Taking 90 degrees off turns the swatch's local y axis outward along the radius: swatch
        // 0, at 11.25 degrees, is turned by -78.75.
        swatch->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, theta * engine::Mathf::Rad2Deg - 90.0f));
        // (woken again under the wheel, so that the wheel's panel draws it)
        swatch->SetActive(false);
        swatch->SetActive(true);
        engine::SendMessage(*swatch, "MakePixelPerfect", engine::SendMessageOptions::DontRequireReceiver);
        // firstColor shifts the inner ring to the second half of the table, so its swatch 3 shows
        // colour 19. Without a world the default table stands in.
        engine::Color c = world ? world->colorForBlockType(firstColor + k)
                                : Map::ColorSettings::DefaultColors()[static_cast<size_t>(firstColor + k)];
        // Swatches are drawn opaque whatever alpha the table holds.
        c.a = 1.0f;
        swatch->AddComponent<ColorSwatch>()->SetColor(c);
        swatches.push_back(swatch);
    }
}

void ColorWheelInit::Start() {
    AddSwatches("GUI/ColorWheelOuter", outerRing, 0);
    AddSwatches("GUI/ColorWheelInner", innerRing, kSwatchesPerRing);
    auto original = TouchControl::ToolController::LoadTemplate("BuildingObjects/ColoredBlock");
    // The plain block is a fallback. With neither template, or no perspective camera, block stays
    // null and the other methods do without it.
    if (!original) original = TouchControl::ToolController::LoadTemplate("BuildingObjects/Block");
    if (original && perspectiveCam) {
        block = VumoNavigation::SceneObjectUtil::Instantiate(original);
        block->SetName("ColorPreviewBlock");
        // Shown, never touched: a box here would catch the taps meant for the world behind it.
        for (const auto& collider : block->GetComponentsInChildren<engine::Collider>(true))
            engine::Object::Destroy(collider);
        // Hung under the camera, so the preview keeps its place in the view however the camera
        // moves.
        block->transform()->SetParent(perspectiveCam->transform(), false);
        block->transform()->SetLocalPosition({0, 0, 10});
        // SelectIndex colours the preview through this component, so it is added where the
        // template has none.
        if (!block->GetComponent<ColoredBlock>()) block->AddComponent<ColoredBlock>();
        // The block is not a child of the wheel, so it doesn't follow the wheel's active state by
        // itself and has to be matched here and in MakeActive.
        block->SetActive(gameObject()->activeInHierarchy());
    }
    auto* world = Map::World::Current();
    // Comes last, because it colours the preview block made above as well as placing the marker.
    SelectIndex(world ? world->currentColor() : 0);
}

void ColorWheelInit::SelectIndex(int index) {
    // No need to reduce inner indices to 0..15: 16 steps of PI / 8 are a full turn, so index 20
    // lands at the same 101.25 degrees as index 4, only on the smaller radius.
    const float theta = static_cast<float>(index) * engine::Mathf::PI / 8.0f + engine::Mathf::PI / 16.0f;
    const bool inner = index > kSwatchesPerRing - 1;
    const float radius = inner ? innerRing : outerRing;
    const auto& shown = inner ? innerIndicator : outerIndicator;
    const auto& hidden = inner ? outerIndicator : innerIndicator;
    // Each ring has its own marker, so the other ring's goes off whenever one is placed.
    if (hidden) hidden->SetActive(false);
    if (shown) {
        shown->SetActive(true);
        shown->transform()->SetLocalPosition({radius * std::cos(theta), radius * std::sin(theta), 0.3f});
        shown->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, theta * engine::Mathf::Rad2Deg - 90.0f));
    }
    auto* world = Map::World::Current();
    if (world) world->SetCurrentColor(index);
    if (auto colored = block ? block->GetComponent<ColoredBlock>() : nullptr)
        colored->SetColor(world ? world->colorForBlockType(index) : Map::ColorSettings::DefaultColors()[0]);
}

void ColorWheelInit::MakeActive(bool active) {
    gameObject()->SetActive(active);
    if (block) block->SetActive(active);
}

void ColorWheelInit::DidClick(bool isDrag) {
    // Touches are measured from the middle of the screen, not from the wheel's transform, so the
    // mapping holds only while the wheel is centred there.
    const Vector2 centre{static_cast<float>(engine::Screen::width()) / 2,
                         static_cast<float>(engine::Screen::height()) / 2};
    const Vector2 p = GamesKit::UICamera::lastTouchPosition() - centre;
    auto parent = transform()->parent();
    auto grandparent = parent ? parent->parent() : nullptr;
    // A zero scale needs no guard here, as MapTouch answers it with an empty touch.
    const float uiScale = grandparent ? grandparent->localScale().x : 1.0f;
    const Touch touch = MapTouch(p, uiScale, isDrag);
    if (touch.close) {
        if (menu) menu->DidSelectColor();
        return;
    }
    // Tests whether a colour was picked, not its value, so colour 0 counts as a pick.
    if (!touch.index) return;
    auto* world = Map::World::Current();
    // Read before SelectIndex overwrites it. A drag within one swatch therefore stays silent,
    // while without a world -1 matches no index and each pick plays the sound.
    const int previous = world ? world->currentColor() : -1;
    SelectIndex(*touch.index);
    if (*touch.index != previous) AudioManager::Play("colorSelect");
    const float phi = std::atan2(p.y, p.x);
    // Tilts by 0.5 radians, about 29 degrees, around an axis at right angles to the finger's
    // direction: a finger to the right gives (0, -0.5, 0), one above gives (0.5, 0, 0). Distance
    // from the centre plays no part.
    blockTargetRotation = glm::quat(Vector3{0.5f * std::sin(phi), -0.5f * std::cos(phi), 0.0f});
}

void ColorWheelInit::OnPress(bool isPressed) {
    // The release is ignored; the choice was made as the finger came down.
    if (isPressed) DidClick(false);
}

// The drag's delta isn't needed, as DidClick reads the finger's absolute position.
void ColorWheelInit::OnDrag(Vector2) { DidClick(true); }

void ColorWheelInit::Update() {
    if (!block) return;
    const engine::Quaternion from = block->transform()->localRotation();
    // Covers this share of the remaining turn each frame, about 1/30 at 60 frames a second, so the
    // tilt eases out. The clamp keeps a frame longer than half a second from going past the
    // target.
    const float t = engine::Mathf::Clamp01(2.0f * engine::Time::deltaTime());
    // Normalised linear blend, along the shorter way round.
    const engine::Quaternion to =
        glm::dot(from, blockTargetRotation) < 0.0f ? -blockTargetRotation : blockTargetRotation;
    block->transform()->SetLocalRotation(glm::normalize(from * (1.0f - t) + to * t));
}

// [SECTION] Colourers ----------------------------------------------------------------------------------

void ColorSwatch::SetColor(const engine::Color& c) {
    // Kept even when no widget is found, so color() reports the last colour asked for.
    m_Color = c;
    // A widget on the object itself wins; a child's, active or not, is used only when there is
    // none.
    if (auto widget = GetComponent<GamesKit::UIWidget>()) widget->SetColor(c);
    else if (auto child = GetComponentInChildren<GamesKit::UIWidget>(true)) child->SetColor(c);
}

void ColoredBlock::SetColor(const engine::Color& c) {
    m_Color = c;
    const auto& target = block ? block : gameObject();
    // The search takes in inactive children, so a hidden block can be coloured before it is shown.
    auto renderer = target ? target->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (auto material = renderer ? renderer->material() : nullptr) material->SetColor(c);
}

// [SECTION] Disc mesh ----------------------------------------------------------------------------------

void ColorWheelMesh::Build(engine::Mesh& mesh, const std::vector<engine::Color>& colors) {
    const int n = static_cast<int>(colors.size());
    std::vector<Vector3> vertices;
    std::vector<engine::Color> vertexColors;
    std::vector<int> triangles;
    // With no colours the lists stay empty and the mesh is simply cleared.
    if (n > 0) {
        const float span = 2.0f * engine::Mathf::PI / static_cast<float>(n);
        vertices.reserve(static_cast<size_t>(n) * kTrianglesPerSector * 3);
        for (int i = 0; i < n; ++i) {
            // Sectors are laid out clockwise but each is filled counter-clockwise, so the angle
            // starts at the sector's far edge. With 32 colours the span is 11.25 degrees: sector 0
            // runs from 348.75 to 360, sector 1 from 337.5 to 348.75.
            float angle = 2.0f * engine::Mathf::PI - static_cast<float>(i + 1) * span;
            for (int t = 0; t < kTrianglesPerSector; ++t) {
                // Index of this triangle's first vertex, taken before its three are added.
                const int centre = static_cast<int>(vertices.size());
                vertices.push_back({0, 0, 0});
                vertices.push_back({kRadius * std::cos(angle), kRadius * std::sin(angle), 0});
                // The end angle carries over as the next triangle's start, so neighbours in a
                // sector meet without a gap.
                angle += span / kTrianglesPerSector;
                vertices.push_back({kRadius * std::cos(angle), kRadius * std::sin(angle), 0});
                // No vertex is shared between triangles, which keeps each sector one flat colour
                // with no blending at its borders.
                for (int v = 0; v < 3; ++v) vertexColors.push_back(colors[static_cast<size_t>(i)]);
                // The second rim point comes before the first, which winds the triangle clockwise
                // as seen from +z.
                triangles.insert(triangles.end(), {centre, centre + 2, centre + 1});
            }
        }
    }
    // Cleared before refilling, so no old triangle can point past the end of a shorter vertex
    // list; the vertices then go in ahead of the triangles that index them.
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(triangles);
    mesh.SetColors(vertexColors);
}

void ColorWheelMesh::Start() {
    meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    auto holder = VumoNavigation::SceneObjectUtil::Find("ColorSettings");
    auto settings = holder ? holder->GetComponent<Map::ColorSettings>() : nullptr;
    // Without a filter or settings any mesh already there stays untouched. The renderer isn't
    // needed to build.
    if (!meshFilter || !settings) return;
    // Only the wheel's colours: the entries after them are the ground's.
    const size_t n = std::min<size_t>(settings->blockColors.size(), Map::ColorSettings::wheelColorCount);
    wheelColors.assign(settings->blockColors.begin(), settings->blockColors.begin() + static_cast<long>(n));
    auto mesh = meshFilter->mesh();
    // A mesh the filter already has is refilled in place; a new one is made only where there is
    // none.
    if (!mesh) {
        mesh = engine::MakeRef<engine::Mesh>();
        meshFilter->SetMesh(mesh);
    }
    Build(*mesh, wheelColors);
}

// [SECTION] Paint button ----------------------------------------------------------------------------------

void PaintButton::OnClick() { StartCoroutine(OpenAtEndOfFrame()); }

engine::Routine PaintButton::OpenAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // menu is checked after the wait, so its value at the end of the frame is the one that counts.
    if (menu) menu->ShowColorWheel();
}

} // namespace Tinkra::Scripts::GUI::MainScene
