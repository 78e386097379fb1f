/*
 * Collects the recipes in a map that is created on first use, so entries in other files can
 * register before main begins.
 */
#include "gallery/entry.h"

namespace gallery {
namespace {

std::multimap<std::string, Recipe>& registry() {
    static std::multimap<std::string, Recipe> recipes;
    return recipes;
}

}  // namespace

Entry::Entry(std::string name, Recipe recipe) {
    // A repeated name is kept, so that the gallery can report it.
    registry().emplace(std::move(name), std::move(recipe));
}

const std::multimap<std::string, Recipe>& entries() {
    return registry();
}

}  // namespace gallery
