// Registration of the shared touch and audio library's component types.
#include "games/kit/sound/RegisterZuduze.h"

#include "games/kit/scene/SetRenderQuque.h"
#include "games/kit/screen/DeviceLockFilter.h"
#include "games/kit/sound/SAEditorTestEffect.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>

namespace GamesKit::Zuduze {

namespace {
// Registers one component type, either under its own name or under an alias built from the
// caller's namespace. RegisterZuduzeTypes runs it over the library's types with the same
// namespace, so one call gives them one kind of name, and a game that wants both kinds calls it
// twice.
template <class T>
void RegisterZuduzeType(std::string_view aliasNamespace, const char* name) {
    if (aliasNamespace.empty()) engine::TypeRegistry::Register<T>();
    else engine::TypeRegistry::Register<T>(std::string(aliasNamespace) + "." + name);
}
} // namespace

void RegisterZuduzeTypes(std::string_view aliasNamespace) {
    // The strings are the last part of the alias: with "Feldra.External.Zuduze" this type is found
    // as "Feldra.External.Zuduze.DedozaZazad". Renaming a class leaves its alias unchanged until
    // the string is edited.
    RegisterZuduzeType<DedozaZazad>(aliasNamespace, "DedozaZazad");
    RegisterZuduzeType<STColliderButton>(aliasNamespace, "STColliderButton");
    RegisterZuduzeType<VovadiDudov>(aliasNamespace, "VovadiDudov");
    RegisterZuduzeType<SASource>(aliasNamespace, "SASource");
    RegisterZuduzeType<DeviceLock>(aliasNamespace, "DeviceLock");
    RegisterZuduzeType<SetRenderQuque>(aliasNamespace, "SetRenderQuque");
    RegisterZuduzeType<SAEditorTestEffect>(aliasNamespace, "SAEditorTestEffect");
}

} // namespace GamesKit::Zuduze
