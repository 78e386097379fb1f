#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "home/rules/kingdom.h"

namespace game {

/// The padlock on a feature's entry, and the "new" marker that follows it until the first visit. Add it to the entry's
/// own node: `button.node().add<HLSingleLock>(Feature::Refine)`.
class HLSingleLock : public Component {
public:
    explicit HLSingleLock(Feature feature) : index_(static_cast<int>(feature)) {}

    int index_;
    int reqUnlockLv = 0;
    Ref<Node> lockImg;
    Ref<Node> newImg;
    /// True while locked.
    bool state = true;

    void initLock();

    void build(Node& root) override;
    void onEnable() override { initLock(); }
};

/// Refuses with the unlock message below the feature's kingdom level. Otherwise it takes the "new" marker away.
bool passFeatureGate(Feature feature);
/// Brings every lock of the scene up to date.
void refreshFeatureLocks();
/// The answer of the places that are not open yet.
void showWillOpenMessage();

/// The entries of `newTuts` that belong to the home's panels.
namespace firstVisit {
inline constexpr int kingdomCard = 1;
inline constexpr int field = 2;
inline constexpr int ridesAndTools = 5;
inline constexpr int skillTemple = 6;
inline constexpr int dimensionAltar = 8;
}  // namespace firstVisit

/// Marks an entry of `newTuts`, and says whether this was the first time.
bool isFirstVisit(int newTutsIndex);

}  // namespace game
