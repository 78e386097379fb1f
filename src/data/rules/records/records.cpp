/*
 * Defines the constructors of the record classes and instantiates the link fields that join
 * records to each other. A constructor hands its class name to the base, the member fields are
 * then built and register themselves, and only then does open() load their values and register the
 * item with the store. Creating a view is therefore enough to make its key known there.
 */
#include "data/rules/records/linked_fields.h"
#include "data/rules/records/player_record.h"
#include "data/rules/records/setting_record.h"

namespace game {

// A record can load only once its fields exist, so each constructor does it rather than the base.
#define QVR_CONSTRUCTOR(Class, Base)                    \
    Class::Class(std::string_view key) : Base(#Class) { \
        open(key);                                      \
    }

// The class name also decides the schema name, so renaming a class changes what SaveToDict()
// writes: "QVRArmorData" is saved as "Armor".
QVR_CONSTRUCTOR(QVRAchievementData, IQVRData)
QVR_CONSTRUCTOR(QVRAchievementDataData, IQVRData)
QVR_CONSTRUCTOR(QVRArmorData, IQVRData)
QVR_CONSTRUCTOR(QVRCopperTeamData, MineTeamData)
QVR_CONSTRUCTOR(QVRDecorationData, IQVRData)
QVR_CONSTRUCTOR(QVRDispatchData, IQVRData)
QVR_CONSTRUCTOR(QVREmployeeTeamData, IQVRData)
QVR_CONSTRUCTOR(QVREmployerData, IQVRData)
QVR_CONSTRUCTOR(QVREquipmentData, IQVRData)
QVR_CONSTRUCTOR(QVRForgeData, IQVRData)
QVR_CONSTRUCTOR(QVRGoodData, IQVRData)
QVR_CONSTRUCTOR(QVRHLMaterialData, IQVRData)
QVR_CONSTRUCTOR(QVRHandheldData, IQVRData)
QVR_CONSTRUCTOR(QVRHeroData, IQVRData)
QVR_CONSTRUCTOR(QVRJobsData, IQVRData)
QVR_CONSTRUCTOR(QVRLeagueData, IQVRData)
QVR_CONSTRUCTOR(QVRNpcData, IQVRData)
QVR_CONSTRUCTOR(QVRPlayerData, IQVRData)
QVR_CONSTRUCTOR(QVRPotionData, IQVRData)
QVR_CONSTRUCTOR(QVRRelicData, IQVRData)
QVR_CONSTRUCTOR(QVRSettingData, IQVRData)
QVR_CONSTRUCTOR(QVRStatueData, IQVRData)
QVR_CONSTRUCTOR(QVRStoneData, IQVRData)
QVR_CONSTRUCTOR(QVRStoneTeamData, MineTeamData)
QVR_CONSTRUCTOR(QVRTargetData, IQVRData)
QVR_CONSTRUCTOR(QVRWoodTeamData, MineTeamData)

template class ReferenceField<QVRAchievementDataData>;
// Instantiating the class also instantiates linkedRecords(), which returns the target as an
// IQVRData*, so the target's full definition must be included above.
template class ReferenceField<QVRDecorationData>;
template class ReferenceField<QVRDispatchData>;
template class ReferenceField<QVREmployeeTeamData>;
template class ReferenceField<QVREquipmentData>;
template class ReferenceField<QVRForgeData>;
template class ReferenceField<QVRLeagueData>;
template class ReferenceField<QVRRelicData>;
template class ReferenceField<QVRTargetData>;

// A separate template from ReferenceField, so a class used both ways, such as QVRTargetData, needs
// a line in each group.
template class RecordListField<QVRAchievementData>;
template class RecordListField<QVRArmorData>;
template class RecordListField<QVREmployerData>;
template class RecordListField<QVREquipmentData>;
template class RecordListField<QVRGoodData>;
template class RecordListField<QVRHLMaterialData>;
template class RecordListField<QVRHandheldData>;
template class RecordListField<QVRHeroData>;
template class RecordListField<QVRJobsData>;
template class RecordListField<QVRNpcData>;
template class RecordListField<QVRPotionData>;
template class RecordListField<QVRRelicData>;
template class RecordListField<QVRStatueData>;
template class RecordListField<QVRStoneData>;
template class RecordListField<QVRTargetData>;

}  // namespace game
