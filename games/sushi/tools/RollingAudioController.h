// RollingAudioController: the roll mat's sounds: touching and rolling the sheet, a roll that
// unrolls or finishes, the rice button and its splash, and the sheet dispenser. The tool, the
// dispenser and the rice button call it at their moments; the loops sound only while they are
// refreshed every frame (the game's audio fades one that is not), and the rolling loop's volume and
// pitch follow the roll's speed smoothly. Sounds played at a touch pan with it: (x / screen width -
// 0.5) x 0.8; the others sound from the middle. Bread and tofu sheets share the bread sounds.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Ref.h"

namespace Maroki {

class GAMES_SUSHI_API RollingAudioController : public AudioController {
public:
    RollingAudioController() = default;
    RollingAudioController(const RollingAudioController& o) : AudioController(o), audio(o.audio) {}

    // The roll mat's sound set (the restaurant's "rolling" sounds).
    struct Rolling {
        engine::Ref<SAEffect> StartRollingTouch_effect, EndRollingTouch_effect, Unroll_effect,
            EndRollingFinished_effect;
        engine::Ref<SALoop> RollingLoop_loop;
        engine::Ref<SAEffect> PutSheetGrab_effect, PutSheetEnd_effect, SwitchSheet_effect;
        engine::Ref<SALoop> PutSheetLoop_loop;
        engine::Ref<SAEffect> PutSheetBreadGrab_effect, PutSheetBreadEnd_effect;
        engine::Ref<SALoop> PutSheetBreadLoop;
        engine::Ref<SAEffect> PutRicePress_effect, PutRiceRelease_effect, PutRiceSplash_effect;
        engine::Ref<SALoop> PutRiceMachineLoop_loop;
    };
    Rolling audio;

    void RollingTouchStart(const STTouch& touch);
    // Each rolling frame, with the speed of the roll.
    void RollingTouchUpdate(float magnitude);
    void RollingTouchEnd(const STTouch& touch);
    void Unroll();
    void RollingFinished();
    void RiceButtonTouch(const STTouch& touch);
    void RiceButtonUpdate();
    void RiceButtonTouchEnd(const STTouch& touch);
    void StopButtonSounds();
    void RiceSplash();
    void SheetDispenserTouchStart(const STTouch& touch, FoodType foodType);
    void SheetDispenserTouchUpdate(const STTouch& touch, float pull, FoodType foodType);
    void SheetDispenserAddToWorkArea(FoodType foodType);
    void SheetDispenserSwitch();

    float rollSmoothVolume() const { return _rollSmoothVolume; }
    float rollSmoothPitch() const { return _rollSmoothPitch; }
    // Bread and tofu sheets sound alike.
    static bool SoundsLikeBread(FoodType type) {
        return type == FoodType::BREAD_SHEET || type == FoodType::TOFU_SHEETS;
    }
    // The pan of a sound played at the touch.
    static float PanAt(const STTouch& touch);

private:
    int PlayId(const engine::Ref<SASource>& source) const { return source ? source->PlayID : -1; }

    engine::Ref<SASource> _rollingLoopSource;
    float _rollSmoothVolume = 0.0f, _rollSmoothPitch = 0.0f;
    int _putRicePressID = -1, _putRiceReleaseID = -1, _riceSplashID = -1;
    engine::Ref<SASource> _riceButtonUpdateSource;
    engine::Ref<SASource> _PutSheetLoopSource;
};

} // namespace Maroki
