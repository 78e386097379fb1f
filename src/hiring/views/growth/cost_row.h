#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

/// Something that a growth costs: its picture and name, how many are needed, and how many are owned.
class CostRow : public Component {
public:
    /// With `onTap`, the picture is a button named "badgeImg".
    explicit CostRow(Action onTap = {}) : onTap_(std::move(onTap)) {}

    Ref<ui::ItemFrame> badgeImg;
    Ref<Text> badgeName;
    Ref<Text> badgeReqNumText;
    Ref<Text> badgeOwnNumText;

    void show(Sprite picture, int rarity, const std::string& name, const Number& needed, const Number& owned) const;
    /// False, with nothing changed, for a material that the table lacks.
    bool showMaterial(int id, int needed) const;
    /// Tells from which floor the material drops.
    static void createMaterialDropHint(int id);

    void build(Node& root) override;

private:
    Action onTap_;
};

}  // namespace game
