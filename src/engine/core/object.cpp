/*
 * Gives each Object an id made of a slot and that slot's generation. An id is alive while its
 * generation matches the slot's, so ids of a destroyed object stay dead even when the slot is used
 * again.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/strings.h"

namespace engine {
namespace {

struct Slots {
    /// Slot 0 never has a tenant, so a default id is never alive.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots instance;
    return instance;
}

}  // namespace

bool ObjectId::alive() const {
    return slots().generations[slot] == generation;
}

Object::Object() {
    auto& [generations, free] = slots();
    // A slot is added only when none can be reused.
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id_ = {free.back(), generations[free.back()]};
    free.pop_back();
}

Object::~Object() {
    // From here on every id handed out for this object is dead.
    ++slots().generations[id_.slot];
    slots().free.push_back(id_.slot);
}

void throwAbsent(const std::type_info& pointerType) {
    throw std::logic_error("followed an absent " + typeName(pointerType));
}

}  // namespace engine
