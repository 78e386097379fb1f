#include <SDL.h>

#include "engine/output/textures.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A renderer with no screen, and the textures of it.
class TexturesTest : public EngineTest {
protected:
    TexturesTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ADD_FAILURE() << SDL_GetError();
        window_ = SDL_CreateWindow("textures", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) ADD_FAILURE() << SDL_GetError();
    }
    ~TexturesTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static TextureKey key(std::string_view path, int reduction = 0) {
        return {.sprite = builtAssets().findSprite(path).info(), .reduction = reduction};
    }
    /// A frame that draws these pictures.
    static DrawList drawing(std::initializer_list<TextureKey> keys) {
        DrawList list;
        for (const TextureKey& texture : keys) list.batches.push_back({.texture = texture});
        return list;
    }
    static std::size_t bytesOf(const TextureKey& texture) {
        const Vec2 pixels = texture.sprite->size * texture.sprite->density;
        return static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y) * 4;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The pictures that every frame draws are in use, however far together they pass the bytes kept: only those that a
// frame does not draw make room, and no picture is read again while it is on screen.
TEST_F(TexturesTest, APictureDrawnInEveryFrameIsNeverDropped) {
    const TextureKey rays = key("Fx/rays");
    const TextureKey page = key("Story/page1");
    const TextureKey other = key("Story/page2");
    for (const std::size_t budget : {std::size_t{0}, bytesOf(rays) - 1, bytesOf(rays) + bytesOf(page) - 1,
                                     bytesOf(rays) + bytesOf(page) + bytesOf(other)}) {
        Textures textures(renderer_, {.bytesKept = budget});
        SDL_Texture* first = nullptr;
        for (int frame = 0; frame < 130; ++frame) {
            const DrawList list = drawing({rays, page});
            textures.beginFrame(list);
            SDL_Texture* drawn = textures.get(rays, builtAssets());
            ASSERT_NE(textures.get(page, builtAssets()), nullptr);
            if (frame == 0) first = drawn;
            if (frame == 70) textures.get(other, builtAssets());
            textures.endFrame();
            ASSERT_TRUE(textures.holds(rays) && textures.holds(page)) << "budget " << budget << ", frame " << frame;
            ASSERT_EQ(drawn, first) << "budget " << budget << ", frame " << frame;
        }
        // A picture drawn once goes when the bytes kept are short, and stays when they are not.
        EXPECT_EQ(textures.holds(other), budget >= bytesOf(rays) + bytesOf(page) + bytesOf(other)) << budget;
    }
}

}  // namespace
}  // namespace engine
