// PlatingFoodAccessoryBox: one of the sticker boxes beside the plating table's plate. Closed until
// asked to open (the first food on the plate), it lifts its lid openDelayTime later and shows one
// sticker of its list at a time. A tap on the open box throws the sticker away and shows the next
// design; a press that moves more than 5 % of the screen pulls a copy of the sticker out and hands
// it to the sticker manager's dragger. Pressed, the box's body squashes down a little (a tenth of a
// second there and back), its lid staying open on it.
//
// PlatingFoodAccessoryList: a box's designs (sticker templates, in order) and the indices one of
// which is picked at random as the first shown.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class PlatingFoodAccessory;
class PlatingFoodAccessoryManager;

struct GAMES_SUSHI_API PlatingFoodAccessoryList {
    std::vector<engine::Ref<engine::GameObject>> accessoryPrefabs;
    std::vector<int> randomStartingIndexes;
};

class GAMES_SUSHI_API PlatingFoodAccessoryBox : public MasterBehaviour {
public:
    static constexpr float kPullOut = 0.05f;     // of the screen, from where the press began
    static constexpr float kLidOpenTime = 0.3f;  // the lid's swing
    static constexpr float kPressTime = 0.1f;    // the press's squash, and its way back
    static constexpr float kPressSquash = 0.12f; // of the body's height, pressed

    PlatingFoodAccessoryBox() = default;
    PlatingFoodAccessoryBox(const PlatingFoodAccessoryBox& o)
        : MasterBehaviour(o), openDelayTime(o.openDelayTime), openBoxAudioPitch(o.openBoxAudioPitch),
          accessoryList(o.accessoryList) {}

    float openDelayTime = 0.1f;
    float openBoxAudioPitch = 1.0f;
    PlatingFoodAccessoryList accessoryList;
    engine::Ref<engine::Transform> stickerRootTransform, lidTransform;
    // The box's look (its base and lid), squashed by a press; the stickers are not in it.
    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<engine::BoxCollider> colliderRef;
    PlatingFoodAccessoryManager* accessoryManager = nullptr;

    void OpenBoxWithDelay();
    void OpenBox();
    bool IsOpen() const { return _isBoxOpen; }
    bool IsTouchingBox(const GamesKit::Zuduze::STTouch& touch) const;
    void OnTouchBoxStart(GamesKit::Zuduze::STTouch& touch);
    void OnTouchBoxUpdate(GamesKit::Zuduze::STTouch& touch);
    void OnTouchBoxEnd(const GamesKit::Zuduze::STTouch& touch, bool cycleStickers);
    bool IsPressedBy(int touchIndex) const { return _pressed && _currentTouch == touchIndex; }
    // A copy of the sticker shown, made to be dragged; the box's own one goes at once.
    engine::Ref<PlatingFoodAccessory> GetCurrentAccessoryInstance();
    void ThrowCurrentAccessory();
    void CycleToNextAccessory();
    void AppearCurrentAccessoryStart(float waitTime);
    void AppearNextAccessory();
    void AppearCurrentAccessoryAgain();
    PlatingFoodAccessory* currentAccessory() const;
    int currentAccessoryIndex() const { return _currentAccessoryIndex; }
    const std::vector<engine::Ref<PlatingFoodAccessory>>& accessories() const { return _accessories; }
    // How far the press has squashed the body now, 0..1.
    float pressAmount() const { return _pressT; }

    // The design shown first on opening: one of randomStartingIndexes at random (the first design
    // without any; an index outside the list's range is brought into it).
    void ChooseFirstDesign();

    void Setup() override;
    void Tick() override;

private:
    void MakeAccessories();

    std::vector<engine::Ref<PlatingFoodAccessory>> _accessories;
    int _currentAccessoryIndex = -1;
    bool _pressed = false;
    int _currentTouch = 0;
    bool _isBoxOpen = false;
    float _timeCalledToOpen = 0.0f;
    float _lidT = 0.0f;
    engine::Quaternion _lidClosed{1, 0, 0, 0};
    float _pressT = 0.0f;
    engine::Vector3 _bodyRestScale{1.0f};
    bool _bodyRestTaken = false;
};

} // namespace Maroki
