// The drink state and its surface (see the header).
#include "games/cooking/food/Liquids.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/ColorHSB.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/kit/SoundPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Brasko {

namespace {

// Runs one visible glass of the drink: it copies the controller's lasting state at start, lets
// pours, spices and draining change that copy, and writes it back on spicing and on destruction.
// Pours change only numbers; each Update then eases the object's height towards the fill level,
// works out the waves from the time of the last stir, and rebuilds the strip mesh. A separate
// component shifts the glass's hit box sideways with the camera's view.
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Covers the fraction k of the remaining distance, not a fixed step; k = 1 lands on b.
engine::Color MoveTowards(const engine::Color& a, const engine::Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// A frame's time for the surface: never negative nor NaN.
float FrameTime() {
    const float dt = engine::Time::deltaTime();
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}

const bool kHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "food: the drink's hooks", [] {
        Liquid::hooks() = {};
        Liquid::WasPoured() = false;
    });

} // namespace

// --- The surface ---

Liquid::Hooks& Liquid::hooks() {
    static Hooks h;
    return h;
}

bool& Liquid::WasPoured() {
    static bool poured = false;
    return poured;
}

// With startY 0, an empty glass gives -0.48, a half full one about 3.57 and a full one about 7.62.
float Liquid::SurfaceY(float startY, float filledPercent) {
    return startY - padding + Clamp01(filledPercent) * (MaxY + padding);
}

engine::Color Liquid::ShownColor() const {
    engine::Color c = currentColor;
    c.a += (WaterColor.a - c.a) * Clamp01(state.waterPercent);
    return c;
}

// Tests the eased height, not the fill level, so a drink that has just been emptied stays visible
// until its surface has sunk.
bool Liquid::SurfaceShown() const { return transform()->localPosition().y > orgPos.y - padding + 0.025f; }

void Liquid::Start() {
    orgPos = transform()->localPosition();
    // The surface: a strip of SurfaceSegments columns whose top edge waves, drawn with a copy of the
    // liquid material; its vertices are rewritten each frame.
    auto filter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    rend_ = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!rend_) rend_ = gameObject()->AddComponent<engine::MeshRenderer>();
    auto shared = rend_->sharedMaterial();
    // The copy keeps this surface's colour and wave values from changing other users of the shared
    // material.
    mat_ = shared ? engine::MakeRef<engine::Material>(*shared)
                  : engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    rend_->SetSharedMaterial(mat_);
    mesh_ = engine::MakeRef<engine::Mesh>();
    mesh_->SetName("LiquidSurface");
    mesh_->MarkDynamic();
    // Clamped before anything is built, because the triangles below index the vertices by this
    // count and Draw rewrites the same number of them. Changing it after Start would break that
    // match.
    SurfaceSegments = std::clamp(SurfaceSegments, 1, 256);
    std::vector<int> tris;
    for (int i = 0; i < SurfaceSegments; ++i) {
        // Neighbouring columns share their edge vertices: column 1 uses 2, 3, 4 and 5, giving the
        // triangles 2-3-5 and 2-5-4.
        const int a = 2 * i, b = a + 1, c = a + 2, d = a + 3; // a bottom, b top
        tris.insert(tris.end(), {a, b, d, a, d, c});
    }
    std::vector<engine::Vector2> uv;
    for (int i = 0; i <= SurfaceSegments; ++i) {
        const float u = static_cast<float>(i) / SurfaceSegments;
        uv.push_back({u, 0.0f});
        uv.push_back({u, 1.0f});
    }
    mesh_->SetVertices(std::vector<engine::Vector3>(2 * (SurfaceSegments + 1), engine::Vector3(0.0f)));
    mesh_->SetUVs(std::move(uv));
    mesh_->SetTriangles(tris);
    filter->SetSharedMesh(mesh_);
    t = uvT = 0.0f;
    // The state must be loaded before the colour and position are taken from it; the glass then
    // appears at its level instead of rising from empty.
    StartLasting();
    currentColor = state.colorTarget;
    transform()->SetLocalPosition({orgPos.x, SurfaceY(orgPos.y, state.filledPercent), orgPos.z});
    // A time far in the past, so the surface starts without the waves of a fresh pour.
    lastFill = -1000.0f;
    started_ = true;
    Draw();
}

void Liquid::StartLasting() {
    if (auto fc = FoodController::Instance()) state = fc->LiquidState;
    else state = LiquidState{};
}

void Liquid::SendState() {
    if (auto fc = FoodController::Instance()) fc->LiquidState = state;
}

