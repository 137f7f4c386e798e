// The interface's types by name.
#include "games/nature/gui/GuiTypes.h"

#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiArt.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/MotionComponents.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/TreeToolButton.h"
#include "games/nature/gui/ZoomInToolBar.h"

#include "engine/core/TypeOf.h"

namespace Feldra::Runtime::Gui {

// Puts the interface's components into the engine's type registry one by one, then connects the
// logo bird's clip events and registers the interface's shaders. The function keeps no state of
// its own. The event step is separate from the type step because handlers are looked up by event
// name, which registering a class does not provide.
void RegisterGuiTypes() {
    using engine::TypeRegistry;
    // A new component needs a line in this list and its header included above, since the template
    // argument must be a declared type.
    TypeRegistry::Register<GuiController>();
    TypeRegistry::Register<GuiAlignment>();
    TypeRegistry::Register<GuiElement>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<ButtonView>();
    TypeRegistry::Register<BackButton>();
    TypeRegistry::Register<HomeButton>();
    TypeRegistry::Register<CloseButton>();
    TypeRegistry::Register<CameraButton>();
    TypeRegistry::Register<BottomBar>();
    TypeRegistry::Register<AnimalIcon>();
    TypeRegistry::Register<OverViewToolBar>();
    TypeRegistry::Register<OverViewToolBarView>();
    TypeRegistry::Register<TreeBar>();
    TypeRegistry::Register<TreeBarView>();
    TypeRegistry::Register<TreeButton>();
    TypeRegistry::Register<TreeToolButton>();
    TypeRegistry::Register<ZoomInToolBar>();
    TypeRegistry::Register<ZoomInToolBarView>();
    TypeRegistry::Register<PlayButton>();
    TypeRegistry::Register<LogoController>();
    TypeRegistry::Register<LogoBirdSoundController>();
    TypeRegistry::Register<PhotoPreview>();
    TypeRegistry::Register<MagnifyingGlass>();
    TypeRegistry::Register<ZoomToolButton>();
    TypeRegistry::Register<Rotate>();
    TypeRegistry::Register<RotationButton>();
    // A repeated call adds no second set of handlers, because the function behind it runs its
    // registrations only once in a process.
    LogoBirdSoundController::RegisterEvents();
    RegisterGuiShaders();
}

} // namespace Feldra::Runtime::Gui
