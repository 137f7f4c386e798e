// VumoPhoto::SubmoduleInfo, registered so the submodule map can name it.
#include "framework/presentation/Photo/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoPhoto {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoPhoto
