// The preview's face and sticker parts (PreviewParts.h).
#include "menu/character_preview/PreviewParts.h"

#include "menu/character_preview/Directors.h"

#include "framework/presentation/Characters/CharacterShaders.h"
#include "framework/presentation/Characters/FacePartShaders.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

// Both Awake methods below call this before they look shaders up by name, since a lookup can only
// find a name that is registered. It therefore runs once for each part and sticker that wakes.
void RegisterPreviewShaders() {
    VumoCharacters::RegisterFacePartShaders(kFacePartShader, kDraggingFaceStampShader);
    VumoCharacters::CharacterShaderNames names;
    names.bodyPart = kBodyPartShader;
    names.stamp = kStampShader;
    names.stampZTestAlways = kStampShaderZTestAlways;
    names.draggingStamp = kDraggingStampShader;
    names.bake = kStampBakeShader;
    VumoCharacters::RegisterCharacterShaders(names);
}

// [SECTION] face parts

void FaceStampPaint::Awake() {
    FacePartDecal::Awake();
    RegisterPreviewShaders();
    shader1 = engine::Shader::Find(kFacePartShader);
    shader2 = engine::Shader::Find(kDraggingFaceStampShader);
}

void FaceStamps::Awake() { faceStamps.clear(); }

// Gives each face part a render queue from its place in the list, so later parts are drawn over
// earlier ones. It is redone every frame, which lets a change in the list take effect without
// further calls.
void FaceStamps::Update() {
    int i = 0;
    for (auto& go : faceStamps) {
        if (auto part = go ? go->GetComponent<VumoCharacters::FacePartDecal>() : nullptr)
            part->SetRenderQueue(3010 + 10 * i);
        // Empty entries are counted as well: with entry 1 gone, entry 2 still gets 3030, and the
        // gap moves nobody.
        ++i;
    }
}

// [SECTION] the row author

namespace {

// A float in its shortest text that reads back the same (0.2, 1.5, 2).
std::string FloatText(float v) {
    // The shortest text of a float needs about 15 characters at most, so 32 always suffice and the
    // error code needn't be checked. to_chars writes no terminator, which is why the string is
    // built from the range.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Writes the expressions and their times as two parallel arrays. The time array takes its length
// from the expression array, so times beyond the last key are dropped.
void WriteKeys(std::ostream& out, const std::string& n, const char* exprField, const char* timeField,
               const std::vector<Expressions>& keys, const std::vector<float>& times) {
    out << n << "." << exprField << " = new Expressions[" << keys.size() << "];\n";
    out << n << "." << timeField << " = new float[" << n << "." << exprField << ".Length];\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        out << n << "." << exprField << "[" << i << "] = Expressions." << VumoCharacters::ToString(keys[i]) << ";\n";
        // A key without a time (a shorter time list) is written with none of its own: 0.
        out << n << "." << timeField << "[" << i << "] = " << FloatText(i < times.size() ? times[i] : 0.0f) << "f;\n";
    }
}

} // namespace

// Builds the source text of one catalogue row. The name serves both as the variable and, in
// quotes, as the clip name; it is written unescaped, so it has to be a valid identifier.
std::string AnimationMaker::RowText() const {
    std::ostringstream out;
    const std::string& n = anim3D;
    out << n << " = new Animations3DClass();\n";
    out << n << ".anim3D = \"" << n << "\";\n";
    out << n << ".fadeTime = 0.2f;\n";
    WriteKeys(out, n, "faceExprEyes", "exprTimeEyes", faceExprEyes, anim2dTimeEyes);
    WriteKeys(out, n, "faceExprMouth", "exprTimeMouth", faceExprMouth, anim2dTimeMouth);
    // The sound's name is written without quotes, as a reference to a variable of that name, or as
    // null when there is no sound.
    out << n << ".sound = " << (sound ? sound->name() : std::string("null")) << ";\n";
    out << n << ".soundDelay = " << FloatText(soundDelay) << "f;\n";
    out << "\n";
    return out.str();
}

// [SECTION] stickers

void StampPaintBase::Setup() {
    selectedCamera = engine::Camera::main();
    if (auto character = engine::GameObject::Find("Character"))
        charAnim = character->GetComponent<CharacterAnimation>();
}

// A new drag forgets the surface of the last one. With currentLayer at 0, CreateMesh() lays the
// sticker out as a loose quad until a layer is set again.
void StampPaintBase::DragStarted(engine::Vector2 position) {
    if (isDragging) return;
    currentCollider = nullptr;
    currentLayer = 0;
    // The sticker is held dragOffset away from the finger in y, and the later raycasts use this
    // shifted point.
    fingerPosition = {position.x, position.y + dragOffset};
    previousPosition = fingerPosition;
    isDragging = true;
}

