// The placed nature object's combine transform.
#include "games/nature/world/NatureObject.h"

namespace Feldra::Runtime::Nature {

void NatureObjectInstance::UpdateTransform() {
    MeshCombineInstance.transform = engine::TRS(Positions, Rotation, Scale);
}

} // namespace Feldra::Runtime::Nature
