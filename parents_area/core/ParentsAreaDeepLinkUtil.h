// ParentsAreaDeepLinkUtil: reads where the parents area should land out of a deep-link text
// ("Tab.Settings/Module.Language": a tab identifier, optionally a module identifier, joined by
// "/") and finds the configuration node that carries an identifier.
#pragma once

#include "parents_area/Export.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace VumoParentsArea {

class IConfigElement;

class PARENTS_AREA_API ParentsAreaDeepLinkUtil {
public:
    // The identifier that follows the keyword ("Tab" or "Module"; a full stop is added when it has
    // none). Empty for an empty text; none when the keyword is not in it. The keyword is found
    // without regard to case; the identifier keeps the text's own case.
    static std::optional<std::string> GetDeepLinkIdentifierFollowingKeyword(const std::string& deepLinkIdentifiers,
                                                                            std::string keyword, bool includeKeyword);
    static std::optional<std::string> GetDeepLinkTabIdentifier(const std::string& deepLinkIdentifiers,
                                                               bool includeKeyword);
    static std::optional<std::string> GetDeepLinkModuleIdentifier(const std::string& deepLinkIdentifiers,
                                                                  bool includeKeyword);
    // The first active node at or below `parent` (depth first, the parent itself first) whose
    // deep-link identifier equals `identifier` exactly; a node without one counts as none.
    static engine::Ref<IConfigElement> GetConfigElementByDeepLinkIdentifier(
        const engine::Ref<engine::GameObject>& parent, const std::optional<std::string>& identifier);
};

} // namespace VumoParentsArea
