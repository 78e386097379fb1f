#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

/// The items by their key, highest first; each key is computed once. Not stable: players know the order that this
/// exchange gives to equal keys, so it must not become a library sort.
template <class T, class KeyOf>
std::vector<T> exchangeSorted(std::vector<T> items, KeyOf keyOf) {
    std::vector<decltype(keyOf(items.front()))> keys;
    keys.reserve(items.size());
    for (const T& item : items) keys.push_back(keyOf(item));
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(items[i], items[j]);
            }
        }
    }
    return items;
}

}  // namespace game
