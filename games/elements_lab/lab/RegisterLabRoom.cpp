// Registration of the lab floor's room parts.
#include "games/elements_lab/lab/RegisterLabRoom.h"

#include "games/elements_lab/kit/DeviceLockFilter.h"
#include "games/elements_lab/lab/BodyGravityScale.h"
#include "games/elements_lab/lab/BopAnimation.h"
#include "games/elements_lab/lab/CheckPlayerPrefs.h"
#include "games/elements_lab/lab/DisplayIntervalAnimator.h"
#include "games/elements_lab/lab/Follow.h"
#include "games/elements_lab/lab/GUIController.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/lab/LabIntro.h"
#include "games/elements_lab/lab/LabShelfCollider.h"
#include "games/elements_lab/lab/MoveIntervalAnimator.h"
#include "games/elements_lab/lab/RotationAnimator.h"
#include "games/elements_lab/lab/ScaleParticles.h"
#include "games/elements_lab/lab/ShadowVolume.h"
#include "games/elements_lab/lab/ToolButton.h"
#include "games/elements_lab/lab/UVFrameAnimator.h"
#include "games/elements_lab/lab/WaveAnimator.h"

#include "engine/core/TypeOf.h"

namespace Zintra {

// Makes the lab floor's components known to the engine's type registry, with one call per type.
// Each type is a template argument, so a new component needs both its include above and a line
// here. No call uses the result of another, so this function itself sets no order among them. It
// keeps no record of having run, unlike RegisterTitleComponents, so a second call goes through the
// whole list again.
void RegisterLabRoom() {
    engine::TypeRegistry::Register<ToolButton>();
    engine::TypeRegistry::Register<LabIntro>();
    engine::TypeRegistry::Register<CheckPlayerPrefs>();
    engine::TypeRegistry::Register<GUIController>();
    engine::TypeRegistry::Register<LabDrag>();
    engine::TypeRegistry::Register<LabShelfCollider>();
    engine::TypeRegistry::Register<BodyGravityScale>();
    engine::TypeRegistry::Register<BopAnimation>();
    engine::TypeRegistry::Register<DisplayIntervalAnimator>();
    engine::TypeRegistry::Register<MoveIntervalAnimator>();
    engine::TypeRegistry::Register<RotationAnimator>();
    engine::TypeRegistry::Register<WaveAnimator>();
    engine::TypeRegistry::Register<UVFrameAnimator>();
    engine::TypeRegistry::Register<Follow>();
    engine::TypeRegistry::Register<ScaleParticles>();
    engine::TypeRegistry::Register<ShadowVolume>();
    engine::TypeRegistry::Register<DeviceLockFilter>();
    // Neither this type nor IsNotchIOSDeviceFilter has an include of its own name above; both
    // reach this function through another header, so check these two lines when trimming the
    // includes.
    engine::TypeRegistry::Register<DeviceLock>();
    engine::TypeRegistry::Register<IsNotchIOSDeviceFilter>();
}

} // namespace Zintra
