// ObjectPool: the scene's pool of named template copies (grid pages and tiles of the menu, later
// free blocks and photo frames). Parked copies are inactive children of `containerObject`; a copy
// keeps its template's name, which is how it finds its way back. The scene's pool is reached
// through `instance`, set while the pool's component lives.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string_view>
#include <vector>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API ObjectPool : public engine::Component {
public:
    // The pool of the scene; null when none lives.
    static ObjectPool* instance;

    // The templates, each known by its name (kept inactive: they are never shown themselves).
    std::vector<engine::Ref<engine::GameObject>> objectPrefabs;
    // Parked copies, one list per template in template order.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pooledObjects;
    // Copies to hold ready per template (missing entries take defaultBufferAmount).
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;
    // The parent of every parked copy (the pool's own object when unset).
    engine::Ref<engine::GameObject> containerObject;

    // The first parked copy of the template named objectType, taken out of the pool, put at the
    // scene's root and activated; when none is parked: none with onlyPooled, else a new copy.
    // None for a name no template has.
    engine::Ref<engine::GameObject> GetObjectForType(std::string_view objectType, bool onlyPooled);
    // Parks the object with its template's copies (once, however often it is pooled); an object
    // no template names is left alone.
    void PoolObject(const engine::Ref<engine::GameObject>& obj);

    // How many copies of the template are parked now (0 for an unknown name).
    int ParkedCount(std::string_view objectType) const;

protected:
    // Becomes the scene's pool and fills the buffers.
    void Awake() override;
    void OnDestroy() override;

private:
    int IndexOf(std::string_view name) const;
    engine::Ref<engine::GameObject> MakeCopy(int index) const;
};

} // namespace Tinkra::Scripts::Utilities
