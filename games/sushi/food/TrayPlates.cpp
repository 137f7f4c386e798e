// The tray's plates (see the header).
#include "games/sushi/food/TrayPlates.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

// Reads the tray's row of plates and animates the plates, their shadows, highlight rings and
// stacked foods. SetupTrayPlate records the rest pose that later motion is measured from, so it
// runs before the updates. Adding or removing a food edits the slots and starts a re-layout clock;
// UpdateTrayPlate then moves the plate, tilt, shadow and ring, and finally the foods. The tilt,
// shadow, ring and re-layout clocks share one convention: negative is idle, zero is just started.
// TemporalTrayPlate adds a plate that grows in for its first food and shrinks away after its last.
AnimationCurve Keys(std::vector<std::pair<float, float>> keys, bool smooth = true) {
    std::vector<Keyframe> frames;
    for (const auto& [t, v] : keys) frames.push_back({t, v, 0.0f, 0.0f});
    return AnimationCurve(std::move(frames),
                          smooth ? engine::CurveInterpolation::Smooth : engine::CurveInterpolation::Linear);
}

// The last key's time serves as the animation's length. It is 0 for a curve without keys, so
// callers that divide by it raise it to at least 1e-3.
float Length(const AnimationCurve& curve) { return curve.keys().empty() ? 0.0f : curve.keys().back().time; }

float PlateClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Unclamped spherical blend (an overshoot past 1 turns on past the target).
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    Quaternion to = glm::dot(a, b) < 0.0f ? -b : b;
    Quaternion q = a * (1.0f - t) + to * t;
    const float n = glm::length(q);
    // At t = 1.08 the weights are -0.08 and 1.08, which turns past b. Opposing weights can nearly
    // cancel, and a sum that short has no usable direction, so b is returned.
    return n > 1e-6f ? q / n : b;
}

constexpr const char* kRingShaderName = "Maroki/Tray Ring";

// The world z is handed on so the fragment stage can cut the ring at a plane.
const char* kRingVertex = R"(
out vec4 v_Color;
out float v_WorldZ;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldZ = world.z;
    gl_Position = u_MatrixP * (u_MatrixV * world);
    v_Color = a_Color;
}
)";

// _CutoutSign picks the part that is kept: 1 keeps z at or above _Cutout, -1 keeps z at or below
// it. With 0 the product is 0, nothing is discarded and the whole ring is drawn.
const char* kRingFragment = R"(
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutout;
uniform float _CutoutSign;
in vec4 v_Color;
in float v_WorldZ;
void main() {
    if (_CutoutSign * (v_WorldZ - _Cutout) < 0.0) discard;
    vec4 c = v_Color * _Color;
    o_Color = vec4(c.rgb, c.a * clamp(_Alpha, 0.0, 1.0));
}
)";

// The static flag makes repeated calls harmless, so each request for a ring material can call this
// first.
void RegisterRingShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc d;
    d.name = kRingShaderName;
    d.vertexSource = kRingVertex;
    d.fragmentSource = kRingFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    {"_Alpha", engine::ShaderPropertyType::Float, {0.3f, 0, 0, 0}, ""},
                    {"_Cutout", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                    {"_CutoutSign", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    d.blend = engine::BlendMode::Alpha;
    // The ring blends over what is behind it; writing depth would let its see-through parts hide
    // things drawn later.
    d.zWrite = false;
    d.renderQueue = engine::RenderQueue::Transparent;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

// The property ids are looked up once, on first use, rather than by name in each ring update.
struct RingIds {
    int alpha, cutout, cutoutSign;
    static const RingIds& Get() {
        static const RingIds ids{engine::Shader::PropertyToID("_Alpha"), engine::Shader::PropertyToID("_Cutout"),
                                 engine::Shader::PropertyToID("_CutoutSign")};
        return ids;
    }
};

} // namespace

// [SECTION] Curves ------------------------------------------------------------------------------------------

TrayPlateCurves::TrayPlateCurves()
    : jumpAcross(Keys({{0.0f, 0.0f}, {0.35f, 0.92f}, {0.5f, 1.0f}})),
      jumpArc(Keys({{0.0f, 0.0f}, {0.18f, 0.45f}, {0.36f, 0.0f}})),
      jumpArcWhileTrayMoves(Keys({{0.0f, 0.0f}, {0.2f, 0.1f}, {0.36f, 0.0f}})),
      jumpRotation(Keys({{0.0f, 0.0f}, {0.3f, 1.08f}, {0.45f, 1.0f}})),
      jumpBounce(Keys({{0.0f, 0.0f}, {0.07f, -0.05f}, {0.16f, 0.02f}, {0.25f, 0.0f}})),
      bounceTilt(Keys({{0.0f, 0.0f}, {0.08f, 9.0f}, {0.2f, -3.0f}, {0.32f, 0.0f}})),
      shadowAppear(Keys({{0.0f, 0.0f}, {0.2f, 1.1f}, {0.3f, 1.0f}})),
      shadowDisappear(Keys({{0.0f, 0.0f}, {0.25f, 1.0f}})),
      ringAppearScale(Keys({{0.0f, 0.0f}, {0.2f, 1.12f}, {0.3f, 1.0f}})),
      ringAppearAlpha(Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, false)),
      ringAppearRotation(Keys({{0.0f, -40.0f}, {1.0f, 0.0f}})),
      ringAppearRotationLoop(Keys({{0.0f, 0.0f}, {1.0f, 60.0f}}, false)),
      ringDisappearScale(Keys({{0.0f, 1.0f}, {0.25f, 0.0f}})),
      ringDisappearAlpha(Keys({{0.0f, 1.0f}, {1.0f, 0.0f}}, false)),
      ringDisappearRotation(Keys({{0.0f, 0.0f}, {1.0f, 30.0f}})), hideTemporalPlate(Keys({{0.0f, 0.0f}, {0.3f, 1.0f}})),
      countTransition(Keys({{0.0f, 0.0f}, {0.3f, 1.0f}})), countTransitionTemporal(Keys({{0.0f, 0.0f}, {0.3f, 1.0f}})),
      countShadowTransition(Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, false)),
      scaleByDepth(Keys({{0.0f, 1.0f}, {0.05f, 0.92f}, {0.25f, 0.8f}, {1.0f, 0.6f}}, false)),
      sideByDepth(Keys({{0.0f, 0.0f}, {0.05f, 0.1f}, {0.15f, 0.16f}, {1.0f, 0.2f}}, false)),
      heightByDepth(Keys({{0.0f, 0.0f}, {0.05f, -0.06f}, {0.25f, -0.22f}, {1.0f, -0.4f}}, false)),
      turnByDepth(Keys({{0.0f, 0.0f}, {0.05f, 9.0f}, {1.0f, 18.0f}}, false)),
      sideByAmount(Keys({{0.0f, 1.0f}, {1.0f, 1.0f}}, false)),
      heightByAmount(Keys({{0.0f, 1.0f}, {1.0f, 1.0f}}, false)),
      temporalSideByDepth(Keys({{0.0f, 0.0f}, {0.05f, 0.16f}, {1.0f, 0.3f}}, false)),
      temporalHeightByDepth(Keys({{0.0f, 0.0f}, {0.05f, -0.03f}, {1.0f, -0.2f}}, false)),
      temporalTurnByDepth(Keys({{0.0f, 0.0f}, {0.05f, 6.0f}, {1.0f, 12.0f}}, false)),
      temporalSideByAmount(Keys({{0.0f, 1.0f}, {1.0f, 1.0f}}, false)),
      temporalHeightByAmount(Keys({{0.0f, 1.0f}, {1.0f, 1.0f}}, false)),
      shadowByAmount(Keys({{0.0f, 1.0f}, {1.0f, 0.6f}}, false)),
      shadowByDepth(Keys({{0.0f, 1.0f}, {0.05f, 0.8f}, {1.0f, 0.3f}}, false)) {}

