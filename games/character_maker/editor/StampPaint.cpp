// The sticker (StampPaint.h): loading its image, the grid that hugs the part under the finger (or
// the flat loose quad), pinch and twist, the range check, the bake on release with its seam
// passes, the pick-up of the last bake and the fall-away of a sticker dropped off the part.
#include "games/character_maker/editor/StampPaint.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/editor/internal/StateTables.h"

#include "framework/core/Easing/Sine.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Dolbo {
namespace {

// The lowest and highest v coordinate a sticker may cover on a part in one zoomed view. CheckRange
// compares the sticker's lower and upper edges with them, not its centre.
struct StampRange {
    GameState state;
    float minY, maxY;
};
// With the head's -0.08 to 0.95, a sticker whose half height is 0.05 needs its centre between
// -0.03 and 0.90. A minimum below zero lets the lower edge hang a little past v = 0.
constexpr StampRange kStampRanges[] = {
    {GameState::ZoomedInHead, -0.08f, 0.95f},   {GameState::ZoomedInBody, -0.015f, 0.99f},
    {GameState::ZoomedInLeftArm, 0.12f, 0.85f}, {GameState::ZoomedInRightArm, 0.12f, 0.85f},
    {GameState::ZoomedInLegs, 0.09f, 0.94f},
};

// Tells a grid vertex whose ray missed the part. The squared distance to the kInvalid marker must
// be under 1e-10, so a vertex counts as missed when it lies within 0.00001 of the marker.
bool IsInvalidVertex(const engine::Vector3& v) {
    const engine::Vector3 d = v - engine::Vector3(StampPaint::kInvalid);
    return glm::dot(d, d) < 1e-10f;
}

// The renderer of a body part's collider: on the collider's object or its parent.
engine::Ref<engine::Renderer> PartRenderer(const engine::Ref<engine::Collider>& collider) {
    if (!collider) return nullptr;
    auto go = collider->gameObject();
    if (!go) return nullptr;
    if (auto r = go->GetComponent<engine::Renderer>()) return r;
    if (auto parent = go->transform()->parent()) return parent->gameObject()->GetComponent<engine::Renderer>();
    return nullptr;
}

bool ArmOrLegs(GameState s) {
    return s == GameState::ZoomedInLeftArm || s == GameState::ZoomedInRightArm || s == GameState::ZoomedInLegs;
}

// The fall of a dropped sticker: up 0.01 in 0.15 s, then down to 0.3 below its start in 0.4 s, so
// 0.55 s in all.
constexpr float kHopUp = 0.01f, kHopTime = 0.15f, kFallDown = 0.3f, kFallTime = 0.4f;

} // namespace

float StampPaint::MinYValueForState(GameState s) {
    return editor_internal::FieldForState(kStampRanges, s, &StampRange::minY, 0.0f);
}
float StampPaint::MaxYValueForState(GameState s) {
    return editor_internal::FieldForState(kStampRanges, s, &StampRange::maxY, 0.0f);
}

// Turns the pinch's pixel delta into a new size: 300 pixels add 0.1. The limits are multiples of
// the view's original size, so each view clamps in proportion to its own stickers.
float StampPaint::PinchedScale(GameState s, float scale, float delta) {
    const float base = OriginalScaleForState(s);
    return std::clamp(scale + delta / 3000.0f, base * MinScaleForState(s), base * MaxScaleForState(s));
}

// Turns against the gesture at 0.85 of its angle and wraps once: from 10 degrees, a delta of 100
// gives 10 - 85 = -75, which becomes 285. A single wrap is enough while one step stays under a
// full turn.
float StampPaint::TwistedRotation(float rotation, float delta) {
    float r = rotation + delta * -0.85f;
    if (r >= 360.0f) r -= 360.0f;
    else if (r < 0.0f) r += 360.0f;
    return r;
}

