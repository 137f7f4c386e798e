// Registration of the lab toolkit's components.
#include "games/elements_lab/kit/RegisterKit.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ShadowDepth.h"

#include "engine/core/TypeOf.h"

namespace Zintra {

void RegisterKit() {
    engine::TypeRegistry::Register<DedozaZazad>();
    engine::TypeRegistry::Register<STColliderButton>();
    engine::TypeRegistry::Register<LabCamera>();
    engine::TypeRegistry::Register<ShadowDepth>();
    engine::TypeRegistry::Register<EffectGroup>();
}

} // namespace Zintra