// Registration has to precede Find, which looks the shader up by name. Each call makes a new
// material, so colours are not shared between callers.
Ref<engine::Material> TrayRingMaterial(engine::Color color) {
    RegisterRingShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kRingShaderName));
    material->SetColor("_Color", color);
    return material;
}

// [SECTION] Plate row ---------------------------------------------------------------------------------------

TrayPlateLayout DefaultTrayPlateLayout() {
    TrayPlateLayout layout;
    // Ten plates in all: one normal, three temporal, five normal and the trash can, which comes
    // last as ReadTrayPlateLayout also demands of a data file.
    layout.plates.push_back({TrayPlateType::Normal, -1.25f, 0.0f, 1.0f});
    for (int i = 0; i < 3; ++i) layout.plates.push_back({TrayPlateType::Temporal, 0.62f, 0.0f, 0.85f, true, false});
    for (int i = 0; i < 5; ++i) layout.plates.push_back({TrayPlateType::Normal, 0.62f, 0.0f, 1.0f, true, false});
    layout.plates.push_back({TrayPlateType::TrashCan, 0.7f, 0.0f, 0.9f, true, false});
    return layout;
}

// Stops at the first problem, describes it in `error` and returns nothing, so a caller gets a
// whole row or none. A number or flag that is absent takes its default; one that is present but
// wrong fails the read.
std::optional<TrayPlateLayout> ReadTrayPlateLayout(std::string_view text, std::string& error) {
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value, tested
    // next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto number = [&](const nlohmann::json& o, const char* key, float fallback, float lo, float hi,
                      float& out) -> bool {
        if (!o.contains(key)) {
            out = fallback;
            return true;
        }
        const auto& v = o[key];
        // The type is tested first because the later parts read the value as a number. The range
        // includes both ends: for "size", 5 passes and 6 fails.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
            error =
                std::string("\"") + key + "\" is not a number from " + std::to_string(lo) + " to " + std::to_string(hi);
            return false;
        }
        out = v.get<float>();
        return true;
    };
    TrayPlateLayout layout;
    if (!number(json, "maxVisibleFoodsPerPlate", 20.0f, 1.0f, 100.0f, layout.maxVisibleFoodsPerPlate))
        return std::nullopt;
    if (!json.contains("plates") || !json["plates"].is_array()) {
        error = "no \"plates\" list";
        return std::nullopt;
    }
    const auto& plates = json["plates"];
    // Two is the least that can hold one moving plate and the trash can.
    if (plates.size() < 2 || plates.size() > 64) {
        error = "the row needs 2 to 64 plates (the moving plates and, last, the trash can); it has " +
                std::to_string(plates.size());
        return std::nullopt;
    }
    for (size_t i = 0; i < plates.size(); ++i) {
        const auto& p = plates[i];
        const std::string where = "plate " + std::to_string(i) + ": ";
        if (!p.is_object() || !p.contains("type") || !p["type"].is_string()) {
            error = where + "no kind";
            return std::nullopt;
        }
        TrayPlateEntry e;
        const std::string type = p["type"].get<std::string>();
        if (type == "Normal") e.type = TrayPlateType::Normal;
        else if (type == "Temporal") e.type = TrayPlateType::Temporal;
        else if (type == "TrashCan") e.type = TrayPlateType::TrashCan;
        else {
            error = where + "unknown kind \"" + type + "\"";
            return std::nullopt;
        }
        if (!number(p, "x", 0.0f, -50.0f, 50.0f, e.x) || !number(p, "y", 0.0f, -50.0f, 50.0f, e.y) ||
            !number(p, "size", 1.0f, 0.05f, 5.0f, e.size)) {
            // The lambda knows only the key, so the plate is put in front here, as in `plate 2:
            // "size" is not a number from ...`.
            error = where + error;
            return std::nullopt;
        }
        for (const char* key : {"followsPrevious", "alwaysVisible"})
            if (p.contains(key) && !p[key].is_boolean()) {
                error = where + "\"" + key + "\" is not true or false";
                return std::nullopt;
            }
        // value() throws when a present key has another type, so the boolean check above has to
        // come first.
        e.followsPrevious = p.value("followsPrevious", false);
        e.alwaysVisible = p.value("alwaysVisible", false);
        if (e.followsPrevious && i == 0) {
            error = where + "the first plate has none before it to follow";
            return std::nullopt;
        }
        const bool last = i + 1 == plates.size();
        // One comparison catches both mistakes: a trash can before the end, and a last plate that
        // isn't one. `last` then picks the message.
        if (last != (e.type == TrayPlateType::TrashCan)) {
            error = where + (last ? "the row must end with the trash can" : "the trash can must be the last plate");
            return std::nullopt;
        }
        layout.plates.push_back(e);
    }
    return layout;
}

