// The cameras around room changes: RoomCameraContainer keeps one room camera alive,
// CameraContainer copies the main camera's framing, TempCameraContainer goes at a room change,
// and AtticCameraContainer pans the attic camera to x 6.5 when a victim leaves the attic.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

namespace Wispen {

class CameraContainer : public Container {
public:
    void OnEnable() override;
    void OnDisable() override { RemoveListener("Resize Camera"); }
    void Resize();
};

class GAMES_GHOST_HOUSE_API RoomCameraContainer : public Container {
public:
    static inline engine::GameObject* removeCam = nullptr;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RemoveListener("Pre Switch Room"); }
    void OnDestroy() override;
    void DestroyOldCam();
};

class GAMES_GHOST_HOUSE_API TempCameraContainer : public Container {
public:
    void OnEnable() override;
    void OnDisable() override { RemoveListener("Pre Switch Room"); }
};

class GAMES_GHOST_HOUSE_API AtticCameraContainer : public Container {
public:
    static inline float moveToX = 6.5f;
    static inline float moveSpeed = 2.0f;
    float defaultX = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Pan();
    void ResetPosition();

private:
    engine::Routine PanLoop();
};

} // namespace Wispen