// The sizes by view and sticker name. The editor's map is used when it supplies one, otherwise
// this object's own, so callers must go through here and not touch m_Scale directly.
StampPaint::StateMemory& StampPaint::ScaleMemory() {
    return editor.previousScaleForGameStateAndStamp ? *editor.previousScaleForGameStateAndStamp : m_Scale;
}
StampPaint::StateMemory& StampPaint::RotationMemory() {
    return editor.previousRotationForGameStateAndStamp ? *editor.previousRotationForGameStateAndStamp : m_Rotation;
}

// Completes the object with the mesh filter, renderer, material and collider that the other
// methods look up, adding just those it lacks. The shaders are registered before they are looked
// up by name.
void StampPaint::Awake() {
    RegisterCharacterShaders();
    myTrans = transform();
    stampShader = engine::Shader::Find(kStampShader);
    stampShaderZTestAlways = engine::Shader::Find(kStampShaderZTestAlways);
    draggingStampShader = engine::Shader::Find(kDraggingStampShader);
    mainCamera = engine::Camera::main();
    auto go = gameObject();
    if (!go->GetComponent<engine::MeshFilter>()) go->AddComponent<engine::MeshFilter>();
    auto renderer = go->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial())
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(draggingStampShader));
    if (!go->GetComponent<engine::BoxCollider>()) go->AddComponent<engine::BoxCollider>();
}

// Takes the starting tint from the material, so a colour set there holds until SetStampColor
// replaces it. The grid is sized here, before the first CreateMesh fills it.
void StampPaint::Start() {
    hasLastHit = false;
    decalScale = 0.0f;
    Setup();
    decalMaterial = NewStampBakeMaterial();
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material()) color = material->GetColor("_Color");
    SetupMesh();
    Show(false);
}

bool StampPaint::Shown() const {
    auto renderer = GetComponent<engine::MeshRenderer>();
    return renderer && renderer->enabled();
}

// Switches the renderer alone. The object stays active, so Update and a fall in progress go on
// while the sticker is hidden.
void StampPaint::Show(bool shown) {
    if (auto renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(shown);
}

void StampPaint::PlayClip(const engine::Ref<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(clip);
}

// Prepares the sticker for a new drag: the size and turn last used for this name in this view,
// then its image. It stays hidden until Drag, Pinch or Twist shows it.
void StampPaint::DragStarted(const std::string& stampName, engine::Vector2 position) {
    Show(false);
    auto renderer = GetComponent<engine::MeshRenderer>();
    auto material = renderer ? renderer->material() : nullptr;
    if (stampName != currentStampName && material) material->SetMainTexture(nullptr);
    currentStampName = stampName;
    const GameState s = Game::gameState;
    const auto& sizes = ScaleMemory()[s];
    const auto size = sizes.find(stampName);
    // A sticker not yet pinched in this view starts at the view's original size. The rotation
    // below works the same way with zero as its start.
    decalScale = size != sizes.end() ? size->second : OriginalScaleForState(s);
    const auto& turns = RotationMemory()[s];
    const auto turn = turns.find(stampName);
    if (turn != turns.end()) {
        decalRotation = turn->second;
    } else {
        engine::Debug::Log("Resetting decalrotation");
        decalRotation = 0.0f;
    }
    engine::Ref<engine::Texture> image;
    // A loader supplied by the editor replaces the asset lookup completely; when it returns
    // nothing, the asset map is not tried.
    if (editor.loadStampImage) {
        image = editor.loadStampImage(stampName);
    } else if (auto reference =
                   VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Textures/Stamps/" + stampName + ".psd")) {
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Texture>(reference))
            image = request->asset().As<engine::Texture>();
    }
    if (!image) engine::Debug::LogWarning("StampPaint: no image for " + stampName);
    // Set even when loading failed, so the sticker then has no image instead of the one from an
    // earlier drag.
    if (material) material->SetMainTexture(image);
    PlayClip(editor.stampTakeClip);
    StampPaintBase::DragStarted(position);
}

