#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/number.h"

// A record is a typed view of one item of the record store. It keeps its own copy of every value, and a field writes
// a changed value through to the store at once:
//
//     player().gem += 5;
//     player().n_coin = player().n_coin.number() + 100;
//     auto hero = openRecord<QVRHeroData>("hero7");
//     player().heroesOwned.push_back(hero);
//     player().Set_heroesOwned();  // a list is written back by hand
//
// A field is not a value and cannot be copied: write `int gem = player().gem` or `.get()`, not `auto`.
namespace game {

class IQVRData;
class QVRMasterValue;
struct QVRItem;

[[noreturn]] void throwAbsentRecord();

/// A shared handle to a record view. Following an absent one throws.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    explicit Record(std::shared_ptr<T> view) : view(std::move(view)) {}

    explicit operator bool() const { return view != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!view) throwAbsentRecord();
        return *view;
    }
    /// The same view, not merely the same item.
    bool operator==(const Record&) const = default;

private:
    std::shared_ptr<T> view;
};

/// A new view of the item `key`. A key that the store does not know becomes a new item.
template <class T>
Record<T> openRecord(std::string_view key) {
    return Record<T>(std::make_shared<T>(key));
}

/// The same for a key made of a word and a number: `openRecord<QVRHeroData>("hero", 7)`.
template <class T>
Record<T> openRecord(std::string_view word, int number) {
    return openRecord<T>(std::string(word) + std::to_string(number));
}

/// What a record needs of each of its fields.
class RecordField {
public:
    RecordField(const RecordField&) = delete;
    RecordField& operator=(const RecordField&) = delete;

    /// Forgets the saved value and takes the master value again.
    void reset();

    /// The field's name in the store.
    const char* const name;

protected:
    RecordField(IQVRData& owner, const char* name);
    ~RecordField() = default;

    /// Takes the master item's value. Without a master item, takes the type's default.
    virtual void loadMaster(const QVRMasterValue* item) = 0;
    /// Takes the saved value, if there is one.
    virtual void loadSaved() = 0;
    virtual void addTo(QVRItem& dict) const = 0;
    /// `other` is the same field of another record.
    virtual void copyFrom(const RecordField& other, bool deep) = 0;
    [[nodiscard]] virtual std::vector<IQVRData*> linkedRecords() const { return {}; }

    [[nodiscard]] const std::string& itemKey() const;

private:
    friend class IQVRData;
    IQVRData& owner;
};

/// The base of every record class.
class IQVRData {
public:
    IQVRData(const IQVRData&) = delete;
    IQVRData& operator=(const IQVRData&) = delete;

    std::string Key;

    /// Takes the values of the master item `dict` (the type defaults without one), then the saved values over them.
    void LoadFromDict(std::string_view key, const QVRMasterValue* dict);
    void LoadFromSavedData(std::string_view key);
    [[nodiscard]] QVRItem SaveToDict() const;
    /// Resets every field, and the records that the master item links to.
    void ResetAll();
    /// Makes this a fresh view of the item `key`.
    void open(std::string_view key);
    /// This view, or one that it links to, whose item is `key`; null when there is none.
    IQVRData* findView(std::string_view key);
    /// Takes one field's saved value again, after the store was written to directly.
    void reloadField(std::string_view name);

protected:
    explicit IQVRData(std::string_view className);
    ~IQVRData() = default;

    template <class T>
    Record<T> clone(bool deep) const {
        Record<T> copy = openRecord<T>(uniqueKey());
        copy->copyFrom(*this, deep);
        return copy;
    }

private:
    friend class RecordField;
    static std::string uniqueKey();
    void copyFrom(const IQVRData& other, bool deep);

    std::string_view schema;
    std::vector<RecordField*> fields;
};

/// A bool or an int. Assigning the value it already holds writes nothing.
template <class T>
class ValueField final : public RecordField {
public:
    ValueField(IQVRData& owner, const char* name) : RecordField(owner, name) {}

    [[nodiscard]] T get() const { return value; }
    operator T() const { return value; }  // NOLINT(google-explicit-constructor)

    ValueField& operator=(T newValue);
    ValueField& operator=(const ValueField& other) { return *this = other.value; }
    ValueField& operator+=(int amount) { return *this = value + amount; }
    ValueField& operator-=(int amount) { return *this = value - amount; }
    ValueField& operator++() { return *this += 1; }
    ValueField& operator--() { return *this -= 1; }

private:
    void loadMaster(const QVRMasterValue* item) override;
    void loadSaved() override;
    void addTo(QVRItem& dict) const override;
    void copyFrom(const RecordField& other, bool deep) override;

    T value{};
};

using BoolField = ValueField<bool>;
using IntField = ValueField<int>;
extern template class ValueField<bool>;
extern template class ValueField<int>;

/// A text, a date, or (the `n_` fields) the digits of a `Number`. One that was never written reads as empty.
class TextField final : public RecordField {
public:
    TextField(IQVRData& owner, const char* name) : RecordField(owner, name) {}

    [[nodiscard]] const std::string& get() const { return value; }
    operator const std::string&() const { return value; }  // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return value; }    // NOLINT(google-explicit-constructor)
    [[nodiscard]] bool empty() const { return value.empty(); }
    [[nodiscard]] int size() const { return static_cast<int>(value.size()); }
    [[nodiscard]] Number number() const { return Number(value); }

    TextField& operator=(std::string_view text);
    TextField& operator=(const TextField& other) { return *this = std::string_view(other.value); }
    TextField& operator=(const Number& number) { return *this = Number::ConvertNumberToString(number); }