TrayPlateLayout LoadTrayPlateLayout() {
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/TrayPlates.json",
                                                                      "Assets/Games/Maroki/Content/_Resources_/");
    // A missing file is only a warning and a damaged one an error; both end with the built-in row,
    // so the caller always gets plates.
    if (!text) {
        engine::Debug::LogWarning("[Tray] The plate row is not there; the tray's own row is used");
        return DefaultTrayPlateLayout();
    }
    std::string error;
    auto layout = ReadTrayPlateLayout(text->text(), error);
    if (!layout) {
        engine::Debug::LogError("[Tray] The plate row is damaged (" + error + "); the tray's own row is used");
        return DefaultTrayPlateLayout();
    }
    return *layout;
}

// [SECTION] TrayPlate ---------------------------------------------------------------------------------------

void TrayPlate::SetupTrayPlate(int index, const Ref<engine::Mesh>& ringMesh) {
    // The transforms must still be in their rest pose here, and `previous` already set, since the
    // scales, rotations and the offset to the plate before are read once and reused by the
    // animations.
    plateIndex = index;
    // The landing tilt turns the first child, leaving the plate's own transform alone; a plate
    // without children tilts as a whole.
    _graphicsPivot = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    _originalScale = transform()->localScale();
    _originalRotation = _graphicsPivot->localRotation();
    if (previous) _originalOffset = transform()->localPosition() - previous->transform()->localPosition();
    if (curves) _tiltDuration = Length(curves->bounceTilt);
    if (shadowPivot) _shadowOriginalScale = shadowPivot->localScale();
    if (highlightRenderer) {
        if (auto filter = highlightRenderer->GetComponent<engine::MeshFilter>(); filter && ringMesh)
            filter->SetSharedMesh(ringMesh);
        // The ring's full size is recorded before the scale is set to zero, which is where its
        // first appearance grows from.
        _ringOriginalScale = highlightRenderer->transform()->localScale();
        _ringOriginalRotation = highlightRenderer->transform()->localRotation();
        highlightRenderer->transform()->SetLocalScale(Vector3(0.0f));
        EnableRing(false);
    }
    // The re-layout lasts as long as the transition curve for this kind of plate. It is kept above
    // zero because UpdateFoodPositions divides by it.
    if (curves)
        _relayoutDuration = std::max(
            Length(plateType == TrayPlateType::Normal ? curves->countTransition : curves->countTransitionTemporal),
            1e-3f);
    // Starts the shadow flat across but with its height kept, so the first food's AnimateShadow
    // grows it from nothing.
    if (shadowPivot) shadowPivot->SetLocalScale({0.0f, _shadowOriginalScale.y, 0.0f});
}

// Foods may outlive the plate or have moved on, so a back pointer is cleared only where it still
// names this plate.
void TrayPlate::Unsetup() {
    for (auto& slot : _slots)
        if (auto food = slot.food.Lock()) {
            if (food->trayPlate == this) food->trayPlate = nullptr;
            if (food->lastTrayPlate == this) food->lastTrayPlate = nullptr;
        }
    _slots.clear();
    host = {};
    previous = nullptr;
    _hoverFood = nullptr;
    _hoverTouch.reset();
    MasterBehaviour::Unsetup();
}

// The current scale as a share of the one recorded at setup: 0 for a temporal plate that is
// hidden, 1 at full size. An original scale of zero can't be divided by and counts as 1.
float TrayPlate::GetSize() const {
    return _originalScale.x != 0.0f ? transform()->localScale().x / _originalScale.x : 1.0f;
}

Vector3 TrayPlate::GetTargetPosition() const { return transform()->localPosition(); }

// A follower's place is worked out from the plate before it rather than read from its own
// transform, which is only brought up to date in UpdateTrayPlate. The sum is in the parent's
// space, so the parent turns it into a world position.
Vector3 TrayPlate::GetAnimatedTargetPosition() const {
    if (isDynamicallyPositioned && previous) {
        const Vector3 local = previous->transform()->localPosition() + _originalOffset * GetSize();
        auto parent = transform()->parent();
        return parent ? parent->TransformPoint(local) : local;
    }
    // Other plates give their own world position, moved 0.5 along z.
    return transform()->position() + Vector3(0.0f, 0.0f, 0.5f);
}

bool TrayPlate::HasFoodWithBlueprint(const FoodBlueprint* blueprint) const {
    if (!blueprint) return false;
    for (const auto& slot : _slots)
        if (auto food = slot.food.Lock();
            food && food->foodInstance && food->foodInstance->blueprint.get() == blueprint)
            return true;
    return false;
}

// Searches from the newest slot down and passes over foods that no longer exist. The pointer is
// not owning, so it is good only while the food lives.
TrayFood* TrayPlate::TopFood() const {
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it)
        if (auto food = it->food.Lock()) return food.get();
    return nullptr;
}

bool TrayPlate::RingShown() const { return highlightRenderer && highlightRenderer->gameObject()->activeSelf(); }

