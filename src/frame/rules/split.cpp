/*
 * Cuts a text without copying it: the pieces are views into the caller's characters, which must
 * outlive them.
 */
#include "frame/rules/split.h"

namespace game {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // Whatever follows the last separator, so "a," split at "," ends with an empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace game