void StampPaint::Awake() {
    RegisterPreviewShaders();
    stampShader = engine::Shader::Find(kStampShader);
    stampShaderZTestAlways = engine::Shader::Find(kStampShaderZTestAlways);
    draggingStampShader = engine::Shader::Find(kDraggingStampShader);
    selectedCamera = engine::Camera::main();
}

void StampPaint::Start() {
    lastHitCollider = nullptr;
    // At size 0 CreateMesh() returns early, so nothing is shown or cast until a size has been
    // given.
    decalScale = 0.0f;
    StampPaintBase::Setup();
    // Works on its own copy, so bake settings don't reach the loaded resource. If the resource is
    // missing and no material was set otherwise, ApplyDecal() refuses to bake.
    if (auto authored = engine::Resources::Load<engine::Material>(kStampPaintMaterial))
        decalMaterial = engine::MakeRef<engine::Material>(*authored);
    if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->material())
        color = renderer->material()->GetColor("_Color");
    SetupMesh();
}

// Sizes the grid and its vertex arrays together, because CreateMesh() indexes them all with the
// same number. 20 quads a side make 21 x 21 = 441 vertices, and 40 make 1681. Old positions are
// lost, so CreateMesh() has to run again before the grid is used.
void StampPaint::SetupMesh(int quads) {
    grid.Setup(quads);
    vertices.assign(grid.VertexCount(), engine::Vector3(0));
    normals.assign(grid.VertexCount(), engine::Vector3(0, 0, -1));
    if (!mesh) mesh = engine::MakeRef<engine::Mesh>();
}

void StampPaint::Update() {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (isDragging || isScaling || isRotating || isAnimating) renderer->SetEnabled(true);
    // The grid is rebuilt only while the sticker is visible, so a hidden one costs no raycasts.
    if (renderer->enabled()) CreateMesh();
    UpdateRotation();
}

// Repeats the switch from Update(), so a sticker in use is still drawn if something turned its
// renderer off in between.
void StampPaint::LateUpdate() {
    if (auto renderer = GetComponent<engine::Renderer>();
        renderer && (isDragging || isScaling || isRotating || isAnimating))
        renderer->SetEnabled(true);
}

