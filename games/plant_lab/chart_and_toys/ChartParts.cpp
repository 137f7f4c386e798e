// The chart's pictures, lines and information box (see the header).
#include "games/plant_lab/chart_and_toys/ChartParts.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/catalogue/CrossBreedEvolutionHub.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "framework/core/WexoLocale/Locale.h"
#include "framework/core/WexoLocale/LocaleService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Vector3;

// Drives the wall chart's pictures, lines and information box from times and time steps passed in
// by the caller, though the box reads the engine clock itself. Setup comes first for pictures and
// lines: it records the rest pose and makes the material copies that later calls write to. A path
// is sampled into points with their share of the length, and each tick turns elapsed time into
// such a share to place the line's head. The box fills its texts and icons from a blueprint and
// slides between two heights.
bool ChartBetweenScenesData::openWithEvolvedPlant = false;
bool ChartBetweenScenesData::shouldMoveUpCurtain = false;

// [SECTION] TintAnimationInfo ------------------------------------------------------------------------

void TintAnimationInfo::StartTintTo(float target, float start, const engine::AnimationCurve* curve, float now) {
    targetTintAmount = target;
    startTintAmount = start >= 0.0f ? start : tintAmount;
    tintStartTime = now;
    hasCurve = curve != nullptr;
    // Without a curve the earlier one stays stored, and hasCurve alone keeps Update from
    // evaluating it.
    if (curve) tintFadeInCurve = *curve;
    tintAmount = startTintAmount;
    isActive = true;
}

float TintAnimationInfo::GetTintDuration() {
    if (_tintDuration < 0.0f) _tintDuration = AnimationCurveExtensions::Duration(tintFadeInCurve);
    return _tintDuration;
}

void TintAnimationInfo::Update(float now) {
    if (!isActive) return;
    const float duration = GetTintDuration();
    const float elapsed = now - tintStartTime;
    // Time is capped at the duration so the curve is not read past its end. From 0.2 to 1.0 at a
    // curve value of 0.5 the amount is 0.6; without a curve the weight is 1 and the amount lands
    // on the target at once.
    const float w = hasCurve ? std::clamp(tintFadeInCurve.Evaluate(std::min(elapsed, duration)), 0.0f, 1.0f) : 1.0f;
    tintAmount = startTintAmount + (targetTintAmount - startTintAmount) * w;
    // The amount is written before the flag drops, so the last value stays in place after the
    // blend ends.
    if (elapsed > duration) isActive = false;
}

// [SECTION] ChartPath --------------------------------------------------------------------------------

Vector3 ChartPath::GetPoint(float t) const {
    // The four weights add up to 1 inside this range; at t 0.5 they are 0.125, 0.375, 0.375 and
    // 0.125.
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// [SECTION] ChartPlant -------------------------------------------------------------------------------

void ChartPlant::Setup() {
    isCrossBred = id == PlantTypeID::None;
    _transform = transform();
    // The pose is taken in world space at the moment of the call, so a picture must be at rest
    // when it is set up.
    _originalPosition = _transform->position();
    _originalRotation = _transform->rotation();
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    _originalMaterials.clear();
    // Each picture gets copies, so its tint does not reach others sharing the material. Empty
    // slots stay as nulls to keep the slot order.
    for (const auto& shared : renderer->sharedMaterials())
        _originalMaterials.push_back(shared ? engine::MakeRef<engine::Material>(*shared) : nullptr);
    renderer->SetSharedMaterials(_originalMaterials);

    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !manager->applicationDataManager) return;
    int colorSet = 0;
    if (isCrossBred) {
        // A save without cross-breeds has no newest one: the picture keeps its colours and stays hidden.
        const int newest = manager->applicationDataManager->GetIdOfLatestCrossBreed();
        if (newest < 0) {
            gameObject()->SetActive(false);
            return;
        }
        auto record = manager->applicationDataManager->GetDataForPlantId(newest);
        if (!record) {
            gameObject()->SetActive(false);
            return;
        }
        colorSet = record->crossBreedData.colorSetIndex;
    } else {
        auto blueprint = manager->plantManager->GetBlueprintFromPlantType(id);
        if (!blueprint) return;
        colorSet = blueprint->GetColorSetIndex();
    }
    const auto& sets = PlantManager::GetColorSets();
    if (sets.empty()) return;
    // An index outside the list is pulled to its nearest end: with 5 sets, 9 becomes 4 and -1
    // becomes 0.
    const auto& set = sets[static_cast<size_t>(std::clamp(colorSet, 0, static_cast<int>(sets.size()) - 1))];
    // The picture's main colour is the set's first, brightened towards white a little for paper.
    const engine::Color main =
        engine::Color::Lerp(MaterialCache::ToShaderColor(set[0]), engine::Color(1, 1, 1, 1), 0.15f);
    // Kept because SetTintAmount blends from this colour each time, not from the sprite's current
    // one.
    mainColor = main;
    if (auto sprite = renderer.As<engine::SpriteRenderer>()) sprite->SetColor(main);
    _colorsSet = true;
}

