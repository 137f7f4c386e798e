// PlatingFoodAccessoryManager: the plating table's stickers. It owns the sticker boxes and a
// dragger per dragging finger, takes the touches the plating tool passes it (a box, a sticker on
// the plate, a second finger while a sticker is held), keeps a held sticker within a space above
// the plate (1 across from the grid's middle, 0.2..2 above it), and keeps the list of stickers on
// the plate, the oldest flying off while there are more than kMaxAccessoriesOnPlate. It also keeps
// each plated food's stickers, bottom first (numbered from 1 as they come): a food carrying more
// than kMaxAccessoriesOnFood drops its bottom one, one a frame.
//
// The boxes open once the plate first holds food (`plateHasFood`, asked each frame until then).
// Sounds go through `playSound`; what it needs of the plate comes through its hooks (filled by
// the scene).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class AccessoryDragger;
class PlatingFood;
class PlatingFoodAccessory;
class PlatingFoodAccessoryBox;
class RotationGUI;
class SelectionGUI;

class GAMES_SUSHI_API PlatingFoodAccessoryManager : public MasterBehaviour {
public:
    static constexpr int kMaxAccessoriesOnPlate = 50;
    static constexpr int kMaxAccessoriesOnFood = 10;
    static constexpr float kRayLength = 100.0f;
    enum class Sound { BoxLidOpen, BoxTouchDown, BoxTouchRelease, StickerTouchDown, StickerPlaced, StickerFlyingAway };

    // Where a ray meets a plated food or a placed sticker.
    struct Hit {
        engine::Vector3 point{0.0f}, normal{0.0f, 0.0f, 1.0f};
        float distance = 0.0f;
        engine::Ref<PlatingFood> food;
        engine::Ref<PlatingFoodAccessory> accessory;
    };

    PlatingFoodAccessoryManager();
    PlatingFoodAccessoryManager(const PlatingFoodAccessoryManager& o);
    ~PlatingFoodAccessoryManager() override;

    // A sticker's look sits on the not-on-photo layer while it shows in its box and on the
    // stickers' layer once placed (the layers named so, numbered as the game's layer list does).
    static constexpr const char* kAccessoryLayerName = "Vumo22";
    static constexpr const char* kDoNotShowOnPhotoLayerName = "Vumo20";
    static constexpr int kAccessoryLayerIndex = 22, kDoNotShowOnPhotoLayerIndex = 20;
    int AccessoryLayer() const;
    int DoNotShowOnPhotoLayer() const;

    std::vector<engine::Ref<PlatingFoodAccessoryBox>> accessoryBoxes;
    float accessoryAppearTime = 0.5f, accessoryDisappearTime = 0.5f, accessoryPlaceTime = 0.4f;
    float minDragHeight = 0.2f, maxDragHeight = 2.0f;
    engine::Ref<RotationGUI> rotationGui;
    std::function<bool()> plateHasFood;
    std::function<engine::Ref<engine::Transform>()> gridTransform;
    std::function<std::vector<engine::Ref<PlatingFood>>()> platingFoods;
    std::function<engine::Ref<SelectionGUI>()> selectionGui; // a ring to show under a held sticker
    std::function<void(Sound, const engine::Vector3& at)> playSound;
    std::function<void()> stickerThrown; // a tap on an open box

    bool HasOpenedBoxes() const { return _hasOpenedBoxes; }
    void OpenBoxes();
    bool IsTouchingBox(const GamesKit::Zuduze::STTouch& touch) const { return IsTouchingBoxID(touch) >= 0; }
    int IsTouchingBoxID(const GamesKit::Zuduze::STTouch& touch) const;

    // The plating tool's touches: whether a finger coming down is the stickers', and its steps.
    bool WantsTouch(const GamesKit::Zuduze::STTouch& touch) const;
    void OnTouchStart(GamesKit::Zuduze::STTouch& touch);
    void OnTouchUpdate(GamesKit::Zuduze::STTouch& touch);
    void OnTouchEnd(GamesKit::Zuduze::STTouch& touch);