void Liquid::Update() {
    if (!started_) return;
    const float dt = FrameTime();
    const float now = engine::Time::time();
    // 1. The surface eases to its level, fast once the drink has drained.
    auto p = transform()->localPosition();
    const float target = SurfaceY(orgPos.y, state.filledPercent);
    // The factor is the share of the gap closed this frame: at 0.02 s it is 0.1 normally and 0.8
    // when emptying. The clamp keeps a long frame from overshooting the target.
    p.y += (target - p.y) * Clamp01(dt * (emptyingFlag ? 40.0f : 5.0f));
    transform()->SetLocalPosition(p);
    // 2-3. Waves: strongest just after a fill or a shake, calm after AfterMath seconds.
    const float curve = !IntencityCurve.keys().empty()
                            ? IntencityCurve.Evaluate(Clamp01((lastFill + AfterMath - now) / AfterMath))
                            : Clamp01((lastFill + AfterMath - now) / AfterMath);
    // Without a curve, one second after a pour the second part is (2.5 - 1) / 2.5 = 0.6; a half
    // full glass adds 0.1, giving 0.7. A fuller glass therefore never lies quite still.
    intencity = state.filledPercent * 0.2f + (std::isfinite(curve) ? curve : 0.0f);
    // Both phases wrap at a whole turn of the sine in Draw (uvT is multiplied by a full turn
    // there), so the wave doesn't jump and the values stay small.
    t = std::fmod(t + dt * TimeSpeed * intencity, kTwoPi);
    uvT = std::fmod(uvT + dt * TimeSpeed * intencity * 0.02f, 1.0f);
    // 4. A timed colour override (juice poured into plain water).
    if (forceColorActive) {
        forceColorTimer += dt;
        if (forceColorTimer >= 0.5f) forceColorActive = false;
        currentColor = MoveTowards(currentColor, forceColor, Clamp01(dt * 10.0f));
        // Stored as the target too, so the state carries the blended colour if the glass goes
        // midway.
        state.colorTarget = currentColor;
    }
    Draw();
    // 6. A little drink drains away by itself.
    if (state.filledPercent != 0.0f && state.filledPercent < MinimumFillPercent) EmptyContents();
}

void Liquid::Draw() {
    if (!mesh_ || !mat_) return;
    const engine::Color shown = ShownColor();
    mat_->SetFloat("_TimeStep", t);
    mat_->SetFloat("_WaveHeight", intencity * MaxWaveHeight);
    mat_->SetColor("_Color", shown);
    mat_->SetFloat("_P", state.waterPercent);
    mat_->SetFloat("_UvTimeStep", uvT);
    const bool shown_ = SurfaceShown();
    if (rend_ && rend_->enabled() != shown_) rend_->SetEnabled(shown_);
    // The strip: its bottom stays at the empty height, its top waves about the surface.
    const float y = transform()->localPosition().y;
    // Vertices are relative to the object, which itself moves with the level, so the bottom must
    // go down as the object goes up: with orgPos.y 0 and y 3 it is -3.48.
    const float bottom = orgPos.y - padding - y;
    const float wave = intencity * MaxWaveHeight;
    std::vector<engine::Vector3> v;
    v.reserve(2 * (SurfaceSegments + 1));
    for (int i = 0; i <= SurfaceSegments; ++i) {
        const float u = static_cast<float>(i) / SurfaceSegments;
        const float x = (u - 0.5f) * SurfaceWidth;
        // The phase makes one full turn across the width, so the strip's two ends are at the same
        // height.
        const float top = wave * 0.5f * std::sin(t + u * kTwoPi + uvT * kTwoPi);
        // In a nearly empty glass a trough can dip below the bottom; the minimum keeps the column
        // from turning inside out.
        v.push_back({x, std::min(bottom, top), 0.0f});
        v.push_back({x, top, 0.0f});
    }
    mesh_->SetVertices(std::move(v));
    // The renderer culls by the mesh's bounds, which must follow the new vertices.
    mesh_->RecalculateBounds();
}

// Drains half a glass per second, so going from 0.16 to 0.06 takes about 0.2 s. At 0.06 or below
// the rest goes at once, with the spices and the juiced foods. The emptying flag stays set so that
// the surface sinks quickly.
void Liquid::EmptyContents() {
    lastFill = engine::Time::time();
    emptyingFlag = true;
    state.filledPercent -= FrameTime() * 0.5f;
    if (state.filledPercent <= MinimumEmptyPercent) {
        state.empty = true;
        state.colorTarget = kWhite;
        state.filledPercent = state.waterPercent = 0.0f;
        state.Salty = state.Peppery = state.Hot = state.Sour = state.Soy = state.Ketchup = state.Dressing = 0.0f;
        if (auto fc = FoodController::Instance()) fc->ClearLiquidFood();
    }
}

