// The tray's condiments section (see the header).
#include "games/sushi/food/CondimentsTray.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/Materials.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Maroki {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchRef;
using GamesKit::Zuduze::STTouchState;

namespace {
// How far above a food's top a spray over it starts (more than a drop's size).
constexpr float kAboveFood = 0.08f;
// The burst's turns about x: straight down, and along -z into a flipped station's plane.
constexpr float kSprayDownAngle = 180.0f;
// Turning +y about x by an angle a gives (0, cos a, sin a): 180 degrees gives (0, -1, 0) and 270
// degrees gives (0, 0, -1).
constexpr float kSprayAwayAngle = 270.0f;
// How far off its food plane a spray over a flipped station starts.
constexpr float kFlippedSprayLift = 0.3f;

// The polygon wins when a food has both shapes. The result may be null, and Emit passes over such
// a food.
const engine::Collider2D* FoodShape(const Food& food) {
    if (food.polygonCollider) return food.polygonCollider.get();
    return food.circle.get();
}
} // namespace

// Maps the values linearly from their own range onto from..to, so the order and the proportions of
// the gaps are kept; the gaps do not become equal. With 0, 1 and 4 spread over -2..2 the results
// are -2, -1 and 2. The result has one entry for each input, in the same order.
std::vector<float> SpreadEvenly(const std::vector<float>& xs, float from, float to) {
    std::vector<float> out(xs.size(), 0.0f);
    if (xs.empty()) return out;
    if (!std::isfinite(from) || !std::isfinite(to)) from = to = 0.0f;
    // The first value may itself be non-finite; the loop then replaces it with the first finite
    // one it meets. If there is none, the range comes out as no usable number and the layout by
    // order below takes over.
    float lo = xs[0], hi = xs[0];
    for (float x : xs) {
        if (!std::isfinite(x)) continue;
        lo = std::isfinite(lo) ? std::min(lo, x) : x;
        hi = std::isfinite(hi) ? std::max(hi, x) : x;
    }
    const float range = std::abs(hi - lo);
    // Written as a negation so that NaN, which fails every comparison, also lands in this branch.
    if (!(range > 1.0e-6f) || !std::isfinite(range)) {
        // No spread to keep: lay them out by their order, one alone in the middle.
        if (xs.size() == 1) {
            out[0] = (from + to) * 0.5f;
            return out;
        }
        // Three bottles on the same spot, spread over 0..4, go to 0, 2 and 4. The single bottle
        // had to be dealt with first, since size - 1 would be a division by zero.
        for (std::size_t i = 0; i < xs.size(); ++i)
            out[i] = from + (to - from) * static_cast<float>(i) / static_cast<float>(xs.size() - 1);
        return out;
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // A non-finite position is treated as the lowest one and so ends up at `from`.
        const float x = std::isfinite(xs[i]) ? xs[i] : lo;
        out[i] = from + (to - from) * std::clamp((x - lo) / range, 0.0f, 1.0f);
    }
    return out;
}

// The spray for bottles that bring no template. GetParticleSystem treats its speed and gravity as
// base values to be multiplied by each bottle's factors, and replaces its radius, colour and
// collision mode before a burst.
Ref<engine::GameObject> MakeCondimentSpray() {
    auto go = engine::GameObject::Create("CondimentSpray");
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.loop = false;
    // With no looping, no play on awake and an emission rate of 0, drops come only from the
    // explicit Emit call of a shake.
    main.playOnAwake = false;
    main.duration = 1.0f;
    main.startLifetime = engine::MinMaxCurve(0.9f, 1.3f);
    main.startSpeed = engine::MinMaxCurve(1.2f, 2.2f);
    main.startSize = engine::MinMaxCurve(0.05f, 0.09f);
    main.gravityModifier = engine::MinMaxCurve(0.5f);
    // The one system is moved to a new spot for each burst. In world space the drops already in
    // the air keep their own paths instead of jumping along with it.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 300;
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    ps->shape().angle = 14.0f;
    ps->shape().radius = 0.05f;
    auto& collision = ps->collision();
    collision.enabled = true;
    collision.type = engine::ParticleSystemCollisionType::World;
    collision.mode = engine::ParticleSystemCollisionMode::Collision2D;
    collision.bounce = 0.1f;
    collision.dampen = 0.5f;
    collision.lifetimeLoss = 1.0f; // a drop that lands soaks in
    // Without these messages CondimentCollisionDetection would not hear of a hit, and no food
    // would be seasoned.
    collision.sendCollisionMessages = true;
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    ps->SetDiscSoftness(0.35f);
    ps->SetRandomSeed(0xC0D1u); // its own draws, the same every run
    return go;
}

