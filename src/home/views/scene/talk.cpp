#include "home/views/scene/talk.h"

#include <vector>

#include "home/views/scene/landmark.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

constexpr std::array<Vec2, 10> spawnPos{{{-60, -374},
                                         {60, -378},
                                         {0, -468},
                                         {-122, -462},
                                         {122, -464},
                                         {-300, -492},
                                         {300, -492},
                                         {450, -270},
                                         {-430, -300},
                                         {-700, -390}}};
/// With nobody on the square, the voice comes from the castle.
constexpr Vec2 castleDoor{0, -130};
constexpr float figureScale = 0.5F;
constexpr float headHeight = 140;
/// Small enough to stay below the guild's name plate.
constexpr float bubbleScale = 0.88F;
constexpr int lineCount = 20;
constexpr float talkInterval = 10;
/// The bubble fades between lines, so that it does not hide the square for good.
constexpr float readingTime = 5;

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
    std::vector<Vec2> free(spawnPos.begin(), spawnPos.end());
    std::vector<int> talkers;
    for (int index = 0; index < std::ssize(seats); ++index) {
        const Seat& seat = seats.at(index);
        const int hashCode = SDDataManager::GetHeroTeam()[index];
        seat.shadow->setActive(hashCode != 0);
        if (hashCode == 0) {
            seat.model->setEmptyCharacterModel();
            continue;
        }
        talkers.push_back(index);
        seat.model->initCharacterModel(hashCode, animTypeOf(careerOf(SDDataManager::getHeroIdByHashCode(hashCode))),
                                       figureScale);
        seat.character->position = takeRandom(free);
        seat.character->scale.x = seat.character->position.x > 0 ? -1 : 1;
    }
    talkIndex = talkers.empty() ? 0 : takeRandom(talkers);
    talk->position = seats.at(talkIndex).character->position + Vec2{0, headHeight};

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
