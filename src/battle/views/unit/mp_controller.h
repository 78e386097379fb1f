#pragma once

#include "data/rules/constants.h"
#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace engine {
class Text;
}

namespace game {

class Gauge;
class SDBattleUnit;

/// A fighter's MP.
class SDMpController : public Component {
public:
    /// The bar itself is drawn in `statusGroup`, and only for a knight.
    explicit SDMpController(Node& statusGroup) : statusGroup(statusGroup) {}

    Number CurrentMp;
    Number MpMaxValue;

    void consumeMp(int mpVal);
    void addMp(const Number& mpVal);
    void setMp(const Number& val);
    /// Fills the bar a moment later.
    void refreshState();

    void build(Node& root) override;
    void awake() override { refreshState(); }

private:
    Routine IERefreshState();
    void checkMpFull();
    void refreshMpProgressBar();
    void showAddMpAnimation(const Number& mpVal);
    Routine IEShowAddMpAnimation(Number mpVal);

    SDConstants::CharacterType _charcterType = SDConstants::CharacterType::Hero;
    Ref<SDBattleUnit> _battleUnit;
    Ref<Node> statusGroup;
    Ref<Text> mpText;
    Ref<Text> addMpText;
    Ref<Gauge> foreImage;
};

}  // namespace game