// Lays the sticker out in one of two forms: a grid wrapped over the body when the finger's ray
// hits the current layer, otherwise a flat quad under the finger. Both return true; false means
// that there is no usable size or no camera.
bool StampPaint::CreateMesh() {
    // A sticker without a size has nothing to lay down: no grid, no casts.
    if (!(decalScale > 0.0f) || !std::isfinite(decalScale) || !selectedCamera) return false;
    auto myTrans = transform();
    const engine::Ray ray = selectedCamera->ScreenPointToRay(engine::Vector3(fingerPosition, 0));
    engine::RaycastHit hit;
    const int n = grid.quadsWide, columns = n + 1;
    w = decalScale;
    // The modulo keeps the shift within the 32 bits of the mask: layer 33 would test bit 1.
    if (currentLayer != 0 && engine::Physics::Raycast(ray, hit, 10.0f, 1 << (currentLayer % 32))) {
        lastHitCollider = hit.collider();
        gameObject()->SetLayer(kStampLayer);
        // The position and the parent must be set before the grid is cast, because the vertices
        // are stored relative to this transform.
        myTrans->SetPosition(hit.point());
        if (currentCollider)
            if (auto skinned = currentCollider->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
                skinned && skinned->rootBone())
                myTrans->SetParent(skinned->rootBone(), true);
        // A hit with a zero normal can't be normalised, so it counts as facing along -z.
        const engine::Vector3 normal =
            glm::length(hit.normal()) > 1e-5f ? glm::normalize(hit.normal()) : engine::Vector3(0, 0, -1);
        raycastOrigin = hit.point() + normal * 0.5f;
        // For a normal of (0, 0, -1) this gives right = (1, 0, 0) and up = (0, 1, 0). A normal
        // parallel to the y axis makes the cross product zero, and both directions then become
        // zero vectors instead of NaN.
        const engine::Vector3 side = glm::cross(normal, engine::Vector3(0, 1, 0));
        right = glm::length(side) > 1e-5f ? glm::normalize(side) : engine::Vector3(0);
        const engine::Vector3 upward = glm::cross(normal, right);
        up = glm::length(upward) > 1e-5f ? -glm::normalize(upward) : engine::Vector3(0);
        if (auto box = GetComponent<engine::BoxCollider>()) box->SetSize({decalScale, decalScale, 0.05f});
        // The grid starts at its upper left corner and runs right by c and down by r. At size 0.2
        // with 20 quads the corner lies 0.1 left and 0.1 up, and s is 0.01.
        ul = hit.point() - right * (w / 2) + up * (w / 2);
        const float s = w / static_cast<float>(n);
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c <= n; ++c) {
                const int at = c + r * columns;
                const engine::Vector3 target = ul + right * (s * c) - up * (s * r);
                const engine::Vector3 origin = raycastOrigin + right * (3 * s * c) - up * (3 * s * r);
                engine::RaycastHit h;
                // With a collider chosen, hits on any other are rejected, so the sticker doesn't
                // spread onto a neighbouring part that gets in the way. Without one, every hit on
                // the layer counts.
                if (engine::Physics::Raycast(origin, target - origin, h, 1.0f, 1 << (currentLayer % 32)) &&
                    (!currentCollider || h.collider() == currentCollider)) {
                    // Lifted off the surface by meshOffset, so the sticker doesn't lie in the same
                    // plane as the skin.
                    vertices[at] = myTrans->InverseTransformPoint(h.point() + h.normal() * meshOffset);
                    normals[at] = h.normal();
                    grid.stampPaintTexCoords[at] = h.textureCoord();
                } else {
                    // Marks a ray that missed, so FillHoles() can tell it from a real vertex.
                    vertices[at] = VumoCharacters::FacePartDecal::kInvalidVertex;
                    normals[at] = VumoCharacters::FacePartDecal::kInvalidVertex;
                    grid.stampPaintTexCoords[at] = engine::Vector2(0);
                }
            }
        VumoCharacters::FacePartDecal::FillHoles(vertices, normals, n, n);
        // The second pass starts from the vertices the first one filled in.
        VumoCharacters::FacePartDecal::FillHoles(vertices, normals, n, n);
        // The picture laid along the surface: the arc length from the centre over the size.
        const int h = n / 2;
        const float a = 1.0f / decalScale;
        auto at = [&](int c, int r) { return c + r * columns; };
        grid.uv[at(h, h)] = {0.5f, 0.5f};
        for (int r = 0; r <= n; ++r) {
            // Both halves of a row start at half the size, which is u = 0.5. On a flat surface
            // with size 0.2, ten steps of 0.01 to the right bring d to 0.2 and u to 1. On a curved
            // one the distances are longer, so u passes 1 before the edge and the picture isn't
            // stretched.
            float d = decalScale / 2;
            for (int c = h + 1; c <= n; ++c) {
                d += glm::distance(vertices[at(c - 1, r)], vertices[at(c, r)]);
                grid.uv[at(c, r)].x = a * d;
            }
            d = decalScale / 2;
            for (int c = h - 1; c >= 0; --c) {
                d -= glm::distance(vertices[at(c + 1, r)], vertices[at(c, r)]);
                grid.uv[at(c, r)].x = a * d;
            }
            // Neither loop touches the middle column, so it is set here.
            grid.uv[at(h, r)].x = 0.5f;
        }
        // The same along the columns, with the signs swapped: row 0 is the top edge, where v is 1,
        // and row n the bottom, where it is 0.
        for (int c = 0; c <= n; ++c) {
            float d = decalScale / 2;
            for (int r = h + 1; r <= n; ++r) {
                d -= glm::distance(vertices[at(c, r - 1)], vertices[at(c, r)]);
                grid.uv[at(c, r)].y = a * d;
            }
            d = decalScale / 2;
            for (int r = h - 1; r >= 0; --r) {
                d += glm::distance(vertices[at(c, r + 1)], vertices[at(c, r)]);
                grid.uv[at(c, r)].y = a * d;
            }
            grid.uv[at(c, h)].y = 0.5f;
        }
        if (flipX)
            for (auto& t : grid.uv) t.x = 1.0f - t.x;
        // Emptied first, because the mesh may still hold the loose quad's 4 vertices or a grid of
        // another size, which wouldn't fit the new triangles.
        mesh->Clear(false);
        mesh->SetVertices(vertices);
        mesh->SetUVs(grid.uv);
        mesh->SetTriangles(grid.triangles);
        mesh->SetNormals(normals);
        if (auto filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh);
        if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->material() && stampShader)
            renderer->material()->SetShader(stampShader);
        return true;
    }
    // Loose under the finger: a flat quad on the plane z = 0.
    currentCollider = nullptr;
    const float half = w / 2;
    mesh->Clear(false);
    // Corners run upper left, upper right, lower left, lower right; the two triangles share the
    // edge from 1 to 2 and have the same winding.
    mesh->SetVertices({{-half, half, 0}, {half, half, 0}, {-half, -half, 0}, {half, -half, 0}});
    if (flipX) mesh->SetUVs(std::vector<engine::Vector2>{{1, 1}, {0, 1}, {1, 0}, {0, 0}});
    else mesh->SetUVs(std::vector<engine::Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 1, 3, 2});
    mesh->SetNormals(std::vector<engine::Vector3>(4, engine::Vector3(0, 0, -1)));
    if (auto filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh);
    // Taken off the bone it may hang on, otherwise it would move with the character instead of the
    // finger.
    myTrans->SetParent(engine::Ref<engine::Transform>(), true);
    myTrans->SetRotation(engine::Quaternion(1, 0, 0, 0));
    // A ray parallel to the plane never meets it, and the division would fail. From z = -10 with a
    // direction z of 0.5, t is 20; a negative t lies behind the camera and leaves the position as
    // it was.
    if (std::abs(ray.direction.z) > 1e-6f) {
        const float t = -ray.origin.z / ray.direction.z;
        if (t > 0) myTrans->SetPosition(ray.origin + ray.direction * t);
    }
    if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->material() && draggingStampShader)
        renderer->material()->SetShader(draggingStampShader);
    return true;
}