void Liquid::Fill(const engine::Color& color) {
    if (state.filledPercent <= 0.0f) {
        currentColor = state.colorTarget = color;
        state.filledPercent = FirstPour;
        state.waterPercent = 0.0f;
        state.empty = false;
        emptyingFlag = false;
    } else if (state.waterPercent >= 1.0f) {
        forceColor = color;
        forceColorTimer = 0.0f;
        forceColorActive = true;
    }
    WasPoured() = true;
    lastFill = engine::Time::time();
    // An empty glass was set to 0.16 above, so its first step ends at 0.165.
    state.filledPercent = Clamp01(state.filledPercent + PourStep);
    state.waterPercent = Clamp01(state.waterPercent - 0.04f);
    currentColor = LerpHSB(currentColor, color, FrameTime() * 0.2f);
    state.colorTarget = currentColor;
    // Clamp01 caps the level at exactly 1, so the equality holds, and each further step into a
    // full glass spills again.
    if (state.filledPercent == 1.0f) OverFlow();
}

void Liquid::FillWater() {
    auto player = VovadiDudov::Instance();
    auto hub = GameAudioHub::Instance();
    if (player && hub)
        if (auto loop = hub->Loop("WaterTapLoop"))
            waterPouringLoopSource = player->PlayLoop(loop, waterPouringLoopSource);
    if (state.filledPercent == 0.0f) {
        state.filledPercent = FirstPour;
        state.waterPercent = 1.0f;
        currentColor = state.colorTarget = WaterColor;
        state.empty = false;
        emptyingFlag = false;
    }
    WasPoured() = true;
    lastFill = engine::Time::time();
    state.filledPercent = Clamp01(state.filledPercent + PourStep);
    // A drink without water needs about 125 steps to reach the half that clears the juiced foods.
    state.waterPercent += waterFillAmount;
    if (state.waterPercent > 1.0f) state.waterPercent = 1.0f;
    // More than half water: the juiced foods are forgotten, so the drink tastes of water.
    if (state.waterPercent > 0.5f)
        if (auto fc = FoodController::Instance()) fc->ClearLiquidFood();
    if (state.filledPercent == 1.0f) OverFlow();
}

void Liquid::FillWaterTo(float p) {
    currentColor = state.colorTarget = WaterColor;
    state.filledPercent = Clamp01(p);
    state.waterPercent = 1.0f;
    state.empty = state.filledPercent <= 0.0f;
    lastFill = engine::Time::time();
}

void Liquid::AddSpiceTaste(SpiceTaste taste, float multiplier) {
    if (state.filledPercent == 0.0f || !std::isfinite(multiplier)) return;
    // The juiced foods take the spice as well as the drink, each through its own root.
    if (auto fc = FoodController::Instance())
        for (const auto& f : fc->liquidFood)
            if (f) f->RootAddSpiceTaste(taste, multiplier);
    float* levelOf = state.Level(taste);
    if (!levelOf) return;
    float& level = *levelOf;
    const float before = level;
    level = std::min(1.0f, level + multiplier * (taste == SpiceTaste::SALT ? 0.01f : 0.05f));
    if (level < 0.0f) level = 0.0f;
    // Fires on the crossing only: 0.97 plus a step of 0.05 is capped at 1 and reacts, while a
    // later step starts from 1 and doesn't. The hook runs before SendState, so the controller's
    // copy still has the old level then.
    if (before < 1.0f && level >= 1.0f && hooks().reactToOverSpice) hooks().reactToOverSpice(taste, *transform());
    SendState();
}

void Liquid::AddSplatColor(const engine::Color& color) {
    // Each splat moves the colour 2% of the way, whatever the frame time; alpha is left alone.
    currentColor.r += (color.r - currentColor.r) * 0.02f;
    currentColor.g += (color.g - currentColor.g) * 0.02f;
    currentColor.b += (color.b - currentColor.b) * 0.02f;
    state.colorTarget = currentColor;
}

void Liquid::MoveSurface() { lastFill = engine::Time::time(); }

void Liquid::OverFlow() {
    if (!OverfillParticleSystem) return;
    // The child systems are tinted as well, but only the parent is told to emit.
    for (auto& ps : OverfillParticleSystem->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
        if (ps) ps->main().startColor = engine::MinMaxGradient(currentColor);
    OverfillParticleSystem->Emit(1);
}

void Liquid::OnDestroy() {
    // A surface that never started holds only default values, which would overwrite the lasting
    // drink.
    if (!started_) return;
    if (state.filledPercent > 0.0f && state.filledPercent < MinimumEmptyPercent)
        state.filledPercent = MinimumEmptyPercent;
    SendState();
}

// --- The hit box ---

void LiquidCollider::Start() {
    coll_ = gameObject()->GetComponent<engine::BoxCollider>();
    if (coll_) orgCenter = coll_->center();
}

void LiquidCollider::LateUpdate() {
    auto gc = GameCamera::Instance();
    if (!coll_ || !gc || !gc->cam) return;
    const float v = gc->cam->WorldToViewportPoint(transform()->position()).x;
    auto c = coll_->center();
    // Worked out from the start centre, not the current one, so shifts don't add up: a viewport x
    // of 0.6 gives the start x minus 1.5 every time.
    c.x = CentreX(orgCenter.x, v);
    if (c != coll_->center()) coll_->SetCenter(c);
}

} // namespace Brasko