// Lifts the last baked sticker off its part. EndGesture handed the part's name to
// savePreviousStampTexture before baking, and the restore here goes back to that state, so the
// sticker isn't both in the layer and under the finger. With no earlier bake the name is empty and
// nothing is restored.
void StampPaint::PickUp() {
    PlayClip(editor.facepartTake2Clip);
    currentCollider = previousCollider;
    UpdateMesh();
    Show(true);
    if (currentCollider && !previousBodyPart.empty() && editor.restorePreviousStampTexture)
        editor.restorePreviousStampTexture(previousBodyPart);
}

// Shared start of Pinch and Twist; flag is isScaling or isRotating. When both begin together, the
// first shows the sticker through PickUp, so the second finds it shown and doesn't restore the
// layer again.
void StampPaint::StartTwoFingerGesture(bool& flag) {
    BeginGesture();
    flag = true;
    // A hidden sticker with a bake behind it is picked up again.
    if (!Shown() && previousCollider && !previousBodyPart.empty()) PickUp();
    Show(true);
}

void StampPaint::Drag(const TFDragEvent& e) {
    // While two fingers scale or turn the sticker, their drag events must not move it as well.
    if (isScaling || isRotating) return;
    StampPaintBase::Drag(e);
    // The base class decides whether this event belongs to a drag; without one there is nothing to
    // pick up or show.
    if (!isDragging) return;
    if (e.gesture.phase == engine::GesturePhase::Started) PickUp();
    else if (e.gesture.phase == engine::GesturePhase::Updated) Show(true);
}

void StampPaint::Pinch(const TFPinchEvent& e) {
    switch (e.gesture.phase) {
    case engine::GesturePhase::Started: StartTwoFingerGesture(isScaling); break;
    case engine::GesturePhase::Updated:
        Show(true);
        decalScale = PinchedScale(Game::gameState, decalScale, e.gesture.deltaPixels);
        // Stored at every update, so the next DragStarted of the same sticker in this view resumes
        // this size even if the gesture is cut short.
        ScaleMemory()[Game::gameState][currentStampName] = decalScale;
        break;
    case engine::GesturePhase::Ended: isScaling = false; break;
    }
}

void StampPaint::Twist(const TFTwistEvent& e) {
    switch (e.gesture.phase) {
    case engine::GesturePhase::Started: StartTwoFingerGesture(isRotating); break;
    case engine::GesturePhase::Updated:
        Show(true);
        decalRotation = TwistedRotation(decalRotation, e.gesture.deltaRotation);
        RotationMemory()[Game::gameState][currentStampName] = decalRotation;
        break;
    case engine::GesturePhase::Ended: isRotating = false; break;
    }
}

// The flags are cleared first because EndGesture returns at once while one of them is set; in the
// other order the sticker would neither bake nor fall.
void StampPaint::GestureEnded() {
    isDragging = isScaling = isRotating = false;
    EndGesture();
}

// Keeps the colour twice: the member becomes the tint of the bake in ApplyDecal, the material
// colours the sticker under the finger. Both must change together or the baked sticker would
// differ from the one dragged.
void StampPaint::SetStampColor(engine::Color c) {
    color = c;
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material()) material->SetColor(c);
}

void StampPaint::Disable() {
    Show(false);
    if (auto go = gameObject()) go->SetLayer(kLooseLayer);
    // Without a part name neither PickUp nor a two-finger gesture restores the earlier layer, so
    // the last bake stays on the part for good.
    previousBodyPart.clear();
    if (mesh) mesh->Clear();
}

