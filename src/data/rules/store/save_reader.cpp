/*
 * Turns the bytes of a save back into items in two passes. Graph reads the records in stream order
 * into a flat list of objects that name one another by id; Decoder then walks from the root down,
 * checks class and kind, and builds the maps. References may point forwards, so ids are looked up
 * only after the whole stream is read and indexed. Both passes draw on one Allowance, and a failed
 * check throws SaveFormatError, so no partial result gets out. Names and texts are views of the
 * input until the result copies them.
 */
#include <algorithm>
#include <map>
#include <span>

#include "data/rules/store/nrbf.h"
#include "data/rules/store/save_format.h"

namespace game {
namespace {

using namespace nrbf;

// Nested records are read by recursion, so this bounds the stack. The outermost object has depth 0
// and the deepest allowed has 7. Saves from the writer need far less: a pair array at 0, a pair at
// 1 and its key at 2.
constexpr int maxDepth = 8;
// A dictionary has the most, with Version, Comparer, HashSize and KeyValuePairs.
constexpr int maxMembers = 4;

[[noreturn, gnu::noinline]] void fail(const char* fault) {
    throw SaveFormatError(std::string("damaged save: ") + fault);
}

/// Called for every byte read, so the throwing stays out of line.
inline void require(bool condition, const char* fault) {
    if (!condition) [[unlikely]]
        fail(fault);
}

/// Null runs and back references let a few bytes stand for much data. This bounds what a stream may grow into.
class Allowance {
public:
    // A stream of 1000 bytes may spend 1,048,576 + 64,000 = 1,112,576 bytes over both passes.
    explicit Allowance(std::size_t streamSize) : left(baseBytes + streamSize * growth) {}

    void spend(std::size_t bytes) {
        // Checked before the subtraction, because left is unsigned and would wrap round to a huge
        // allowance.
        require(bytes <= left, "it expands too far");
        left -= bytes;
    }

private:
    static constexpr std::size_t baseBytes = 1 << 20;
    static constexpr std::size_t growth = 64;
    std::size_t left;
};

struct ClassInfo {
    struct Member {
        std::string_view name;
        PrimitiveType primitive = PrimitiveType::None;  // of a member that is written bare
    };
    Class type;
    std::vector<Member> members;
};

struct ObjectId {
    int value;
};

/// A member of an object or an element of an array. Texts, arrays and objects are all held by id.
using Slot = std::variant<std::monostate, bool, int, ObjectId>;

struct Object {
    enum class Kind : std::uint8_t { Text, Array, Instance };
    Kind kind;
    std::string_view text = {};
    // Set for instances only: the second pass tells them from texts and arrays by it. It points
    // into a std::map, whose nodes stay put as more classes are added.
    const ClassInfo* info = nullptr;
    std::vector<Slot> slots = {};
};

/// First pass: the stream's records, as objects by id.
class Graph {
public:
    Graph(std::string_view bytes, Allowance& allowance) : rest(bytes), allowance(allowance) {
        require(tag<RecordType>() == RecordType::Header, "no header");
        root = ObjectId{int32()};
        int32();
        require(int32() == 1 && int32() == 0, "unknown version");
        // Objects nested in these are read by the same call, so this loop sees the outermost
        // records. What follows End is not looked at.
        for (auto type = tag<RecordType>(); type != RecordType::End; type = tag<RecordType>()) object(type, 0);
        index();
    }

    [[nodiscard]] const Object& at(const Slot& slot) const {
        const auto* id = std::get_if<ObjectId>(&slot);
        require(id != nullptr, "a missing object");
        if (dense) {
            // Taken in 64 bits, because the difference of two ints can overflow. With a lowest id
            // of -4, id 2 is at offset 6.
            const std::int64_t offset = std::int64_t{id->value} - lowestId;
            const bool known = offset >= 0 && offset < std::ssize(places) && places[offset] >= 0;
            require(known, "a missing object");
            return objects[places[offset]].object;
        }
        const auto found = std::ranges::lower_bound(objects, id->value, {}, &Numbered::id);
        require(found != objects.end() && found->id == id->value, "a missing object");
        return found->object;
    }

