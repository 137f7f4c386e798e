// MenuAttribute: the base of the attributes with which framework and game code describe the
// authoring tool's menus (items, folders, separators, asset creation, validation): the type the
// entry belongs to, its "/"-separated path and its sort key. The running app only holds them.
// Also the sort shorthands and the hot-key prefixes the authoring tool's menus understand.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Type;
}

namespace VumoCore::Menu {

enum class Sort : int32_t { Default = 0, Above = -1, Below = 1 };

struct Key {
    static constexpr const char* Alt = "&";
    static constexpr const char* Command = "%";
    static constexpr const char* Ctrl = "%";
    static constexpr const char* Option = "&";
    static constexpr const char* Shift = "#";
};

class MenuAttribute {
public:
    virtual ~MenuAttribute() = 0;

    const engine::Type* Context() const { return m_Context; }
    void SetContext(const engine::Type* context) { m_Context = context; }
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    int32_t Sort() const { return m_Sort; }
    void SetSort(int32_t sort) { m_Sort = sort; }

protected:
    MenuAttribute(const engine::Type* context, std::string path, int32_t sort)
        : m_Context(context), m_Path(std::move(path)), m_Sort(sort) {}

private:
    const engine::Type* m_Context = nullptr;
    std::string m_Path;
    int32_t m_Sort = 0;
};

inline MenuAttribute::~MenuAttribute() = default;

} // namespace VumoCore::Menu
