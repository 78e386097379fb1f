/*
 * Hires, seats and trains knights, and raises their stars. Helpers rank the candidates on offer
 * and pick the knight who profits most from training; the errands check price and need before they
 * open a window, then tap the choice through. Seats, hiring and training lean on bestKnights, the
 * team that ought to be fighting, which can differ from the one seated now. A hired knight
 * therefore enters battle through seatKnights, and trainKnights passes over a pupil who has no
 * seat yet.
 */
#include "frame/rules/date_time.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/rules/recruits.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/views/cells/single_item.h"
#include "knights/rules/levels.h"
#include "knights/rules/teams.h"
#include "knights/views/lists/heroes_select.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"
#include "quests/rules/quest_records.h"

namespace playtest::campaign {
namespace {

using namespace game;
using namespace SDDataManager;

/// A candidate takes a seat when it is this much stronger than the weakest knight there.
constexpr double clearlyStronger = 1.2;
constexpr int mostStarsOfAPartner = 3;
constexpr double ceremonySeconds = 2;

// The slot is the position among the offers and names the button to tap. Potential is the worth at
// the highest level the rarity allows, whereas the price is for the present level.
struct Candidate {
    int slot = 0;
    int career = 0;
    double potential = 0;
    Number price;
};

/// The strongest first.
std::vector<Candidate> candidates() {
    std::vector<Candidate> all;
    for (int slot = 0; slot < SDConstants::maxHireNumPerTime; ++slot) {
        const auto offer = getEmployer(slot);
        // A slot that is hired or holds no one is left out, so hireWanted cannot pick the same
        // offer twice.
        if (offer->isHired || offer->employerId == 0) continue;
        const Recruit recruit{
            .id = offer->employerId, .rarity = offer->employerLv, .exp = offer->n_employerExp.number()};
        const StatBlock stats = hiring::recruitStats(recruit);
        const Number price = hiring::getBuyPriceGold(stats.HP, stats.MP, stats.STR, stats.MGDamage,
                                                     Number::ConvertNumberToInt(stats.GoldRate),
                                                     getLevelByExp(recruit.exp), stats.LEVEL);
        const Recruit atTheTop{.id = recruit.id, .rarity = recruit.rarity, .exp = getMaxExpByLv(recruit.rarity)};
        all.push_back({slot, getHeroCareerById(recruit.id), worthOf(hiring::recruitStats(atTheTop)), price});
    }
    std::ranges::stable_sort(all, std::greater(), &Candidate::potential);
    return all;
}

/// Who gains most from a training: a level is worth more to a strong knight, and costs less to a young one.
Knight pupil() {
    Knight found;
    double bestGain = 0;
    for (const Knight& knight : bestKnights()) {
        const Number exp = knight->n_exp.number();
        // Worth is divided by the level times the experience still to gain. A knight worth 600 at
        // level 2 who needs 100 gains 600 / 201, about 3; one worth 900 at level 10 who needs 100
        // gains 900 / 1001, about 0.9. The added 1 keeps the divisor above zero when nothing is
        // needed.
        const double gain =
            worthOf(knight) / (getLevelByExp(exp) * Number::ConvertNumberToDouble(getNextLvExp(exp)) + 1);
        if (checkKnightsMaxExp(knight->hashCode) || gain <= bestGain) continue;
        bestGain = gain;
        found = knight;
    }
    // Null when every one of the best is at full experience or there are none, so callers must
    // test it.
    return found;
}

bool isWanted(const Candidate& candidate) {
    if (GetCoin() < candidate.price) return false;
    const std::vector<Knight> team = bestKnights();
    // While a seat lacks a knight anyone affordable will do. This test also comes before
    // team.back(), which needs a team that is not empty.
    if (std::ssize(team) < getCurrKnightBattleNum()) return true;
    // With the weakest of the team at a potential of 100, a candidate needs more than 120.
    if (candidate.potential > potentialOf(team.back()) * clearlyStronger) return true;
    if (targetAsksFor("hire") || targetAsksFor(getCareerHireType(candidate.career))) return true;
    // Anybody else is a training partner.
    constexpr float plenty = 5;
    // A partner priced at 100 needs 500 gold in the purse and someone to train.
    return pupil() && canSpare(candidate.price) && GetCoin() >= candidate.price * plenty;
}

std::optional<Candidate> nextHire() {
    if (!checkIfCanHireKnight()) return std::nullopt;
    const std::vector<Candidate> all = candidates();
    // The candidates are sorted, so the first one wanted is also the strongest one wanted.
    const auto found = std::ranges::find_if(all, isWanted);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

bool isRerollFree() {
    const auto last = DateTime::parse(settings().employersRefreshTime.get(), DateTime::momentFormat);
    // A refresh time that cannot be parsed, as before the first refresh, counts as free.
    return !last || (DateTime::now() - *last).totalSeconds() >= SDConstants::knightsRefreshSeconds;
}

void hireWanted(Hands& hands) {
    while (const std::optional<Candidate> candidate = nextHire()) {
        hands.tap(cat("employer", candidate->slot, "/employerBtn"));
        hands.tap("employerDetailPanel/hireBtn");
        // Without this check a hire that fails would leave the same candidate on offer, and the
        // loop would go on tapping it.
        if (!getEmployer(candidate->slot)->isHired) throw Blocked("the candidate was not hired");
    }
}

void choose(Hands& hands, const Knight& knight) {
    hands.tapCell<SDSingleItem>(panel<SDHeroesSelect>().node(),
                                [&](const auto& cell) { return cell.itemHashcode == knight->hashCode; });
}

// Must start at home. The knight is chosen last, because the list of knights opens from the slot
// on the tab.
void openGrowth(Hands& hands, const std::string& tab, const Knight& knight) {
    hands.tap("leagueBtn");
    hands.tap("HLLeague/trainBtn");
    hands.tap(tab);
    hands.tap("knightSlot");
    choose(hands, knight);
}

}  // namespace

void buySeat(Hands& hands) {
    const std::optional<int> seat = nextLockedSeat();
    // A seat is bought once there are knights for all the seats before it: seat 3, counted from 0,
    // needs three.
    if (!seat || GetCoin() < battleSeatPrice(*seat) || getCurrentHireNum() < *seat) return;
    hands.tap("gameStartBtn");
    hands.tap(cat("seat", *seat, "/unlockBtn"));
}

void summonKnights(Hands& hands) {
    const bool dailyDue = settings().knightDailyRefreshTime.get() != todayText();
    const bool byGems = GetGem() >= SDConstants::hire5StarKnightGem;
    if (!checkIfCanHireKnight() || !(byGems || (dailyDue && GetCoin() >= SDConstants::hire3StarKnightCoin))) return;
    hands.tap("leagueBtn");
    hands.tap("HLLeague/hireBtn");
    hands.tap("rareHireBtn");
    // Gems come first when both ways are open, which leaves the daily summons for a later visit.
    hands.tap(byGems ? "star5KnightBtn" : "dailyHireBtn");
    hands.tap("rareHeroInfoPanel/okBtn");
}

void hireKnights(Hands& hands) {
    const bool rerollWanted = isRerollFree() || settings().RefreshEmployersOnce == 1;
    if (!nextHire() && !rerollWanted) return;
    hands.tap("leagueBtn");
    hands.tap("HLLeague/hireBtn");
    hireWanted(hands);
    // The present offers are gone through before the refresh, and the new ones are judged by the
    // same rules. When no free refresh can be reached, the errand just ends.
    if (checkIfCanHireKnight() && hands.tapAny({"freeRefreshBtn"})) hireWanted(hands);
}

void seatKnights(Hands& hands) {
    const std::vector<Knight> best = bestKnights();
    const auto isAmongBest = [&](int hashcode) {
        return std::ranges::any_of(best, [=](const Knight& knight) { return knight->hashCode == hashcode; });
    };
    for (const Knight& knight : best) {
        if (knight->state == KnightState::Battle) continue;
        // Finds the first seat that is empty or held by someone outside the best. With A, B and C
        // the best and A, X and B seated, C gets seat 1 in place of X. The knight to be seated
        // holds none, so the search ends within as many seats as there are best knights.
        int seat = 0;
        while (isAmongBest(GetHeroHashcodeByTeamIndex(seat))) ++seat;
        hands.goHome();
        hands.tap("gameStartBtn");
        // A taken seat must be emptied first; the next tap on it then opens the list of knights.
        if (GetHeroHashcodeByTeamIndex(seat) != 0) {
            hands.tap(cat("seat", seat, "/heroBtn"));
            hands.tap("removeFromTeamBtn");
        }
        hands.tap(cat("seat", seat, "/heroBtn"));
        choose(hands, knight);
    }
}

void trainKnights(Hands& hands) {
    const Knight knight = pupil();
    const int partners =
        std::min<int>(std::ssize(GetLevelHeroOwnedIdle(mostStarsOfAPartner)), hiring::maxConsumedKnights);
    // The null test must stay first, since the rest reads the pupil.
    if (!knight || knight->state != KnightState::Battle || partners == 0) return;
    if (GetCoin() < hiring::trainingPrice(getLevelByExp(knight->n_exp.number()), partners)) return;
    openGrowth(hands, "trainTab", knight);
    hands.tap("addLow3Btn");
    hands.tap("trainPanel/startBtn");
    hands.wait(ceremonySeconds);
}

void raiseStars(Hands& hands) {
    for (const Knight& knight : bestKnights()) {
        const int stars = starsOf(*knight);
        if (stars >= maxPlainStars) continue;
        if (getMaterialNum(hiring::starBadgeId(stars)) < hiring::starBadgesNeeded(stars)) continue;
        openGrowth(hands, "starUpTab", knight);
        hands.tap("starUpPanel/startBtn");
        hands.tap("promoteResult/closeBtn");
        // openGrowth starts from home, so the windows must be closed before the next knight's
        // turn.
        hands.goHome();
    }
}

}  // namespace playtest::campaign