// [SECTION] Set-up -------------------------------------------------------------------------------------

void CondimentsTray::Setup() {
    MasterBehaviour::Setup();
    // The shelf and its bottles are drawn on the condiments' own layer of the tray.
    if (const int layer = engine::LayerMask::NameToLayer(TrayManager::kCondimentsLayer); layer >= 0)
        SceneObjectExtensions::SetLayerRecursively(*gameObject(), layer);
    // The rest position with the tray fully open. Tick places the shelf as an offset from it each
    // time, so the slide does not add up errors over the frames.
    _openLocalPosition = transform()->localPosition();
    _condiments.clear();
    const Ref<engine::Transform> group = itemGroup ? itemGroup : transform();
    for (int i = 0; i < group->childCount(); ++i)
        if (auto bottle = group->GetChild(i)->gameObject()->GetComponent<CondimentBottle>()) {
            // The bottle gets a plain back pointer to this tray. Only direct children of the group
            // are looked at; a bottle nested deeper is not found.
            bottle->tray = this;
            _condiments.push_back(bottle);
        }
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &CondimentsTray::OnTouch), STTouchPriority::GUI - 1);
        _subscribed = true;
    }
    // Spread along the shelf, which then goes.
    if (spreadCollider && !_condiments.empty()) {
        // The collider serves only as a measure: with its centre at x = 0 and an extent of 1.5,
        // the bottles are spread over -1.5..1.5. Its bounds must be read before it is destroyed
        // below.
        const engine::Bounds b = spreadCollider->bounds();
        std::vector<float> xs;
        for (const auto& c : _condiments) xs.push_back(c->transform()->position().x);
        const std::vector<float> to = SpreadEvenly(xs, b.center.x - b.extents.x, b.center.x + b.extents.x);
        for (std::size_t i = 0; i < _condiments.size(); ++i) {
            // Only x is replaced, so each bottle keeps its own height and depth.
            Vector3 p = _condiments[i]->transform()->position();
            p.x = to[i];
            _condiments[i]->UpdatePosition(p);
        }
    }
    if (spreadCollider) engine::Object::Destroy(spreadCollider);
    spreadCollider = nullptr;
    // Starting from the present state keeps the first Tick from taking it for an opening or a
    // closing.
    _wasOpen = IsOpen();
}

// The delegate is removed only if Setup managed to add it, and is built from the same object and
// method so that it matches. The spray detectors, which point at the bottles' condiment records,
// are dealt with before the list of bottles is cleared.
void CondimentsTray::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &CondimentsTray::OnTouch));
    _subscribed = false;
    _touches.clear();
    for (auto& entry : _condimentParticles)
        if (entry.condimentCollisionDetection) entry.condimentCollisionDetection->OnDestroy();
    _condimentParticles.clear();
    _normalMaterials.Destroy();
    _presentationMaterials.Destroy();
    _condiments.clear();
    currentStation = nullptr;
    onStationHit = nullptr;
    onStationEnter = nullptr;
    trayManager = nullptr;
    foodManager = nullptr;
    MasterBehaviour::Unsetup();
}

// Without a tray manager the section counts as open, so it can work alone.
bool CondimentsTray::IsOpen() const { return !trayManager || trayManager->isOpen; }

void CondimentsTray::Tick() {
    MasterBehaviour::Tick();
    // The tray closing sends the bottles back.
    const bool open = IsOpen();
    // Comparing with the last tick's state makes each call run once per change, not on every tick
    // while the tray is open or closed.
    if (_wasOpen && !open) OnCloseMainTray();
    if (!_wasOpen && open) OnOpenMainTray();
    _wasOpen = open;
    const float dt = std::max(FrameTimes::Current().clampedDeltaTime, 0.0f);
    // The share of the slide covered in this tick: a slideTime of 0.25 s and a tick of 0.05 s give
    // 0.2, so five ticks for the whole way. A slideTime of 0 or less finishes it in one tick.
    const float step = slideTime > 0.0f ? dt / slideTime : 1.0f;
    _shown = std::clamp(_shown + (showing ? step : -step), 0.0f, 1.0f);
    // Sunk all the way, the bottles are off (the plates' row stands in their view).
    for (const auto& c : _condiments)
        if (c && c->gameObject()->activeSelf() != (_shown > 0.0f)) c->gameObject()->SetActive(_shown > 0.0f);
    if (trayManager) {
        // The two shares are multiplied, so either a closing tray or a hidden section sinks the
        // shelf. With the tray fully open, _shown at 0.5 and a closedDrop of 2, the amount is 0.5
        // and the shelf stands 1 unit below its rest position.
        const float amount = std::clamp(trayManager->_trayOpenAmount, 0.0f, 1.0f) * _shown;
        transform()->SetLocalPosition(_openLocalPosition - Vector3(0.0f, closedDrop * (1.0f - amount), 0.0f));
    }
}

