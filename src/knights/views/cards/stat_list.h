#pragma once

#include "frame/views/panel.h"

namespace game {

struct StatBlock;

/// HP, strength, magic damage and MP on four strips, in one column or two.
class StatList : public Component {
public:
    explicit StatList(int columns = 1) : columns_(columns) {}

    Ref<Text> hp;
    Ref<Text> str;
    Ref<Text> mgDamage;
    Ref<Text> mp;

    void show(const StatBlock& stats) const;
    /// Each as a `statChangeText`. Wants the width of a window.
    void showChange(const StatBlock& before, const StatBlock& after) const;
    void clear() const;

    void build(Node& root) override;

private:
    int columns_;
};

/// "120 → 180", the new value in green where it is higher.
std::string statChangeText(const Number& before, const Number& after);

/// The lines that tell the block's critical hits, dodge and other effects, without a last line break.
std::string effectLines(const StatBlock& stats);

}  // namespace game