void ChartPlant::SetTintAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The amount goes to the picture's own materials even while a uniform material is on show, so
    // it is already in place when SetNormalMaterial brings them back.
    for (const auto& material : _originalMaterials)
        if (material) material->SetFloat("_TintAmount", amount);
    if (auto sprite = renderer.As<engine::SpriteRenderer>())
        sprite->SetColor(engine::Color::Lerp(mainColor, kSilhouette, amount));
}

void ChartPlant::SetUniformMaterial(const engine::Ref<engine::Material>& material) {
    if (!renderer || !material) return;
    // Every slot points at the same material, not a copy, so a change to it shows on each picture
    // using it. At least one slot is filled even when there were no original materials.
    renderer->SetSharedMaterials(
        std::vector<engine::Ref<engine::Material>>(std::max<size_t>(1, _originalMaterials.size()), material));
}

void ChartPlant::SetNormalMaterial() {
    if (renderer && !_originalMaterials.empty()) renderer->SetSharedMaterials(_originalMaterials);
}

void ChartPlant::UpdateSelectionWobble(float heightOffset, float targetScale, const engine::Quaternion& rotation,
                                       float dt) {
    if (!_transform) return;
    // Height and rotation start from the rest pose on every call, so the bob cannot drift.
    _transform->SetPosition(_originalPosition + engine::Vec3::up * heightOffset);
    _transform->SetRotation(rotation * _originalRotation);
    const float s = _transform->localScale().x;
    // Scale closes a share of the remaining gap, 20% for a step of 0.1 s, and the clamp stops a
    // long step from overshooting.
    _transform->SetLocalScale(Vector3(s + (targetScale - s) * std::clamp(2.0f * dt, 0.0f, 1.0f)));
}

void ChartPlant::ReturnOriginalValues(float dt) {
    if (!_transform) return;
    // Release sets this to 0 and it grows with each call. With steps of 0.05 s it reads 0.4, 0.8,
    // then 1.2, and as each blend starts from the current pose, the gap left is 60%, 12%, then
    // nothing.
    _returnLerp += 8.0f * dt;
    const float k = std::clamp(_returnLerp, 0.0f, 1.0f);
    const Vector3 p = _transform->position();
    _transform->SetPosition(p + (_originalPosition - p) * k);
    _transform->SetRotation(engine::Quat::Slerp(_transform->rotation(), _originalRotation, k));
    const float s = _transform->localScale().x;
    _transform->SetLocalScale(Vector3(s + (1.0f - s) * k));
}

// [SECTION] ChartLine --------------------------------------------------------------------------------

void ChartLine::Setup() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer && lineRenderer->sharedMaterial()) {
        // The line needs its own copy because Tick writes its progress and offset into the
        // material.
        _material = engine::MakeRef<engine::Material>(*lineRenderer->sharedMaterial());
        lineRenderer->SetSharedMaterial(_material);
    }
    // Measured here once, so a curve replaced later needs another Setup for its length to count.
    _duration = AnimationCurveExtensions::Duration(appearCurve);
}

