// Scopes that change how new objects come to life.
//
// AwakeBatch: while one is open, components created on active objects do not wake at once; when
// the outermost batch closes, they get Awake and OnEnable in creation order. Scene builders and
// Instantiate run inside one, so every object of a scene or of a copied tree is fully set up
// (fields assigned, children attached) before the first creation hook runs, just as when authored
// content is loaded. Code may open one to configure components before they wake.
//
// TemplateScope: objects created while one is open are templates: they belong to no scene and
// never wake, update or draw; Instantiate makes live copies of them.
#pragma once

#include "engine/core/Export.h"

namespace engine {

struct ENGINE_CORE_API AwakeBatch {
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

struct ENGINE_CORE_API TemplateScope {
    TemplateScope();
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
    static bool IsOpen();
};

} // namespace engine
