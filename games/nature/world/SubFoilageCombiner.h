// The undergrowth of one segment merged into one mesh; in the overview only the kinds visible
// there are merged.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Feldra::Runtime::Nature {

class SubFoilageInstance;

class GAMES_NATURE_API SubFoilageCombiner {
public:
    void AddObject(SubFoilageInstance* obj);
    void RemoveObject(SubFoilageInstance* obj);
    void Combine(bool useLODMeshs, bool isOverView);

    std::vector<SubFoilageInstance*> objects;
    std::vector<engine::CombineInstance> combineInstanceArray;
    engine::Ref<engine::Mesh> mesh;
    engine::Bounds Bounds;
    int overviewCount = 0;
};

} // namespace Feldra::Runtime::Nature