// [SECTION] Touches ----------------------------------------------------------------------------------

void CondimentsTray::OnTouch(const GamesKit::Zuduze::STTouchList& list) {
    // New presses are taken only once the slide is practically over; the margin of 0.01 spares a
    // comparison with exactly 1. Touches already held are not bound by this: the bottles'
    // TouchTick below runs in any case, so a carried bottle still learns that its finger moved or
    // left.
    if (showing && _shown >= 0.99f && IsOpen() && (!trayManager || trayManager->_trayOpenAmount >= 0.99f)) {
        for (const auto& touch : list) {
            if (!touch) continue;
            // IsInterestedInTouch must stay last in this condition: it does not just ask, it hands
            // the touch to the bottle. Earlier in the order, it would also give away touches that
            // are used or are no longer a press.
            if (!touch->Used && touch->State == STTouchState::Press && IsInterestedInTouch(touch)) {
                _touches.push_back(touch);
                touch->Used = true;
            } else if (touch->State == STTouchState::Press && !touch->Used &&
                       IsScreenPositionOverShelf(touch->Position)) {
                // On the shelf but on no bottle: no one below takes it (the plates' foods are
                // the tray's and the draggers' to take).
                touch->Used = true;
            }
        }
    }
    for (const auto& c : _condiments)
        if (c) c->TouchTick();
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _touches.size(); i-- > 0;)
        if (!_touches[i] || _touches[i]->Ended()) _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
}

// Casts a ray through the finger and picks the nearest bottle it hits; at equal distance the later
// one in the list wins. True means that the touch has already been passed to that bottle, so the
// caller should mark it as used.
bool CondimentsTray::IsInterestedInTouch(const STTouchRef& touch) {
    if (!touch || !trayCamera) return false;
    const engine::Ray ray = touch->ToRay(trayCamera.get());
    CondimentBottle* best = nullptr;
    float bestDistance = 100.0f;
    for (const auto& c : _condiments) {
        if (!c || !c->touchCollider) continue;
        engine::RaycastHit hit;
        if (c->touchCollider->Raycast(ray, hit, 100.0f) && hit.distance() <= bestDistance) {
            best = c.get();
            bestDistance = hit.distance();
        }
    }
    if (!best) return false;
    best->PassTouch(touch);
    return true;
}

// The pointer is borrowed from _condiments and must not be kept beyond it. Null means that the
// collider belongs to no bottle.
CondimentBottle* CondimentsTray::ColliderToCondiment(const engine::BoxCollider* collider) const {
    if (!collider) return nullptr;
    for (const auto& c : _condiments)
        if (c && c->HasCollider(collider)) return c.get();
    return nullptr;
}

// Animated, this only sets the target and Tick moves _shown up to it. Otherwise _shown jumps to 1,
// but the shelf itself is still placed by the next Tick.
void CondimentsTray::Show(bool animate) {
    showing = true;
    if (!animate) _shown = 1.0f;
}

void CondimentsTray::Hide(bool animate) {
    showing = false;
    // It always slides away, however it is asked to go.
    (void)animate;
    // Clearing `showing` already blocks new presses in OnTouch; this lets go of the bottles that
    // are held at this moment.
    ReleaseTouches();
}

void CondimentsTray::ReleaseTouches() {
    for (const auto& c : _condiments)
        if (c) c->ReleaseTouch();
    _touches.clear();
}

namespace {
// Whether the screen point lies in the box of half size `half` around the transform (in its own
// plane), as the camera sees it, `inset` pixels inside its edge.
bool ScreenBoxContains(const engine::Camera& camera, const engine::Transform& t, Vector2 half, Vector2 screen,
                       float inset) {
    // The four corners are projected and their upright bounding rectangle is tested. For a box
    // that looks turned on the screen, that rectangle is larger than the box, so points just
    // beside a slanted edge still count as inside.
    Vector2 lo{1.0e9f}, hi{-1.0e9f};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint({sx * half.x, sy * half.y, 0.0f}));
            lo = glm::min(lo, Vector2(s.x, s.y));
            hi = glm::max(hi, Vector2(s.x, s.y));
        }
    // A negative inset is treated as 0, so the area can shrink but never grow. A box seen from x =
    // 100 to 500 with an inset of 20 accepts 120 to 480; an inset above half the width accepts
    // nothing.
    inset = std::max(0.0f, inset);
    return screen.x >= lo.x + inset && screen.x <= hi.x - inset && screen.y >= lo.y + inset && screen.y <= hi.y - inset;
}
} // namespace

