// The freezer's frost: Frost on the frosting plate writes the cold into its material's "_Mask"
// (three layers that come in one after another: x from a cold of 0.3 on, y at once, z from 0.1 on,
// each eased in); FrezzFloor writes 0.8 x the cold into its floor's "_Progress". FreezeSnap sits on
// the freezing effect: its two entry points play its children "iceShatterFlash" and
// "iceShatterStart".
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API Frost : public engine::Component {
public:
    engine::Ref<engine::Material> mat;
    // The "_Mask" a cold gives.
    static engine::Vector4 MaskFor(float cold);
    void Start() override;
    void UpdateFrost(float cold);
};

class GAMES_ELEMENTS_LAB_API FrezzFloor : public SingleBehaviour<FrezzFloor> {
public:
    engine::Ref<engine::Material> mat;
    void Start() override;
    void UpdateFrost(float cold);
};

class GAMES_ELEMENTS_LAB_API FreezeSnap : public engine::Component {
public:
    static constexpr const char* kFlash = "iceShatterFlash";
    static constexpr const char* kStart = "iceShatterStart";
    void PlayIceShatterFlash();
    void PlayIceShatterStart();

private:
    void PlayChild(const char* name);
};

GAMES_ELEMENTS_LAB_API void RegisterFrost();

} // namespace Zintra
