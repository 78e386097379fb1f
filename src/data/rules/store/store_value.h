#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// A list that a record and the store hold together.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

/// The value of one field. The save holds nothing (`monostate`), bools, ints, texts and lists of the three; `double`
/// and `any` carry the kinds that no record uses, which last only as long as the process.
using QVRValue = std::variant<std::monostate, bool, int, std::string, SharedList<bool>, SharedList<int>,
                              SharedList<std::string>, double, std::any>;

/// Field name to value.
struct QVRItem : std::map<std::string, QVRValue, std::less<>> {
    using map::map;
};

/// Item key to item: the whole saved state.
using QVRItems = std::map<std::string, QVRItem, std::less<>>;

/// The field that names an item's schema.
inline constexpr const char* schemaField = "_qvrSchema";

/// Bools, numbers and texts convert into one another where that makes sense; any other kind only into itself.
/// Throws when the value does not convert.
template <class T>
T valueAs(const QVRValue& value) {
    if constexpr (std::is_same_v<T, SharedList<bool>> || std::is_same_v<T, SharedList<int>> ||
                  std::is_same_v<T, SharedList<std::string>>) {
        return std::get<T>(value);
    } else {
        return std::any_cast<T>(std::get<std::any>(value));
    }
}
template <>
bool valueAs<bool>(const QVRValue& value);
template <>
int valueAs<int>(const QVRValue& value);
template <>
float valueAs<float>(const QVRValue& value);
template <>
std::string valueAs<std::string>(const QVRValue& value);

/// A node of the master data: a scalar, an array or an object. Copies are deep.
class QVRMasterValue {
public:
    /// Throws for a text that is no JSON.
    static QVRMasterValue parse(std::string_view json);

    [[nodiscard]] const QVRMasterValue* find(std::string_view name) const;

    /// The member as a `T`; the type's default when it is absent or does not convert.
    template <class T>
    [[nodiscard]] T TryGet(std::string_view name) const {
        const QVRMasterValue* member = find(name);
        return member ? member->as<T>() : T();
    }

    /// The elements of an array member; none when it is absent.
    template <class T>
    [[nodiscard]] std::vector<T> TryGetList(std::string_view name) const {
        std::vector<T> list;
        if (const QVRMasterValue* member = find(name)) {
            for (const QVRMasterValue& element : member->elements) list.push_back(element.as<T>());
        }
        return list;
    }

    QVRValue scalar;
    std::vector<QVRMasterValue> elements;
    std::map<std::string, QVRMasterValue, std::less<>> members;

private:
    template <class T>
    [[nodiscard]] T as() const {
        try {
            return valueAs<T>(scalar);
        } catch (const std::exception&) {
            return T();
        }
    }
};

}  // namespace game