// A larger minDist makes the tray area smaller, so a finger near its edge already counts as off
// the tray. Without a camera or a manager the answer is false, which makes
// IsCondimentGrabbedOverScene count a held bottle as over the scene.
bool CondimentsTray::IsScreenPositionOverTray(Vector2 screen, float minDist) const {
    if (!trayCamera || !trayManager) return false;
    return ScreenBoxContains(*trayCamera, *trayManager->transform(), trayHalfSize, screen, minDist);
}

bool CondimentsTray::IsScreenPositionOverShelf(Vector2 screen) const {
    return trayCamera && ScreenBoxContains(*trayCamera, *transform(), shelfHalfSize, screen, 0.0f);
}

// HasTouch is asked first because GetTouch may hold nothing to dereference.
bool CondimentsTray::IsCondimentGrabbedOverScene(float minDist) const {
    for (const auto& c : _condiments)
        if (c && c->HasTouch() && !IsScreenPositionOverTray(c->GetTouch()->Position, minDist)) return true;
    return false;
}

// The plane goes through this section and squarely faces the tray camera, so a finger moving over
// the screen keeps the point at one depth. Without a camera the section's own position is
// returned.
Vector3 CondimentsTray::TouchToTrayPos(const STTouch& touch) const {
    if (!trayCamera) return transform()->position();
    const engine::Plane plane(-trayCamera->transform()->forward(), transform()->position());
    return touch.ScreenPositionOnPlane(plane);
}

// [SECTION] Sprays ----------------------------------------------------------------------------------

