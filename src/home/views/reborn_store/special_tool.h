/*
 * Declares a store card for a tool that is either owned or not, without levels.
 */
#pragma once

#include <string>

#include "home/rules/relics.h"
#include "home/views/reborn_store/boost_detail.h"

namespace game {

/// One special tool in the reborn store.
class HLSingleSpecialTool : public Component {
public:
    // Needs addKnightNum to stay the last ToolType, since the tool table is sized by this.
    static constexpr int toolCount = static_cast<int>(ToolType::addKnightNum) + 1;

    explicit HLSingleSpecialTool(ToolType type) : type(type) {}

    ToolType type;
    Number buyPrice;
    bool isSold = false;
    BoostCard card;

    void initTool();
    std::string description() const;

    void BtnTapped();
    void buyBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
