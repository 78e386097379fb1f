/*
 * Turns SDL events into calls on the world's input, and switches SDL's text input on and off with
 * the focus. Positions go through `onCanvas`, which scales window points to canvas units and moves
 * the origin from the window's top left corner to the canvas's centre. `followTextFocus` inverts
 * that mapping to place the focused field in the window. The window's size is asked for at each
 * conversion, so a resize needs no notice here.
 */
#include "engine/output/window_input.h"

#include <memory>

#include "engine/output/pixels.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void handleKey(Input& input, const SDL_KeyboardEvent& event) {
    // SDL's code for the keypad's Enter lies far above 127 and would fail the range test below.
    const SDL_Keycode code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        input.typeText(pasted.get());
    } else if (code < 128 && (event.repeat == 0 || code == SDLK_BACKSPACE)) {
        // Of the keys held down, only backspace repeats; arrows and function keys have codes past
        // 127 and are dropped.
        input.pressKey(static_cast<Key>(code));
    }
}

}  // namespace

bool WindowInput::handle(World& world, const SDL_Event& event) const {
    Input& input = world.input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.pointerDown(onCanvas(world, event.button.x, event.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.pointerUp(onCanvas(world, event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION: input.pointerMove(onCanvas(world, event.motion.x, event.motion.y)); return true;
        case SDL_MOUSEWHEEL:
            // Both axes make one amount, in which a scroll to the right counts like one downwards.
            input.wheel(input.pointerPosition(), event.wheel.preciseY - event.wheel.preciseX);
            return true;
        case SDL_KEYDOWN: handleKey(input, event.key); return true;
        case SDL_TEXTINPUT: input.typeText(event.text.text); return true;
        case SDL_TEXTEDITING: input.composeText(event.edit.text); return true;
        default: return false;
    }
}

void WindowInput::followTextFocus(const World& world) const {
    const Component* focus = world.input().focus();
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!focus) return SDL_StopTextInput();
    const Transform toWindow = Transform::of(onCanvas(world, 0, 0), 0, canvasUnitsPerPoint(world)).inverse();
    const SDL_Rect field = pixelRect(toWindow.bounds(focus->node().worldRect()));
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Vec2 WindowInput::canvasUnitsPerPoint(const World& world) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Window rows grow downwards and the canvas's y upwards, hence the minus.
    return world.canvasSize() * Vec2{1.F / static_cast<float>(width), -1.F / static_cast<float>(height)};
}

Vec2 WindowInput::onCanvas(const World& world, int x, int y) const {
    // With a canvas of 1600 by 1200 in a window of 800 by 600, the point (200, 150) scales to
    // (400, -300) and lands on (-400, 300).
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * canvasUnitsPerPoint(world) +
           world.canvasSize() * Vec2{-0.5F, 0.5F};
}

}  // namespace engine
