// The three push buttons of the on-screen controls. HUDButton presses the character's button with
// its own press clips and gains usage credit even while hidden; HUDBlockWalkButton does nothing at
// all while hidden; HUDSecondButton always reports the press to the character's second button with
// the hidden flag and lets the character decide. Hiding or disabling a held button lets go of it.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

// What the three push buttons share: the model with the press clips, touched by its own box.
class GAMES_INVENTIONS_API HUDPushButton : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> buttonModel;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(buttonModel);
    }
};

class GAMES_INVENTIONS_API HUDButton : public HUDPushButton {
public:
    std::string buttonDownAnimation = "LeftButtonDown";
    std::string buttonUpAnimation = "LeftButtonUp";

    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void OnDisable() override;
};

class GAMES_INVENTIONS_API HUDBlockWalkButton : public HUDPushButton {
public:
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void DisableHud() override;
    void OnDisable() override;
};

class GAMES_INVENTIONS_API HUDSecondButton : public HUDPushButton {
public:
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void DisableHud() override;
    void OnDisable() override;
};

} // namespace Tinkra::Scripts::HUDModules
