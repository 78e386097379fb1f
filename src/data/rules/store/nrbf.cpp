/*
 * Translates between the `Class` values and the full .NET type names found in a stream. The names
 * are built once from their parts; recognition strips the library details from both sides before
 * comparing, so the version that wrote the stream makes no difference.
 */
#include "data/rules/store/nrbf.h"

#include <array>

#include "data/rules/store/save_format.h"

namespace game::nrbf {
namespace {

constexpr std::string_view library = ", mscorlib";
constexpr std::string_view libraryVersion = ", Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view collections = "System.Collections.Generic.";

std::string generic(std::string_view name, std::initializer_list<std::string_view> arguments) {
    std::string full = std::string(collections).append(name) + "`" + std::to_string(arguments.size()) + "[";
    for (const std::string_view argument : arguments) {
        full.append("[").append(argument).append(library).append(libraryVersion).append("],");
    }
    // Each argument ends in a comma, and the last comma becomes the bracket that closes the list.
    full.back() = ']';
    return full;
}

std::array<std::string, classCount> makeClassNames() {
    constexpr std::string_view text = "System.String";
    constexpr std::string_view object = "System.Object";
    const std::string fields = generic("Dictionary", {text, object});
    // The order must match the enumerators of `Class`, whose values index this array.
    return {generic("Dictionary", {text, fields}),
            generic("KeyValuePair", {text, fields}),
            fields,
            generic("KeyValuePair", {text, object}),
            generic("List", {"System.Boolean"}),
            generic("List", {"System.Int32"}),
            generic("List", {text}),
            generic("GenericEqualityComparer", {text})};
}

std::string withoutLibraries(std::string_view name) {
    std::string bare;
    for (std::size_t at = name.find(library); at != std::string_view::npos; at = name.find(library)) {
        bare += name.substr(0, at);
        name.remove_prefix(std::min(name.find(']', at), name.size()));
    }
    return bare.append(name);
}

}  // namespace

const std::string& className(Class type) {
    static const auto names = makeClassNames();
    return names.at(static_cast<std::size_t>(type));
}

Class classNamed(std::string_view name) {
    const std::string bare = withoutLibraries(name);
    for (int i = 0; i < classCount; ++i) {
        // The expected name is stripped as well, since `className` includes the library.
        if (bare == withoutLibraries(className(static_cast<Class>(i)))) return static_cast<Class>(i);
    }
    // The default text comparer has had several names. It carries no data.
    if (bare.starts_with(collections) && bare.find("Comparer") != std::string::npos) return Class::Comparer;
    throw SaveFormatError("the stream holds a class that no save has");
}

}  // namespace game::nrbf
