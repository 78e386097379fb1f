#include <cerrno>

#include "data/rules/store/save_news.h"
#include "gallery/entry.h"
#include "platform/files.h"

namespace gallery {
namespace {

using namespace game::QVRDataManager;

/// Over the home scene, as the notice finds the player; the saves fail as the folder would make them.
Recipe home(std::function<void()> news) {
    return {.prepare = [](Driver& game) { game.play("include steps/settled-home.play"); },
            .scene = "HomeScene",
            .open = [news = std::move(news)](Driver& /*game*/) { news(); }};
}

void failWith(int number) {
    saveOutcome()->failed(platform::FileError("cannot write the save", number));
}

const Entry noRoom("data/save-failed-no-room", home([] { failWith(ENOSPC); }));
const Entry readOnly("data/save-failed-folder", home([] { failWith(EROFS); }));
const Entry unreadable("data/save-unreadable-kept", home(announceUnreadableKept));

}  // namespace
}  // namespace gallery
