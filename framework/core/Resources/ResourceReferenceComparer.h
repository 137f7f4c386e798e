// Equality and hashing of references by their GUID text, for sets and dictionaries keyed by
// reference: two references to one asset are one key. Arguments must not be null.
#pragma once

#include "framework/core/Resources/IResourceReference.h"
#include "framework/core/Resources/ResourceReference.h"

#include <functional>
#include <string>

namespace VumoCore::Resources {

struct ResourceReferenceComparer {
    bool operator()(const ResourceReference& a, const ResourceReference& b) const { return a.Guid() == b.Guid(); }
    size_t operator()(const ResourceReference& r) const { return std::hash<std::string>()(r.Guid()); }
    bool Equals(const ResourceReference& a, const ResourceReference& b) const { return (*this)(a, b); }
    size_t GetHashCode(const ResourceReference& r) const { return (*this)(r); }
};

struct ResourceReferenceInterfaceComparer {
    bool operator()(const IResourceReference& a, const IResourceReference& b) const { return a.Guid() == b.Guid(); }
    size_t operator()(const IResourceReference& r) const { return std::hash<std::string>()(r.Guid()); }
    bool Equals(const IResourceReference& a, const IResourceReference& b) const { return (*this)(a, b); }
    size_t GetHashCode(const IResourceReference& r) const { return (*this)(r); }
};

} // namespace VumoCore::Resources
