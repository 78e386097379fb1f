#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Joins texts, characters and integers: `cat("hero", 3)` is "hero3".
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string result;
    const auto append = [&result]<class Piece>(const Piece& piece) {
        static_assert(!std::is_floating_point_v<Piece>, "choose how a real number is printed");
        if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            result += std::to_string(piece);
        } else {
            result += piece;
        }
    };
    (append(pieces), ...);
    return result;
}

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// A class's name as written in the source, without its namespaces.
std::string typeName(const std::type_info& type);

}  // namespace engine