void ChartLine::SetPositionsFromSpline(const ChartPath& path, float now) {
    _points.clear();
    // Room for 11 points: ten steps from 0 to 0.9, and the closing one at 0.99.
    _points.reserve(static_cast<size_t>(std::ceil(0.99f / STEP_SIZE)) + 1);
    for (float t = 0.0f; t < 0.99f; t += STEP_SIZE) _points.push_back(path.GetPoint(t));
    _points.push_back(path.GetPoint(0.99f));
    _distanceAtPosition.assign(_points.size(), 0.0f);
    _totalDistance = 0.0f;
    for (size_t i = 1; i < _points.size(); ++i) {
        _totalDistance += glm::distance(_points[i - 1], _points[i]);
        _distanceAtPosition[i] = _totalDistance;
    }
    // Distances become shares of the whole: segments of 2, 3 and 5 give 0, 0.2, 0.5 and 1. A path
    // without length gets zeros instead of a division by zero.
    for (auto& d : _distanceAtPosition) d = _totalDistance > 0.0f ? d / _totalDistance : 0.0f;
    if (lineRenderer) lineRenderer->SetPositions(_points);
    // The start time must be set before the Tick below, which measures the growth from it.
    _startTime = now;
    Tick(now);
}

Vector3 ChartLine::PositionAtProgress(float p) const {
    if (_points.empty()) return Vector3(0.0f);
    for (size_t i = 0; i < _distanceAtPosition.size(); ++i) {
        // Finds the first point at or past p and blends back from it. With shares 0, 0.2, 0.5 and
        // 1, a p of 0.35 lands halfway between the second and third points.
        if (_distanceAtPosition[i] < p) continue;
        if (i == 0) return _points[0];
        const float span = _distanceAtPosition[i] - _distanceAtPosition[i - 1];
        const float k = span > 0.0f ? std::clamp((p - _distanceAtPosition[i - 1]) / span, 0.0f, 1.0f) : 1.0f;
        return glm::mix(_points[i - 1], _points[i], k);
    }
    // Reached for a path without length, where all shares are 0 and the points coincide.
    return _points[0];
}

void ChartLine::Tick(float now) {
    if (!gameObject()->activeInHierarchy() || _points.size() < 2) return;
    const float p = std::clamp(appearCurve.Evaluate(std::min(now - _startTime, _duration)), 0.0f, 1.0f);
    const Vector3 head = PositionAtProgress(p);
    // Points backwards along the line, from the head to a place a tenth behind it. At p 0 nothing
    // lies behind, so the first tenth of the path supplies the same sense.
    const Vector3 direction = p != 0.0f ? PositionAtProgress(std::max(p - 0.1f, 0.0f)) - head
                                        : PositionAtProgress(0.0f) - PositionAtProgress(0.1f);
    if (arrow) {
        arrow->SetPosition(head + Vector3(0.0f, 0.0f, -1.0f));
        // A direction of almost no length cannot give a rotation, so the arrow keeps its last one.
        if (glm::length(direction) > 1e-6f)
            arrow->SetRotation(engine::Quat::LookRotation(direction, engine::Vec3::forward) *
                               engine::Quat::AngleAxis(-45.0f, engine::Vec3::forward));
    }
    if (_material) {
        _material->SetFloat("_RenderVal", p);
        // The first value follows the length, 8 for a line of 5, and the third falls by one each
        // second and wraps, so it stays between -1 and 0.
        _material->SetVector("_TilingAndOffset",
                             engine::Vector4(1.6f * _totalDistance, 1.0f, std::fmod(-now, 1.0f), 0.0f));
    }
    // Drawn up to its head: the points past it wait at the head.
    if (lineRenderer) {
        std::vector<Vector3> shown;
        for (size_t i = 0; i < _points.size(); ++i) shown.push_back(_distanceAtPosition[i] <= p ? _points[i] : head);
        lineRenderer->SetPositions(std::move(shown));
    }
}