// Sizes the grid and the vertex arrays to grid.quadsWide and must run again whenever that number
// changes. At least 2 quads are used, so the centre column and row have neighbours on both sides.
// The new vertices are all zero until CreateMesh projects them; the mesh object itself is created
// once and reused.
void StampPaint::SetupMesh() {
    const int n = std::max(2, grid.quadsWide);
    grid.Setup(n);
    quadsWideHalf = n / 2;
    quadsWideReci = 1.0f / static_cast<float>(n);
    vertices.assign(static_cast<size_t>(grid.VertexCount()), engine::Vector3(0.0f));
    normals.assign(vertices.size(), engine::Vector3(0.0f));
    if (!mesh) {
        mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName("StampMesh");
        mesh->MarkDynamic();
        if (auto filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
    }
}

void StampPaint::Update() {
    // The last step of the fall clears isAnimating and hides the sticker, so the lines below don't
    // show it again unless a gesture is running.
    if (isAnimating) StepFallAway(engine::Time::deltaTime());
    if (isDragging || isScaling || isRotating || isAnimating) Show(true);
    // A sticker falling away keeps the place it was dropped at.
    if (Shown() && !isAnimating) CreateMesh();
    UpdateRotation();
}

// Shows the sticker once more, in case something hid it after Update while a gesture or the fall
// was still going on.
void StampPaint::LateUpdate() {
    if (isDragging || isScaling || isRotating || isAnimating) Show(true);
}

// The turn is a material value, not part of the mesh: the grid keeps its orientation and a twist
// needs no new projection for it.
void StampPaint::UpdateRotation() {
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material())
            material->SetFloat("_RotationValue", StampRotationValue(decalRotation, flipX));
}

// The sticker while the finger is off the part: a flat square of side decalScale, its corners
// listed top left, top right, bottom left, bottom right. Mirroring swaps the u of left and right.
void StampPaint::BuildLooseQuad() {
    if (auto go = gameObject()) go->SetLayer(kLooseLayer);
    // Off the part there is no collider to keep.
    currentCollider = nullptr;
    w = decalScale;
    const float h = w * 0.5f;
    const std::vector<engine::Vector3> quad = {{-h, h, 0}, {h, h, 0}, {-h, -h, 0}, {h, -h, 0}};
    const std::vector<engine::Vector2> uv = flipX ? std::vector<engine::Vector2>{{1, 1}, {0, 1}, {1, 0}, {0, 0}}
                                                  : std::vector<engine::Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    mesh->Clear();
    mesh->SetVertices(quad);
    mesh->SetUVs(uv);
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    mesh->SetNormals(std::vector<engine::Vector3>(4, engine::Vector3(0, 0, -1)));
    // Frees the sticker from the bone CreateMesh attached it to; otherwise it would go on moving
    // with the character.
    myTrans->SetParent(nullptr, true);
    myTrans->SetRotation(engine::Quat::identity);
    if (auto camera = mainCamera ? mainCamera : engine::Camera::main()) {
        const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(fingerPosition.x, fingerPosition.y, 0.0f));
        // Where the ray meets the plane z = 0, when that lies in front of the camera.
        if (std::fabs(ray.direction.z) > 1e-6f) {
            // For a ray starting at z = -10 with a z direction of 0.5, enter is 20. A ray parallel
            // to the plane was left out above, since it would divide by zero; the sticker then
            // keeps its position.
            const float enter = -ray.origin.z / ray.direction.z;
            if (enter > 0.0f) myTrans->SetPosition(ray.GetPoint(enter));
        }
    }
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material()) material->SetShader(draggingStampShader);
}

