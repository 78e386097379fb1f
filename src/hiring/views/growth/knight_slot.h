#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

class HLKnightsUpPanel;
class KnightCard;
class Radiance;
struct QVRHeroData;

/// The place of the knight that a page works on: its card, named "knightSlot", beside its name and level.
class KnightSlot : public Component {
public:
    /// `invitationKey` is shown while the slot is empty. With `onInfo` it has an "infoBtn".
    KnightSlot(std::string invitationKey, Action onTap, Action onInfo = {});

    Ref<KnightCard> card;
    Ref<Node> emptyKnightPanel;
    /// A column beside the card, to which the page may add.
    Ref<Node> trainKnightPanel;
    Ref<Text> nameText;
    Ref<Text> levelText;

    void showKnight(const QVRHeroData& knight) const;
    void showEmpty() const;

    void build(Node& root) override;

private:
    std::string invitationKey_;
    Action onTap_;
    Action onInfo_;
    Ref<Radiance> radiance_;
    Ref<Text> careerText_;
};

/// A page of the growth window.
class KnightSlotPage : public Component {
public:
    /// 0 while no knight is chosen.
    int traiKnightHashcode = 0;
    /// The knight's stars when it was chosen.
    int itemLevel = 0;
    Ref<KnightSlot> slot;
    /// Named "startBtn".
    Ref<ui::PushButton> startBtn;

    /// Closes the window.
    virtual void closeBtnTapped();

protected:
    HLKnightsUpPanel& window() const;
    void fillSlot(const QVRHeroData& knight);
    void emptySlot();
    /// An unavailable button is grey, and still takes the tap so that it can say what is missing.
    void showStartAvailable(bool available) const;
    /// The same for a button with a gold price on it.
    void showPrice(const Number& price, bool available) const;
    void blockInput(bool blocked) const;
    static void showGrowthInfo(const std::string& message);
    /// False while a growth is being shown or the window is closing. It also empties the slot of a knight that was
    /// dismissed from another panel meanwhile.
    bool readyToStart();
};

}  // namespace game