// Starting from the present scale lets a new animation take over from one half done without a
// jump. Only the curve's address is kept, so `curves` must stay alive while it plays.
void TrayPlate::AnimateShadow(Vector3 target, const AnimationCurve* curve) {
    if (!shadowPivot || !curve) return;
    _shadowStart = shadowPivot->localScale();
    _shadowTarget = target;
    _shadowCurve = curve;
    _shadowTime = 0.0f;
}

void TrayPlate::AddTrayFood(TrayFood& trayFood, bool jump) {
    // Only an idle clock gets the 0.4 s wait. It stays at zero during the wait, so foods added
    // meanwhile are covered by the same re-layout.
    if (_relayoutTime < 0.0f) {
        _relayoutDelay = 0.4f;
        _relayoutTime = 0.0f;
    }
    // Tested before the new slot goes in, so only the first food on an empty plate brings the
    // shadow up.
    if (_slots.empty() && curves) AnimateShadow(_shadowOriginalScale, &curves->shadowAppear);
    // An instance already on the plate gets no second slot.
    for (const auto& slot : _slots)
        if (auto food = slot.food.Lock(); food && food->foodInstance == trayFood.foodInstance) return;
    Slot slot;
    // The slot doesn't own its food; if the food is destroyed, Lock fails and the loops pass over
    // the slot.
    slot.food = engine::WeakRef<TrayFood>(engine::Ref<TrayFood>(trayFood.GetComponent<TrayFood>()));
    slot.originalScale = trayFood.originalScale;
    slot.startScale = slot.targetScale = trayFood.transform()->localScale();
    slot.lerpedRotation = slot.startTurn = slot.targetTurn = slot.turn = Quaternion(1, 0, 0, 0);
    // Zero makes the next update begin the jump and record where the food starts from; -1 means no
    // jump.
    slot.jumpTime = jump ? 0.0f : -1.0f;
    // The level is the count before the push, so the first food gets 0.
    trayFood.SetTrayPlate(this, static_cast<int>(_slots.size()));
    _slots.push_back(slot);
    if (!jump) {
        // Laid out at once: no blend, no delay.
        _relayoutDelay = -1.0f;
        // The current values serve only as blend starts here; the targets are copied over them
        // straight away, and the clock is then put back to idle. The position itself follows at
        // the next UpdateFoodPositions.
        _relayoutTime = 0.0f;
        ComputeTargets();
        for (auto& s : _slots) {
            s.offset = s.targetOffset;
            s.height = s.targetHeight;
            s.turn = s.targetTurn;
            s.shadow = s.targetShadow;
            s.lerpedRotation = s.targetTurn;
            if (auto food = s.food.Lock()) food->transform()->SetLocalScale(s.targetScale);
        }
        _relayoutTime = -1.0f;
    }
}

void TrayPlate::RemoveFood(const FoodInstance& instance) {
    // Unlike an added food, a removed one causes no wait: the rest start closing up at the next
    // update.
    _relayoutDelay = -1.0f;
    _relayoutTime = 0.0f;
    for (auto it = _slots.begin(); it != _slots.end(); ++it) {
        auto food = it->food.Lock();
        if (food && food->foodInstance.get() != &instance) continue;
        _slots.erase(it);
        if (food) {
            // The food may already belong to another plate, whose claim must not be wiped.
            if (food->trayPlate == this) food->trayPlate = nullptr;
            food->plateLevel = -1;
        }
        if (_slots.empty() && curves) AnimateShadow({0.0f, _shadowOriginalScale.y, 0.0f}, &curves->shadowDisappear);
        return;
    }
}

std::shared_ptr<FoodInstance> TrayPlate::RemoveTopFood() {
    // What lies in the trash can is not handed out again.
    if (plateType == TrayPlateType::TrashCan) return nullptr;
    TrayFood* top = TopFood();
    if (!top || !top->foodInstance) return nullptr;
    // This copy keeps the instance alive while RemoveFood works through a reference to it.
    auto instance = top->foodInstance;
    RemoveFood(*instance);
    return instance;
}

// Turns the food and touch reported into start and end events. No food to some food is a start,
// and so is a new touch on the same food; losing the food or the touch is an end. Going straight
// from one food to another is neither, so the ring stays as it was.
void TrayPlate::HoveringFood(TrayFood* trayFood, const GamesKit::Zuduze::STTouchRef& touch) {
    const auto previousTouch = _hoverTouch;
    _hoverTouch = touch;
    bool start = false, end = false;
    if (trayFood != _hoverFood) {
        start = !_hoverFood;
        end = !trayFood;
        _hoverFood = trayFood;
    } else if (touch && touch != previousTouch) {
        start = true;
    } else if (!touch && previousTouch) {
        end = true;
    }
    if (start) _ringHovering = true;
    if (end) _ringHovering = false;
}

void TrayPlate::ShowRing() {
    // Called on each update while the ring is wanted, so it returns unless the appear clock is
    // idle; otherwise the animation would restart every frame.
    if (_ringAppearTime > 0.0f || !highlightRenderer) return;
    if (_ringAppearTime == 0.0f) return;
    // Alpha and scale carry on from their present values, so a ring called back while fading
    // doesn't flash or jump.
    _ringStartAlpha = _ringAlpha;
    _ringOriginalRotation = highlightRenderer->transform()->localRotation();
    _ringStartScale = highlightRenderer->transform()->localScale();
    _ringAppearTime = 0.0f;
    _ringDisappearTime = -1.0f;
}

void TrayPlate::HideRing() {
    // Acts only on a ring that is appearing or shown, which also makes the repeated calls from
    // UpdateTrayPlate harmless.
    if (_ringAppearTime < 0.0f || !highlightRenderer) return;
    _ringStartAlpha = _ringAlpha;
    _ringOriginalRotation = highlightRenderer->transform()->localRotation();
    _ringAppearTime = -1.0f;
    _ringDisappearTime = 0.0f;
}

