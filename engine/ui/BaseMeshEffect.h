// BaseMeshEffect: the base of mesh modifiers that sit beside a graphic on its object. Enabling,
// disabling or changing an effect rebuilds the graphic's vertices.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

class ENGINE_UI_API BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    // The graphic on the same object (looked up once).
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetGraphicDirty() const;

private:
    mutable Graphic* m_Graphic = nullptr;
};

} // namespace engine
