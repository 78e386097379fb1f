#pragma once

#include "frame/views/panel.h"

namespace game {

/// A row of an offer list: a picture, a title over a few lines, and a button.
class OfferCard : public Component {
public:
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> content;
    /// A line under the button; hidden at first.
    Ref<Text> note;
    Ref<ui::PushButton> button;

    void build(Node& root) override;
};

struct Offer {
    Sprite picture;
    std::string_view titleKey;
    std::string_view contentKey = {};
};

OfferCard& addOffer(ui::Box list, std::string name, const Offer& offer);
/// A heading between the rows of a list.
void addSectionTitle(ui::Box list, std::string_view key);
/// Greys a claim button unless it is claimable, and words it by whether it has been claimed.
void showClaimState(ui::PushButton& button, bool claimable, bool claimed);

}  // namespace game