void TrayPlate::EnableRing(bool on) {
    if (highlightRenderer) highlightRenderer->gameObject()->SetActive(on);
}

void TrayPlate::UpdateRingRendering() {
    if (!highlightRenderer) return;
    engine::MaterialPropertyBlock block;
    // The block is read back first so that values set by others on the renderer survive the write.
    highlightRenderer->GetPropertyBlock(block);
    block.SetFloat(RingIds::Get().alpha, _ringAlpha);
    // A sign of 0 turns the shader's cut off, so this one mesh shows the full ring.
    block.SetFloat(RingIds::Get().cutoutSign, 0.0f);
    highlightRenderer->SetPropertyBlock(block);
}

// A follower reads the position of the plate before it, so updating the row from front to back
// lets a move reach the whole chain in one frame. Its offset is scaled by its own size: an offset
// of 0.62 at half size is 0.31, so the gap closes as a plate shrinks away.
void TrayPlate::UpdateTrayPlate(float dt) {
    if (!curves) return;
    // A follower sits at the plate before it, its own offset on, sized as it is.
    if (isDynamicallyPositioned && previous)
        transform()->SetLocalPosition(previous->transform()->localPosition() + _originalOffset * GetSize());
    // The landing's tilt.
    if (_tiltTime >= 0.0f) {
        _tiltTime += dt;
        if (_tiltTime > _tiltDuration) {
            _tiltTime = -1.0f;
            // Sets the exact rest rotation, since the last evaluated step need not land on it.
            _graphicsPivot->SetLocalRotation(_originalRotation);
        } else {
            // The built-in curve peaks at 9, so a food that came from 0.5 above the plate tips it
            // by 4.5 degrees around x.
            const float c = curves->bounceTilt.Evaluate(_tiltTime);
            _graphicsPivot->SetLocalRotation(
                _originalRotation * engine::Quat::Euler(_tiltFactor.x * c, _tiltFactor.y * c, _tiltFactor.z * c));
        }
    }
    // The shadow grows in or shrinks away (only across; its height stays).
    if (_shadowTime >= 0.0f && shadowPivot && _shadowCurve) {
        _shadowTime += dt;
        const float k = _shadowCurve->Evaluate(_shadowTime);
        // k may pass 1: the built-in appear curve reaches 1.1, so the shadow grows a tenth too
        // wide before settling.
        shadowPivot->SetLocalScale({_shadowStart.x + k * (_shadowTarget.x - _shadowStart.x), _shadowOriginalScale.y,
                                    _shadowStart.z + k * (_shadowTarget.z - _shadowStart.z)});
        if (_shadowTime >= Length(*_shadowCurve)) _shadowTime = -1.0f;
    }
    // The ring.
    if (_ringHovering || _ringLerpingFood) ShowRing();
    else HideRing();
    if (highlightRenderer) {
        auto ring = highlightRenderer->transform();
        if (_ringAppearTime >= 0.0f) {
            // Exactly zero marks the first update of an appearance, so the ring is switched on and
            // its place reported once each time.
            if (_ringAppearTime == 0.0f) {
                EnableRing(true);
                if (host.onIndication) host.onIndication(ring->position());
            }
            _ringAppearTime += dt;
            const float duration = std::max(Length(curves->ringAppearScale), 1e-3f);
            // The scale curve is read in seconds, while the turn and alpha curves below are read
            // at u, the share of the scale curve's length that has passed.
            _ringScale = _ringStartScale +
                         (_ringOriginalScale - _ringStartScale) * curves->ringAppearScale.Evaluate(_ringAppearTime);
            ring->SetLocalScale(_ringScale);
            const float u = _ringAppearTime / duration;
            float angle = curves->ringAppearRotation.Evaluate(std::min(u, 1.0f));
            _ringAlpha = _ringStartAlpha + (kRingAlpha - _ringStartAlpha) * curves->ringAppearAlpha.Evaluate(u);
            if (_ringAppearTime < duration) {
                UpdateRingRendering();
            } else {
                // It keeps turning, a turn of the loop each of its lengths.
                const float loop = std::max(Length(curves->ringAppearRotationLoop), 1e-3f);
                // Whole loops are added to the part loop so the angle doesn't fall back at the
                // seam. With the built-in loop of 1 s and 60 degrees, 2.5 s gives 2 * 60 + 30 =
                // 150 degrees.
                const float over = _ringAppearTime - duration;
                const float turns = std::floor(over / loop);
                angle += curves->ringAppearRotationLoop.Evaluate(over - turns * loop) +
                         turns * curves->ringAppearRotationLoop.Evaluate(loop);
            }
            // The angle grows for as long as the ring is shown; fmod keeps it within one turn.
            ring->SetLocalRotation(_ringOriginalRotation * engine::Quat::Euler(0.0f, 0.0f, std::fmod(angle, 360.0f)));
        } else if (_ringDisappearTime >= 0.0f) {
            _ringDisappearTime += dt;
            const float duration = std::max(Length(curves->ringDisappearScale), 1e-3f);
            const float u = _ringDisappearTime / duration;
            // Shrinks from the last scale the appearance reached, so a ring hidden half grown
            // doesn't first jump to full size.
            ring->SetLocalScale(_ringScale * curves->ringDisappearScale.Evaluate(_ringDisappearTime));
            ring->SetLocalRotation(_ringOriginalRotation *
                                   engine::Quat::Euler(0.0f, 0.0f, curves->ringDisappearRotation.Evaluate(u)));
            _ringAlpha = _ringStartAlpha * curves->ringDisappearAlpha.Evaluate(u);
            UpdateRingRendering();
            if (_ringDisappearTime > duration) {
                EnableRing(false);
                _ringDisappearTime = -1.0f;
            }
        }
    }
    // Runs last because the foods take up the plate position and tilt set above.
    UpdateFoodPositions(dt);
}

