#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace game {

/// The bytes of a file in tests/data/fixtures. Those saves were written by the class library's own serializer.
inline std::string saveFixture(const std::string& name) {
    std::ifstream file("tests/data/fixtures/" + name + ".bytes", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace game