// Rebuilds the sticker for the current finger position: a grid projected onto the part when the
// finger's ray hits currentLayer, the loose quad otherwise. Layer 0 stands for no part.
void StampPaint::CreateMesh() {
    if (!mesh || !myTrans) return;
    engine::RaycastHit hit;
    const bool onPart = currentLayer != 0 && RaycastFromCamera(fingerPosition, 1 << currentLayer, hit);
    if (!onPart) {
        BuildLooseQuad();
        return;
    }
    // ApplyDecal bakes onto the collider of this hit, so it must come from the same projection as
    // the grid.
    lastHit = hit;
    hasLastHit = true;
    gameObject()->SetLayer(kOnPartLayer);
    myTrans->SetPosition(hit.point());
    if (currentCollider) {
        auto go = currentCollider->gameObject();
        auto skinned = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        // The world position is kept, and from here on the sticker follows the skeleton's root
        // bone.
        if (skinned && skinned->rootBone()) myTrans->SetParent(skinned->rootBone(), true);
    }
    const engine::Vector3 normal = hit.normal();
    raycastOrigin = hit.point() + normal * 0.5f;
    // Builds two directions along the surface. For a normal of (0, 0, -1) right becomes (1, 0, 0)
    // and up becomes (0, 1, 0). A normal parallel to world up gives a zero cross product, which
    // can't be normalized, so the zero vector is used instead.
    const engine::Vector3 side = glm::cross(normal, engine::Vec3::up);
    right = glm::length(side) <= 1e-5f ? engine::Vector3(0.0f) : glm::normalize(side);
    const engine::Vector3 upSide = glm::cross(normal, right);
    up = glm::length(upSide) <= 1e-5f ? engine::Vector3(0.0f) : -glm::normalize(upSide);
    // Position, parent and rotation must be final from here on: the loop below stores its vertices
    // in this transform's local space.
    myTrans->LookAt(hit.point() + normal, glm::length(up) > 0.0f ? up : engine::Vec3::up);
    if (auto box = GetComponent<engine::BoxCollider>()) {
        if (Game::gameState == GameState::ZoomedInLegs)
            box->SetSize(engine::Vector3(1.5f * decalScale, 1.5f * decalScale, 0.03f));
        else box->SetSize(engine::Vector3(decalScale, decalScale, 0.05f));
    }
    w = decalScale;
    // The top left corner of the sticker on the plane touching the part at the hit; grid row 0 is
    // the top row.
    ul = hit.point() - right * (w / 2) + up * (w / 2);

    // Project the grid onto the part.
    const int n = grid.quadsWide;
    // The grid's rays test this collider alone, so another part in front or behind can't catch
    // some of the vertices.
    const engine::Ref<engine::Collider> part = hit.collider();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const float x = w * static_cast<float>(i) / static_cast<float>(n);
            const float y = w * static_cast<float>(j) / static_cast<float>(n);
            const engine::Vector3 offset = right * x - up * y;
            const engine::Vector3 origin = raycastOrigin + offset * 3.0f;
            // Aimed through the vertex's place on the touching plane, and on to the surface behind
            // it.
            const engine::Ray ray(origin, ul + offset - origin);
            const auto k = static_cast<size_t>(grid.Index(i, j));
            engine::RaycastHit g;
            if (part && part->Raycast(ray, g, 1.0f)) {
                // Lifted along the surface normal by meshOffset, so the sticker doesn't lie at the
                // very depth of the part.
                vertices[k] = myTrans->InverseTransformPoint(g.point() + g.normal() * meshOffset);
                normals[k] = myTrans->InverseTransformDirection(g.normal());
                // Where this vertex falls on the part's own texture. The bake receives these
                // coordinates with the grid.
                grid.stampPaintTexCoords[k] = g.textureCoord();
            } else {
                vertices[k] = normals[k] = engine::Vector3(kInvalid);
                grid.stampPaintTexCoords[k] = engine::Vector2(0.0f);
            }
        }
    }
    // Two passes, because the first fills a vertex only from its own row or column. One whose row
    // and column all missed can still take a value in the second pass from a neighbour filled in
    // the first.
    FillHoles();
    FillHoles();
    // Needs the filled grid: the distance to a vertex still at the kInvalid marker would distort
    // the coordinates after it.
    CalculateUVCoordinates();
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetUVs(grid.uv);
    mesh->SetTriangles(grid.triangles);
    mesh->SetNormals(normals);
    const bool depthTested = Game::gameState == GameState::ZoomedInBody || Game::gameState == GameState::ZoomedInLegs;
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material())
            material->SetShader(depthTested ? stampShader : stampShaderZTestAlways);
}

