#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/output/textures.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A renderer with no screen. Like the playtest driver's display, it lasts as long as the program: the video driver
/// keeps what it loads until then.
SDL_Renderer* offscreenRenderer() {
    static SDL_Renderer* const renderer = [] {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                 ? SDL_CreateWindow("textures", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)
                                 : nullptr;
        return window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }();
    return renderer;
}

class TexturesTest : public EngineTest {
protected:
    TexturesTest() {
        if (!renderer_) ADD_FAILURE() << SDL_GetError();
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

    SDL_Renderer* renderer_ = offscreenRenderer();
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

// A window draws on while a picture is read: in another size that is ready, or not at all. Pictures made ready
// ahead are read on other threads and on the driver's side before the frame that first draws them.
TEST_F(TexturesTest, AWindowDrawsOnWhilePicturesAreReadAhead) {
    Textures textures(renderer_, {.waits = false});
    const TextureKey whole = key("Fx/rays");
    const TextureKey halved = key("Fx/rays", 1);
    const TextureKey ahead = key("Story/page1");
    const auto frame = [&](const std::vector<TextureKey>& prepared) {
        textures.beginFrame({});
        const int waiting = textures.prepare(prepared, builtAssets());
        textures.endFrame();
        return waiting;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (frame({whole, ahead, ahead}) > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(textures.holds(whole) && textures.holds(ahead));

    // Until the halved picture is read, the whole one stands in for it.
    textures.beginFrame({});
    SDL_Texture* standIn = textures.get(halved, builtAssets());
    EXPECT_NE(standIn, nullptr);
    textures.endFrame();
    while (!textures.holds(halved) && std::chrono::steady_clock::now() < deadline) {
        textures.beginFrame({});
        textures.get(halved, builtAssets());
        textures.endFrame();
    }
    EXPECT_TRUE(textures.holds(halved));

    // Sizes asked for while a picture is being read are made from the one reading.
    while (frame({key("Story/page3", 2), key("Story/page3", 3)}) > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(textures.holds(key("Story/page3", 2)) && textures.holds(key("Story/page3", 3)));

    // A picture that no frame asks for any more is not read.
    textures.beginFrame({});
    EXPECT_EQ(textures.prepare({key("Story/page2")}, builtAssets()), 1);
    textures.endFrame();
    for (int i = 0; i < 30; ++i) frame({});
    EXPECT_FALSE(textures.holds(key("Story/page2")));
}

}  // namespace
}  // namespace engine
