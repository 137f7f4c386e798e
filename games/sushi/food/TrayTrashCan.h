// TrayTrashCan: the round can at the tray's left end, the tray's last place. A food let go over it (or
// thrown at it) is swallowed: it flies into the can and shrinks away, the can wakes (its face turns
// from sleeping to happy), its lid pops open while a food hovers over it or flies in, the bin
// squashes in anticipation and bounces as the food lands, a bit of trash in the food's colour shows
// inside (one bit per three foods, settling one food every five seconds), a puff of the food's bits
// flies out, and the food is gone. A press on the can toggles the tray's trash mode: its background
// fades to the trash look, the lid stays open and the can wobbles; the music ducks under it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/ThrownFood.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class Camera;
class Material;
class Mesh;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class Food;
class FoodInstance;
class FoodManager;
class TrayAudioController;
class TrayManager;
class TrayFood;
class TrayPlate;

class GAMES_SUSHI_API TrayTrashCan : public MasterBehaviour {
public:
    TrayTrashCan() = default;
    TrayTrashCan(const TrayTrashCan& o) : MasterBehaviour(o) {}

    // Each value is the index of its child of facesPivot.
    enum class FaceType { None = 0, Sleeping = 1, Happy = 2 };

    static constexpr int kMaxFoodCount = 15;
    static constexpr int kFoodCountPerBitLevel = 3;
    static constexpr float kFoodCountTimer = 5.0f;
    static constexpr float kLidCloseDelay = 0.1f;
    static constexpr float kLidCloseDelayAfterRemove = 0.2f;

    // One bit of trash inside: it grows in, bounces as a food lands and takes on colours up the pile.
    struct InsideBit {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Renderer> renderer;
        engine::Vector3 originalScale{1.0f};
        engine::Color color{1, 1, 1, 1}, startColor{1, 1, 1, 1}, targetColor{1, 1, 1, 1};
        float appearTime = -1.0f, disappearTime = -1.0f, bounceTime = -1.0f, bounceDelay = 0.0f;
        engine::Vector3 disappearScale{1.0f};
        bool shown() const { return appearTime >= 0.0f; }
    };

    // Its parts (set by the assembly): `graphics` moves with a landing, `bin` and `lid` with the
    // lid and the wobble, `foodTarget` is where foods fly to, the faces' children are by FaceType,
    // each child of `insidesPivot` one bit of trash (the first at the bottom).
    engine::Ref<engine::Transform> graphics, bin, lid, foodTarget, facesPivot, insidesPivot;
    // The can's shadow under the bin: it keeps its share of the bin's width and depth as the bin
    // squashes and wobbles (sized by the bin's look).
    engine::Ref<engine::Transform> binShadowPivot;
    engine::Ref<engine::Renderer> binRenderer;
    engine::Ref<engine::Renderer> trashModeBackgroundRenderer, normalModeBackgroundRenderer;
    TrayManager* trayManager = nullptr;
    FoodManager* foodManager = nullptr;
    TrayAudioController* sounds = nullptr;
    engine::Ref<engine::Camera> trayCamera;
    // World radius around the can a press or a let-go food must meet.
    float touchRadius = 0.34f;
    // Whether a press may toggle trash mode now (the view at rest).
    std::function<bool()> canPress;

    engine::AnimationCurve lidPopUpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.2f, 1.0f);
    engine::AnimationCurve lidFallDownCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.25f, 0.0f);
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve prepareCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.15f, 1.0f);
    // The landing's squash of the whole can (added to its scale), back to nothing at its end.
    engine::AnimationCurve throwFoodScaleCurve;
    engine::AnimationCurve bitAppearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    engine::AnimationCurve bitDisappearCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.25f, 0.0f);
    engine::AnimationCurve bitBounceCurve;

    // Whether the ray meets the can.
    bool Contains(const engine::Ray& ray) const;
    // The table food flies into the can and shrinks away; its instance is destroyed at once (its
    // picture lives on in the flight). False when there is nothing to swallow.
    bool Swallow(Food& food);
    // The same for a tray food (trash mode's drops and taps): it flies in from where it lies.
    bool Swallow(TrayFood& food);
    // Whether the can covers the plate as the tray's view shows it (its normal background meets
    // the view's ray through the plate).
    bool IsOverPlate(const TrayPlate& plate) const;
    // A food on its way in: the anticipation starts and the throw is heard.
    void AddFood(const FoodInstance& food);
    // A food has landed, its colour entering the pile at the bottom.
    void OnFoodImpact(engine::Color color);
    // A food went out while the lid was open: the lid closes a little later.
    void RemoveFood();
    bool IsEmpty() const { return false; }
    engine::Vector3 GetTargetPosition() const;
    // A press: trash mode toggles.
    void Pressed();
    void SetFace(FaceType face);
    void UpdateBitsVisibility();

    FaceType face() const { return _faceType; }
    int foodCount() const { return _foodCount; }
    bool lidOpen() const { return _openLidTime >= 0.0f; }
    bool lidClosing() const { return _closeLidTime >= 0.0f; }
    bool landing() const { return _throwFoodTime >= 0.0f; }
    bool anticipating() const { return _prepareTime >= 0.0f; }
    float alpha() const { return _alpha; }
    bool hovering() const { return _hovering; }
    const std::vector<InsideBit>& bits() const { return _bits; }
    const ThrownFoodPool& flights() const { return _flights; }

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    void StepLid(float dt);
    void StepBackground(float dt);
    void StepBits(float dt);
    void StepBit(InsideBit& bit, float dt) const;
    void StartFade(float target);
    bool FoodHovering() const;
    bool SwallowPicture(const std::shared_ptr<FoodInstance>& instance, const engine::Ref<engine::Mesh>& mesh,
                        const engine::Ref<engine::Material>& material, const engine::Matrix4x4& pose);
    void StepShadow();

    FaceType _faceType = FaceType::None;
    int _foodCount = 0;
    float _foodCountTimer = 0.0f;
    bool _trashMode = false;
    bool _hovering = false;
    float _openLidTime = -1.0f, _closeLidTime = -1.0f, _closeLidTimer = -1.0f;
    float _prepareTime = -1.0f, _throwFoodTime = -1.0f;
    float _alpha = 0.0f, _alphaStart = 0.0f, _alphaTarget = 0.0f, _alphaTime = -1.0f;
    float _wobbleTime = 0.0f, _randomOffset = 0.0f;
    engine::Vector3 _lidRestPosition{0.0f}, _binRestScale{1.0f}, _graphicsRestScale{1.0f};
    engine::Quaternion _lidRestRotation{1.0f, 0.0f, 0.0f, 0.0f}, _binRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _insidesRest{0.0f};
    engine::Vector3 _shadowScaleConversionFactor{1.0f};
    std::vector<InsideBit> _bits;
    ThrownFoodPool _flights;
    std::mt19937 _random{0x7a5u};
    GamesKit::Zuduze::STTouchRef _touch;
    bool _subscribed = false;
};

// The bounce delay of bit `i` of `n` as a food lands: the higher the bit, the later (0 for a
// single bit).
GAMES_SUSHI_API float TrashBitBounceDelay(int i, int n);

} // namespace Maroki
