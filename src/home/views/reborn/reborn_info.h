#pragma once

#include "frame/views/panel.h"

namespace game {

class HLElfInfoPanel;
class HLElfStorePanel;
class HLSharePanel;
class HLShowTopDownAnim;

/// The home scene's strip of the reincarnation loop: two balances, and under them, folded away, the number of lives
/// and the way to the reborn store.
class HLRebornInfo : public Component {
public:
    Link<HLElfInfoPanel> rebornInfoPanel;
    Link<HLElfStorePanel> rebornStorePanel;
    Link<HLSharePanel> sharePanel;
    /// The strip's button to the store, "elfStoneStore".
    Ref<Node> elfStoneStore;
    /// The store's building on the grounds; the home scene sets it.
    Ref<Node> storeBuilding;

    /// Also starts what follows the first reincarnation: the store's tutorial and, the next time, the kingdom card.
    void initRebornInfoPanel();
    /// Only redraws.
    void refreshStrip();
    void CrystalNumberChanged();
    void ElfStoneNumberChanged();

    void rebornInfoBtntapped() { showInfo(0); }
    void rebornInfo2Btntapped() { showInfo(1); }
    void rebornStorebtnTapped();

    void build(Node& root) override;
    void awake() override;

private:
    void showInfo(int isCrstal);
    Routine IEShowRelicStoreTut();

    Ref<Text> elfStoneNumText;
    Ref<Text> crystalNumText;
    Ref<Text> rebornTimesText;
    Ref<Node> elfStoneTrans;
    Ref<Node> crystalTrans;
    Ref<HLShowTopDownAnim> rTShowTopDownAnim;
};

}  // namespace game
