// The plating table's guides (see the header).
#include "games/sushi/scenes/PlacePlatingGuides.h"

#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/plating/PrePlacementCollider.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Maroki {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A pop past full size and back, a shrink to nothing, and the button's jump from side to side.
AnimationCurve GuideAppearCurve() {
    return AnimationCurve({{0.0f, 0.0f}, {0.6f, 1.12f}, {1.0f, 1.0f}}, engine::CurveInterpolation::Smooth);
}
AnimationCurve GuideDisappearCurve() { return AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f); }
AnimationCurve ButtonJumpCurve() {
    return AnimationCurve({{0.0f, 0.0f}, {0.12f, 0.3f}, {0.3f, 0.0f}}, engine::CurveInterpolation::Smooth);
}

Ref<CircularMesh> Circle(const Ref<GameObject>& parent, const char* name, CircularMesh::CircularMeshType type,
                         float size, float width, engine::Color color, Vector3 scale) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>();
    auto circle = go->AddComponent<CircularMesh>();
    circle->circleType = type;
    circle->circleSize = size;
    circle->circleWidth = width;
    circle->detail = 48;
    circle->material = TrayRingMaterial(color);
    circle->ccMeshRenderer = go->GetComponent<engine::MeshRenderer>();
    circle->ccMeshRenderer->SetSharedMaterial(circle->material);
    return circle;
}

// The ring the pool is copied from: switched off, so the template itself never shows or steps.
Ref<GameObject> SelectionRingTemplate(PlatingStation& station) {
    auto ring = Circle(nullptr, "SelectionGUI", CircularMesh::CircularMeshType::Ring, 0.32f, 0.06f,
                       {1.0f, 0.97f, 0.85f, 0.9f}, Vector3(1.0f));
    auto go = ring->gameObject();
    go->transform()->SetParent(station.transform(), false);
    // The ring lies flat on the plate, facing up.
    go->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    auto gui = go->AddComponent<SelectionGUI>();
    gui->circularMesh = ring;
    gui->appearCurve = GuideAppearCurve();
    gui->disappearCurve = GuideDisappearCurve();
    go->SetActive(false);
    return go;
}

void PlayGuideSound(RotationGUI::Sound sound, const Vector3& at) {
    const auto restaurant = AudioHub::restaurant();
    if (!restaurant) return;
    const auto& effect = sound == RotationGUI::Sound::Appear ? restaurant->presentation.guiRotationAppear
                                                             : restaurant->presentation.guiRotationDisappear;
    AudioManager::PlayEffect(effect, at, -1.0f, -1.0f);
}

// The plate's cell notes; the one before stops first (while that source still plays it) so the
// notes never pile up.
std::function<void(PlatingTool::GridNote, const Vector3&)> GridNotes() {
    struct Last {
        engine::WeakRef<SASource> source;
        int playId = -1;
    };
    return [last = std::make_shared<Last>()](PlatingTool::GridNote note, const Vector3& at) {
        const auto restaurant = AudioHub::restaurant();
        if (!restaurant) return;
        if (auto playing = last->source.Lock(); playing && playing->PlayID == last->playId) playing->Stop();
        const auto& p = restaurant->presentation;
        const auto& effect = note == PlatingTool::GridNote::Flat   ? p.gridCellIndicationFlat
                             : note == PlatingTool::GridNote::Desc ? p.gridCellIndicationDesc
                                                                   : p.gridCellIndicationAsc;
        const auto source = AudioManager::PlayEffect(effect, at, -1.0f, -1.0f);
        last->source = engine::WeakRef<SASource>(source);
        last->playId = source ? source->PlayID : -1;
    };
}

// A higher food in its stack rings higher, up to an octave.
void PlayStackSound(PlatingTool::StackSound sound, const Vector3& at, int note) {
    const auto restaurant = AudioHub::restaurant();
    if (!restaurant) return;
    const auto& p = restaurant->presentation;
    if (sound == PlatingTool::StackSound::Removal) {
        AudioManager::PlayEffect(p.stackingRemovalStart, at, -1.0f, -1.0f);
        return;
    }
    const float pitch = std::clamp(AudioManager::GetPitchFromNote(static_cast<float>(note)), 1.0f, 2.0f);
    AudioManager::PlayEffect(p.stackingIndication, at, -1.0f, pitch);
}

} // namespace

