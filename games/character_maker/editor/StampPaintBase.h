// StampPaintBase: what a sticker and a face part share while a finger carries them over the zoomed
// body part: the positions (shown 120 pixels above the finger), the size and rotation, the part
// under it and its layer, the gesture flags, the pose freeze at the start of a gesture, and the
// "Drag" handling that finds the part under the finger and lets a derived class check the range.
// The sticker (StampPaint) and the face part derive from it.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"
#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <functional>
#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API StampPaintBase : public engine::Component {
public:
    // The animation director's pose freeze (unset: the message "FreezeAnimationInPose" to the
    // object "Character" when it exists).
    std::function<void(const std::string&)> freezeAnimationInPose;

    engine::Vector2 fingerPosition{0.0f}, previousPosition{0.0f};
    float decalRotation = 0.0f;
    float decalScale = 0.0f;
    engine::Ref<engine::Collider> currentCollider, previousCollider;
    engine::Ref<engine::Camera> mainCamera;
    int currentLayerMask = 0;
    int currentLayer = 0;
    bool isDragging = false, isScaling = false, isRotating = false;
    float dragOffset = 120.0f;
    bool flipX = false;

    static constexpr int kLooseLayer = 18;
    static constexpr int kOnPartLayer = 19;
    static constexpr float kRayLength = 10.0f;

    // Per zoom state (EditCharacter: 0, "", 0, 0, 0).
    static int LayerMaskForState(GameState s);
    static const char* BodyPartForState(GameState s);
    static float OriginalScaleForState(GameState s);
    static float MinScaleForState(GameState s);
    static float MaxScaleForState(GameState s);

    void Start() override;
    void Setup();

    // The drag of a new sticker or face part begins at a screen position.
    void DragStarted(engine::Vector2 position);
    void BeginGesture();
    // The gesture messages; "LongPress", "Pinch" and "Twist" do nothing here.
    void Drag(const TFDragEvent& e);
    void LongPress(const TFLongPressEvent& e) {}
    void ShouldFlipX(bool flag) { flipX = flag; }

    virtual void EndGesture() {}
    virtual void DragEnded() {}
    virtual void CheckRange(engine::Vector2 newPos) {}

    // A ray from the main camera through a screen position, 10 units, against a mask.
    bool RaycastFromCamera(engine::Vector2 position, int mask, engine::RaycastHit& hit) const;
};

GAMES_CHARACTER_MAKER_API void RegisterStampPaintBase();

} // namespace Dolbo
