// KeychainStoreUtil: the secure-store interface of another platform. This platform has no such
// store: every set and contains answers false, every get answers nothing, deletes do nothing.
#pragma once

#include <optional>
#include <string>

namespace VumoUtils {

// Answers secure-store calls without touching any storage, so that code written against this
// interface also builds and runs here. The arguments are ignored and no state is held, so calls
// may come in any order and a value just set is not found afterwards.
class KeychainStoreUtil {
public:
    // False tells the caller that the value was not kept; true would make it rely on a later read
    // that finds nothing.
    static bool SetStringInKeychain(const std::string& key, const std::string& value, bool synchronized) {
        return false;
    }
    // An empty optional keeps a missing value distinct from a stored empty text.
    static std::optional<std::string> GetStringFromKeychain(const std::string& key, bool synchronized) {
        return std::nullopt;
    }
    static void DeleteStringFromKeychain(const std::string& key, bool synchronized) {}
    static bool KeychainContainsKey(const std::string& key, bool synchronized) { return false; }

    static bool SetStringInSharedKeychain(const std::string& key, const std::string& value, const std::string& service,
                                          const std::string& group, bool synchronized) {
        return false;
    }
    static std::optional<std::string> GetStringFromSharedKeychain(const std::string& key, const std::string& service,
                                                                  const std::string& group, bool synchronized) {
        return std::nullopt;
    }
    static void DeleteStringFromSharedKeychain(const std::string& key, const std::string& service,
                                               const std::string& group, bool synchronized) {}
    static bool SharedKeychainContainsKey(const std::string& key, const std::string& service, const std::string& group,
                                          bool synchronized) {
        return false;
    }
};

} // namespace VumoUtils