Ref<engine::ParticleSystem> CondimentsTray::GetParticleSystem(CondimentBottle& condiment, int layer) {
    // Finds or makes the shared system for this bottle's template and layer, then sets it up
    // afresh for the bottle and the current station. As bottles share systems, every setting that
    // differs between them must be written on each call, or the last bottle's value would remain.
    const CondimentParticles& p = condiment.particles;
    ParticleEntry* entry = nullptr;
    // Bottles without a template all compare equal here and so share the built-in spray. A layer
    // of -1 accepts an entry on whichever layer it has.
    for (auto& e : _condimentParticles)
        if (e.prefab == p.particleSystemPrefab && (layer == -1 || e.layer == layer) && e.instance) {
            entry = &e;
            break;
        }
    if (!entry) {
        ParticleEntry made;
        made.prefab = p.particleSystemPrefab;
        Ref<engine::GameObject> copy =
            p.particleSystemPrefab ? engine::Object::Instantiate(p.particleSystemPrefab) : MakeCondimentSpray();
        copy->transform()->SetParent(transform(), false);
        // A spray for a layer is drawn on it, every part of it.
        if (layer != -1) SceneObjectExtensions::SetLayerRecursively(*copy, layer);
        made.layer = copy->layer();
        made.instance = copy->GetComponent<engine::ParticleSystem>();
        // A template without a particle system would leave nothing to emit from, so the copy is
        // replaced before the detector is looked up on it.
        if (!made.instance) {
            engine::Debug::LogError("[Condiments] A spray template has no particle system; the built-in spray is used");
            engine::Object::Destroy(copy);
            copy = MakeCondimentSpray();
            copy->transform()->SetParent(transform(), false);
            made.instance = copy->GetComponent<engine::ParticleSystem>();
        }
        made.condimentCollisionDetection = copy->GetComponent<CondimentCollisionDetection>();
        if (!made.condimentCollisionDetection)
            made.condimentCollisionDetection = copy->AddComponent<CondimentCollisionDetection>();
        made.condimentCollisionDetection->particles = made.instance;
        // The untouched speed and gravity are kept as the base for later scaling. A base of 1.2 to
        // 2.2 with a factor of 0.5 gives 0.6 to 1.1 on every call; scaling the current value
        // instead would halve it again with each shake.
        made.startSpeed = made.instance->main().startSpeed;
        made.startGravity = made.instance->main().gravityModifier;
        made.particleSystemRenderers = copy->GetComponentsInChildren<engine::ParticleSystem>(true);
        // Null materials are stored too, so that both lists keep matching by index for the swap
        // below.
        for (const auto& r : made.particleSystemRenderers) made.originalMaterials.push_back(r->sharedMaterial());
        _condimentParticles.push_back(made);
        // The pointer is taken after the push, because `made` is a local whose copy in the pool is
        // the one to set up.
        entry = &_condimentParticles.back();
    }
    // Constants and curve multiplier are all scaled, so the factor takes effect whichever form the
    // template's curve has. A non-finite factor counts as 1.
    auto scaled = [](engine::MinMaxCurve c, float k) {
        if (!std::isfinite(k)) k = 1.0f;
        c.constantMin *= k;
        c.constantMax *= k;
        c.curveMultiplier *= k;
        return c;
    };
    auto& detection = *entry->condimentCollisionDetection;
    // This is a pointer into the bottle, not a copy, so the bottle must outlive the use of it by
    // the detector.
    detection.condiment = &condiment.condiment;
    detection.foodManager = foodManager;
    // The station is asked once, and the answer is captured by value below. The detector therefore
    // keeps the wish that held at this shake until the next one rewrites it.
    const std::optional<CondimentStation> station = currentStation ? currentStation() : std::nullopt;
    const bool wantsNonFood = station && station->wantsNonFoodHits;
    detection.stationWantsNonFoodHits = [wantsNonFood] { return wantsNonFood; };
    detection.onStationHit = onStationHit;
    detection.onStationEnter = onStationEnter;
    auto& ps = *entry->instance;
    ps.main().startSpeed = scaled(entry->startSpeed, p.emitSpeed.Evaluate(0.0f));
    ps.main().startColor = engine::MinMaxGradient(p.color);
    ps.main().gravityModifier = scaled(entry->startGravity, p.gravityFactor);
    ps.shape().radius = std::max(0.0f, std::isfinite(p.emitRadius) ? p.emitRadius : 0.0f);
    // A plate presentation needs hits on 3D shapes, other stations and no station at all use the
    // 2D ones. This has to be set on each call because the system may serve both in turn.
    ps.collision().mode = station && station->isPlatePresentation ? engine::ParticleSystemCollisionMode::Collision3D
                                                                  : engine::ParticleSystemCollisionMode::Collision2D;
    ps.subEmitters().enabled = !(station && station->isHotPlate);
    const bool presentation = station && station->isPlatePresentation;
    MaterialCache& cache = GetMaterialCache(presentation);
    // The cache is always asked with the stored original, never with the material now on the
    // renderer; otherwise a switch between the two caches would start from the other one's
    // material.
    for (std::size_t i = 0; i < entry->particleSystemRenderers.size() && i < entry->originalMaterials.size(); ++i)
        if (entry->particleSystemRenderers[i] && entry->originalMaterials[i])
            entry->particleSystemRenderers[i]->SetSharedMaterial(cache.Get(entry->originalMaterials[i]));
    if (presentation) cache.SetFloat("_PushZ", FoodMaterials::kFoodAndStickerRenderOffset);
    const bool triggers = station && !station->particleColliders.empty();
    ps.trigger().enabled = triggers;
    if (triggers) {
        // The trigger module has a fixed number of places; colliders of the station beyond that
        // number are left out.
        const int k = std::min(static_cast<int>(station->particleColliders.size()),
                               engine::ParticleSystem::TriggerModule::maxColliderCount);
        for (int i = 0; i < k; ++i)
            ps.trigger().SetCollider(i, station->particleColliders[static_cast<std::size_t>(i)]);
    }
    return entry->instance;
}

