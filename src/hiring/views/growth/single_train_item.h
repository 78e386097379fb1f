#pragma once

#include "frame/views/panel.h"

namespace game {

class KnightCard;

/// One cell of the knights to be used up: empty with an "addBtn", or filled with a "removeBtn".
class HLSingleTrainItem : public Component {
public:
    explicit HLSingleTrainItem(Action onAdd) : onAdd_(std::move(onAdd)) {}

    /// 0 on an empty cell.
    int itemId = 0;
    int itemHashcode = 0;
    Number itemExp;
    /// What the knight gives when it is used up.
    Number itemTrainExp;

    Ref<KnightCard> card;
    Ref<Node> addBtn;
    Ref<Node> removeBtn;

    void InitKnight(int heroHashcode);
    void initEmpty();
    void removeBtnTapped();
    void removePromoteBtnTapped() { removeBtnTapped(); }

    void build(Node& root) override;

private:
    Action onAdd_;
};

}  // namespace game
