/*
 * Writes items as one stream from a queue of jobs. The header and the root dictionary go first;
 * where an object refers to another, the writer gives that one an id, writes the reference and
 * queues its body, and the queue then runs until it is empty. The jobs hold references into the
 * caller's items, which must stay unchanged until write returns. Ids are given out in the order of
 * the calls, so moving a call changes the bytes. A Writer serves for one stream, since its ids and
 * class table are not reset.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <span>

#include "data/rules/store/nrbf.h"
#include "data/rules/store/save_format.h"
#include "engine/core/log.h"

namespace game {
namespace {

using namespace nrbf;

struct Member {
    std::string_view name;
    BinaryType type;
    // Needed with Primitive and PrimitiveArray, as className is with SystemClass: beginObject
    // writes it after the type bytes.
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view className = {};
};

constexpr Member intMember(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32};
}

bool isSaved(const QVRValue& value) {
    return !std::holds_alternative<double>(value) && !std::holds_alternative<std::any>(value);
}

/// Writes objects breadth first, as the class library does: a member refers to its object, which follows later.
class Writer {
public:
    std::string write(const QVRItems& items, int generation) {
        // Taken before writing starts, because the root already refers to the comparer. They are 1
        // and 2.
        const int rootId = newId();
        comparerId = newId();
        tag(RecordType::Header);
        for (const int field : {rootId, -1, 1, 0}) int32(field);  // root, no header array, version 1.0

        dictionary(rootId, items, Class::Items, Class::ItemPair, generation);
        beginObject(comparerId, Class::Comparer, {});
        // A running job may queue more. It stays at the front until it is done, and adding to the
        // end of a deque leaves references to its elements valid.
        for (; !pending.empty(); pending.pop_front()) pending.front()();
        tag(RecordType::End);
        return std::move(out);
    }

private:
    int newId() { return ++lastId; }

    template <class Enum>
    void tag(Enum value) {
        out += static_cast<char>(value);
    }

    void int32(std::int64_t value) {
        // Lowest byte first: 300 becomes 2C 01 00 00, and -1 becomes FF FF FF FF.
        const auto byte = [value](int index) { return static_cast<char>(value >> (8 * index)); };
        out.append({byte(0), byte(1), byte(2), byte(3)});
    }

    void text(std::string_view value) {
        std::size_t length = value.size();
        // Seven bits a byte, lowest first, the top bit marking that more follow: 300 becomes AC
        // 02, and a length under 128 takes one byte.
        for (; length >= 0x80; length >>= 7) out += static_cast<char>(length | 0x80);
        out += static_cast<char>(length);
        out += value;
    }

    void reference(int id) {
        tag(RecordType::Reference);
        int32(id);
    }

    /// Refers to an object that `writeObject(id)` will write when its turn comes.
    template <class WriteObject>
    void defer(WriteObject writeObject) {
        const int id = newId();
        reference(id);
        pending.emplace_back([id, writeObject] { writeObject(id); });
    }

    /// The first object of a class describes it; later ones point at the first.
    void beginObject(int id, Class type, std::span<const Member> members) {
        // 0 can mean that the class is yet to be described, because ids start at 1 and their
        // negatives are below 0.
        int& describedBy = firstOfClass.at(static_cast<std::size_t>(type));
        if (describedBy != 0) {
            tag(RecordType::ClassWithId);
            int32(id);
            int32(describedBy);
            return;
        }
        describedBy = id;
        tag(RecordType::SystemClassWithMembersAndTypes);
        int32(id);
        text(className(type));
        int32(std::ssize(members));
        // Three loops, because the stream wants all names, then all type bytes, then the details.
        // The caller must write the values next, in the members' order.
        for (const Member& member : members) text(member.name);
        for (const Member& member : members) tag(member.type);
        for (const Member& member : members) {
            if (member.primitive != PrimitiveType::None) tag(member.primitive);
            if (member.type == BinaryType::SystemClass) text(member.className);
        }
    }

    template <class Map>
    void dictionary(int id, const Map& map, Class type, Class pairType, int version) {
        // Needed until beginObject returns, since members holds a view of it.
        const std::string pairArray = className(pairType) + "[]";
        const std::array members = {
            intMember("Version"),
            Member{"Comparer", BinaryType::SystemClass, PrimitiveType::None, className(Class::Comparer)},
            intMember("HashSize"),
            Member{"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::None, pairArray},
        };
        beginObject(id, type, members);
        int32(version);
        reference(comparerId);
        int32(std::ssize(map) + 1);  // any capacity serves but 0, which says that there is no pair array
        defer([this, &map, pairType](int arrayId) { pairs(arrayId, map, pairType); });
    }

    template <class Map>
    void pairs(int id, const Map& map, Class pairType) {
        tag(RecordType::Array);
        int32(id);
        tag(0);    // neither jagged nor offset
        int32(1);  // rank
        int32(std::ssize(map));
        tag(BinaryType::SystemClass);
        text(className(pairType));

        const std::array members = {
            Member{"key", BinaryType::String},
            pairType == Class::FieldPair
                ? Member{"value", BinaryType::Object}
                : Member{"value", BinaryType::SystemClass, PrimitiveType::None, className(Class::Fields)},
        };
        for (const auto& [key, content] : map) {
            // A save of one item has root 1, comparer 2, pair array 3, pair -4, key 5 and item
            // dictionary 6.
            beginObject(-newId(), pairType, members);  // values that lie in place have negative ids
            value(key);
            value(content);
        }
    }

    template <class T>
    void list(int id, const std::vector<T>& elements, Class type, PrimitiveType primitive) {
        const auto arrayType = primitive == PrimitiveType::None ? BinaryType::StringArray : BinaryType::PrimitiveArray;
        const std::array members = {Member{"_items", arrayType, primitive}, intMember("_size"), intMember("_version")};
        beginObject(id, type, members);
        defer([this, &elements, primitive](int arrayId) {
            tag(primitive == PrimitiveType::None ? RecordType::StringArray : RecordType::PrimitiveArray);
            int32(arrayId);
            int32(std::ssize(elements));
            if (primitive != PrimitiveType::None) tag(primitive);
            for (const T& each : elements) element(each);
        });
        // Equal to the array's length, as the array is written without spare room.
        int32(std::ssize(elements));
        int32(0);
    }

    void list(int id, const std::vector<bool>& flags) { list(id, flags, Class::BoolList, PrimitiveType::Boolean); }
    void list(int id, const std::vector<int>& numbers) { list(id, numbers, Class::IntList, PrimitiveType::Int32); }
    void list(int id, const std::vector<std::string>& texts) { list(id, texts, Class::TextList, PrimitiveType::None); }

    void element(bool flag) { tag(flag); }
    void element(int number) { int32(number); }
    void element(const std::string& content) { value(content); }

    template <class T>
    void boxed(PrimitiveType type, T content) {
        // A field's value is declared as Object, so the type has to travel with it; list elements
        // go bare, as their array names the type.
        tag(RecordType::TypedPrimitive);
        tag(type);
        element(content);
    }

    void value(const QVRItem& item) {
        defer([this, &item](int id) {
            dictionary(id, item, Class::Fields, Class::FieldPair, static_cast<int>(item.size()));
        });
    }

    void value(const QVRValue& content) {
        // The pair is written all the same, with a null for its value, as the stream needs both
        // members.
        if (!isSaved(content)) engine::logError("DovrelQVR a value of a kind that the save cannot hold was left out");
        std::visit([this](const auto& held) { field(held); }, content);
    }

    void value(const std::string& content) {
        tag(RecordType::String);
        int32(newId());
        text(content);
    }

    void field(bool flag) { boxed(PrimitiveType::Boolean, flag); }
    void field(int number) { boxed(PrimitiveType::Int32, number); }
    void field(const std::string& content) { value(content); }
    // Exact matches win over conversions, so a double comes here and not to field(int).
    void field(const auto& /*nothing*/) { tag(RecordType::Null); }

    template <class T>
    void field(const SharedList<T>& elements) {
        // A missing list comes back as an empty value, while a list without elements stays a list.
        if (!elements) return tag(RecordType::Null);
        defer([this, &elements](int id) { list(id, *elements); });
    }

    std::string out;
    std::deque<std::function<void()>> pending;
    std::array<int, classCount> firstOfClass{};
    int lastId = 0;
    int comparerId = 0;
};

}  // namespace

std::string encodeSave(const QVRItems& items) {
    return encodeSave(items, static_cast<int>(items.size()));
}

std::string encodeSave(const QVRItems& items, int generation) {
    return Writer().write(items, generation);
}

}  // namespace game
