#pragma once

#include "frame/views/panel.h"

namespace game {

class HLEquipUpTimes;
class KnightCard;
struct QVRHeroData;

/// The cell of every list of knights and of unequipped items. What a tap does depends on the panel that holds it
/// and on the game manager's selection mode. It takes the width of its grid column (about 180).
class SDSingleItem : public Component {
public:
    enum class Look {
        Knight,        ///< 240 tall, like the next two
        KnightToPick,  ///< with an "infoBtn"
        Employer,      ///< its tap is `hireBtnTapped`; fill it through `card` and the fields
        RosterKnight,  ///< `rosterKnightHeight` tall
        SmallKnight,   ///< 170 tall, and no button
        Equipment,     ///< 166 tall
    };
    /// The roster's rows are 180 apart, gap included.
    static constexpr float rosterKnightHeight = 170;

    explicit SDSingleItem(Look look) : look_(look) {}

    SDConstants::ItemsType type = SDConstants::ItemsType::Hero;
    int itemId = 0;
    int itemHashcode = 0;
    /// Of equipment: the level shown, and the copies. The list sets both before the fill.
    int itemLevel = 0;
    int itemNum = 0;
    int itemUpLv = 0;
    Number itemExp;
    /// The cell's place on the hiring board.
    int hireBtnIndex = 0;

    /// The cell's own; `removeAllListeners` and `addListener` give it another action.
    Ref<Button> button;
    // Of knight cells
    Ref<KnightCard> card;
    // Of equipment cells
    Ref<Image> itemImg;
    Ref<Image> frameImg;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> numText;
    Ref<HLEquipUpTimes> equipUpTimes;
    /// A golden ring, hidden at first.
    Ref<Node> selection;

    void InitKnight(const QVRHeroData& knight);
    void InitBattleHero(const QVRHeroData& knight) { InitKnight(knight); }
    void InitSelectKnight(const QVRHeroData& knight) { InitKnight(knight); }
    /// With the name that the record holds, and without the wake and promotion badges.
    void InitHero(const QVRHeroData& knight);
    /// A free place, which takes no taps.
    void showEmptyPlace();

    void InitArmor(int id, int upLv) { showEquipment(SDConstants::ItemsType::Armor, id, upLv); }
    void InitSword(int id, int upLv) { showEquipment(SDConstants::ItemsType::Sword, id, upLv); }
    void InitShield(int id, int upLv) { showEquipment(SDConstants::ItemsType::Shield, id, upLv); }
    void InitStone(int id, int upLv) { showEquipment(SDConstants::ItemsType::Stone, id, upLv); }

    static std::string getStatustext(int state);

    void BtnTapped();
    void HeroInfoBtnTapped();
    void hireBtnTapped();
    /// Opens the bag's item detail on this cell.
    void equipDetailBtnTapped();

    void build(Node& root) override;

private:
    void buildKnight(ui::Box cell);
    void buildEquipment(ui::Box cell);
    void showEquipment(SDConstants::ItemsType kind, int id, int upLv);

    void equipmentTapped();
    /// Hands the knight to the panel that the selection mode names. False in a mode that has none.
    bool deliverKnight();
    void chooseKnightToBattle() const;
    void chooseKnightToDispatch() const;
    void chooseKnightToTrainConsume() const;
    void chooseKnightToPromoteConsume() const;
    void chooseKnightToTrain() const;
    void chooseKnightToStarUp() const;
    void chooseKnightToWake() const;
    void chooseKnightToReplace() const;
    void chooseKnightToPromote() const;

    Look look_;
};

/// The table that an equipment cell of this type reads.
constexpr SDConstants::EquipType equipKindOf(SDConstants::ItemsType type) {
    if (type == SDConstants::ItemsType::Armor) return SDConstants::EquipType::Armor;
    return type == SDConstants::ItemsType::Stone ? SDConstants::EquipType::Stone : SDConstants::EquipType::Handheld;
}

}  // namespace game
