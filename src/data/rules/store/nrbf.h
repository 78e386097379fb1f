#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The vocabulary of [MS-NRBF] that saves use, shared by the reader and the writer.
namespace game::nrbf {

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

/// The classes of a save.
enum class Class : std::uint8_t { Items, ItemPair, Fields, FieldPair, BoolList, IntList, TextList, Comparer };
inline constexpr int classCount = 8;

/// The name that a stream gives the class.
const std::string& className(Class type);

/// Recognises a class by its name, whichever version of the class library wrote it. Throws for any other class.
Class classNamed(std::string_view name);

}  // namespace game::nrbf