    Slot root;

private:
    /// Streams number their records outwards from 0, so the ids, less the lowest, can serve as indices. A stream that
    /// numbers them sparsely gets its list sorted instead.
    void index() {
        // minmax needs at least one element. With none, places stays empty and each lookup fails
        // as a missing object.
        if (objects.empty()) return;
        const auto [lowest, highest] = std::ranges::minmax(objects, {}, &Numbered::id);
        const std::int64_t span = std::int64_t{highest.id} - lowest.id + 1;
        // Keeps the table in proportion to the list: 100 objects may span up to 1424 ids, and a
        // wider span is sorted.
        dense = span <= 4 * std::ssize(objects) + 1024;
        if (dense) {
            lowestId = lowest.id;
            places.assign(static_cast<std::size_t>(span), -1);
            for (int at = 0; at < std::ssize(objects); ++at) {
                int& place = places[static_cast<std::size_t>(std::int64_t{objects[at].id} - lowestId)];
                require(place < 0, "an id used twice");
                place = at;
            }
            return;
        }
        // The objects may move here, because they refer to one another by id and not by place.
        std::ranges::sort(objects, {}, &Numbered::id);
        require(std::ranges::adjacent_find(objects, {}, &Numbered::id) == objects.end(), "an id used twice");
    }

    std::string_view take(std::size_t count) {
        // The one bounds check on the input: every other read goes through here.
        require(count <= rest.size(), "cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }

    template <class Enum>
    Enum tag() {
        return static_cast<Enum>(byte());
    }

    int int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(byte()) << shift;
        return static_cast<int>(value);
    }

    std::size_t count() {
        const int value = int32();
        require(value >= 0, "a negative count");
        return static_cast<std::size_t>(value);
    }

    std::string_view text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Seven bits a byte, lowest first, with the top bit set while more follow: AC 02 gives
            // 44 + 2 * 128 = 300. Shifts 0 to 28 allow five bytes, so a sixth fails.
            require(shift <= 28, "an overlong length");
            const std::uint8_t part = byte();
            length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
            if (part < 0x80) return take(length);
        }
    }

    PrimitiveType primitiveType() {
        const auto type = tag<PrimitiveType>();
        require(type == PrimitiveType::Boolean || type == PrimitiveType::Int32, "an unknown primitive");
        return type;
    }

    Slot primitive(PrimitiveType type) { return type == PrimitiveType::Boolean ? Slot(byte() != 0) : Slot(int32()); }

