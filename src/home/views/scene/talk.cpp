#include "home/views/scene/talk.h"

#include <vector>

#include "home/views/scene/landmark.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

/// All on the road before the castle, clear of the name plates and the main target's bar, and in view on arrival.
/// The speaker stands among the first six, since its bubble rises over the guild's plate from the front row, and
/// over the forge's or the merchant's from the far corners.
constexpr std::array<Vec2, 10> spawnPos{{{-74, -356},
                                         {76, -358},
                                         {-128, -444},
                                         {-42, -448},
                                         {44, -448},
                                         {130, -444},
                                         {-46, -268},
                                         {46, -272},
                                         {-268, -500},
                                         {268, -500}}};
constexpr int speakerSpots = 6;
/// With nobody on the square, the voice comes from the castle.
constexpr Vec2 castleDoor{0, -130};
constexpr float figureScale = 0.5F;
/// Brings the figures to the scale of the houses.
constexpr float distanceScale = 0.76F;
constexpr float headHeight = 110;
constexpr float bubbleScale = 0.8F;
/// The bubble's middle keeps within this of the screen's, so that its text is never cut off.
constexpr float bubbleReach = 240;
constexpr int lineCount = 20;
constexpr float talkInterval = 10;
/// The bubble fades between lines, so that it does not hide the square for good.
constexpr float readingTime = 4;

template <class Item>
Item takeRandom(std::vector<Item>& items) {
    const auto taken = items.begin() + world().random().range(0, static_cast<int>(items.size()));
    const Item item = *taken;
    items.erase(taken);
    return item;
}

}  // namespace

void HLTalk::build(Node& root) {
    const ui::Box crowd = ui::Box(root).group();
    for (int index = 0; Seat & seat : seats) {
        const ui::Box character = crowd.group(cat("seat", index++)).offset(castleDoor).into(seat.character);
        seat.shadow = character.image("shadow", "Home/shadow");
        seat.model = character.add<CharacterModelController>("figure");
    }
    const ui::Box bubble = addProp(root, "talk", "Home/bubble", {}).order(3).into(talk).box();
    talkContent = bubble.text("line").fontSize(24).fill({14, 8, 14, 32});
}

void HLTalk::setupHeroes() {
    std::vector<int> talkers;
    for (int index = 0; index < std::ssize(seats); ++index) {
        if (SDDataManager::GetHeroTeam()[index] != 0) talkers.push_back(index);
    }
    std::vector<Vec2> free(spawnPos.begin(), spawnPos.end());
    talkIndex = 0;
    Vec2 speakerSpot = castleDoor;
    if (!talkers.empty()) {
        talkIndex = takeRandom(talkers);
        std::vector<Vec2> clearSpots(spawnPos.begin(), spawnPos.begin() + speakerSpots);
        speakerSpot = takeRandom(clearSpots);
        std::erase(free, speakerSpot);
    }

    for (int index = 0; index < std::ssize(seats); ++index) {
        const Seat& seat = seats.at(index);
        const int hashCode = SDDataManager::GetHeroTeam()[index];
        seat.shadow->setActive(hashCode != 0);
        if (hashCode == 0) {
            seat.model->setEmptyCharacterModel();
            continue;
        }
        seat.model->initCharacterModel(hashCode, animTypeOf(careerOf(SDDataManager::getHeroIdByHashCode(hashCode))),
                                       figureScale);
        seat.character->position = index == talkIndex ? speakerSpot : takeRandom(free);
        seat.character->scale = Vec2{seat.character->position.x > 0 ? -1.F : 1.F, 1} * distanceScale;
    }
    talk->position = {std::clamp(speakerSpot.x, -bubbleReach, bubbleReach), speakerSpot.y + headHeight};

    std::vector<Node*> backToFront = seats.front().character->parent()->children();
    std::ranges::stable_sort(backToFront, std::greater(), [](const Node* figure) { return figure->position.y; });
    for (Node* figure : backToFront) figure->bringToFront();
    autoTalk();
}

void HLTalk::autoTalk() {
    talkContent->setText(T(cat("C7Talk", world().random().range(0, lineCount) + 1)));
    talk->alpha = 1;
    talk->setScale(0);
    scaleTo(*talk, bubbleScale, 0.3F).ease(Ease::OutBack);
    fadeTo(*talk, 0, 0.4F).delay(readingTime);
    callAfter(talkInterval, [this] { autoTalk(); });
}

}  // namespace game
