// Liquids: the one drink of the kitchen and a visible surface of it.
//
// Liquid::LiquidState is the drink as a small value record: whether there is one, its colour, how
// full the glass is, how much of it is water, and its seven spice levels. The food controller keeps
// the lasting copy while tool scenes come and go; the foods juiced into it are the controller's
// liquidFood list. A Liquid component is a surface of that drink (the glass at the table, the glass
// under the juicer, the glass the hose fills): it loads the lasting copy when it starts, draws a
// waving surface whose height, colour and waves follow the state on a mesh it rewrites every frame
// (marked dynamic), takes juice, water and spices, and hands the state back when spiced and when it
// goes. The surface sits at start y - padding + filledPercent * (MaxY + padding).
//
// Upward calls go through Liquid::Hooks (filled by the floors above): the eater's reaction when a
// spice of the drink has just become full. Every pour sets WasPoured, which the glass at the table
// reads. The colour blend is the HSB lerp of kit/ColorHSB.
#pragma once

#include "games/cooking/Export.h"
#include "games/cooking/food/FoodEnums.h"
#include "games/cooking/food/LiquidState.h"

#include "games/kit/sound/VovadiDudov.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <functional>
#include <vector>

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class CharacterFoodEvaluation;

class GAMES_COOKING_API Liquid : public engine::Component {
public:
    // The drink (food/LiquidState.h), under the surface's name too.
    using LiquidState = Brasko::LiquidState;

    // What the floors above fill in; an empty slot is skipped.
    struct Hooks {
        // The eater reacts to a spice of the drink that has just become full (the liquid's transform
        // to look at); filled while an eater exists.
        std::function<void(SpiceTaste, engine::Transform&)> reactToOverSpice;
    };
    static Hooks& hooks();
    // Set by every pour: a drink was poured since the table's glass was last shown (it then drops in
    // and is reacted to). Lasts the visit.
    static bool& WasPoured();

    static constexpr float TimeSpeed = 8.0f;
    static constexpr float MaxY = 7.62466287612915f;
    static constexpr float padding = 0.48000001907348633f;
    static constexpr float MaxWaveHeight = 0.4000000059604645f;
    static constexpr float AfterMath = 2.5f;
    static constexpr float waterFillAmount = 0.004000000189989805f;
    static constexpr float MinimumFillPercent = 0.1599999964237213f;
    static constexpr float MinimumEmptyPercent = 0.05999999865889549f;
    static constexpr float FirstPour = 0.16f;
    static constexpr float PourStep = 0.005f;

    // Scene data.
    engine::AnimationCurve IntencityCurve;
    engine::Ref<engine::ParticleSystem> OverfillParticleSystem;
    engine::Color WaterColor{0.62f, 0.84f, 0.98f, 0.55f};
    // The surface's drawn width and the glass's inside bottom (local units); the mesh spans them.
    float SurfaceWidth = 4.4f;
    int SurfaceSegments = 16;

    // Working state (readable).
    LiquidState state;
    engine::Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    float t = 0.0f, uvT = 0.0f;
    float lastFill = -1000.0f;
    float intencity = 0.0f;
    bool emptyingFlag = false;
    bool forceColorActive = false;
    engine::Color forceColor{1.0f, 1.0f, 1.0f, 1.0f};
    float forceColorTimer = 0.0f;
    engine::Vector3 orgPos{0.0f};
    engine::Ref<GamesKit::Zuduze::SASource> waterPouringLoopSource;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One step of pouring juice of `color` (each frame of the juicer's stream).
    void Fill(const engine::Color& color);
    // One step of pouring water (each frame the hose is held).
    void FillWater();
    // Plain water at fill level p.
    void FillWaterTo(float p);
    // One step of draining (the straw while the character drinks; the liquid itself when low).
    void EmptyContents();
    void AddSpiceTaste(SpiceTaste taste, float multiplier);
    void AddSplatColor(const engine::Color& color);
    // Stirs the waves (the glass while it is moved).
    void MoveSurface();
    engine::Color GetColor() const { return currentColor; }

    // Where the surface sits for a fill level, in the parent's units: start y - padding + fill *
    // (MaxY + padding).
    static float SurfaceY(float startY, float filledPercent);
    // The colour handed to the drawing: the shown colour with its alpha moved towards the water's
    // by the water share.
    engine::Color ShownColor() const;
    // Whether the surface is drawn (more than 0.025 above its empty height).
    bool SurfaceShown() const;
    // The drawn surface's mesh (null before Start).
    const engine::Ref<engine::Mesh>& SurfaceMesh() const { return mesh_; }

private:
    void StartLasting();
    void OverFlow();
    void Draw();
    void SendState();
    engine::Ref<engine::Mesh> mesh_;
    engine::Ref<engine::Material> mat_;
    engine::Ref<engine::MeshRenderer> rend_;
    bool started_ = false;
};

// Keeps a liquid's hit box (the box collider on its object) lined up with the view: its centre's x
// is the start x moved by (v - 0.5) * -15, v the game camera's viewport x of the object.
class GAMES_COOKING_API LiquidCollider : public engine::Component {
public:
    engine::Vector3 orgCenter{0.0f};
    void Start() override;
    void LateUpdate() override;
    // The centre's x for a viewport x.
    static float CentreX(float startX, float viewportX) {
        return std::isfinite(viewportX) ? startX + (viewportX - 0.5f) * -15.0f : startX;
    }

private:
    engine::Ref<engine::BoxCollider> coll_;
};

} // namespace Brasko
