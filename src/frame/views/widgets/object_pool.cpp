/*
 * Hands out prebuilt node copies by template name and takes the oldest back when none is free.
 * Each entry splits its copies between a free list and a list in use; `Instantiate` tops the entry
 * up, moves one copy across and restarts it. The latest pool is found through world state.
 */
#include "frame/views/widgets/object_pool.h"

#include "engine/scene/world.h"

namespace game {
namespace {

struct NewestPool {
    Ref<SLGameObjectPool> pool;
};

}  // namespace

Ref<SLGameObjectPool> SLGameObjectPool::Instance() {
    return world().state<NewestPool>().pool;
}

void SLGameObjectPool::build(Node& /*root*/) {
    world().state<NewestPool>().pool = this;
}

void SLGameObjectPool::RegisterPoolingObject(const NodeTemplate& obj, int number) {
    // The entries are in a deque, so adding one at the end leaves references to the earlier ones
    // valid.
    if (!FindPoolingObject(obj)) UpdatePoolingObject(poolingObjects.emplace_back(SLPoolingObject{obj, number}));
}

SLPoolingObject* SLGameObjectPool::FindPoolingObject(const NodeTemplate& tf) {
    const auto found =
        std::ranges::find_if(poolingObjects, [&](const SLPoolingObject& entry) { return entry.obj.name == tf.name; });
    return found == poolingObjects.end() ? nullptr : &*found;
}

void SLGameObjectPool::UpdatePoolingObject(SLPoolingObject& entry) {
    // Copies in use count towards the size, so a busy entry does not grow beyond it.
    while (std::ssize(entry.poolList) + std::ssize(entry.usingList) < entry.poolingNumber) {
        Node& copy = node().addChild(entry.obj.name);
        copy.setActive(false);
        entry.obj.build(copy);
        entry.poolList.emplace_back(copy);
    }
    const auto dead = [](const Ref<Node>& copy) { return !copy; };
    std::erase_if(entry.poolList, dead);
    std::erase_if(entry.usingList, dead);
}

Node* SLGameObjectPool::Instantiate(const NodeTemplate& tf, Vec2 position, float rotation) {
    SLPoolingObject* entry = FindPoolingObject(tf);
    if (!entry) {
        RegisterPoolingObject(tf, 1);
        return nullptr;
    }
    UpdatePoolingObject(*entry);
    if (entry->poolList.empty()) {
        // Reversed, because copies are taken from the back: A, B, C in use becomes C, B, A, and A,
        // the oldest, goes out first.
        entry->poolList.assign(entry->usingList.rbegin(), entry->usingList.rend());
        entry->usingList.clear();
    }
    // Still empty when the template was registered with a size of 0.
    if (entry->poolList.empty()) return nullptr;

    Node& copy = *entry->usingList.emplace_back(entry->poolList.back());
    entry->poolList.pop_back();
    // Particles and animators start afresh when their node is switched on.
    copy.setActive(false);
    copy.rotation = rotation;
    copy.setActive(true);
    copy.setWorldPosition(position);
    return &copy;
}

}  // namespace game
