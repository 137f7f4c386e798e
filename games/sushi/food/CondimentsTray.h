// CondimentsTray: the tray's condiments section, a shelf beside the plates that rides with the
// tray. It spreads its bottles evenly along its shelf on set-up (one bottle, or bottles all at one
// place, are laid out by their order instead), claims the presses that start on a bottle (one
// level below the tray's own touches; a press elsewhere on the tray is used up all the same, so
// the table does not take it), drives each bottle's touch every frame, and sprays: it keeps a pool
// of particle systems (one per template and layer, never shrinking), sets one up for the bottle
// and the current station and sprays it from the bottle's spout, or, over the scene, from the point
// of the station's food plane under it, so the drops fall on the foods there. Closing the tray or
// hiding the section sends every held bottle back; the shelf sinks into the closed tray, out of view.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Condiments.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/Materials.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class Component;
class GameObject;
} // namespace engine

namespace Maroki {

class FoodManager;
class TrayManager;

// What the current station asks of the sprays.
struct CondimentStation {
    bool isFlipped = false;
    bool isPlatePresentation = false;
    bool isHotPlate = false;
    bool wantsNonFoodHits = false;
    std::vector<engine::Ref<engine::Component>> particleColliders;
};

// The x of each item spread over [from, to] keeping their order along x; when they share one x (or
// there is one), spread by their index instead, one alone in the middle. Never NaN.
GAMES_SUSHI_API std::vector<float> SpreadEvenly(const std::vector<float>& xs, float from, float to);

class GAMES_SUSHI_API CondimentsTray : public MasterBehaviour {
public:
    CondimentsTray() = default;
    CondimentsTray(const CondimentsTray& o) : MasterBehaviour(o) {}

    struct ParticleEntry {
        engine::Ref<engine::GameObject> prefab; // none: the built-in spray
        engine::Ref<engine::ParticleSystem> instance;
        engine::Ref<CondimentCollisionDetection> condimentCollisionDetection;
        int layer = 0;
        engine::MinMaxCurve startSpeed{1.0f};
        engine::MinMaxCurve startGravity{0.0f};
        // The copy's particle systems (its own and its children's) and, for each, the material it
        // was made with: every spray draws with the tray's copy of that material.
        std::vector<engine::Ref<engine::ParticleSystem>> particleSystemRenderers;
        std::vector<engine::Ref<engine::Material>> originalMaterials;
    };

    // Where the bottles are spread (world x range); dropped after set-up.
    engine::Ref<engine::BoxCollider> spreadCollider;
    // The group whose direct children carry the bottles.
    engine::Ref<engine::Transform> itemGroup;
    engine::Ref<engine::Camera> trayCamera;
    TrayManager* trayManager = nullptr;
    FoodManager* foodManager = nullptr;
    bool showing = true;
    // The current station; none without one.
    std::function<std::optional<CondimentStation>()> currentStation;
    // Handed to every spray's hit reporter.
    std::function<void(const Condiment&, const engine::ParticleCollisionEvent&)> onStationHit;
    std::function<void(const Condiment&, engine::Vector3)> onStationEnter;
    // At the plating table: where a ray meets the plated foods (the plating tool's cast), if it does.
    std::function<std::optional<engine::Vector3>(const engine::Ray&)> platedFoodHit;
    // The tray's half size (x, y) around its centre that counts as over the tray, in its own space.
    engine::Vector2 trayHalfSize{1.7f, 0.35f};
    // The shelf's half size (x, y) around the section's own place.
    engine::Vector2 shelfHalfSize{1.6f, 0.2f};
    // How far the shelf sinks into the closed tray, out of the view (it rises as the tray opens).
    float closedDrop = 0.6f;
    float slideTime = 0.25f;

    const std::vector<engine::Ref<CondimentBottle>>& condiments() const { return _condiments; }
    const std::vector<ParticleEntry>& pool() const { return _condimentParticles; }
    const std::vector<GamesKit::Zuduze::STTouchRef>& touches() const { return _touches; }
    bool IsOpen() const;

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    bool IsInterestedInTouch(const GamesKit::Zuduze::STTouchRef& touch);
    CondimentBottle* ColliderToCondiment(const engine::BoxCollider* collider) const;
    // The row shown (it rises into its place) or hidden (it sinks out of view, its bottles put
    // back), sliding over `slideTime` seconds, or at once.
    void Show(bool animate);
    void Hide(bool animate);
    float shownAmount() const { return _shown; }
    void ReleaseTouches();
    void OnCloseMainTray() { ReleaseTouches(); }
    void OnOpenMainTray() {}
    // One burst of the bottle's spray; `layer` -1 over the scene, else over the tray.
    void Emit(CondimentBottle& condiment, int emitCount, int layer);
    engine::Ref<engine::ParticleSystem> GetParticleSystem(CondimentBottle& condiment, int layer);
    bool IsCondimentGrabbedOverScene(float minDist) const;
    // The tray's copies of the sprays' materials: its own at the plating table, where they draw
    // a little nearer the eye as the plated foods do, and the ones for every other station.
    MaterialCache& GetMaterialCache(bool platePresentation) {
        return platePresentation ? _presentationMaterials : _normalMaterials;
    }
    // Whether the screen point (pixels) lies on the tray's strip of plates, `minDist` pixels inside
    // its edge (a bottle carried above its shelf is over the scene).
    bool IsScreenPositionOverTray(engine::Vector2 screen, float minDist) const;
    bool IsScreenPositionOverShelf(engine::Vector2 screen) const;
    // The touch on the bottles' plane (world space), and that plane's distance from the camera.
    engine::Vector3 TouchToTrayPos(const GamesKit::Zuduze::STTouch& touch) const;

    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    std::vector<engine::Ref<CondimentBottle>> _condiments;
    std::vector<ParticleEntry> _condimentParticles;
    MaterialCache _normalMaterials;
    MaterialCache _presentationMaterials;
    std::vector<GamesKit::Zuduze::STTouchRef> _touches;
    bool _subscribed = false;
    bool _wasOpen = false;
    engine::Vector3 _openLocalPosition{0.0f};
    // How far the row is in its place (1) or sunk away (0).
    float _shown = 1.0f;
};

// The built-in spray: small round drops falling under gravity that hit the 2-D world and die there.
GAMES_SUSHI_API engine::Ref<engine::GameObject> MakeCondimentSpray();

} // namespace Maroki