    void StartDragAccessoryFromBox(GamesKit::Zuduze::STTouch& touch,
                                   const engine::Ref<PlatingFoodAccessory>& accessory);
    bool TryStartDragTouch(GamesKit::Zuduze::STTouch& touch);
    void TryUpdateDragTouch(const GamesKit::Zuduze::STTouch& touch);
    void TryEndDragTouch(const GamesKit::Zuduze::STTouch& touch);
    bool IsTouchingFood(const engine::Ray& ray) const;
    engine::Ref<PlatingFoodAccessory> TouchToAccessory(const engine::Ray& ray) const;
    // The nearest plated food or placed sticker the ray meets within kRayLength (`skip` and what
    // stands on it left out).
    bool CastPlacing(const engine::Ray& ray, Hit& hit, const PlatingFoodAccessory* skip) const;
    // Where the ray meets that one food within kRayLength.
    static bool CastFood(const engine::Ray& ray, const engine::Ref<PlatingFood>& food, Hit& hit);
    engine::Vector3 TouchToPos(const engine::Vector2& screen) const;
    engine::Vector3 ClampPos(const engine::Vector3& pos) const;
    bool IsDraggingSticker() const { return _currentDragger != nullptr; }

    void AddAccessoryToScene(PlatingFoodAccessory& accessory);
    void RemoveAccessoryFromScene(const PlatingFoodAccessory& accessory);
    void RemoveBottomAccessoryFromScene();
    int GetAccessoriesInSceneCount() const { return static_cast<int>(_accessoriesInScene.size()); }
    const std::vector<engine::WeakRef<PlatingFoodAccessory>>& accessoriesInScene() const { return _accessoriesInScene; }
    // A food's stickers, bottom first. Adding one numbers it (its stackIndex: the count it makes)
    // unless the food holds it already, and hangs it from the food's parenting transform.
    void AddAccessoryToFood(const engine::Ref<PlatingFood>& food, PlatingFoodAccessory& accessory);
    // Off whatever food holds it.
    void RemoveAccessoryFromFood(const PlatingFoodAccessory& accessory);
    int GetAccessoriesCount(const PlatingFood& food) const;
    engine::Ref<PlatingFoodAccessory> GetBottomAccessory(const PlatingFood& food) const;
    // The bottom sticker flies off silently and leaves both lists.
    void RemoveBottomAccessory(const PlatingFood& food);
    // The food leaves the plate (to the tray, the table or away): the stickers it still carries fly
    // off silently, top first, with those stuck on them; its list goes. Stickers already moved off
    // it (a served food's go on with its copy) only leave the list.
    void RemoveAllAccessories(const PlatingFood& food);
    // The plate is served: the list starts again (the stickers themselves stay with their foods).
    void ClearAccessoriesInScene() { _accessoriesInScene.clear(); }
    // Lets every held sticker go as if its finger had lifted.
    void ForceRelease();
    void Play(Sound sound, const engine::Vector3& at) const {
        if (playSound) playSound(sound, at);
    }

    void Init() override;
    void Tick() override;
    void LateTick() override;

private:
    AccessoryDragger* AddDragger(const GamesKit::Zuduze::STTouch& touch, PlatingFoodAccessory& accessory);
    std::unique_ptr<AccessoryDragger> ReleaseDragger(int touchIndex);

    std::vector<std::unique_ptr<AccessoryDragger>> _draggers;
    AccessoryDragger* _currentDragger = nullptr;
    std::vector<engine::WeakRef<PlatingFoodAccessory>> _accessoriesInScene;
    struct FoodAccessories {
        engine::WeakRef<PlatingFood> food;
        std::vector<engine::WeakRef<PlatingFoodAccessory>> accessories; // bottom first
    };
    std::vector<FoodAccessories> _foodAccessories;
    FoodAccessories* ListOf(const PlatingFood& food);
    const FoodAccessories* ListOf(const PlatingFood& food) const;
    bool _hasOpenedBoxes = false;
    engine::Vector2 _initTouchToStickerDelta{0.0f};
};

} // namespace Maroki