    bool operator==(std::string_view text) const { return value == text; }
    bool operator==(const TextField& other) const { return value == other.value; }
    friend std::string operator+(std::string text, const TextField& field) { return text += field.value; }
    friend std::string operator+(const TextField& field, const std::string& text) { return field.value + text; }

private:
    void loadMaster(const QVRMasterValue* item) override;
    void loadSaved() override;
    void addTo(QVRItem& dict) const override;
    void copyFrom(const RecordField& other, bool deep) override;

    std::string value;
    bool hasValue = false;
};

/// The vector-like face of a list field. Indexes are checked, and sizes are ints.
template <class T>
class FieldList {
public:
    std::vector<T>& items() { return *list; }
    [[nodiscard]] const std::vector<T>& items() const { return *list; }
    operator const std::vector<T>&() const { return *list; }  // NOLINT(google-explicit-constructor)

    auto begin() { return list->begin(); }
    auto end() { return list->end(); }
    [[nodiscard]] auto begin() const { return items().begin(); }
    [[nodiscard]] auto end() const { return items().end(); }
    [[nodiscard]] int size() const { return static_cast<int>(list->size()); }
    [[nodiscard]] bool empty() const { return list->empty(); }
    decltype(auto) operator[](int index) { return list->at(index); }
    decltype(auto) operator[](int index) const { return items().at(index); }

    void push_back(T item) { list->push_back(std::move(item)); }
    void clear() { list->clear(); }
    void removeAt(int index) {
        static_cast<void>(list->at(index));
        list->erase(list->begin() + index);
    }
    /// Removes the first equal element, if there is one.
    void remove(const T& item) {
        for (int i = 0; i < size(); ++i) {
            if (items()[i] == item) return removeAt(i);
        }
    }

protected:
    void replace(std::vector<T> newItems) { list = std::make_shared<std::vector<T>>(std::move(newItems)); }

    std::shared_ptr<std::vector<T>> list = std::make_shared<std::vector<T>>();
};

/// A list of ints, bools or texts. Once written back or loaded from the save it is the very list that the store
/// holds, so later changes in place reach the next save. Assigning makes a new list, which the store does not hold.
template <class T>
class ListField final : public RecordField, public FieldList<T> {
public:
    ListField(IQVRData& owner, const char* name) : RecordField(owner, name) {}

    ListField& operator=(std::vector<T> newItems) {
        this->replace(std::move(newItems));
        return *this;
    }
    void writeBack();

private:
    void loadMaster(const QVRMasterValue* item) override;
    void loadSaved() override;
    void addTo(QVRItem& dict) const override;
    void copyFrom(const RecordField& other, bool deep) override;
};

using IntListField = ListField<int>;
extern template class ListField<bool>;
extern template class ListField<int>;
extern template class ListField<std::string>;

/// A link to another record, stored as that record's key. It may be absent, but cannot be set to absent.
template <class T>
class ReferenceField final : public RecordField {
public:
    ReferenceField(IQVRData& owner, const char* name) : RecordField(owner, name) {}

    [[nodiscard]] const Record<T>& get() const { return record; }
    operator const Record<T>&() const { return record; }  // NOLINT(google-explicit-constructor)
    explicit operator bool() const { return static_cast<bool>(record); }
    T* operator->() const { return &*record; }
    T& operator*() const { return *record; }

    ReferenceField& operator=(const Record<T>& newRecord);
    ReferenceField& operator=(const ReferenceField& other) { return *this = other.record; }

private:
    void loadMaster(const QVRMasterValue* item) override;
    void loadSaved() override;
    void addTo(QVRItem& dict) const override;
    void copyFrom(const RecordField& other, bool deep) override;
    [[nodiscard]] std::vector<IQVRData*> linkedRecords() const override;

    Record<T> record;
};

/// A list of records, stored as their keys. Adding, removing and reordering are saved only by writing it back.
template <class T>
class RecordListField final : public RecordField, public FieldList<Record<T>> {
public:
    RecordListField(IQVRData& owner, const char* name) : RecordField(owner, name) {}

    RecordListField& operator=(std::vector<Record<T>> records) {
        this->items() = std::move(records);
        return *this;
    }
    void writeBack();

    /// The first record that satisfies `matches`, or an absent one.
    template <class Predicate>
    [[nodiscard]] Record<T> find(Predicate matches) const {
        for (const Record<T>& record : *this) {
            if (matches(record)) return record;
        }
        return nullptr;
    }

private:
    void loadMaster(const QVRMasterValue* item) override;
    void loadSaved() override;
    void addTo(QVRItem& dict) const override;
    void copyFrom(const RecordField& other, bool deep) override;
    [[nodiscard]] std::vector<IQVRData*> linkedRecords() const override;
};

}  // namespace game

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types and member names

/// Opens the body of a record class. Its constructor is defined in records.cpp.
#define QVR_RECORD(Class)                              \
    explicit Class(std::string_view key);              \
    [[nodiscard]] Record<Class> ShallowClone() const { \
        return clone<Class>(false);                    \
    }                                                  \
    [[nodiscard]] Record<Class> DeepClone() const {    \
        return clone<Class>(true);                     \
    }

/// Declares a field and its `Reset_<field>()`. The field's name is its name in the save: never rename one.
#define QVR_FIELD(Type, field) \
    void Reset_##field() {     \
        field.reset();         \
    }                          \
    Type field {               \
        *this, #field          \
    }

/// Declares a list field, its `Reset_<field>()` and its write-back `Set_<field>()`.
#define QVR_LIST(Type, field) \
    void Set_##field() {      \
        field.writeBack();    \
    }                         \
    QVR_FIELD(Type, field)

// NOLINTEND(bugprone-macro-parentheses)