// Gives each missed vertex the position, normal and texture coordinate of the nearest hit in its
// row or column. Quads between a vertex and its copy shrink to nothing, so the sticker ends at the
// part's edge instead of stretching towards the marker.
void StampPaint::FillHoles() {
    const int n = grid.quadsWide;
    // Results go into copies while the search reads the old arrays. Written in place, a vertex
    // just filled would pass for a hit and its value would spread in the order of the loop.
    std::vector<engine::Vector3> newVertices = vertices, newNormals = normals;
    std::vector<engine::Vector2> newCoords = grid.stampPaintTexCoords;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const auto k = static_cast<size_t>(grid.Index(i, j));
            if (!IsInvalidVertex(vertices[k])) continue;
            int best = -1, bestDistance = 0;
            // Returns true at the first hit, which ends the search in that direction. A hole at
            // column 5 with hits at columns 7 and 4 takes column 4, at distance 1; on a tie the
            // direction searched first wins: right, left, then higher and lower rows.
            auto consider = [&](int ci, int cj, int distance) {
                const int index = grid.Index(ci, cj);
                if (IsInvalidVertex(vertices[static_cast<size_t>(index)])) return false;
                if (best < 0 || distance < bestDistance) {
                    best = index;
                    bestDistance = distance;
                }
                return true;
            };
            for (int ci = i + 1; ci <= n && !consider(ci, j, ci - i); ++ci) {}
            for (int ci = i - 1; ci >= 0 && !consider(ci, j, i - ci); --ci) {}
            for (int cj = j + 1; cj <= n && !consider(i, cj, cj - j); ++cj) {}
            for (int cj = j - 1; cj >= 0 && !consider(i, cj, j - cj); --cj) {}
            // No hit in its row or column: the vertex stays marked for a later pass.
            if (best < 0) continue;
            const auto b = static_cast<size_t>(best);
            newVertices[k] = vertices[b];
            newNormals[k] = normals[b];
            newCoords[k] = grid.stampPaintTexCoords[b];
        }
    }
    vertices = std::move(newVertices);
    normals = std::move(newNormals);
    grid.stampPaintTexCoords = std::move(newCoords);
}

// Gives the grid its image coordinates from lengths measured along the surface. With a width of
// 0.2, a vertex 0.05 to the right of the centre column gets u = (0.1 + 0.05) / 0.2 = 0.75.
void StampPaint::CalculateUVCoordinates() {
    const int n = grid.quadsWide, c = n / 2;
    const float half = w / 2.0f;
    // A sticker of zero width gets zero here instead of a division by zero.
    const float inv = w > 0.0f ? 1.0f / w : 0.0f;
    auto at = [&](int i, int j) { return vertices[static_cast<size_t>(grid.Index(i, j))]; };
    // u along each row from its vertex in the centre column, v along each column from its vertex
    // in the centre row: the sticker keeps its proportions on a curved part.
    std::vector<float> us(vertices.size(), 0.5f), vs(vertices.size(), 0.5f);
    for (int j = 0; j <= n; ++j) {
        float length = 0.0f;
        for (int i = c + 1; i <= n; ++i) {
            length += glm::length(at(i, j) - at(i - 1, j));
            us[static_cast<size_t>(grid.Index(i, j))] = (half + length) * inv;
        }
        length = 0.0f;
        for (int i = c - 1; i >= 0; --i) {
            length += glm::length(at(i, j) - at(i + 1, j));
            us[static_cast<size_t>(grid.Index(i, j))] = (half - length) * inv;
        }
    }
    for (int i = 0; i <= n; ++i) {
        float length = 0.0f;
        for (int j = c + 1; j <= n; ++j) {
            length += glm::length(at(i, j) - at(i, j - 1));
            // Rows below the centre lose v because row 0 is the top of the sticker, where v is
            // highest.
            vs[static_cast<size_t>(grid.Index(i, j))] = (half - length) * inv;
        }
        length = 0.0f;
        for (int j = c - 1; j >= 0; --j) {
            length += glm::length(at(i, j) - at(i, j + 1));
            vs[static_cast<size_t>(grid.Index(i, j))] = (half + length) * inv;
        }
    }
    for (size_t k = 0; k < vertices.size(); ++k) grid.uv[k] = {flipX ? 1.0f - us[k] : us[k], vs[k]};
}

