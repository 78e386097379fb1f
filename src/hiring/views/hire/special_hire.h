#pragma once

#include <array>

#include "frame/views/panel.h"

namespace game {

/// The store's offer of a five-star knight: once a day, on the day of the store's first opening and on the next.
/// It is a row of the store's list: `list.add<HLSpecialHire>("specialHire", priceLabel, [this] { buy(); })`.
class HLSpecialHire : public Component {
public:
    HLSpecialHire(std::string price, Action onBuy) : price_(std::move(price)), onBuy_(std::move(onBuy)) {}

    bool showSpecialHire = true;
    Ref<Text> CDTime;
    Ref<ui::PushButton> buyBtn;
    Ref<Image> buyImg;
    /// On offer, and bought today.
    std::array<Sprite, 2> sprites;

    void refreshState();
    void showBtn();

    void build(Node& root) override;
    void start() override { refreshState(); }

private:
    std::string price_;
    Action onBuy_;
};

}  // namespace game