Ref<RotationGUI> PlacePlatingGuides(PlatingStation& station, PlatingTool* tool) {
    if (!station.prePlacementColliderTemplate) {
        // The place a flying food will take: a mesh collider (the food's, when lent out), off.
        auto holder = GameObject::Create("PrePlacementCollider");
        holder->transform()->SetParent(station.transform(), false);
        holder->AddComponent<engine::MeshCollider>();
        holder->AddComponent<PrePlacementCollider>()->Init();
        holder->SetActive(false);
        station.prePlacementColliderTemplate = holder;
    }
    if (!station.selectionGuiTemplate) {
        station.selectionGuiTemplate = SelectionRingTemplate(station);
        // The pools are made at the station's start: one that has started makes its pool now.
        if (station.HasStarted()) station.Init();
    }

    auto go = GameObject::Create("RotationGUI");
    go->transform()->SetParent(station.transform(), false);
    // Facing the view: the circles lie in the view's plane.
    go->transform()->SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    const engine::Color ring{1.0f, 1.0f, 1.0f, 0.55f}, touch{1.0f, 0.93f, 0.6f, 0.9f}, button{1.0f, 0.72f, 0.3f, 1.0f};
    auto back = Circle(go, "BackRing", CircularMesh::CircularMeshType::Ring, 0.45f, 0.05f, ring, Vector3(1.0f));
    auto disc = Circle(go, "TouchDisc", CircularMesh::CircularMeshType::Disc, 0.08f, 0.16f, touch, Vector3(1.0f));
    auto round =
        Circle(go, "RotationButton", CircularMesh::CircularMeshType::Disc, 0.12f, 0.24f, button, Vector3(1.0f));
    // The arrow round the button: three quarters of a thin ring on it.
    auto arrow = Circle(round->gameObject(), "RotationButtonArrow", CircularMesh::CircularMeshType::Ring, 0.08f, 0.02f,
                        {1.0f, 1.0f, 1.0f, 1.0f}, Vector3(1.0f));
    arrow->circleAmount = 0.75f;
    // The disc follows the finger and the button the food: they stand beside the guide, which
    // itself moves to the food.
    disc->transform()->SetParent(station.transform(), true);
    round->transform()->SetParent(station.transform(), true);

    auto gui = go->AddComponent<RotationGUI>();
    gui->backMesh = back;
    gui->touchPositionDiscMesh = disc;
    gui->rotationButtonMesh = round;
    gui->rotationButtonArrowRenderer = arrow->ccMeshRenderer;
    gui->appearCurve = GuideAppearCurve();
    gui->disappearCurve = GuideDisappearCurve();
    gui->rotationButtonChangePosCurve = ButtonJumpCurve();
    gui->playSound = PlayGuideSound;
    if (tool) {
        tool->rotationGui = gui;
        // The held food's landing guides: a thin line down to where it would land, and a dot lying
        // flat there, hidden until a food is taken (its material its own: the tool fades it).
        tool->lineGuiMaterial = TrayRingMaterial({1.0f, 1.0f, 1.0f, 0.9f});
        tool->lineGuiMaterial->SetFloat("_Alpha", 1.0f);
        tool->lineUvSpeed = 1.5f;
        auto dot = Circle(nullptr, "PlatingDotGUI", CircularMesh::CircularMeshType::Disc, 0.05f, 0.1f,
                          {1.0f, 1.0f, 1.0f, 1.0f}, Vector3(1.0f));
        dot->transform()->SetParent(station.transform(), false);
        dot->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
        dot->material->SetFloat("_Alpha", 0.0f);
        dot->ccMeshRenderer->SetEnabled(false);
        tool->platingDotGui = dot->gameObject();
        tool->playGridNote = GridNotes();
        tool->playStackSound = PlayStackSound;
    }
    return gui;
}

} // namespace Maroki
