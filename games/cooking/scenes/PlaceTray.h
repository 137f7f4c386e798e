// The tray's place in "Game": the tray along the bottom of the kitchen (its board, five plates,
// the temporary spots' holder and seven condiments), the tray camera that carries the audio
// listener, and the links the tray needs to the floors above it (the tool loader's events, the
// interface's tray button, the food code's absorb and layer slots), made as the tray starts and
// undone as it goes.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Brasko {

class TrayButton;
class TrayController;

// The tray's links upwards (one, on the tray's root). Start fills them, OnDestroy empties them.
class GAMES_COOKING_API TraySceneLink : public GamesKit::Zuduze::SingleBehaviour<TraySceneLink> {
public:
    engine::Ref<TrayController> tray;
    engine::Ref<TrayButton> trayButton;

    void Start() override;
    void OnDestroy() override;

private:
    void OnToolLoaded();
    void OnToolWillBeDestroyed();
    void OnTrayOpen();
    void OnTrayClose();
    bool linkedLoader_ = false;
};

// Builds the tray under "Game"'s root; returns the tray.
GAMES_COOKING_API engine::Ref<TrayController> PlaceTray(const engine::Ref<engine::GameObject>& gameRoot,
                                                        const engine::Ref<TrayButton>& trayButton);

} // namespace Brasko
