/*
 * Loads, saves, copies and resets records, and implements their plain, text and list fields. Each
 * field adds itself to its record's list when constructed, and the record does its work by walking
 * that list. Loading takes master values first, then sets Key, then lays saved values over them,
 * because the saved lookups read Key. Loading fills a field directly, while assigning a plain or
 * text field also writes to the store.
 */
#include "data/rules/records/record.h"

#include <random>
#include <stdexcept>

#include "data/rules/store/record_store.h"

namespace game {
namespace {

/// "QVRHeroData" gives "Hero".
std::string_view SchemaName(std::string_view className) {
    // Cuts by length without checking, so a name needs at least seven characters. Only one suffix
    // goes: "QVRAchievementDataData" gives "AchievementData".
    className.remove_prefix(std::string_view("QVR").size());
    className.remove_suffix(std::string_view("Data").size());
    return className;
}

}  // namespace

void throwAbsentRecord() {
    throw std::logic_error("followed an absent record");
}

RecordField::RecordField(IQVRData& owner, const char* name) : name(name), owner(owner) {
    owner.fields.push_back(this);
}

const std::string& RecordField::itemKey() const {
    return owner.Key;
}

void RecordField::reset() {
    QVRDataManager::ResetToDefault(itemKey(), name);
    // An empty item rather than null, so a text field counts as set after a reset even without a
    // master item.
    const QVRMasterValue emptyItem;
    const QVRMasterValue* item = QVRDataManager::Get(itemKey());
    loadMaster(item ? item : &emptyItem);
    // Asked for after loadMaster(), so these are the master item's links.
    for (IQVRData* linked : linkedRecords()) linked->ResetAll();
}

IQVRData::IQVRData(std::string_view className) : schema(SchemaName(className)) {}

void IQVRData::open(std::string_view key) {
    LoadFromDict(key, QVRDataManager::Get(key));
    QVRDataManager::RegisterItem(schema, Key);
}

// Searches depth first, so the links must not form a cycle.
IQVRData* IQVRData::findView(std::string_view key) {
    if (Key == key) return this;
    for (const RecordField* field : fields) {
        for (IQVRData* linked : field->linkedRecords()) {
            if (IQVRData* found = linked->findView(key)) return found;
        }
    }
    return nullptr;
}

// With nothing saved, the field keeps its current value rather than returning to the master value.
void IQVRData::reloadField(std::string_view name) {
    for (RecordField* field : fields) {
        if (field->name == name) field->loadSaved();
    }
}

void IQVRData::LoadFromDict(std::string_view key, const QVRMasterValue* dict) {
    for (RecordField* field : fields) field->loadMaster(dict);
    LoadFromSavedData(key);
}

void IQVRData::LoadFromSavedData(std::string_view key) {
    Key = key;
    for (RecordField* field : fields) field->loadSaved();
}

QVRItem IQVRData::SaveToDict() const {
    QVRItem dict;
    dict[schemaField] = std::string(schema);
    for (const RecordField* field : fields) field->addTo(dict);
    return dict;
}

void IQVRData::ResetAll() {
    for (RecordField* field : fields) field->reset();
    // Passes null when there is no master item, so text fields with nothing saved end up unset,
    // unlike after a lone reset().
    LoadFromDict(Key, QVRDataManager::Get(Key));
}

// Pairs fields by position, that is by declaration order, so both records must be of the same
// class.
void IQVRData::copyFrom(const IQVRData& other, bool deep) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->copyFrom(*other.fields[i], deep);
}

std::string IQVRData::uniqueKey() {
    std::random_device entropy;  // not the game's generator, whose sequence the rules depend on
    // The form of a version 4 UUID: the 4 and the 8 stay, and the 30 x's become random hex digits.
    std::string key = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : key) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return key;
}

template <class T>
ValueField<T>& ValueField<T>::operator=(T newValue) {
    if (newValue == value) return *this;
    value = newValue;
    QVRDataManager::Setter<T>()(itemKey(), name, value);
    return *this;
}

template <class T>
void ValueField<T>::loadMaster(const QVRMasterValue* item) {
    value = item ? item->TryGet<T>(name) : T();
}

template <class T>
void ValueField<T>::loadSaved() {
    value = QVRDataManager::Getter<T>()(itemKey(), name, value);
}

template <class T>
void ValueField<T>::addTo(QVRItem& dict) const {
    dict[name] = value;
}

// Goes through assignment, so a value that differs from the copy's own is saved under the copy's
// key.
template <class T>
void ValueField<T>::copyFrom(const RecordField& other, bool /*deep*/) {
    *this = static_cast<const ValueField&>(other);
}

template class ValueField<bool>;
template class ValueField<int>;

TextField& TextField::operator=(std::string_view text) {
    // An unset field already reads as empty, so hasValue lets a first "" be written; a second one
    // is skipped.
    if (hasValue && text == value) return *this;
    value = text;
    hasValue = true;
    QVRDataManager::SetString(itemKey(), name, value);
    return *this;
}

void TextField::loadMaster(const QVRMasterValue* item) {
    hasValue = item != nullptr;
    value = item ? item->TryGet<std::string>(name) : "";
}

void TextField::loadSaved() {
    const QVRValue* saved = QVRDataManager::savedValue(itemKey(), name);
    if (!saved || std::holds_alternative<std::monostate>(*saved)) return;
    hasValue = true;
    value = QVRDataManager::GetString(itemKey(), name, value);
}

void TextField::addTo(QVRItem& dict) const {
    dict[name] = value;
}

void TextField::copyFrom(const RecordField& other, bool /*deep*/) {
    const auto& source = static_cast<const TextField&>(other);
    // Assigning an unset source would save an empty text for the copy.
    if (source.hasValue) *this = source;
}

template <class T>
void ListField<T>::writeBack() {
    QVRDataManager::Setter<SharedList<T>>()(itemKey(), name, this->list);
}

template <class T>
void ListField<T>::loadMaster(const QVRMasterValue* item) {
    this->replace(item ? item->TryGetList<T>(name) : std::vector<T>());
}

template <class T>
void ListField<T>::loadSaved() {
    // Null means nothing was saved and keeps the master list; a saved empty list still replaces
    // it.
    if (auto saved = QVRDataManager::Getter<SharedList<T>>()(itemKey(), name, nullptr)) this->list = std::move(saved);
}

template <class T>
void ListField<T>::addTo(QVRItem& dict) const {
    dict[name] = this->list;
}

template <class T>
void ListField<T>::copyFrom(const RecordField& other, bool /*deep*/) {
    // Copies the elements, so the two records do not share a list. replace() saves nothing, hence
    // the write-back.
    this->replace(static_cast<const ListField&>(other).items());
    writeBack();
}

template class ListField<bool>;
template class ListField<int>;
template class ListField<std::string>;

}  // namespace game
