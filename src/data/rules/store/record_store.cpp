/*
 * Keeps the master data, the modified data and an index from schema to item keys in one state
 * object of the world. Opening goes from the asset text through parsing and the loading of the
 * save to the building of the index, and only then is the store marked open. Later reads and
 * writes go to one layer at a time; combining them is left to the callers.
 */
#include "data/rules/store/record_store.h"

#include <set>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"

namespace game::QVRDataManager {
namespace {

constexpr std::string_view schemaDefinitionPrefix = "_qvrSchema_";

struct Store {
    QVRMasterValue masterData;
    QVRItems modifiedData;
    // The sets are sorted, so the keys of a schema come out in alphabetical order and without
    // duplicates.
    std::map<std::string, std::set<std::string>, std::less<>> dataKeysBySchema;
    std::string masterDataPath;
    bool isOpen = false;
};

Store& store() {
    return world().state<Store>();
}

// Goes through the master data first, because that pass decides which schemas exist. A saved item
// is then added only if its schema is already among them.
void BuildDataKeysBySchemaList() {
    auto& index = store().dataKeysBySchema;
    index.clear();
    for (const auto& [key, item] : masterData().members) {
        if (!key.starts_with(schemaDefinitionPrefix)) index[item.TryGet<std::string>(schemaField)].insert(key);
    }
    for (const auto& [key, item] : ModifiedData()) {
        const auto* schema = std::get_if<std::string>(savedValue(key, schemaField));
        if (schema && index.contains(*schema)) index[*schema].insert(key);
    }
}

/// Looks before it inserts, so that a write to a known field builds no key.
template <class Map>
auto& entry(Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace

bool Init(std::string_view filePath) {
    store().isOpen = false;
    store().masterDataPath = filePath;
    const std::optional<std::string> text = world().assets().read(std::string(filePath) + ".json");
    if (!text) {
        logError("DovrelQVR the master text resource is null: " + std::string(filePath));
        return false;
    }
    return InitFromText(*text);
}

bool InitFromText(std::string_view dataString) {
    logDebug("Dovrel QVRInit...");
    // Cleared here too, since this can be called without `Init`; any exception below then leaves
    // the store closed.
    store().isOpen = false;
    try {
        masterData() = QVRMasterValue::parse(dataString);
        // Must come before the index is built, which also reads the modified data.
        LoadModData();
        BuildDataKeysBySchemaList();
        store().isOpen = true;
    } catch (const std::exception& error) {
        device().analytics->event("QVRLoadException", error.what());
        logError(error.what());
    }
    return isOpen();
}

QVRMasterValue& masterData() {
    return store().masterData;
}

QVRItems& ModifiedData() {
    return store().modifiedData;
}

const std::string& masterDataPath() {
    return store().masterDataPath;
}

bool isOpen() {
    return store().isOpen;
}

const QVRMasterValue* Get(std::string_view key) {
    return masterData().find(key);
}

std::optional<std::vector<std::string>> GetAllDataKeysBySchema(std::string_view schema) {
    const auto found = store().dataKeysBySchema.find(schema);
    if (found == store().dataKeysBySchema.end()) return std::nullopt;
    return std::vector(found->second.begin(), found->second.end());
}

// Copies master items only. A key that exists just in the modified data is listed by
// `GetAllDataKeysBySchema` but left out here.
std::optional<QVRMasterValue> GetAllDataBySchema(std::string_view schema) {
    const auto keys = GetAllDataKeysBySchema(schema);
    if (!keys) return std::nullopt;
    QVRMasterValue items;
    for (const std::string& key : *keys) {
        if (const QVRMasterValue* item = Get(key)) items.members.emplace(key, *item);
    }
    return items;
}

void RegisterItem(std::string_view schema, std::string_view key) {
    if (ModifiedData().contains(key)) return;
    // Writing the schema field is what creates the item, so the check above finds it on the next
    // call. It also lets the index be rebuilt from a save.
    SetString(key, schemaField, std::string(schema));
    entry(store().dataKeysBySchema, schema).emplace(key);
}

void ResetToDefault(std::string_view itemName, std::string_view fieldName) {
    const auto item = ModifiedData().find(itemName);
    if (item == ModifiedData().end()) return;
    if (fieldName.empty()) {
        // The schema index is not touched, so the key stays listed until the index is next built.
        ModifiedData().erase(item);
    } else {
        // The item itself remains, even when this was its last field.
        item->second.erase(std::string(fieldName));
    }
}

// Creates the item and the field if they are missing, but does not index the item; `RegisterItem`
// does that.
void SaveValue(std::string_view key, std::string_view field, QVRValue value) {
    entry(entry(ModifiedData(), key), field) = std::move(value);
}

// The pointer leads into the modified data itself, so it must not be kept across a reset of the
// field or the loading of another save.
const QVRValue* savedValue(std::string_view key, std::string_view field) {
    const QVRItems& items = ModifiedData();
    const auto item = items.find(key);
    if (item == items.end()) return nullptr;
    const auto value = item->second.find(field);
    return value == item->second.end() ? nullptr : &value->second;
}

void logUnreadable(std::string_view key, std::string_view field, const std::exception& error) {
    logError("DovrelQVR " + std::string(key) + "." + std::string(field) + " is of the wrong type: " + error.what());
}

}  // namespace game::QVRDataManager
