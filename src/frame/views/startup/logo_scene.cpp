/*
 * Builds the scene registered as "Logo" and plays it as one timed routine. build() prepares a
 * health notice and two lanterns, none of them visible yet; IEShowLogo(), which start() launches,
 * reads the language and decides which of them appear. When its waits are over, the routine loads
 * "begin", the story scene.
 */
#include "frame/views/startup/logo_scene.h"

#include "frame/rules/setup_language.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/widgets/adapters.h"
#include "online/views/online_scene.h"
#include "ui/kit.h"

namespace game {
namespace {

constexpr float noticeFadeTime = 0.5F;
constexpr float noticeTime = 1.5F;
constexpr float chineseLogoTime = 3;
// As long as the "kindle" state, so the scene leaves once the lantern has settled. With its 3
// seconds the Chinese logo stands lit for another 1.8.
constexpr float otherLogoTime = 1.2F;

void buildLogoScene(Node& scene) {
    ui::Box(scene).add<HLSetupLanguage>("HLSetupLanguage");
    ui::Box(scene).add<HLLogoScene>("HLLogoScene").fill();
    addOnlineServices(scene);
}

const SceneRegistration registration("Logo", &buildLogoScene);

/// The maker's lantern, which lights up when the node is shown.
Node& addLogo(ui::Box screen, std::string name, Sprite picture) {
    const ui::Box logo = screen.group(std::move(name)).offset({0, 60}).hidden();
    Node& glow = logo.image("glow", "Fx/glow").color(ui::colors::gold).additive().offset({0, 80}).node();
    Node& mark = logo.image("picture", picture).node();
    auto& animator = logo.node().add<Animator>();
    animator.define("kindle", 1.2F)
        .track(mark, Property::Alpha, {{0, 0}, {0.4F, 1}})
        .track(mark, Property::Scale, {{0, 0.85F}, {0.5F, 1.03F}, {0.8F, 1}})
        .track(glow, Property::Scale, {{0.2F, 0.5F}, {0.8F, 3.2F}, {1.2F, 2.8F}})
        .track(glow, Property::Alpha, {{0.2F, 0}, {0.7F, 0.45F}, {1.2F, 0.28F}});
    animator.defaultState = "kindle";
    return logo.node();
}

}  // namespace

void HLLogoScene::build(Node& root) {
    const ui::Box screen(root);
    screen.wash("background", ui::colors::night);
    // The language is chosen only when this scene wakes, so its texts are translated afterwards.
    const ui::Box notice = screen.column(36).named("healthImg").width(640).into(healthImg);
    notice.text("title", ui::Style::Title).color(ui::colors::gold).node().add<Localize>("HealthNoticeTitle");
    const auto advice = notice.text("advice", ui::Style::Light).fontSize(32);
    advice->editStyle().lineSpacing = 1.9F;
    advice.node().add<Localize>("HealthNotice");
    healthImg->add<HLUpdateItems>();
    // Transparent but still active: in other languages IEShowLogo() never fades it in, so it stays
    // unseen.
    healthImg->alpha = 0;
    logoAnimCN = addLogo(screen, "logoAnimCN", "Start/maker_chinese");
    logoAnimEN = addLogo(screen, "logoAnimEN", "Start/maker_english");
}

Routine HLLogoScene::IEShowLogo() {
    showHealth = currentLanguage() == Language::SimplifiedChinese;
    if (showHealth) {
        fadeTo(*healthImg, 1, noticeFadeTime);
        // The fade started above runs during this wait, so the notice takes 0.5 seconds to appear
        // and stands at full strength for 1. The fade-out adds 0.5, which makes 2 seconds before
        // the logo.
        co_await seconds(noticeTime);
        fadeTo(*healthImg, 0, noticeFadeTime);
        co_await seconds(noticeFadeTime);
    }
    (showHealth ? logoAnimCN : logoAnimEN)->setActive(true);
    co_await seconds(showHealth ? chineseLogoTime : otherLogoTime);
    SLLoadingSceneController::LoadScene("begin", SLLoadingSceneController::black);
}

}  // namespace game