    /// Reads what follows a type tag. Gives the primitive that is written bare under it, if any.
    PrimitiveType typeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return primitiveType();
            // Read to get past it and to check it. The array record gives its own element type, so
            // None is returned here.
            case BinaryType::PrimitiveArray: primitiveType(); break;
            case BinaryType::SystemClass: text(); break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::StringArray: break;
            default: require(false, "an unknown member type");
        }
        return PrimitiveType::None;
    }

    const ClassInfo& describeClass(int id) {
        ClassInfo info{classNamed(text()), {}};
        const std::size_t memberCount = count();
        require(memberCount <= (info.type == Class::Comparer ? 0 : maxMembers), "too many members");
        info.members.resize(memberCount);
        for (auto& member : info.members) member.name = text();
        // One type byte per member comes before the details of them all, so the bytes are taken
        // together first.
        const std::string_view types = take(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            info.members[i].primitive = typeDetails(static_cast<BinaryType>(types[i]));
        }
        // An id that is described twice keeps its first description here; index() then refuses the
        // stream, since both objects carry that id.
        return classes.try_emplace(id, std::move(info)).first->second;
    }

    const ClassInfo& describedClass() {
        const auto found = classes.find(int32());
        require(found != classes.end(), "an undescribed class");
        return found->second;
    }

    Object instance(const ClassInfo& info, int depth) {
        Object made{.kind = Object::Kind::Instance, .info = &info};
        made.slots.reserve(info.members.size());
        for (const auto& member : info.members) {
            // A bare member has no record tag: its type stands in the class description. The slots
            // end up in the order of info.members, which findMember relies on.
            const bool bare = member.primitive != PrimitiveType::None;
            made.slots.push_back(bare ? primitive(member.primitive) : slot(tag<RecordType>(), depth));
        }
        return made;
    }

    Object array(std::size_t length, PrimitiveType bare, int depth) {
        // Paid for the whole declared length before growing, so that a short stream cannot claim a
        // huge array through null runs.
        allowance.spend(length * sizeof(Slot));
        Object made{.kind = Object::Kind::Array};
        while (made.slots.size() < length) {
            if (bare != PrimitiveType::None) {
                made.slots.push_back(primitive(bare));
                continue;
            }
            const auto type = tag<RecordType>();
            if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
                const std::size_t run = type == RecordType::NullRun ? count() : byte();
                // With 4 of 10 slots filled, a run may be 6 at most. A run of 0 adds nothing but
                // uses up input, so the loop still ends.
                require(run <= length - made.slots.size(), "a null run past the array's end");
                made.slots.resize(made.slots.size() + run);
            } else {
                made.slots.push_back(slot(type, depth));
            }
        }
        return made;
    }

    Object body(RecordType type, int id, int depth) {
        switch (type) {
            case RecordType::String: return {.kind = Object::Kind::Text, .text = text()};
            case RecordType::SystemClassWithMembersAndTypes: return instance(describeClass(id), depth);
            case RecordType::ClassWithId: return instance(describedClass(), depth);
            case RecordType::StringArray: return array(count(), PrimitiveType::None, depth);
            case RecordType::PrimitiveArray: {
                // Read in a statement of its own: the length comes first in the stream, and the
                // order in which arguments are evaluated is not fixed.
                const std::size_t length = count();
                return array(length, primitiveType(), depth);
            }
            case RecordType::Array: {
                require(byte() == 0 && int32() == 1, "an array that is not flat");
                const std::size_t length = count();
                return array(length, typeDetails(tag<BinaryType>()), depth);
            }
            default: throw SaveFormatError("damaged save: an unknown record");
        }
    }

    ObjectId object(RecordType type, int depth) {
        require(depth < maxDepth, "nested too deeply");
        const int id = int32();
        // Placed before its members, which follow it in the stream and in numbering.
        const std::size_t place = objects.size();
        objects.push_back({id, {}});
        Object made = body(type, id, depth + 1);
        // Found again by its index, because nested objects may have been added meanwhile and moved
        // the list.
        objects[place].object = std::move(made);
        return {id};
    }

    Slot slot(RecordType type, int depth) {
        switch (type) {
            case RecordType::Null: return {};
            // Not looked up yet, because the object may come later in the stream.
            case RecordType::Reference: return ObjectId{int32()};
            case RecordType::TypedPrimitive: return primitive(primitiveType());
            default: return object(type, depth);
        }
    }

    std::string_view rest;
    Allowance& allowance;
    struct Numbered {
        int id;
        Object object;
    };

    // Ordered, because a stream chooses its own ids and could aim them all at one bucket of a hash table.
    std::map<int, ClassInfo> classes;
    std::vector<Numbered> objects;
    bool dense = true;
    /// With dense ids, the place in the list of each id's object, counted from the lowest id, or -1.
    std::int64_t lowestId = 0;
    std::vector<int> places;
};

/// Second pass: from the root down, by the fixed shape of a save, so that a cycle cannot lead anywhere.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : allowance(bytes.size()), graph(bytes, allowance) {}

    DecodedSave save() {
        DecodedSave decoded{.items = items()};
        // Readers have never needed the counter: a save without one, or with one of another type, still loads.
        const Slot* version = findMember(instance(graph.root, Class::Items), "Version");
        if (const int* generation = version ? std::get_if<int>(version) : nullptr) decoded.generation = *generation;
        return decoded;
    }

