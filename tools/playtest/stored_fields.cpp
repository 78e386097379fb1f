/*
 * Reads, writes and compares single record fields through JSON. Each operation finds the record's
 * view by item name, takes the field's current value from it, and lets the kind of that value
 * decide how typed text is understood. No table of field types is needed, but a field must already
 * exist to be written or compared.
 */
#include "playtest/stored_fields.h"

#include <nlohmann/json.hpp>

#include "data/rules/data_manager.h"
#include "data/rules/store/record_store.h"

namespace playtest {
namespace {

using namespace game;
using Json = nlohmann::json;

template <class T>
constexpr bool isScalar = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<SharedList<T>> = true;

// The top records are asked in this order, and the first that finds the item wins.
IQVRData& viewOf(const std::string& item) {
    using namespace SDDataManager;
    for (IQVRData* top :
         std::initializer_list<IQVRData*>{&player(), &settings(), &woodTeam(), &stoneTeam(), &copperTeam()}) {
        if (IQVRData* view = top->findView(item)) return *view;
    }
    throw std::runtime_error("no record lists the item " + item);
}

QVRValue valueOf(const StoredField& field) {
    const QVRItem fields = viewOf(field.item).SaveToDict();
    const auto found = fields.find(field.name);
    if (found == fields.end()) throw std::runtime_error(field.item + " has no field " + field.name);
    return found->second;
}

// A list is held through a pointer and is written out as its elements. Kinds that are neither
// scalar nor list become null.
Json toJson(const QVRValue& value) {
    const auto convert = []<class T>(const T& held) -> Json {
        if constexpr (isScalar<T>) return held;
        if constexpr (isList<T>) return *held;
        return nullptr;
    };
    return std::visit(convert, value);
}

/// Reads `text` as a value of the same kind as `model`.
QVRValue parseLike(const QVRValue& model, const std::string& text) {
    // Text that is not JSON gives a discarded value instead of an exception here. A string field
    // never looks at it; for the other scalars and lists, get() throws and the catch below turns
    // that into the common message.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto convert = [&]<class T>(const T&) -> QVRValue {
        if constexpr (std::is_same_v<T, std::string>) return text;
        if constexpr (isScalar<T>) return json.get<T>();
        if constexpr (isList<T>)
            return std::make_shared<typename T::element_type>(json.get<typename T::element_type>());
        return {};
    };
    try {
        // For an int field, 2.5 is cut to 2, which differs from 2.5 and is refused. Likewise true
        // becomes 1, which is not equal to true.
        QVRValue value = std::visit(convert, model);
        // Converting back shows a number that was cut to fit.
        if (std::holds_alternative<std::string>(value) || toJson(value) == json) return value;
    } catch (const Json::exception&) {
    }
    throw std::runtime_error(text + " is not a value of the same kind as " + toJson(model).dump());
}

}  // namespace

std::string StoredField::read() const {
    return toJson(valueOf(*this)).dump();
}

void StoredField::write(const std::string& value) const {
    // The text is parsed before anything is saved, so a value of the wrong kind throws and leaves
    // the record as it was.
    QVRDataManager::SaveValue(item, name, parseLike(valueOf(*this), value));
    viewOf(item).reloadField(name);
}

bool StoredField::compare(const std::string& comparison, const std::string& value) const {
    // Texts are ordered by length first, then by content: "9" comes before "10", though plain text
    // order would put it after. This matches number order only for digits without leading zeros.
    // Other kinds all get length 0 and compare by value alone.
    const auto sortKey = [](const Json& json) { return std::pair(json.is_string() ? json.dump().size() : 0, json); };
    const QVRValue stored = valueOf(*this);
    const auto left = sortKey(toJson(stored));
    const auto right = sortKey(toJson(parseLike(stored, value)));
    if (comparison == "==") return left == right;
    if (comparison == "!=") return left != right;
    if (comparison == "<") return left < right;
    if (comparison == "<=") return left <= right;
    if (comparison == ">") return left > right;
    if (comparison == ">=") return left >= right;
    throw std::runtime_error("no such comparison: " + comparison);
}

void saveRecords() {
    player();  // opens the store
    QVRDataManager::Save();
}

}  // namespace playtest
