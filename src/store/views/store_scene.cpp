/*
 * Hangs the purchase and ads components on a scene's "Store" node, from which ads() finds its
 * controller, and explains a closed store gate with a hint.
 */
#include "store/views/store_scene.h"

#include "store/rules/store_gate.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/ads/ads_manager.h"
#include "store/views/purchase/purchase_flow.h"

namespace game {

void addStore(Node& scene) {
    Node& store = scene.addChild("Store");
    store.add<HLIPAManager>();
    store.add<ShopListener>();
    store.add<HLAdsInit>();
    store.add<HLAdsController>();
}

HLAdsController& ads() {
    return *Ref(findPanel<HLAdsController>());
}

bool passStoreGate() {
    if (isStoreGateOpen()) return true;
    gameManager().createHintPopout(T(gameManager().DovIviGemTip));
    return false;
}

}  // namespace game