private:
    QVRItems items() {
        // Two levels of the same shape: the outer map's values are dictionaries, whose own values
        // go to value().
        return dictionary<QVRItems>(graph.root, Class::Items, Class::ItemPair, [this](const Slot& item) {
            return dictionary<QVRItem>(item, Class::Fields, Class::FieldPair,
                                       [this](const Slot& field) { return value(field); });
        });
    }

    const Object& instance(const Slot& slot, Class type) const {
        const Object& object = graph.at(slot);
        // Texts and arrays have no info, so they fail here too.
        require(object.info && object.info->type == type, "an object of the wrong class");
        return object;
    }

    static const Slot* findMember(const Object& object, std::string_view name) {
        for (std::size_t i = 0; i < object.slots.size(); ++i) {
            if (object.info->members[i].name == name) return &object.slots[i];
        }
        return nullptr;
    }

    static const Slot& member(const Object& object, std::string_view name) {
        const Slot* slot = findMember(object, name);
        require(slot != nullptr, "a missing member");
        return *slot;
    }

    std::span<const Slot> elements(const Slot& slot) const {
        const Object& object = graph.at(slot);
        require(object.kind == Object::Kind::Array, "no array where one belongs");
        return object.slots;
    }

    template <class T>
    T scalar(const Slot& slot) {
        allowance.spend(sizeof(T));
        if constexpr (std::is_same_v<T, std::string>) {
            // A null text reads as an empty one, for keys and list elements alike.
            if (std::holds_alternative<std::monostate>(slot)) return {};
            const Object& object = graph.at(slot);
            require(object.kind == Object::Kind::Text, "no text where one belongs");
            // Charged for each copy, since many references may name one text: 100 references to
            // 1000 characters cost 100,000.
            allowance.spend(object.text.size());
            return std::string(object.text);
        } else {
            require(std::holds_alternative<T>(slot), "a primitive of the wrong type");
            return std::get<T>(slot);
        }
    }

    template <class Map, class ReadValue>
    Map dictionary(const Slot& slot, Class type, Class pairType, ReadValue readValue) {
        const Object& object = instance(slot, type);
        const Slot* pairs = findMember(object, "KeyValuePairs");
        Map map;
        if (!pairs) {
            // A dictionary may lack the member only with a HashSize of 0. A member that is there
            // but null is refused by elements() instead.
            require(scalar<int>(member(object, "HashSize")) == 0, "a dictionary without its pairs");
            return map;
        }
        for (const Slot& element : elements(*pairs)) {
            // One dictionary may be referred to from many places and is decoded anew for each, so
            // entries are paid for as they are built.
            allowance.spend(sizeof(typename Map::value_type));
            const Object& pair = instance(element, pairType);
            auto key = scalar<std::string>(member(pair, "key"));
            // A repeated key refuses the save, rather than letting one value win unnoticed.
            require(map.try_emplace(std::move(key), readValue(member(pair, "value"))).second, "a key used twice");
        }
        return map;
    }

    template <class T>
    SharedList<T> list(const Object& object) {
        const std::span<const Slot> capacity = elements(member(object, "_items"));
        const int size = scalar<int>(member(object, "_size"));
        require(size >= 0 && size <= std::ssize(capacity), "a list longer than its array");
        auto made = std::make_shared<std::vector<T>>();
        // The array may have spare room at its end: with 8 elements and a size of 3, the last 5
        // are passed over.
        for (const Slot& element : capacity.first(size)) made->push_back(scalar<T>(element));
        return made;
    }

    QVRValue value(const Slot& slot) {
        if (std::holds_alternative<std::monostate>(slot)) return {};
        if (const auto* flag = std::get_if<bool>(&slot)) return *flag;
        if (const auto* number = std::get_if<int>(&slot)) return *number;
        const Object& object = graph.at(slot);
        // Left are texts and arrays, and scalar refuses the arrays.
        if (!object.info) return scalar<std::string>(slot);
        switch (object.info->type) {
            case Class::BoolList: return list<bool>(object);
            case Class::IntList: return list<int>(object);
            case Class::TextList: return list<std::string>(object);
            default: throw SaveFormatError("damaged save: a field of an unknown kind");
        }
    }

    // Must stay declared before graph, whose constructor already spends from it and which keeps a
    // reference to it.
    Allowance allowance;
    Graph graph;
};

}  // namespace

DecodedSave decodeSaveWithGeneration(std::string_view bytes) {
    return Decoder(bytes).save();
}

QVRItems decodeSave(std::string_view bytes) {
    return decodeSaveWithGeneration(bytes).items;
}

}  // namespace game
