// MaskableGraphic: a graphic that rect masks above it clip (unless `maskable` is off).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/Graphic.h"

namespace engine {

class ENGINE_UI_API MaskableGraphic : public Graphic {
public:
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool v);

private:
    bool m_Maskable = true;
};

} // namespace engine
