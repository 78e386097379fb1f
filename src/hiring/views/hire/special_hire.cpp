/*
 * Builds the row of a timed offer and decides whether it shows and whether its button works.
 * `refreshState` compares the stored day of the first opening with the clock, then hides the row
 * or hands over to `showBtn`, which looks at the day of the last purchase. Both write to widgets
 * that `build` creates, so it must come first.
 */
#include "hiring/views/hire/special_hire.h"

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"

namespace game {
namespace {

constexpr int offerDays = 2;

}  // namespace

void HLSpecialHire::build(Node& root) {
    sprites = {"Hiring/offer/0", "Hiring/offer/1"};
    const auto row = ui::Box(root).asRow(12).on(Surface::Card).padding({12, 10});
    buyImg = row.image("picture", sprites[0]).size(124);
    const auto words = row.column(0).grow();
    words.label("SIGNUP_RANDOM_5_STAR_KNIGHT", Style::Heading).fontSize(27).left();
    words.label("SpecialHireDes", Style::Note).left();
    CDTime = words.text("daysLeft", Style::Value).fontSize(22).color(ui::colors::bad).left();
    buyBtn = row.button("buyBtn", "", Tone::Go, onBuy_).small().width(156);
    buyBtn->setText(price_);
}

void HLSpecialHire::refreshState() {
    if (!showSpecialHire) return setActive(false);
    const std::string firstOpened = settings().lastOpenStoreTime;
    // Without a stored first opening there is nothing to count from, so the row shows and the days
    // text is left alone.
    if (firstOpened.empty()) return showBtn();

    const TimeSpan left = DateTime::parseDay(firstOpened).addDays(offerDays) - DateTime::now();
    logDebug(cat("special hire: ", left.days(), " days, ", left.ticks / TimeSpan::ticksPerSecond, " seconds left"));
    if (left.ticks < 0) return setActive(false);
    showBtn();
    // Opened on 3 June, the offer ends as 5 June begins. At noon on the 3rd a day and a half is
    // left, so the text says 2; at noon on the 4th half a day is left, and it says 1.
    CDTime->setText(cat(T("C5_Activity18"), left.days() < 1 ? "：1 " : "：2 ", T("C5_Days")));
}

void HLSpecialHire::showBtn() {
    setActive(true);
    const bool boughtToday = settings().lastBuyStar5Time.get() == todayText();
    buyBtn->setInteractable(!boughtToday);
    buyImg->setSprite(sprites.at(boughtToday ? 1 : 0));
}

}  // namespace game