// Lets go of the part when the sticker at newPos would reach past the view's limits. Nothing
// changes when the ray misses or meets a collider other than the current one.
void StampPaint::CheckRange(engine::Vector2 newPos) {
    engine::RaycastHit hit;
    if (!RaycastFromCamera(newPos, currentLayerMask, hit) || hit.collider() != currentCollider) return;
    const GameState s = Game::gameState;
    const float v = hit.textureCoord2().y;
    float hS = 2048.0f;
    if (auto renderer = GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material())
            if (auto image = material->mainTexture()) hS = static_cast<float>(image->height());
    float hP = 1.0f, hC = 1.0f;
    if (auto partRenderer = PartRenderer(currentCollider))
        if (auto material = partRenderer->material()) {
            if (auto paint = material->mainTexture()) hP = static_cast<float>(paint->height());
            if (auto layer = material->GetTexture(SetupCharacterTextures::kStampLayerProperty))
                hC = static_cast<float>(layer->height());
            else hC = hP;
        }
    const float factor = ArmOrLegs(s) ? 2.0f : 16.0f;
    const float base = OriginalScaleForState(s);
    const float half = hP / hC * factor * (hS / 2048.0f * 0.5f) * (base > 0.0f ? decalScale / base : 1.0f);
    if (v - half < MinYValueForState(s) || v + half > MaxYValueForState(s)) {
        // With the layer at 0, CreateMesh builds the loose quad and a release lets the sticker
        // fall, until a part's layer is set again.
        currentCollider = nullptr;
        currentLayer = 0;
    }
}

// Bakes the current grid into the sticker layer of the part last hit, with the image, tint, turn
// and mirroring of the sticker. Returns false, leaving editedBodyPart alone, when the part has no
// such layer or the bake fails.
bool StampPaint::ApplyDecal(StampDirection direction) {
    auto collider = lastHit.collider();
    auto renderer = PartRenderer(collider);
    auto material = renderer ? renderer->material() : nullptr;
    auto layer = material
                     ? material->GetTexture(SetupCharacterTextures::kStampLayerProperty).As<engine::RenderTexture>()
                     : nullptr;
    if (!layer) {
        engine::Debug::Log("Couldn't calculate vertices");
        return false;
    }
    StampLook look;
    if (auto own = GetComponent<engine::MeshRenderer>())
        if (auto m = own->material()) look.image = m->mainTexture();
    look.tint = color;
    look.rotationDegrees = decalRotation;
    look.flipX = flipX;
    // The namespace is needed: the plain name would find this method, which hides the free
    // function.
    if (!Dolbo::ApplyDecal(grid, direction, layer, decalMaterial, look)) return false;
    if (auto go = collider->gameObject()) Game::editedBodyPart = go->name();
    return true;
}

