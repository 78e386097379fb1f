#pragma once

#include <algorithm>
#include <vector>

#include "data/rules/records/record.h"

namespace game {

/// The smallest `index`, counted from 1, that none of the records has.
template <class T>
int firstFreeIndex(const RecordListField<T>& records) {
    std::vector<bool> taken(records.size() + 2);
    for (const Record<T>& record : records) {
        if (record->index > 0 && record->index < std::ssize(taken)) taken[record->index.get()] = true;
    }
    return static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
}

}  // namespace game