// Gives each slot a start, taken from what is shown now, and a target worked out from its place in
// the stack. UpdateFoodPositions calls it once the wait is over and blends between the two.
void TrayPlate::ComputeTargets() {
    const int n = static_cast<int>(_slots.size());
    // Kept at 1 or more because depth and amount are both divided by it.
    const float m = std::max(maxFoodPerPlate, 1.0f);
    const float a = static_cast<float>(n) / m;
    const float strength = curves->shadowByAmount.Evaluate(a);
    const bool normal = plateType == TrayPlateType::Normal;
    for (int i = 0; i < n; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        auto food = s.food.Lock();
        // Depth counts down from the top food, which has 0. With three foods and m = 20 the lowest
        // has 2 / 20 = 0.1.
        const float d = static_cast<float>(n - 1 - i) / m;
        // Sides alternate by slot index counted from the bottom, so a food put on top doesn't swap
        // the sides of those below it.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        s.startScale = food ? food->transform()->localScale() : s.targetScale;
        // Starting from the displayed values lets a new re-layout take over from one still
        // blending without a visible jump.
        s.startOffset = s.offset;
        s.startHeight = s.height;
        s.startTurn = s.turn;
        s.startShadow = s.shadow;
        // With the built-in curve and m = 20, the second food from the top has depth 0.05 and is
        // drawn at 0.92 of its own scale.
        s.targetScale = s.originalScale * curves->scaleByDepth.Evaluate(d);
        if (normal) {
            s.targetOffset = side * curves->sideByDepth.Evaluate(d) * curves->sideByAmount.Evaluate(a);
            s.targetHeight = curves->heightByDepth.Evaluate(d) * curves->heightByAmount.Evaluate(a);
            const float r = curves->turnByDepth.Evaluate(d);
            s.targetTurn = engine::Quat::Euler(0.0f, side * r, side * r);
        } else {
            // Side by side rather than piled: a wide food leaves its neighbour less room.
            float h = curves->temporalSideByDepth.Evaluate(d);
            // The scale step further down uses the side amount before a wide food narrows it.
            const float hBefore = h;
            // The food's drawn width; an urchin's spines reach further than its look's box.
            float w = 0.0f;
            // Extents are half sizes, hence the doubling. A food without a renderer is measured by
            // its blueprint's radius and its own scale instead.
            if (food && food->renderer) w = std::abs(2.0f * food->renderer->bounds().extents.x);
            else if (food && food->foodInstance && food->foodInstance->blueprint)
                w = 2.0f * food->foodInstance->blueprint->radius * s.originalScale.x;
            if (!std::isfinite(w)) w = 0.0f;
            if (food && food->foodInstance && food->foodInstance->type() == FoodType::URCHIN) w *= 1.5f;
            if (d > 0.0f) {
                // The top food is left out. Up to a width of 0.4 nothing changes; 0.5 gives f =
                // 0.5 and cuts the side amount to 0.75 of itself, and from 0.6 on it is halved.
                const float f = (w - 0.4f) / 0.2f;
                if (f >= 0.0f) h *= 1.0f - 0.5f * std::min(f, 1.0f);
            }
            s.targetScale *= 1.0f - 0.1f * std::min(std::abs(hBefore), 1.0f);
            float offset = side * h * curves->temporalSideByAmount.Evaluate(a);
            // How far the food reaches past 0.5. A width of 0.6 at offset 0.08 gives e = 0.18,
            // which is capped to c = 0.06: the offset drops to 0.02 and the scale is multiplied by
            // 1 - 0.4 * 0.4 = 0.84.
            const float e = w + std::abs(offset) - 0.5f;
            if (e > 0.0f && d > 0.0f) {
                // Taking back at most three quarters of the offset keeps the food on its own side
                // of the middle.
                const float c = std::min(e, 0.75f * std::abs(offset));
                offset -= side * c;
                s.targetScale *= 1.0f - 0.4f * std::min(c / 0.15f, 1.0f);
            }
            s.targetOffset = offset;
            s.targetHeight = curves->temporalHeightByDepth.Evaluate(d) * curves->temporalHeightByAmount.Evaluate(a);
            const float r = curves->temporalTurnByDepth.Evaluate(d);
            s.targetTurn = engine::Quat::Euler(side * r, 0.0f, side * r);
        }
        s.targetShadow = strength * curves->shadowByDepth.Evaluate(d);
    }
}

