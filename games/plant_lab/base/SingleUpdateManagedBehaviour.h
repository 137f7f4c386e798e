// SingleUpdateManagedBehaviour<T>: a single-instance component that also joins the update manager
// when it starts and leaves it when it is destroyed (Remove, which a type may override). Its slot
// is the last enabled one's, and any disable clears it; enabling a second one destroys nothing.
// Unlike UpdateManagedBehaviour it is never registered for touches and has no Destroy hook.
#pragma once

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include <memory>

namespace Gruvio {

template <class T>
class SingleUpdateManagedBehaviour
    : public GamesKit::Zuduze::SingleBehaviour<T, GamesKit::Zuduze::SinglePolicy::LastEnabled>,
      public virtual IUpdateManaged {
public:
    // Overrides call the base first.
    void Start() override { UpdateManager::Add(AsManaged()); }
    void OnDestroy() override { Remove(); }

protected:
    virtual void Remove() { UpdateManager::Remove(AsManaged()); }

    std::shared_ptr<IUpdateManaged> AsManaged() {
        auto self = this->template SelfRef<T>().shared();
        return std::shared_ptr<IUpdateManaged>(self, static_cast<IUpdateManaged*>(self.get()));
    }
};

} // namespace Gruvio
