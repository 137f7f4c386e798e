// The line brush (LinePaint.h): the per-state tables, the band a sample fills, and the gesture
// messages that start and end strokes.
#include "games/character_maker/editor/LinePaint.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/editor/internal/StateTables.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Dolbo {
namespace {

// The mask holds layer bits for ray casts. minUV and maxUV are fractions of the texture height,
// which BandFor multiplies by the row count.
struct PaintRow {
    GameState state;
    int mask;
    const char* bodyPart;
    float minUV, maxUV;
};
// Each mask has a single bit except the one for the legs: 12288 is 4096 + 8192, two layers.
// PaintingAllowed spells out these three values, so a change here has to be made there too.
constexpr PaintRow kPaintRows[] = {
    {GameState::ZoomedInHead, 2048, "Head", 0.06f, 0.9f},
    {GameState::ZoomedInBody, 1024, "Chest", 0.05f, 0.85f},
    {GameState::ZoomedInLeftArm, 256, "LeftArm", 0.07f, 0.83f},
    {GameState::ZoomedInRightArm, 512, "RightArm", 0.07f, 0.83f},
    {GameState::ZoomedInLegs, 12288, "Legs", 0.045f, 0.86f},
};

} // namespace

int LinePaint::LayerMaskForState(GameState s) {
    return editor_internal::FieldForState(kPaintRows, s, &PaintRow::mask, 0);
}
// The cast gives the fallback the same type as the bodyPart member, const char*, rather than that
// of a char array.
const char* LinePaint::BodyPartForState(GameState s) {
    return editor_internal::FieldForState(kPaintRows, s, &PaintRow::bodyPart, static_cast<const char*>(""));
}
float LinePaint::MinUVForState(GameState s) {
    return editor_internal::FieldForState(kPaintRows, s, &PaintRow::minUV, 0.0f);
}
float LinePaint::MaxUVForState(GameState s) {
    return editor_internal::FieldForState(kPaintRows, s, &PaintRow::maxUV, 0.0f);
}

// Example with h = 1024 and fractions 0.05 and 0.85: y = 100.6 after oldY = 90.2 gives lower 90
// and span 10, so the band starts at row 89 and is 11 rows tall. When both samples are equal the
// span is 0 and the minimum of 2 rows applies.
LinePaint::Band LinePaint::BandFor(float y, float oldY, int h, float minFraction, float maxFraction) {
    const int lower = static_cast<int>(std::min(y, oldY));
    const int span = static_cast<int>(std::fabs(y - oldY));
    Band band;
    band.start = lower - 1;
    // A band that starts past the max row reaches the top row, H - 1 included.
    if (maxFraction * static_cast<float>(h) <= static_cast<float>(band.start)) band.height = h - band.start;
    else band.height = std::max(span + 1, 2);
    // With h = 1024 and a min fraction of 0.05 the limit is 51.2, so a band of 11 rows starting at
    // 40 becomes 51 rows from row 0. Its upper edge stays where it was.
    if (static_cast<float>(band.start) <= minFraction * static_cast<float>(h)) {
        band.height += band.start;
        band.start = 0;
    }
    // Clip to the texture.
    if (band.start < 0) {
        band.height += band.start;
        band.start = 0;
    }
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order.
    band.height = std::clamp(band.height, 0, std::max(0, h - band.start));
    return band;
}

void LinePaint::FillBand(engine::Texture2D& texture, Band band, engine::Color32 color) {
    const int width = texture.width();
    // Has to come before the buffer is built: a negative height would turn into a huge size. The
    // band is expected to be clipped already, as BandFor does.
    if (band.height <= 0 || width <= 0) return;
    texture.SetPixels32(0, band.start, width, band.height,
                        std::vector<engine::Color32>(static_cast<size_t>(width) * band.height, color));
    texture.ApplyRegions({engine::RectInt{0, band.start, width, band.height}});
}

void LinePaint::Start() {}

void LinePaint::FreezePose() {
    const std::string pose = BodyPartForState(Game::gameState);
    if (hooks.freezeAnimationInPose) {
        hooks.freezeAnimationInPose(pose);
        return;
    }
    if (auto character = engine::GameObject::Find("Character"))
        engine::SendMessage(*character, "FreezeAnimationInPose", pose, engine::SendMessageOptions::DontRequireReceiver);
}

bool LinePaint::Zooming() const { return hooks.isZooming && hooks.isZooming(); }