void TrayPlate::UpdateFoodPositions(float dt) {
    // The re-layout's clock: a delay first (a food added), then targets, then the blend.
    if (_relayoutTime >= 0.0f) {
        // During the wait the clock stays at zero, so `blending` below is false and the foods hold
        // their layout.
        if (_relayoutDelay > 0.0f) {
            _relayoutDelay -= dt;
        } else {
            // The targets are worked out when the blend starts, not when a food was added, so they
            // count the changes made during the wait.
            if (_relayoutTime == 0.0f) ComputeTargets();
            _relayoutTime += dt;
        }
        if (_relayoutTime > _relayoutDuration) _relayoutTime = -1.0f;
    }
    const Vector3 p = GetTargetPosition();
    // Set again below by foods still jumping. The ring code runs before this method, so it sees
    // the value one update later.
    _ringLerpingFood = false;
    const auto& transition =
        plateType == TrayPlateType::Normal ? curves->countTransition : curves->countTransitionTemporal;
    const float t = std::max(_relayoutTime, 0.0f);
    const float v = transition.Evaluate(t);
    // The shadow curve covers the share of the blend that has passed, whereas the transition curve
    // above is read in seconds.
    const float k = PlateClamp01(curves->countShadowTransition.Evaluate(t / _relayoutDuration));
    const int n = static_cast<int>(_slots.size());
    // Foods beyond the plate's limit: 22 foods with a limit of 20 give 2. In the depth formula
    // below, slots 0 and 1 then get a negative step count, which puts them on the far side of the
    // rest.
    const int hidden = std::max(n - static_cast<int>(std::floor(maxFoodPerPlate)), 0);
    // The pivot's rotation with its rest part removed, so only the landing tilt is left; the foods
    // then tip with the plate, and at rest this is the identity.
    const Quaternion tilt = _graphicsPivot->localRotation() * glm::inverse(_originalRotation);
    const bool blending = _relayoutTime > 0.0f;
    for (int i = n - 1; i >= 0; --i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        auto food = s.food.Lock();
        // A dragged food keeps its slot and still counts in the stack, but isn't placed from here.
        if (!food || food->dragged) continue;
        auto ft = food->transform();
        if (blending) {
            s.offset = s.startOffset + v * (s.targetOffset - s.startOffset);
            s.height = s.startHeight + v * (s.targetHeight - s.startHeight);
            const float shadow = s.startShadow + k * (s.targetShadow - s.startShadow);
            // The instance is told only when the strength really changes.
            if (shadow != s.shadow && food->foodInstance) {
                s.shadow = shadow;
                food->foodInstance->SetShadowStrength(shadow);
            }
            s.turn = LerpUnclamped(s.startTurn, s.targetTurn, v);
            ft->SetLocalScale(s.startScale + (s.targetScale - s.startScale) * v);
        }
        float x = p.x + s.offset;
        float y = p.y + s.height;
        // A follower snaps its foods' turn at once; the others ease it in.
        const float ease = isDynamicallyPositioned ? 1.0f : PlateClamp01(20.0f * dt);
        s.lerpedRotation = LerpUnclamped(s.lerpedRotation, s.turn, ease);
        // Read from the right: the slot's turn comes first, then the food's own rotations, and the
        // plate's tilt goes over all of it.
        Quaternion rotation = tilt * food->baseRotation * food->GetOriginalTrayRotation() * s.lerpedRotation;
        if (s.jumpTime >= 0.0f) {
            // The start pose is taken at the first update of the jump, so a food moved after it
            // was added still leaves from where it is seen.
            if (s.jumpTime == 0.0f) {
                s.jumpStartPosition = ft->localPosition();
                s.jumpStartRotation = ft->localRotation();
                s.jumpBounceTime = 0.0f;
                const float dy = s.jumpStartPosition.y - p.y;
                // Scales the jump by how high the food starts: from 0.5 above the plate it is 0.2
                // + 0.4 = 0.6, from 1 or more above it is 1, and from below it is 0.8.
                s.jumpFactor = dy < 0.0f ? 0.8f : 0.2f + 0.8f * std::min(dy, 1.0f);
                // The negative sign marks a jump made while the tray moves: it selects the flatter
                // arc below and halves the bounce, which uses the absolute value.
                if (host.isMoving && host.isMoving()) s.jumpFactor *= -0.5f;
            }
            const float u = s.jumpTime;
            const float cx = curves->jumpAcross.Evaluate(u);
            const float arc = s.jumpFactor > 0.0f ? curves->jumpArc.Evaluate(u) * s.jumpFactor
                                                  : curves->jumpArcWhileTrayMoves.Evaluate(u);
            const Vector3 start = s.jumpStartPosition;
            // The higher of two paths: a straight line to the resting height within 0.2 s, and an
            // arc from the start. A food starting 1 below its place is half way up the line at 0.1
            // s.
            const float height = std::max(start.y + (y - start.y) * PlateClamp01(u / 0.2f), start.y + arc);
            if (u > 0.1f && height <= y) {
                // The bounce clock is still zero only at the first touch, so one landing tips the
                // plate once, and not while an earlier tilt is playing.
                if (s.jumpBounceTime == 0.0f && _tiltTime < 0.0f) {
                    _tiltFactor = {start.y - p.y, -(start.x - p.x), 0.0f};
                    _tiltTime = 0.0f;
                }
                s.jumpBounceTime += dt;
            }
            const float b = curves->jumpBounce.Evaluate(s.jumpBounceTime);
            float r = curves->jumpRotation.Evaluate(u);
            // Only the part past the target is scaled: 1.08 with a factor of 0.5 becomes 1.04.
            if (r > 1.0f) r = (r - 1.0f) * s.jumpFactor + 1.0f;
            rotation = LerpUnclamped(s.jumpStartRotation, rotation, r);
            const float next = u + dt;
            // Lights the ring for the first 0.4 s of a jump, even if no food is hovering.
            if (u < 0.4f) _ringLerpingFood = true;
            // Tests whether this step crosses 0.3 s, so the impact is reported once per jump
            // whatever the frame length.
            if (u < 0.3f && next >= 0.3f && host.onFoodImpact && food->foodInstance)
                host.onFoodImpact(*food->foodInstance);
            x = start.x + (x - start.x) * cx;
            y = height + b * std::abs(s.jumpFactor);
            // The jump runs past 0.7 s so that the bounce has time to settle; after that the food
            // sits directly at its slot's place.
            s.jumpTime = u > 0.7f ? -1.0f : next;
        }
        // Nearer the view the higher in the stack; the lowest of an over-full stack go under.
        const float z = p.z - 0.05f - kFoodDepthStep * static_cast<float>(i - hidden);
        ft->SetLocalPosition({x, y, z});
        ft->SetLocalRotation(rotation);
    }
}

// [SECTION] TemporalTrayPlate -------------------------------------------------------------------------------

void TemporalTrayPlate::SetupTrayPlate(int index, const Ref<engine::Mesh>& ringMesh) {
    // The base records the full scale, so it has to run before the plate is set to zero; the other
    // way round the plate would have no size to grow back to.
    TrayPlate::SetupTrayPlate(index, ringMesh);
    if (!isAlwaysVisible) transform()->SetLocalScale(Vector3(0.0f));
    if (frontHighlightRenderer) {
        if (auto filter = frontHighlightRenderer->GetComponent<engine::MeshFilter>(); filter && ringMesh)
            filter->SetSharedMesh(ringMesh);
        frontHighlightRenderer->gameObject()->SetActive(false);
    }
}

