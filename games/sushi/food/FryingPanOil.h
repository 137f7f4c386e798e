// FryingPanOil: the oil pooled on the frying pan's floor, a part its pan steps (a SubComponent).
// Each condiment drop poured into the pan raises its amount by 0.1 (at most 2) over 0.2 s, tints it
// a quarter of the way to the drop's colour and makes it swell for a moment; it evaporates at 0.1 a
// second, faster the stronger the fire (the frying-pan curves' evaporation factor), and shows while
// above 0.01. Its size follows the amount.
//
// Tipping the pan slides the oil toward the low side: a spring pulls it toward a point up to 0.6
// off its middle, the farther the more the pan leans (full at 5 degrees); it stops at 0.6 and comes
// back from there at half its speed. Slid well off its middle it turns its heap toward the side it
// slid to, and its one blend shape (the oil piled up at one end) weighs in with how far it slid.
// Its bubbles (the pan particles' oil bubbles) come thicker as it slides the stronger the fire,
// in its colour. The pan is seen from the side, so the oil is a strip facing the view: its turn is about the
// view's axis (a half turn puts the heap at the other end), never one that shows the strip edge-on.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
} // namespace engine

namespace Maroki {

class FryingPan;

class GAMES_SUSHI_API FryingPanOil : public SubComponent {
public:
    // The oil's renderer (a skinned one carries the heap's blend shape) and its first colour.
    engine::Ref<engine::Renderer> fryingPanOilRenderer;
    engine::Color oilStartColor{0.93f, 0.78f, 0.3f, 0.85f};
    // Stiffness and damping of the slide's spring.
    float oilToTarget = 60.0f, oilDamp = 6.0f;
    // How far the oil may slide off its middle.
    static constexpr float kMaxSlide = 0.6f;

    void IncreaseLiquidAmount(const Condiment& condiment);

    float liquidAmount() const { return _liquidAmount; }
    float liquidAmountTarget() const { return _liquidAmountTarget; }
    engine::Color oilColor() const { return _oilColor; }
    bool shows() const { return _shows; }
    engine::Vector3 springOffset() const { return _oilSpringOffset; }
    engine::Vector3 springSpeed() const { return _oilOffsetAngleSpeed; }
    float blendShapeWeight() const { return _blendShapeWeight; }
    bool reactingToPour() const { return _reactToPourTime >= 0.0f; }

    void Setup() override;
    void Tick() override;

private:
    void Show(bool on);
    FryingPan* _pan = nullptr;
    engine::Ref<engine::Material> _oilMaterial;
    engine::Vector3 _oilOriginalPosition{0.0f}, _oilOriginalScale{1.0f};
    engine::Quaternion _oilOriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _oilSpringOffset{0.0f}, _oilOffsetAngleSpeed{0.0f};
    engine::Color _oilColor{0.93f, 0.78f, 0.3f, 0.85f}, _oilColorTarget{0.93f, 0.78f, 0.3f, 0.85f};
    float _liquidAmount = 0.0f, _liquidAmountTarget = 0.0f, _liquidInteractionTimer = -1.0f;
    float _reactToPourTime = -1.0f;
    float _blendShapeWeight = 0.0f;
    bool _shows = false;
    float _oilBubblesEmissionRate = 0.0f;
};

} // namespace Maroki
