#pragma once

#include <string>
#include <string_view>

#include "frame/views/panel.h"

namespace game {

/// A row that offers a hire of unknown knights: face-down cards, a name and a description.
struct SummonOffer {
    ui::Box row;
    Ref<Text> description;

    /// Its caption is for the price.
    ui::Widget<ui::PushButton> addButton(std::string name, Action action) const;
};

SummonOffer addSummonOffer(ui::Box page, std::string_view nameKey, int rarity, int knights);

}  // namespace game
