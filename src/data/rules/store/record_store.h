#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/store/save_files.h"
#include "data/rules/store/store_value.h"

namespace game {

struct QVRV2 {
    float x = 0, y = 0;
};
struct QVRV3 {
    float x = 0, y = 0, z = 0;
};
struct QVRV4 {
    float x = 0, y = 0, z = 0, w = 0;
};
struct QVRColor {
    float r = 0, g = 0, b = 0, a = 0;
};

/// The store under every record. It has two layers, both keyed by item and field: the master data, which a new game
/// starts from, and the modified data, which is what has been written since and the only layer that is saved.
/// Game code goes through the record classes and not through this.
namespace QVRDataManager {

QVRMasterValue& masterData();
QVRItems& ModifiedData();
const std::string& masterDataPath();
/// Whether the last `Init` succeeded. Until one has, nothing may be written over the save.
bool isOpen();

/// The master item of that key, or null.
const QVRMasterValue* Get(std::string_view key);
/// Both give nothing for a schema that is not indexed.
std::optional<std::vector<std::string>> GetAllDataKeysBySchema(std::string_view schema);
std::optional<QVRMasterValue> GetAllDataBySchema(std::string_view schema);

/// Adds the item to the modified data, unless it is there.
void RegisterItem(std::string_view schema, std::string_view key);
/// Forgets one saved field or, with an empty field name, the whole item.
void ResetToDefault(std::string_view itemName, std::string_view fieldName);
void SaveValue(std::string_view key, std::string_view field, QVRValue value);
/// The saved value of the field, or null. Master values are the caller's business.
const QVRValue* savedValue(std::string_view key, std::string_view field);
void logUnreadable(std::string_view key, std::string_view field, const std::exception& error);

/// Gives the saved value as a `T`, or `fallback` when there is none or (which is logged) it does not convert.
template <class T>
struct Getter {
    T operator()(std::string_view key, std::string_view field, T fallback) const {
        const QVRValue* value = savedValue(key, field);
        if (!value) return fallback;
        try {
            return valueAs<T>(*value);
        } catch (const std::exception& error) {
            logUnreadable(key, field, error);
            return fallback;
        }
    }
    T operator()(std::string_view key, T fallback) const { return (*this)(key, "", std::move(fallback)); }
};

template <class T>
struct Setter {
    void operator()(std::string_view key, std::string_view field, T value) const {
        SaveValue(key, field, QVRValue(std::move(value)));
    }
    void operator()(std::string_view key, T value) const { (*this)(key, "", std::move(value)); }
};

/// Declares Get<Name> and Set<Name>, and their ...List and ...TwoDList forms. Lists are shared, not copied.
#define QVR_VALUE_FAMILY(Name, Type)                                            \
    inline constexpr Getter<Type> Get##Name;                                    \
    inline constexpr Setter<Type> Set##Name;                                    \
    inline constexpr Getter<SharedList<Type>> Get##Name##List;                  \
    inline constexpr Setter<SharedList<Type>> Set##Name##List;                  \
    inline constexpr Getter<SharedList<std::vector<Type>>> Get##Name##TwoDList; \
    inline constexpr Setter<SharedList<std::vector<Type>>> Set##Name##TwoDList

QVR_VALUE_FAMILY(Bool, bool);
QVR_VALUE_FAMILY(Int, int);
QVR_VALUE_FAMILY(Float, float);
QVR_VALUE_FAMILY(String, std::string);
QVR_VALUE_FAMILY(Vector2, QVRV2);
QVR_VALUE_FAMILY(Vector3, QVRV3);
QVR_VALUE_FAMILY(Vector4, QVRV4);
QVR_VALUE_FAMILY(Color, QVRColor);

#undef QVR_VALUE_FAMILY

}  // namespace QVRDataManager

/// The items of the master data.
namespace QVRItemKeys {
inline constexpr const char* Player_playerData = "playerData";
inline constexpr const char* Setting_settings = "settings";
inline constexpr const char* WoodTeam_woodTeam = "woodTeam";
inline constexpr const char* StoneTeam_stoneTeam = "stoneTeam";
inline constexpr const char* CopperTeam_copperTeam = "copperTeam";
inline constexpr const char* HLMaterial_Material10073 = "Material10073";
inline constexpr const char* HLMaterial_Material10026 = "Material10026";
inline constexpr const char* Potion_Potion10042 = "Potion10042";
}  // namespace QVRItemKeys

/// The schemas: the names of the record classes without "QVR" and "Data".
namespace QVRSchemaKeys {
inline constexpr const char* Player = "Player";
inline constexpr const char* Handheld = "Handheld";
inline constexpr const char* Stone = "Stone";
inline constexpr const char* Hero = "Hero";
inline constexpr const char* Relic = "Relic";
inline constexpr const char* Target = "Target";
inline constexpr const char* EmployeeTeam = "EmployeeTeam";
inline constexpr const char* League = "League";
inline constexpr const char* Employer = "Employer";
inline constexpr const char* Decoration = "Decoration";
inline constexpr const char* Dispatch = "Dispatch";
inline constexpr const char* WoodTeam = "WoodTeam";
inline constexpr const char* StoneTeam = "StoneTeam";
inline constexpr const char* CopperTeam = "CopperTeam";
inline constexpr const char* Forge = "Forge";
inline constexpr const char* HLMaterial = "HLMaterial";
inline constexpr const char* Armor = "Armor";
inline constexpr const char* Equipment = "Equipment";
inline constexpr const char* Potion = "Potion";
inline constexpr const char* Good = "Good";
inline constexpr const char* Npc = "Npc";
inline constexpr const char* Achievement = "Achievement";
inline constexpr const char* AchievementData = "AchievementData";
inline constexpr const char* Setting = "Setting";
inline constexpr const char* Jobs = "Jobs";
inline constexpr const char* Statue = "Statue";
}  // namespace QVRSchemaKeys

}  // namespace game
