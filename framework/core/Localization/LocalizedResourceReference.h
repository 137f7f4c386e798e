// LocalizedResourceReference<T>: a localized reference to assets of type T, loaded for the
// current locale (or a given identifier, language or locale) at once or over frames. The
// concrete references: LocalizedResourceReference<engine::Object> (any asset),
// LocalizedAudioClipReference, LocalizedMeshReference, LocalizedPrefabReference and the string
// tables (LocalizedStringReference).
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LocalizedResourceReferenceBase.h"
#include "framework/core/Localization/LocalizedResourceReferenceLoaderRequest.h"

#include "engine/core/TypeOf.h"

#include <memory>

namespace VumoLocalization {

template <class T>
class FRAMEWORK_CORE_API LocalizedResourceReference : public LocalizedResourceReferenceBase {
public:
    using Request = LocalizedResourceReferenceLoaderRequest<T>;

    const engine::Type& GetResourceType() const override { return engine::Type::Of<T>(); }

    std::shared_ptr<Request> Load() { return Load(Locale::Current()); }
    std::shared_ptr<Request> Load(const std::string& identifier) {
        return Make(GetResourceReference(identifier), false);
    }
    std::shared_ptr<Request> Load(const Language& language) { return Make(GetResourceReference(language), false); }
    std::shared_ptr<Request> Load(const Locale& locale) { return Make(GetResourceReference(locale), false); }
    std::shared_ptr<Request> LoadAsync() { return LoadAsync(Locale::Current()); }
    std::shared_ptr<Request> LoadAsync(const std::string& identifier) {
        return Make(GetResourceReference(identifier), true);
    }
    std::shared_ptr<Request> LoadAsync(const Language& language) { return Make(GetResourceReference(language), true); }
    std::shared_ptr<Request> LoadAsync(const Locale& locale) { return Make(GetResourceReference(locale), true); }

private:
    static std::shared_ptr<Request> Make(const engine::Ref<VumoCore::Resources::ResourceReference>& reference,
                                         bool async) {
        return std::make_shared<Request>(reference, async);
    }
};

} // namespace VumoLocalization
