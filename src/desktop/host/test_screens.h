#pragma once

#include <functional>
#include <string>

#include "ui/kit.h"

// What a phone would show over the game. Every screen says that it is a test.
namespace desktop {

/// A page that rises from the bottom of the screen and outlives scene switches.
class Sheet {
public:
    Sheet(std::string name, std::string_view titleKey);

    ui::Box page() const { return page_; }
    /// A button in `parent` that closes the sheet and then runs `action`.
    ui::Widget<ui::PushButton> choice(ui::Box parent, std::string name, std::string_view key, ui::Tone tone,
                                      engine::Action action = {}) const;

private:
    engine::Node& root_;
    ui::Box page_;
};

/// A node over the whole game, in every scene.
ui::Box addHostLayer(std::string name);

/// A few seconds of placeholder, during which the game stands still. `done` says whether it was watched to the end.
void showTestVideo(std::function<void(bool finished)> done);

/// A notification with the code. A tap types the code into the field that last had the focus.
void showTestSms(const std::string& code);

}  // namespace desktop
