#pragma once

#include "frame/views/panel.h"
#include "knights/rules/basic_property.h"

namespace game {

class SDSingleItem;
struct Recruit;

/// One place of a hire board.
class HLSingleHireItem : public Component {
public:
    explicit HLSingleHireItem(int slot) : employerIndex(slot) {}

    int employerIndex;
    int employerID = 0;
    int employerLv = 0;
    StatBlock _hero;

    Ref<SDSingleItem> singleEmployer;
    Ref<Button> employerBtn;
    Ref<Text> employerEmptyText;
    Ref<Node> selectEffect;

    void updateEmployer();

    void build(Node& root) override;

private:
    void setHero(const Recruit& candidate);
};

}  // namespace game
