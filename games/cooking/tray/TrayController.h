// TrayController: the tray along the bottom of the kitchen where food waits between tools. It
// holds five plates (never removed), a row of temporary spots in front of them (the table's food
// while a tool is shown, and food the tools push out), and the condiments at its start. It slides
// 11 units up to open and down to close, scrolls sideways under a finger with a rubber band past
// its ends (1.5 times the finger's move in the frying pan), takes kitchen food carried onto it
// (floating over it until let go on a plate), opens by itself when food is held in the bottom
// fifth of the screen for 0.5 s while the shelf is closed, and closes on a release elsewhere once
// it is nearly open. It lives in "Game" for the whole visit.
//
// The tray reaches what lies above its floor (the tool loader, the interface's tray button, the
// shelf) only through hooks the scenes fill: OnToolLoaded and OnToolWillBeDestroyed are called by
// the placement on the loader's events of the same names, OnTrayOpen and OnTrayClose turn the
// tray button, and ShelfTrayHooks answer for the shelf.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/tray/TrayShelfLink.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace Brasko {

class FoodGameObject;
class FoodInstance;
class TrayItem;
class TrayPlate;
class TraySpot;
class TrayTemporarySpot;

class GAMES_COOKING_API TrayController : public GamesKit::Zuduze::SingleBehaviour<TrayController>,
                                         public TrayShelfLink {
public:
    static constexpr float PLATE_WIDTH = 8.2f;
    static constexpr float kHiddenDrop = 11.0f;
    // Slices of one kind share a plate up to this many.
    static constexpr int kMaxSlicesPerPlate = 15;

    // Scene settings.
    engine::Ref<engine::Transform> TrayShelf, PlateHolder, TempSpotHolder, TrayStuffHolder, ScreenLeftSide;
    float InitialRotationRange = 30.0f;
    // Makers of one plate, one temporary spot and one tray food (the scene's templates).
    std::function<engine::Ref<engine::GameObject>()> PlatePrefab, TempSpotPrefab, TrayFoodPrefab;
    engine::Ref<engine::Collider> TrayCollider;
    // Read over 0..2 by the absorb flight.
    engine::AnimationCurve FoodAbsorbCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}}};
    float LerpTime = 1.0f;
    float ScrollRubberStrength = 0.14f; // not read
    int TrayLayer = 10;
    engine::AnimationCurve RubberCurve{{{0.0f, 0.0f}, {1.0f, 0.6f}, {4.0f, 1.0f}}};
    float OpenTrayDelay = 0.5f;
    float CondimentWidth = 0.0f;
    // A tray food's largest scale: its kitchen size in the tray's own units (1 when the tray is
    // drawn at the kitchen's size; the reciprocal of the tray's scale otherwise).
    float MaxFoodScale = 1.0f;

    // State.
    float trayOrgY = 0.0f, trayHiddenY = 0.0f;
    bool IsClosed = true;
    engine::Ref<FoodGameObject> currentFoodGameObject;
    STTouchRef foodTouch;
    std::vector<engine::Ref<TrayPlate>> plates;
    std::vector<engine::Ref<TrayTemporarySpot>> tempSpots; // newest first
    std::vector<engine::Ref<TrayItem>> trayItemsInScene;
    std::vector<engine::Ref<TrayItem>> trayItems;
    STTouchRef scrollTouch;
    engine::Vector3 scrollLastPos{0.0f};
    float holderTargetX = 0.0f, holderOrgX = 0.0f;
    float trayLength = 20.0f;
    float screenLeftSideX = 0.0f;
    float plateHolderOrgX = 0.0f;
    float str = 0.0f;
    engine::Vector3 orgScrollPos{0.0f};
    float orgHolderX = 0.0f;
    float openTrayTimer = 0.0f;
    STTouchRef openTouch;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // One frame of the tray's own work (timer, height, camera, floating food, layout, scroll).
    void Step(float dt);

    // --- TrayShelfLink ---
    bool IsTrayClosed() const override { return IsClosed; }
    void Open() override;
    void Close() override;
    void OnShelfOpen() override { Close(); }
    void OnFrigdeOpen() override { Close(); }
    void AbsorbFood(FoodGameObject* fgo) override;
    bool GotFood() const override;
    int FoodCount() const override;
    std::size_t TrayItemsInSceneCount() const override { return trayItemsInScene.size(); }
    int GetTrayLayer() const override { return TrayLayer; }

    float TotalSpotsWidth() const;
    void RecomputeTrayLength();
    void AddPlate();
    engine::Ref<TrayTemporarySpot> AddNewTempSpot();
    void AddTempTraySpotsWithTableFood();
    TrayTemporarySpot* FindSpotWithFoodID(const FoodInstance& food) const;
    void RemoveTempTraySpots();
    void RemoveTempTraySpot(TrayTemporarySpot* spot);
    void RemoveTempSpot(TrayTemporarySpot* spot);
    TraySpot* FindClosestAvailablePlateForFood(const FoodInstance& food, const engine::Vector3& point) const;
    TraySpot* FindClosestPlate(const engine::Vector3& point, const std::vector<TraySpot*>* ignores) const;
    // A sideways swipe handed over by a tray food or a condiment becomes the scroll touch.
    void TakeDrag(const STTouchRef& touch);
    void LoseScrollTouch() { scrollTouch = nullptr; }
    void ReleaseFoodTouch();
    void ReleaseTouch(const STTouchRef& touch);
    void OnTrayItemMoved(TrayItem* item);
    void OnTrayItemReturnedToTray(TrayItem* item);
    const std::vector<engine::Ref<TrayItem>>& GetTrayItemsInScene() const { return trayItemsInScene; }
    TrayPlate* GetAPlate() const;
    engine::Quaternion GetPlateRotation() const;
    float GetPlateZ() const;

    // The tool loader's events (the scenes call these on them).
    void OnToolLoaded();
    void OnToolWillBeDestroyed() {}

    bool TouchFilter(const STTouch& touch) const;
    bool OpenTouchFilter(const STTouch& touch) const;
    bool TouchOutsideFilter(const STTouch& touch) const;
    void OnTouch(const STTouchList& touches);

    // The scroll factor of the loaded tool: 1.5 in the frying pan, else 1.
    static float ScrollFactor();

private:
    void StepOpenByItself(float dt);
    void StepShelfHeight(float dt);
    void StepFloatingFood();
    void PlacePlates(float dt);
    void PlaceTempSpots(float dt);
    void StepScroll(float dt);
    float ScrollDepth() const;
    float DropDepth() const;
    bool shelfStarted_ = false;
    bool touchesRegistered_ = false;
    engine::WeakRef<DedozaZazad> manager_;
};

} // namespace Brasko
