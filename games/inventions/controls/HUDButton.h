// The three push buttons of the on-screen controls. HUDButton presses the character's button with
// its own press clips and gains usage credit even while hidden; HUDBlockWalkButton does nothing at
// all while hidden; HUDSecondButton always reports the press to the character's second button with
// the hidden flag and lets the character decide. Hiding or disabling a held button lets go of it.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDButton : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> buttonModel;
    std::string buttonDownAnimation = "LeftButtonDown";
    std::string buttonUpAnimation = "LeftButtonUp";

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(buttonModel);
    }
};

class GAMES_INVENTIONS_API HUDBlockWalkButton : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> buttonModel;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void DisableHud() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(buttonModel);
    }
};

class GAMES_INVENTIONS_API HUDSecondButton : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> buttonModel;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void DisableHud() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(buttonModel);
    }
};

} // namespace Tinkra::Scripts::HUDModules