// The turn is only a shader value: the grid stays as it is, so rotating alone needs no new casts.
void StampPaint::UpdateRotation() {
    if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->material())
        renderer->material()->SetFloat("_RotationValue", VumoCharacters::StampRotationValue(decalRotation, flipX));
}

void StampPaint::SetStampColor(engine::Color c) {
    // Kept in the field as well, because ApplyDecal() takes its tint from there and not from the
    // material.
    color = c;
    if (auto renderer = GetComponent<engine::Renderer>(); renderer && renderer->material())
        renderer->material()->SetColor("_Color", c);
}

// The flags have to be cleared first, since EndGesture() returns at once while one of them is set.
void StampPaint::GestureEnded() {
    isDragging = isScaling = isRotating = false;
    EndGesture();
}

void StampPaint::AnimationFinished() {
    isAnimating = false;
    if (auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

// Draws the sticker into the stamp layer of the part last hit, found through lastHitCollider and
// the "_Current" texture of its material. A wrapped CreateMesh() must come first, as it sets both
// that collider and the grid's texture coordinates.
bool StampPaint::ApplyDecal(VumoCharacters::StampDirection direction) {
    auto renderer = lastHitCollider ? lastHitCollider->gameObject()->GetComponent<engine::Renderer>() : nullptr;
    auto material = renderer ? renderer->material() : nullptr;
    auto current = material ? material->GetTexture("_Current") : nullptr;
    if (!current) {
        engine::Debug::Log("Couldn't calculate vertices");
        return false;
    }
    // The start characters carry plain pictures in their stamp layers: nothing can be drawn into
    // those, so the bake is refused rather than drawn nowhere.
    auto layer = current.As<engine::RenderTexture>();
    if (!layer) {
        engine::Debug::LogWarning("The sticker is not baked: the part's stamp layer is no render texture");
        return false;
    }
    if (!decalMaterial) {
        engine::Debug::LogError("No material");
        return false;
    }
    VumoCharacters::StampLook look;
    // The picture comes from the sticker's own material; the one on the body only supplies the
    // layer to draw into.
    if (auto own = GetComponent<engine::Renderer>(); own && own->material())
        look.image = own->material()->mainTexture();
    look.tint = color;
    look.rotationDegrees = decalRotation;
    look.flipX = flipX;
    return VumoCharacters::ApplyDecal(grid, direction, layer, decalMaterial, look);
}

// Released over the body, the sticker is baked into the part and hidden. Released elsewhere, it
// only sets isAnimating, which keeps it visible until AnimationFinished().
void StampPaint::EndGesture() {
    if (isDragging || isRotating || isScaling) return;
    engine::RaycastHit hit;
    if (currentLayer == 0 || !selectedCamera ||
        !engine::Physics::Raycast(selectedCamera->ScreenPointToRay(engine::Vector3(fingerPosition, 0)), hit, 10.0f,
                                  1 << (currentLayer % 32))) {
        isAnimating = true;
        return;
    }
    // Set before CreateMesh(), so the final grid takes hits from this one part only and is
    // attached to its bone.
    currentCollider = hit.collider();
    if (!CreateMesh()) return;
    previousBodyPart = currentCollider ? currentCollider->gameObject()->name() : std::string();
    gameObject()->SetLayer(kStampLayer);
    if (VumoCharacters::StampIsOnSeam(grid)) {
        // Across a seam the grid is laid again with quads half as wide and baked once in each
        // direction. CreateMesh() has to follow SetupMesh(40), which has just wiped the vertices.
        SetupMesh(40);
        CreateMesh();
        ApplyDecal(VumoCharacters::StampDirection::LeftToRight);
        ApplyDecal(VumoCharacters::StampDirection::RightToLeft);
        // Back to the coarser grid, so that later rebuilds cast 441 rays instead of 1681.
        SetupMesh(20);
    } else {
        ApplyDecal(VumoCharacters::StampDirection::LeftToRight);
    }
    previousCollider = currentCollider;
    // Releases the part, so the next layout isn't limited to it; previousCollider still remembers
    // it.
    currentCollider = nullptr;
    if (auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    if (mesh) mesh->Clear(false);
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