void ChartLine::PrepareForRecycle() {
    // Points and material are kept; the next SetPositionsFromSpline replaces the points, but Tick
    // does nothing until the object is active again.
    _retainCount = 0;
    gameObject()->SetActive(false);
}

// [SECTION] ChartCareIcon and ChartInfoBox -----------------------------------------------------------

namespace {
// A name in the order it is written: the text mesh lays right-to-left text out itself, so a name
// already turned into display order would come out backwards.
std::string WrittenName(const std::string& key, const std::string& language) {
    auto& locale = Wexo::Locale::LocaleService::Instance();
    const std::string lang = language.empty() ? locale.GetCurrentLanguage() : language;
    if (locale.IsLanguageRTL(lang)) {
        if (const auto* table = locale.LocalizationForLanguage(lang)) {
            // A key missing from this table falls through to the general lookup, which has "No
            // name" as its fallback.
            if (auto it = table->find(key); it != table->end()) return it->second;
        }
    }
    return Wexo::Locale::Locale::GetLocalizedString(key, "No name", language);
}

// Whether the name is a key of the Latin string table (a plant name to look up, not a written one).
bool IsNameKey(const std::string& name) {
    const auto* table = Wexo::Locale::LocaleService::Instance().LocalizationForLanguage("latin");
    // With no Latin table the answer is false, so a special plant's name is then shown as it
    // stands.
    return table && table->contains(name);
}
} // namespace

void ChartCareIcon::Setup() {
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (renderer) {
        const float w = renderer->bounds().extents.x * 2.0f;
        if (w > 0.0f) width = w;
    }
}

float ChartInfoBox::FittedCharacterSize(const TextBox& box, float widthAtMax) {
    // For a box of size 2 with sizes 0.1 to 0.3, a width of 4 gives 0.15. A width of 10 would give
    // 0.06 but is held at 0.1, so a very long text can run past the box.
    const float fit = widthAtMax > 0.0f ? std::min(box.size / widthAtMax, 1.0f) : 1.0f;
    return std::max(box.minFontSize, box.maxFontSize * fit);
}

bool ChartInfoBox::ShowsIcon(PlantCareIconType type, const PlantBlueprint& blueprint) {
    switch (type) {
    case PlantCareIconType::Nutrition:
        return blueprint.NumberOfLikedNutrients() >= 2 || blueprint.WillEvolveFromEffectType(NurtureEffectType::Fast);
    case PlantCareIconType::Water: return blueprint.likesWater;
    case PlantCareIconType::Light: return blueprint.likesLight;
    case PlantCareIconType::CrossBreed: {
        auto manager = GameManager::Instance();
        if (!manager || !manager->crossBreedEvolutionsHub) return false;
        for (const auto& evolution : manager->crossBreedEvolutionsHub->GetAllEvolutions())
            if (evolution.ShouldEvolve(blueprint.type)) return true;
        return false;
    }
    default: return false;
    }
}

void ChartInfoBox::Setup() {
    // A second run during a slide would take the moved height for the resting one.
    if (_setUp) return;
    _setUp = true;
    _originalY = transform()->localPosition().y;
    for (auto& icon : careIcons)
        if (icon) icon->Setup();
}

void ChartInfoBox::SetTextInTextBox(const std::string& text, TextBox& box) {
    if (!box.textMesh) return;
    // The width must be measured at the largest size, as FittedCharacterSize expects; an earlier
    // text may have left a smaller one.
    box.textMesh->SetCharacterSize(box.maxFontSize);
    box.textMesh->SetText(text);
    const float w = box.textMesh->bounds().extents.x * 2.0f;
    box.textMesh->SetCharacterSize(FittedCharacterSize(box, w));
}

