#include "engine/output/back_buffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

// The window system's own names, declared here as its headers do, since they are looked up at run time: the game
// loads no graphics library of its own, and uses the one that SDL has loaded.
using GLXDrawable = XID;
using QueryExtensionsString = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

namespace engine {
namespace {

/// An X window drawn with OpenGL, whose driver can copy a part of the back buffer to the window.
class CopyToXWindow final : public BackBufferCopy {
public:
    CopyToXWindow(SDL_Renderer* renderer, ::Display* display, ::Window window, CopySubBuffer copy)
        : renderer_(renderer), display_(display), window_(window), copy_(copy) {}

    void show(std::span<const SDL_Rect> areas) override {
        // The copy flushes the driver's drawing, but not what the renderer still holds back.
        SDL_RenderFlush(renderer_);
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, nullptr, &height);
        // OpenGL counts rows from the bottom.
        for (const SDL_Rect& area : areas) copy_(display_, window_, area.x, height - area.y - area.h, area.w, area.h);
    }

private:
    SDL_Renderer* renderer_;
    ::Display* display_;
    ::Window window_;
    CopySubBuffer copy_;
};

bool names(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<BackBufferCopy> BackBufferCopy::of(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    // The driver hands out an entry for any name it is asked, so the extension must be listed too.
    const auto extensions = reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    ::Display* display = system.info.x11.display;
    if (!extensions || !copy) return nullptr;
    const char* listed = extensions(display, DefaultScreen(display));
    if (!listed || !names(listed, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::make_unique<CopyToXWindow>(renderer, display, system.info.x11.window, copy);
}

}  // namespace engine