// Records the stroke's state and leaves the painting to Update, so several drag reports within one
// frame give one sample, at the last position.
void LinePaint::Drag(const TFDragEvent& e) {
    switch (e.gesture.phase) {
    case engine::GesturePhase::Started: {
        FreezePose();
        currentLayerMask = LayerMaskForState(Game::gameState);
        engine::RaycastHit hit;
        if (auto camera = engine::Camera::main()) {
            const engine::Ray ray =
                camera->ScreenPointToRay(engine::Vector3(e.gesture.position.x, e.gesture.position.y, 0));
            // Narrows the mask to the layer that was hit. On the legs 12288 becomes 4096 or 8192,
            // which keeps the stroke on the leg where it began. If the ray misses, the full mask
            // stays.
            if (engine::Physics::Raycast(ray, hit, kRayLength, currentLayerMask) && hit.collider())
                if (auto go = hit.collider()->gameObject()) currentLayerMask = 1 << go->layer();
        }
        if (e.item)
            if (auto part = ObjectNameFromColliderName(e.item->name())) Game::editedBodyPart = *part;
        isDragging = true;
        // The first sample is taken where the finger went down, not where the drag was recognised,
        // so the start of the stroke is not lost.
        fingerPosition = e.gesture.startPosition;
        break;
    }
    case engine::GesturePhase::Updated:
        isDragging = true;
        fingerPosition = e.gesture.position;
        break;
    default:
        isDragging = false;
        fingerPosition = {-1000.0f, -1000.0f};
        break;
    }
}

void LinePaint::DragEnded() {
    isDragging = false;
    fingerPosition = {-1000.0f, -1000.0f};
}

// Paints one sample directly, because PaintingAllowed would refuse without a drag. Idle frames in
// Update have set oldP.y back to -1, so the tap is not joined to the last stroke.
void LinePaint::Tap(const TFTapEvent& e) {
    if (Game::menuState != MenuState::Paint || isDragging || Zooming()) return;
    currentLayerMask = LayerMaskForState(Game::gameState);
    fingerPosition = e.gesture.startPosition;
    PaintSample();
    fingerPosition = {-1000.0f, -1000.0f};
}

bool LinePaint::PaintingAllowed() const {
    const GameState s = Game::gameState;
    if (s == GameState::EditCharacter) return false;
    bool maskFits = false;
    // The legs accept either single layer as well as both, because Drag may have narrowed the
    // mask.
    if (s == GameState::ZoomedInLegs)
        maskFits = currentLayerMask == 4096 || currentLayerMask == 8192 || currentLayerMask == 12288;
    else maskFits = currentLayerMask == LayerMaskForState(s);
    return maskFits && !Zooming() && isDragging;
}

void LinePaint::Update() {
    if (Game::menuState != MenuState::Paint) return;
    if (PaintingAllowed()) {
        PaintSample();
        return;
    }
    // Without this reset the next stroke would fill all rows between its first sample and the end
    // of the last one.
    oldP.y = -1.0f;
    fingerPosition = {-1000.0f, -1000.0f};
}

void LinePaint::PaintSample() {
    if (IsNoFinger(fingerPosition)) {
        engine::Debug::Log("Invalid finger position");
        return;
    }
    auto camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (!camera ||
        !engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(fingerPosition.x, fingerPosition.y, 0)), hit,
                                  kRayLength, currentLayerMask) ||
        !hit.collider()) {
        // A miss breaks the stroke. If the finger leaves at row 200 and comes back at row 500, the
        // rows between stay unpainted.
        oldP.y = -1.0f;
        return;
    }
    auto go = hit.collider()->gameObject();
    engine::Ref<engine::Renderer> renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
    // The collider may sit on a child of the object that is drawn, so the parent's renderer is the
    // second choice.
    if (!renderer && go && go->transform()->parent())
        renderer = go->transform()->parent()->gameObject()->GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->material() : nullptr;
    currentTexture = material ? material->mainTexture().As<engine::Texture2D>() : nullptr;
    if (!currentTexture || !currentTexture->isReadable()) {
        oldP.y = -1.0f;
        return;
    }
    const int h = currentTexture->height();
    textureSize = {static_cast<float>(currentTexture->width()), static_cast<float>(h)};
    // The second UV set gives the row: v = 0.25 on a texture 1024 rows high is row 256.
    const float y = hit.textureCoord2().y * static_cast<float>(h);
    // -1 means there is no earlier sample, so the first one is paired with itself and BandFor
    // gives its smallest band.
    if (oldP.y == -1.0f) oldP.y = y;
    const Band band = BandFor(y, oldP.y, h, MinUVForState(Game::gameState), MaxUVForState(Game::gameState));
    FillBand(*currentTexture, band, color);
    oldP.y = y;
}

// The names have to match the strings InputManager sends, such as "Drag" and "DragEnded".
void RegisterLinePaint() {
    engine::TypeRegistry::Register<LinePaint>();
    engine::MessageTable::Register("Drag", &LinePaint::Drag);
    engine::MessageTable::Register("DragEnded", &LinePaint::DragEnded);
    engine::MessageTable::Register("Tap", &LinePaint::Tap);
}

} // namespace Dolbo
