#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLSingleDrop;

/// The door of a side dungeon: what it asks, what it drops, and how many of today's entries are left.
class HLHousePanel : public Panel {
public:
    static constexpr std::string_view hutTag = "HUT";
    static constexpr std::string_view mountainTag = "MOUNTAIN";
    /// Entries a day.
    static constexpr int enterSumTime = 3;

    explicit HLHousePanel(std::string_view tag) : HOUSETAG(tag) {}

    const std::string HOUSETAG;
    /// Only advice: a weaker team may enter.
    Number reqPower;
    Number currPower;
    Ref<Node> enterBtn;

    void initHouse();
    static Number GetHeroTeamPower();

    void enterBtnTapped();
    /// Counts an entry and starts the run, unless the team or the bag refuses it. The daily limit is the caller's to
    /// check. It needs no door in the scene.
    static void enterGame(std::string_view tag);
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void initEnterCondition();
    void initDrops();
    void initChallengeTimes();
    void checkLastRefreshTime() const;
    void checkDia() const;

    Ref<Text> reqPowerText;
    Ref<Text> currPowerText;
    Ref<Text> enterTimeText;
    std::vector<Ref<HLSingleDrop>> drops;
};

class HutDoor : public HLHousePanel {
public:
    HutDoor() : HLHousePanel(hutTag) {}
};

class MountainDoor : public HLHousePanel {
public:
    MountainDoor() : HLHousePanel(mountainTag) {}
};

}  // namespace game