// Sprays one burst from the bottle's spout. A layer of -1 means over the scene, where the start
// point is moved to the foods and the drops can hit; another layer means over the tray, where they
// only fall.
void CondimentsTray::Emit(CondimentBottle& condiment, int, int layer) {
    Ref<engine::ParticleSystem> system = GetParticleSystem(condiment, layer);
    if (!system) return;
    Vector3 p = condiment.GetParticlesSpawnPosition();
    // The burst leaves along its cone's axis (local +y): turned a quarter about x it sprays down,
    // a further quarter it sprays along -z, into a station seen from its flipped side.
    engine::Quaternion rotation = engine::Quat::Euler(kSprayDownAngle, 0.0f, 0.0f);
    if (layer == -1) {
        // Over the scene: from the point of the station's food plane under the spout; a station
        // seen from its flipped side takes the point a little off its plane.
        const std::optional<CondimentStation> station = currentStation ? currentStation() : std::nullopt;
        const bool flipped = station && station->isFlipped;
        FoodManager* foods = foodManager ? foodManager : FoodManager::Instance();
        if (foods && trayCamera) {
            // The bottle is seen by the tray's camera while the foods lie on their own plane, so
            // the spout's world position cannot be used directly. Its point on the screen links
            // the two: the spray starts where the player sees the spout.
            const Vector3 screen = trayCamera->WorldToScreenPoint(p);
            p = foods->ScreenToFoodPlane({screen.x, screen.y});
            Vector3 lifted{0.0f};
            if (flipped && trayManager && trayManager->trayPlatesGroup &&
                trayManager->TrayPosToScenePos(
                    trayManager->trayPlatesGroup->InverseTransformPoint(condiment.GetParticlesSpawnPosition()),
                    kFlippedSprayLift, lifted))
                p = lifted;
            // Seen from its flipped side, a spout over a food sprays from the food's own depth.
            if (flipped && foods->mainCamera) {
                const engine::Camera& eye = *foods->mainCamera;
                const engine::Ray ray = eye.ScreenPointToRay(eye.WorldToScreenPoint(p));
                if (Food* hit = foods->Raycast(ray, 100.0f)) {
                    const float depth = hit->transform()->position().z;
                    // A ray with almost no z component never reaches the food's depth, and the
                    // division below would blow up; its origin is used instead.
                    if (std::fabs(ray.direction.z) < 1.0e-6f) {
                        p = ray.origin;
                    } else {
                        // Follows the ray to the food's depth: from z = -10 with a z direction of
                        // 0.5 and a food at 0, the factor is 20. An unusable result leaves p as it
                        // was.
                        const Vector3 onPlane = ray.origin + ray.direction * ((depth - ray.origin.z) / ray.direction.z);
                        if (std::isfinite(onPlane.x) && std::isfinite(onPlane.y) && std::isfinite(onPlane.z))
                            p = onPlane;
                    }
                }
            }
            // At the plating table the spray starts where the view's ray meets a plated food.
            if (!flipped && station && station->isPlatePresentation && platedFoodHit && foods->mainCamera) {
                // This comes after p has been put on the food plane, since it is that point which
                // is looked at again through the main camera. Without a finite hit p stays there.
                const engine::Camera& eye = *foods->mainCamera;
                if (const auto at = platedFoodHit(eye.ScreenPointToRay(eye.WorldToScreenPoint(p)));
                    at && std::isfinite(at->x) && std::isfinite(at->y) && std::isfinite(at->z))
                    p = *at;
            }
        }
        // A drop born inside a food, or touching it, is never seen to hit it (a cast that starts
        // on a shape leaves it): under a spout held over a food, the spray starts just above it.
        if (foods && !flipped)
            for (int i = 0; i < 4; ++i) {
                // Lifting the point over one food can put it inside the next, hence up to four
                // passes. From y = 0.9 in a food whose top is 1.0 it goes to 1.08; if another food
                // spans 1.0 to 1.5 there, the second pass lifts it to 1.58.
                float top = p.y;
                for (const auto& food : foods->sceneFoods) {
                    const engine::Collider2D* shape = food ? FoodShape(*food) : nullptr;
                    if (!shape) continue;
                    const engine::Bounds b = shape->bounds();
                    if (p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y < b.max().y + kAboveFood)
                        top = std::max(top, b.max().y + kAboveFood);
                }
                // `top` began as a copy of p.y, so exact equality means that no food raised it and
                // the point is clear.
                if (top == p.y) break;
                p.y = top;
            }
        rotation = engine::Quat::Euler(flipped ? kSprayAwayAngle : kSprayDownAngle, 0.0f, 0.0f);
        // Both branches set this, because a pooled system may have been left in the other state by
        // an earlier burst.
        system->collision().enabled = true;
    } else {
        // Over the tray the drops only fall: the table behind it is not theirs to hit.
        system->collision().enabled = false;
    }
    // The system must be in place before Emit, as the new drops start from its current position
    // and direction.
    system->transform()->SetPositionAndRotation(p, rotation);
    const float count = condiment.particles.emitCount.Evaluate(0.0f);
    // The count is cut to a whole number, 12.7 to 12, and held between 0 and 200. A non-finite
    // count emits nothing, since casting it to int would be undefined.
    system->Emit(std::isfinite(count) ? std::clamp(static_cast<int>(count), 0, 200) : 0);
}

} // namespace Maroki
