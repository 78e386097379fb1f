#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

/// A value, followed in green brackets by the part of it that upgrades have added: "31(6)".
std::string upgradedValueText(int base, int gained);
/// Pays, or refuses with a message.
bool spendElfStones(const Number& price);
/// Refuses with a message, but leaves paying to the caller.
bool hasCrystals(int price);

/// The window in which one permanent boost is described and bought.
class BoostDetail : public Panel {
public:
    virtual void buyBtnTapped() = 0;
    virtual void closeBtnTapped() { hide(); }

    void build(Node& root) override;

protected:
    /// `upgraded` adds the note that explains the green brackets.
    void describe(std::string description, bool upgraded) const;

    Ref<Text> itemName;
    Ref<ui::ItemFrame> itemImg;
    Ref<Text> levelText;
    Ref<Text> itemDes;
    Ref<Text> UpgradeHintText;
    Ref<Text> UpgradeText;
    Ref<ui::PushButton> buyBtn;
};

/// The card of a relic, a ride or a tool in the store's grids.
struct BoostCard {
    Ref<ui::ItemFrame> img;
    Ref<Text> nameText;
    Ref<ui::PushButton> buyButton;

    /// Makes `root` the card.
    void build(Node& root, Action onTap, Action onBuy);
    void showPrice(const Number& price) const;
    /// Shows a word in the price's place, and turns the button off.
    void showUnavailable(std::string_view key) const;
};

}  // namespace game
