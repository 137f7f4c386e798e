// LinePaint: the paint brush of a zoomed body part, one on each of the parts' tap colliders (tag
// "BodyColliders"). It paints no dots: each frame of a stroke fills every row of the hit part's
// paint layer ("_MainTex", rows by the second UV set) between the previous sample and this one
// across the whole width, so an up-and-down stroke lays bands around the part, and a band that
// reaches past the part's min or max fraction is stretched to the bottom or top row. The gesture
// router sends it "Drag", "DragEnded" and "Tap"; the editor sets its colour.
//
// The animation director lies above this floor or comes later: its pose freeze and zoom flag are
// hooks (unset: the message "FreezeAnimationInPose" to "Character", and never zooming).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"
#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API LinePaint : public engine::Component {
public:
    struct Hooks {
        std::function<void(const std::string&)> freezeAnimationInPose;
        std::function<bool()> isZooming;
    };
    Hooks hooks;

    engine::Color32 color{255, 255, 255, 255};
    engine::Vector2 oldP{-1.0f, -1.0f};
    bool isDragging = false;
    engine::Vector2 fingerPosition{-1000.0f, -1000.0f};
    int currentLayerMask = 0;
    engine::Ref<engine::Texture2D> currentTexture;
    engine::Vector2 textureSize{0.0f};

    static constexpr float kRayLength = 10.0f;
    static bool IsNoFinger(engine::Vector2 p) { return p.x == -1000.0f && p.y == -1000.0f; }

    // The per-state tables (EditCharacter has none: 0, "", 0, 0).
    static int LayerMaskForState(GameState s);
    static const char* BodyPartForState(GameState s);
    static float MinUVForState(GameState s);
    static float MaxUVForState(GameState s);

    // The rows one sample fills in a texture of height h: the block starting at `start`, `height`
    // rows tall (clipped to the texture), for a sample at row y after one at oldY.
    struct Band {
        int start = 0;
        int height = 0;
    };
    static Band BandFor(float y, float oldY, int h, float minFraction, float maxFraction);
    // Writes the band across the whole width of the texture and uploads it.
    static void FillBand(engine::Texture2D& texture, Band band, engine::Color32 color);

    void Start() override;
    void Update() override;

    // Gesture messages.
    void Drag(const TFDragEvent& e);
    void DragEnded();
    void Tap(const TFTapEvent& e);

    // Whether the current view, mask, zoom and stroke let a sample paint.
    bool PaintingAllowed() const;
    // One sample at the finger position.
    void PaintSample();

private:
    void FreezePose();
    bool Zooming() const;
};

GAMES_CHARACTER_MAKER_API void RegisterLinePaint();

} // namespace Dolbo