// Ends the sticker's journey once no finger action is left: over a part it is baked into the layer
// and hidden, elsewhere it starts to fall.
void StampPaint::EndGesture() {
    if (isDragging || isScaling || isRotating) return;
    engine::RaycastHit hit;
    if (currentLayer != 0 && RaycastFromCamera(fingerPosition, 1 << currentLayer, hit)) {
        currentCollider = hit.collider();
        auto part = currentCollider->gameObject();
        const std::string partName = part ? part->name() : std::string();
        Game::editedBodyPart = partName;
        UpdateMesh();
        previousBodyPart = partName;
        // Must come before the bake: PickUp relies on the state without this sticker to lift it
        // off again.
        if (editor.savePreviousStampTexture) editor.savePreviousStampTexture(partName);
        gameObject()->SetLayer(kOnPartLayer);
        if (StampIsOnSeam(grid)) {
            // On a texture seam the grid is made finer, 41 by 41 vertices instead of 21 by 21.
            // SetupMesh clears the arrays, so CreateMesh has to project again before the two
            // bakes, one in each direction.
            grid.quadsWide = 40;
            SetupMesh();
            CreateMesh();
            ApplyDecal(StampDirection::LeftToRight);
            ApplyDecal(StampDirection::RightToLeft);
            grid.quadsWide = 20;
            // Remembered for a later PickUp. The current collider is cleared only now because
            // CreateMesh above still reads it.
            previousCollider = currentCollider;
            currentCollider = nullptr;
            // Brings the arrays back to the size of the 20-quad grid, which the next projection
            // indexes.
            SetupMesh();
        } else {
            ApplyDecal(StampDirection::LeftToRight);
            previousCollider = currentCollider;
            currentCollider = nullptr;
        }
        // The picture is now in the part's layer, so the sticker's own mesh must not draw it a
        // second time. Being hidden also tells StartTwoFingerGesture that there is a bake to pick
        // up.
        Show(false);
        mesh->Clear();
        return;
    }
    // The sound comes 0.2 s after the release, just after the hop of 0.15 s has turned into the
    // fall.
    Invoke([this] { PlayAwayClipDelayed(); }, 0.2f, "PlayAwayClipDelayed");
    isAnimating = true;
    m_FallTime = 0.0f;
    m_FallStart = myTrans->position();
}

// Moves the sticker by its total time and its start height, not by adding up steps, so the path
// doesn't depend on the frame rate. A negative m_FallTime means no fall is running.
void StampPaint::StepFallAway(float dt) {
    if (m_FallTime < 0.0f) return;
    m_FallTime += dt;
    engine::Vector3 p = m_FallStart;
    if (m_FallTime < kHopTime) {
        p.y = VumoEasing::Sine::EaseInOut(m_FallStart.y, m_FallStart.y + kHopUp, m_FallTime / kHopTime);
    } else {
        // At 0.35 s this is (0.35 - 0.15) / 0.4 = 0.5. The cap at 1 keeps a long frame from
        // carrying the sticker below its end height.
        const float t = std::min(1.0f, (m_FallTime - kHopTime) / kFallTime);
        p.y = VumoEasing::Sine::EaseIn(m_FallStart.y + kHopUp, m_FallStart.y - kFallDown, t);
    }
    myTrans->SetPosition(p);
    if (m_FallTime >= kHopTime + kFallTime) {
        m_FallTime = -1.0f;
        AnimationFinished();
    }
}

void StampPaint::PlayAwayClipDelayed() { PlayClip(editor.facepartAwayClip); }

void StampPaint::AnimationFinished() {
    isAnimating = false;
    Show(false);
}

// Makes the type and its handlers known to the engine. Messages are bound by these strings, so
// renaming a method doesn't rename its message.
void RegisterStampPaint() {
    RegisterCharacterShaders();
    engine::TypeRegistry::Register<StampPaint>();
    engine::MessageTable::Register("Drag", &StampPaint::Drag);
    engine::MessageTable::Register("Pinch", &StampPaint::Pinch);
    engine::MessageTable::Register("Twist", &StampPaint::Twist);
    engine::MessageTable::Register("GestureEnded", &StampPaint::GestureEnded);
    engine::MessageTable::Register("SetStampColor", &StampPaint::SetStampColor);
    engine::MessageTable::Register("Disable", &StampPaint::Disable);
    engine::MessageTable::Register("PlayAwayClipDelayed", &StampPaint::PlayAwayClipDelayed);
    engine::MessageTable::Register("AnimationFinished", &StampPaint::AnimationFinished);
}

} // namespace Dolbo
