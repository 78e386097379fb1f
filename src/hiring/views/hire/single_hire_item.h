/*
 * Declares the component that shows the employer of one slot, or an empty card once hired.
 */
#pragma once

#include "frame/views/panel.h"

namespace game {

class SDSingleItem;

/// One place of a hire board.
class HLSingleHireItem : public Component {
public:
    explicit HLSingleHireItem(int slot) : employerIndex(slot) {}

    int employerIndex;
    int employerID = 0;
    int employerLv = 0;

    Ref<SDSingleItem> singleEmployer;
    Ref<Button> employerBtn;
    Ref<Text> employerEmptyText;
    Ref<Node> selectEffect;

    // Call it again after the stored employer changes; the component keeps copies.
    void updateEmployer();

    void build(Node& root) override;

private:
    void setHero() const;
};

}  // namespace game