void TemporalTrayPlate::Unsetup() {
    _lastFoodPiece.reset();
    TrayPlate::Unsetup();
}

void TemporalTrayPlate::AnimateAppear() {
    if (isAlwaysVisible) return;
    // Beginning at the present scale lets a plate that is still shrinking grow again without a
    // jump.
    _animationStartScale = transform()->localScale();
    _appearTime = 0.0f;
    _disappearTime = -1.0f;
}

void TemporalTrayPlate::AnimateDisappear() {
    if (isAlwaysVisible) return;
    _animationStartScale = transform()->localScale();
    _disappearTime = 0.0f;
    _appearTime = -1.0f;
}

void TemporalTrayPlate::AddTrayFood(TrayFood& trayFood, bool jump) {
    // Has to come before the base adds the food, while IsEmpty still tells the old state. A plate
    // that holds foods or still waits for its last one is already showing, so the wait is dropped
    // and no appearance is started.
    if (!IsEmpty() || _lastFoodPiece.lock()) _lastFoodPiece.reset();
    else AnimateAppear();
    if (!jump && !isAlwaysVisible) {
        // A food laid out at once needs a plate at full size, so the appearance just started is
        // cancelled.
        transform()->SetLocalScale(_originalScale);
        _appearTime = -1.0f;
    }
    TrayPlate::AddTrayFood(trayFood, jump);
}

void TemporalTrayPlate::RemoveFood(const FoodInstance& instance) {
    const bool had = !IsEmpty();
    std::shared_ptr<FoodInstance> piece;
    // The shared pointer is taken before the base erases the slot that leads to it.
    for (const auto& slot : _slots)
        if (auto food = slot.food.Lock(); food && food->foodInstance.get() == &instance) piece = food->foodInstance;
    TrayPlate::RemoveFood(instance);
    // Emptied: it stays until its last food has settled elsewhere.
    if (had && IsEmpty()) _lastFoodPiece = piece;
}

void TemporalTrayPlate::UpdateTrayPlate(float dt) {
    TrayPlate::UpdateTrayPlate(dt);
    if (!curves) return;
    if (frontHighlightRenderer && highlightRenderer) {
        // Copied after the base update, so the front part follows the turn and size the ring was
        // just given.
        frontHighlightRenderer->transform()->SetRotation(highlightRenderer->transform()->rotation());
        frontHighlightRenderer->transform()->SetLocalScale(highlightRenderer->transform()->localScale());
    }
    if (auto piece = _lastFoodPiece.lock()) {
        auto food = piece->trayFood.Lock();
        // The wait ends when the tray food is gone, sits on another plate or has a scene food.
        // While it belongs to no plate, as when just lifted off, the plate stays so it can be put
        // back.
        if (!food || (food->trayPlate && food->trayPlate != this) || piece->sceneFood.Lock()) {
            AnimateDisappear();
            _lastFoodPiece.reset();
        }
    } else if (!_lastFoodPiece.expired() || (IsEmpty() && !isAlwaysVisible && _appearTime < 0.0f &&
                                             _disappearTime < 0.0f && transform()->localScale().x > 0.0f)) {
        // Its last food is gone altogether.
        _lastFoodPiece.reset();
        // Also reached by an empty plate that still has some size but no animation running, so it
        // can't be left standing.
        AnimateDisappear();
    }
    if (isAlwaysVisible) return;
    const float length = std::max(Length(curves->hideTemporalPlate), 1e-3f);
    if (_disappearTime >= 0.0f) {
        _disappearTime += dt;
        // One curve serves both ways: shrinking uses 1 - k and growing uses k. The scale set here
        // feeds GetSize, so the plate also moves closer to the one it follows.
        const float k = curves->hideTemporalPlate.Evaluate(_disappearTime);
        transform()->SetLocalScale(_animationStartScale * (1.0f - k));
        if (_disappearTime > length) {
            // Ends on exactly zero, which the check above for a leftover plate relies on to leave
            // it alone.
            transform()->SetLocalScale(Vector3(0.0f));
            _disappearTime = -1.0f;
        }
    } else if (_appearTime >= 0.0f) {
        _appearTime += dt;
        const float k = curves->hideTemporalPlate.Evaluate(_appearTime);
        transform()->SetLocalScale(_animationStartScale + (_originalScale - _animationStartScale) * k);
        if (_appearTime > length) {
            transform()->SetLocalScale(_originalScale);
            _appearTime = -1.0f;
        }
    }
}

// Draws the ring as two parts, each cut at its own renderer's z: the main one keeps what is at or
// below it, the front one what is at or above. The block is reused for the second part, so both
// share the same alpha.
void TemporalTrayPlate::UpdateRingRendering() {
    if (!highlightRenderer) return;
    engine::MaterialPropertyBlock block;
    highlightRenderer->GetPropertyBlock(block);
    block.SetFloat(RingIds::Get().alpha, _ringAlpha);
    block.SetFloat(RingIds::Get().cutout, highlightRenderer->transform()->position().z);
    block.SetFloat(RingIds::Get().cutoutSign, -1.0f);
    highlightRenderer->SetPropertyBlock(block);
    if (frontHighlightRenderer) {
        block.SetFloat(RingIds::Get().cutout, frontHighlightRenderer->transform()->position().z);
        block.SetFloat(RingIds::Get().cutoutSign, 1.0f);
        frontHighlightRenderer->SetPropertyBlock(block);
    }
}

// Both parts are switched together, as either alone would show only a piece of the ring.
void TemporalTrayPlate::EnableRing(bool on) {
    TrayPlate::EnableRing(on);
    if (frontHighlightRenderer) frontHighlightRenderer->gameObject()->SetActive(on);
}

} // namespace Maroki
