/*
 * Links between records are saved as keys and held in memory as opened views. Loading turns keys
 * into records with openRecord, and saving reduces records to their Key. The two field templates
 * share this path through the GetCustom and SetCustom functions: one holds a single record that
 * may be null, the other an ordered list.
 */
#pragma once

#include "data/rules/records/record.h"
#include "data/rules/store/record_store.h"

// The bodies of the fields that link to other records. Only records.cpp, which instantiates them, includes this.
namespace game {

template <class T>
std::vector<Record<T>> openRecords(const std::vector<std::string>& keys) {
    std::vector<Record<T>> records;
    records.reserve(keys.size());
    for (const std::string& key : keys) records.push_back(openRecord<T>(key));
    return records;
}

template <class T>
SharedList<std::string> keysOf(const std::vector<Record<T>>& records) {
    // Order and duplicates are kept. No entry may be null, because each one's Key is read.
    auto keys = std::make_shared<std::vector<std::string>>();
    for (const Record<T>& record : records) keys->push_back(record->Key);
    return keys;
}

namespace QVRDataManager {

/// A new view of the saved key; `fallback` when none is saved or it is a view of that key already.
template <class T>
Record<T> GetCustom(std::string_view key, std::string_view field, Record<T> fallback) {
    const std::string present = fallback ? fallback->Key : "";
    // The present key serves as the default, so "nothing saved" and "same key saved" both end in
    // the comparison below and keep the view already held.
    const std::string saved = GetString(key, field, present);
    return saved == present ? fallback : openRecord<T>(saved);
}

template <class T>
void SetCustom(std::string_view key, std::string_view field, const Record<T>& record) {
    SetString(key, field, record->Key);
}

template <class T>
std::vector<Record<T>> GetCustomList(std::string_view key, std::string_view field, std::vector<Record<T>> fallback) {
    // The null default tells "nothing saved" from a saved list without entries: an empty list that
    // is not null still replaces the fallback.
    const SharedList<std::string> keys = GetStringList(key, field, nullptr);
    return keys ? openRecords<T>(*keys) : std::move(fallback);
}

template <class T>
void SetCustomList(std::string_view key, std::string_view field, const std::vector<Record<T>>& records) {
    SetStringList(key, field, keysOf(records));
}

}  // namespace QVRDataManager

template <class T>
ReferenceField<T>& ReferenceField<T>::operator=(const Record<T>& newRecord) {
    if (newRecord == record) return *this;
    // Reads the new record's Key, so newRecord may be null only when the field is null too, which
    // returns above.
    QVRDataManager::SetCustom(itemKey(), name, newRecord);
    record = newRecord;
    return *this;
}

template <class T>
void ReferenceField<T>::loadMaster(const QVRMasterValue* item) {
    // Sets the member directly instead of using operator=, so loading a default does not write it
    // to the save.
    record = item ? openRecord<T>(item->TryGet<std::string>(name)) : nullptr;
}

template <class T>
void ReferenceField<T>::loadSaved() {
    record = QVRDataManager::GetCustom(itemKey(), name, record);
}

template <class T>
void ReferenceField<T>::addTo(QVRItem& dict) const {
    dict[name] = record ? record->Key : "";
}

template <class T>
void ReferenceField<T>::copyFrom(const RecordField& other, bool deep) {
    const Record<T>& source = static_cast<const ReferenceField&>(other).record;
    // A null source leaves the present link in place. Otherwise operator= also saves the key,
    // which for a deep copy is that of the clone.
    if (source) *this = deep ? source->DeepClone() : source;
}

template <class T>
std::vector<IQVRData*> ReferenceField<T>::linkedRecords() const {
    if (!record) return {};
    // A plain pointer that owns nothing; it must not outlive the record.
    return {&*record};
}

template <class T>
void RecordListField<T>::writeBack() {
    // Saves which records are listed and in what order, not their contents.
    QVRDataManager::SetCustomList(itemKey(), name, this->items());
}

template <class T>
void RecordListField<T>::loadMaster(const QVRMasterValue* item) {
    this->clear();
    if (item) *this = openRecords<T>(item->TryGetList<std::string>(name));
}

template <class T>
void RecordListField<T>::loadSaved() {
    *this = QVRDataManager::GetCustomList(itemKey(), name, this->items());
}

template <class T>
void RecordListField<T>::addTo(QVRItem& dict) const {
    dict[name] = keysOf(this->items());
}

template <class T>
void RecordListField<T>::copyFrom(const RecordField& other, bool deep) {
    // Clearing comes before reading, so `other` must be a different field. It must also have the
    // same type, as the cast is unchecked.
    this->clear();
    for (const Record<T>& source : static_cast<const RecordListField&>(other)) {
        this->push_back(deep ? source->DeepClone() : source);
    }
    writeBack();
}

template <class T>
std::vector<IQVRData*> RecordListField<T>::linkedRecords() const {
    std::vector<IQVRData*> views;
    for (const Record<T>& record : *this) views.push_back(&*record);
    return views;
}

}  // namespace game
