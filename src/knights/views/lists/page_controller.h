#pragma once

#include <functional>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class SDEquipSelect;
class SDSingleItem;
struct QVRHeroData;
template <class T>
class Record;

/// A list of knights or of equipment, three to a row. Cells are made when first needed and then reused.
class SDPageController : public Component {
public:
    enum class Form {
        Selector,   ///< scrolls; each knight has an info button
        Roster,     ///< scrolls; shows the free places too
        Equipment,  ///< scrolls
        Team,       ///< the six battle seats, for `showHeroesToShare`; 350 tall
    };

    explicit SDPageController(Form form) : form_(form) {}

    /// Named "cell0", "cell1" and so on.
    std::vector<Ref<SDSingleItem>> items;
    SDConstants::CareerType careerType = SDConstants::CareerType::NONE;
    int pageIndex = 0;
    /// The result of the last fill.
    int itemsCount = 0;
    /// The dialog whose knight and slot an equipment list serves.
    Ref<SDEquipSelect> equipSelect;
    Ref<ScrollView> scrollRect;
    /// The rows' heights, which the scroll content is given; a panel may set others.
    int singleKnightHeight = 250;
    int singleEquipHeight = 176;

    /// Knights are listed by the game manager's selection mode.
    void ItemsInit(SDConstants::ItemsType type);
    void TrainItemsInit(const std::vector<int>& chosen, int targetHashcode);
    void PromoteItemsInit(const std::vector<int>& chosen, int targetHashcode, int starNum);
    void showHeroesOwnedByLevel();
    void showHeroesOwnedByFightForce();
    void showHeroesToShare();
    static bool checkKnightInTrainTeam(int hashcode, const std::vector<int>& team);

    /// The cells' parent. Whatever else is added to it comes after them.
    [[nodiscard]] Node& grid() const { return *grid_; }

    void build(Node& root) override;

private:
    using Filter = std::function<bool(const QVRHeroData&)>;
    using Fill = void (SDSingleItem::*)(const QVRHeroData&);

    SDSingleItem& showCell(int index);
    void hideCellsFrom(int first);
    void setContentHeight(int rowHeight, int cells) const;

    void listKnights();
    void listContiguous(const Filter& passes, Fill fill);
    void listInPlace(const Filter& passes);
    void listRoster(const std::vector<Record<QVRHeroData>>& knights);
    void listEquipment(SDConstants::EquipType kind, void (SDSingleItem::*fill)(int id, int upLv));

    Form form_;
    Ref<Node> grid_;
};

}  // namespace game