void ChartInfoBox::PopulateWithPlantBlueprint(const PlantBlueprint& blueprint, bool crossBreed) {
    Setup();
    if (crossBreed) {
        SetTextInTextBox("???", latinTextBox);
        SetTextInTextBox("???", localizedTextBox);
    } else if (blueprint.isSpecialCrossBreed && !IsNameKey(blueprint.plantName)) {
        // A special plant's name written as it stands goes in the Latin box; one that is a key of
        // the string tables is shown like an ordinary plant's.
        SetTextInTextBox(blueprint.plantName, latinTextBox);
        // Emptied so the previous plant's name does not stay behind.
        SetTextInTextBox("", localizedTextBox);
    } else {
        SetTextInTextBox(WrittenName(blueprint.plantName, "latin"), latinTextBox);
        SetTextInTextBox(WrittenName(blueprint.plantName, ""), localizedTextBox);
    }
    for (auto& icon : careIcons)
        if (icon) icon->gameObject()->SetActive(ShowsIcon(icon->iconType, blueprint));
    // Has to follow the switching above, since the layout skips inactive icons.
    LayOutIcons();
}

void ChartInfoBox::LayOutIcons() {
    float cursor = kIconsStartX;
    for (size_t slot = 0; slot < careIcons.size(); ++slot) {
        const auto& icon = careIcons[slot];
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        auto t = icon->transform();
        const Vector3 at = t->localPosition();
        // Positions are centres, hence the half width. Two icons of width 1 in slots 0 and 1 sit
        // at -2.55 and -1.75: the negative gap makes them overlap by 0.2.
        t->SetLocalPosition({cursor + icon->width * 0.5f, at.y, at.z});
        cursor += icon->width + GapAfterSlot(slot);
    }
}

void ChartInfoBox::Empty() {
    SetTextInTextBox("", latinTextBox);
    SetTextInTextBox("", localizedTextBox);
    for (auto& icon : careIcons)
        if (icon) icon->gameObject()->SetActive(false);
}

void ChartInfoBox::AnimateIn() {
    Setup();
    // A repeated call lets the running slide go on instead of starting it over.
    if (animationInStateInfo.isAnimating) return;
    _isShowing = false;
    animationOutStateInfo.isAnimating = false;
    animationInStateInfo = {animationInStateInfo.duration, animationInStateInfo.curve,
                            engine::Time::time(),          _originalY,
                            _originalY + offsetY,          true};
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, _originalY, p.z});
}

void ChartInfoBox::AnimateOut() {
    Setup();
    if (animationOutStateInfo.isAnimating) return;
    // The box counts as showing until the slide out has finished, just as AnimateIn counts it as
    // hidden until its slide ends.
    _isShowing = true;
    animationInStateInfo.isAnimating = false;
    animationOutStateInfo = {animationOutStateInfo.duration,
                             animationOutStateInfo.curve,
                             engine::Time::time(),
                             _originalY + offsetY,
                             _originalY,
                             true};
    const Vector3 p = transform()->localPosition();
    // The slide starts from the full offset, even when it cuts short a slide in that had not got
    // that far.
    transform()->SetLocalPosition({p.x, _originalY + offsetY, p.z});
}

bool ChartInfoBox::Step(AnimateInOutStateInfo& info, float now) {
    // A duration of zero finishes on the first step.
    const float t =
        info.duration > 0.0f ? std::clamp((now - info.animationStartTime) / info.duration, 0.0f, 1.0f) : 1.0f;
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, info.start + (info.target - info.start) * info.curve.Evaluate(t), p.z});
    if (t >= 1.0f) info.isAnimating = false;
    return t >= 1.0f;
}

void ChartInfoBox::Update() {
    Setup();
    const float now = engine::Time::time();
    // Starting either slide clears the other's flag, so the two do not compete for the height.
    if (animationInStateInfo.isAnimating) {
        if (Step(animationInStateInfo, now)) _isShowing = true;
    } else if (animationOutStateInfo.isAnimating) {
        if (Step(animationOutStateInfo, now)) _isShowing = false;
    }
}

} // namespace Gruvio
