#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define LIVE_BYTES_FROM_SANITIZER 1
#endif
#endif

#include "engine/output/fonts.h"
#include "engine/output/png.h"
#include "engine/output/textures.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"
#include "support/slow_file.h"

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
    /// Of the picture in the texture's size.
    static std::size_t bytesOf(const TextureKey& texture) {
        const Vec2 pixels = texture.sprite->size * texture.sprite->density;
        const auto side = [&](float whole) {
            return static_cast<std::size_t>(reducedSide(static_cast<int>(std::lround(whole)), texture.reduction));
        };
        return side(pixels.x) * side(pixels.y) * 4;
    }

    /// Frames of a window, each asking for the picture ahead, until it is on the driver's side; `each` after every one.
    static void readAhead(Textures& textures, const TextureKey& picture, const std::function<void()>& each = [] {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!textures.holds(picture) && std::chrono::steady_clock::now() < deadline) {
            textures.beginFrame({});
            textures.prepare({picture}, builtAssets());
            textures.endFrame();
            each();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(textures.holds(picture));
    }

    /// The texture's pixels, as RGBA.
    std::vector<std::uint8_t> pixelsOf(SDL_Texture* texture) const {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_Texture* target =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(target);
        return pixels;
    }

    SDL_Renderer* renderer_ = offscreenRenderer();
};

/// The bytes that the program has allocated and not freed.
std::size_t liveBytes() {
#ifdef LIVE_BYTES_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The pictures that every frame draws are in use, however far together they pass the bytes kept, and so are those that
// it asks for ahead, as a flipbook asks for those that it shows in turn: only those that a frame does neither with make
// room, and no picture is read again while it is on screen.
TEST_F(TexturesTest, APictureDrawnInEveryFrameIsNeverDropped) {
    const TextureKey rays = key("Fx/rays");
    const TextureKey page = key("Story/page1");
    const TextureKey other = key("Story/page2");
    const std::vector<TextureKey> flames{key("Start/fire/0"), key("Start/fire/1"), key("Start/fire/2")};
    std::size_t everything = bytesOf(rays) + bytesOf(page) + bytesOf(other);
    for (const TextureKey& flame : flames) everything += bytesOf(flame);
    for (const std::size_t budget :
         {std::size_t{0}, bytesOf(rays) - 1, bytesOf(rays) + bytesOf(page) - 1, everything}) {
        Textures textures(renderer_, {.bytesKept = budget});
        SDL_Texture* first = nullptr;
        std::vector<SDL_Texture*> flamesDrawn(flames.size());
        for (int frame = 0; frame < 130; ++frame) {
            const TextureKey& flame = flames[frame / 8 % flames.size()];
            const DrawList list = drawing({rays, page, flame});
            textures.beginFrame(list);
            textures.prepare(flames, builtAssets());
            SDL_Texture* drawn = textures.get(rays, builtAssets());
            ASSERT_NE(textures.get(page, builtAssets()), nullptr);
            SDL_Texture* flameDrawn = textures.get(flame, builtAssets());
            if (frame == 0) first = drawn;
            if (frame == 70) textures.get(other, builtAssets());
            textures.endFrame();
            ASSERT_TRUE(textures.holds(rays) && textures.holds(page)) << "budget " << budget << ", frame " << frame;
            ASSERT_EQ(drawn, first) << "budget " << budget << ", frame " << frame;
            SDL_Texture*& flameFirst = flamesDrawn[frame / 8 % flames.size()];
            if (!flameFirst) flameFirst = flameDrawn;
            ASSERT_EQ(flameDrawn, flameFirst) << "budget " << budget << ", frame " << frame;
        }
        // A picture drawn once goes when the bytes kept are short, and stays when they are not.
        EXPECT_EQ(textures.holds(other), budget == everything) << budget;
    }
}

// A picture made ready ahead stays for half a second after it was last asked for, though no frame draws it and the
// bytes kept are short, as a panel's pictures do while it slides in from above the screen; then it makes room like any
// other.
TEST_F(TexturesTest, APictureMadeReadyAheadStaysForAMomentUndrawn) {
    const TextureKey ahead = key("Story/page1");
    Textures textures(renderer_, {.bytesKept = 0});
    readAhead(textures, ahead);
    for (int frame = 1; frame <= 40; ++frame) {
        textures.beginFrame({});
        // Each frame reads a picture it has not got, which makes room.
        textures.get(key("Story/page2", frame % (mostReductions + 1)), builtAssets());
        textures.endFrame();
        EXPECT_EQ(textures.holds(ahead), frame <= 30) << "frame " << frame;
    }
}

// A window draws on while a picture is read: in another size that is ready, or not at all. Pictures made ready
// ahead are read on other threads and on the driver's side before the frame that first draws them.
TEST_F(TexturesTest, AWindowDrawsOnWhilePicturesAreReadAhead) {
    Textures textures(renderer_, {.waits = false});
    const TextureKey whole = key("Fx/rays");
    const TextureKey smaller = key("Fx/rays", 1);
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

    // Until the smaller picture is read, the whole one stands in for it, as sharp; a smaller one would not be.
    textures.beginFrame({});
    SDL_Texture* standIn = textures.get(smaller, builtAssets());
    EXPECT_NE(standIn, nullptr);
    EXPECT_TRUE(textures.sharp(smaller) && !textures.holds(smaller));
    textures.endFrame();
    while (!textures.holds(smaller) && std::chrono::steady_clock::now() < deadline) {
        textures.beginFrame({});
        textures.get(smaller, builtAssets());
        textures.endFrame();
    }
    EXPECT_TRUE(textures.holds(smaller));

    // Sizes of a small picture asked for while it is being read, which join that reading, are each made.
    while (frame({key("Icons/bag", 1), key("Icons/bag", 2)}) > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(textures.holds(key("Icons/bag", 1)) && textures.holds(key("Icons/bag", 2)));
    // Drawn larger than any size read, it would be less sharp.
    EXPECT_TRUE(textures.sharp(key("Icons/bag", 3)));
    EXPECT_FALSE(textures.sharp(key("Icons/bag")));

    // A picture that no frame asks for any more is not read.
    textures.beginFrame({});
    EXPECT_EQ(textures.prepare({key("Story/page2")}, builtAssets()), 1);
    textures.endFrame();
    for (int i = 0; i < 30; ++i) frame({});
    EXPECT_FALSE(textures.holds(key("Story/page2")));
}

// A picture still being read is drawn from the nearest size of it that is ready and at least as large, which is as
// sharp as asked, and only failing one from the nearest smaller: a panel popping in keeps its pictures in the size it
// comes to rest at, and the smaller sizes that it passes through are drawn from those until they are read.
TEST_F(TexturesTest, APictureBeingReadIsDrawnFromALargerSizeBeforeASmallerOne) {
    const platform::TemporaryFolder folder;
    std::ofstream(folder.path() + "/sprites.json") << R"({"Panel": {"size": [64, 64], "density": 1}})";
    const std::vector<std::uint8_t> grey(std::size_t{64} * 64 * 3, 128);
    const std::string file = folder.path() + "/Panel.png";
    std::ofstream(file, std::ios::binary) << encodePng(grey.data(), 64, 64, 64 * 3);
    Assets assets(folder.path());
    const auto size = [&](int reduction) {
        return TextureKey{.sprite = assets.findSprite("Panel").info(), .reduction = reduction};
    };
    std::optional<Textures> textures(std::in_place, renderer_, Textures::Options{.waits = false});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(textures->holds(size(2)) && textures->holds(size(5))) && std::chrono::steady_clock::now() < deadline) {
        textures->beginFrame({});
        textures->prepare({size(2), size(5)}, assets);
        textures->endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(textures->holds(size(2)) && textures->holds(size(5)));
    textures->beginFrame({});
    SDL_Texture* const large = textures->get(size(2), assets);
    SDL_Texture* const small = textures->get(size(5), assets);
    textures->endFrame();

    // The other sizes are never read: the file is a pipe that nothing is written into until the end.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    struct Case {
        int asked;
        SDL_Texture* drawn;
        bool sharp;
    };
    textures->beginFrame({});
    for (const auto& [asked, drawn, sharp] :
         {Case{1, large, false}, Case{3, large, true}, Case{4, large, true}, Case{6, small, true}}) {
        EXPECT_EQ(textures->get(size(asked), assets), drawn) << asked;
        EXPECT_EQ(textures->sharp(size(asked)), sharp) << asked;
        EXPECT_FALSE(textures->holds(size(asked))) << asked;
    }
    textures->endFrame();

    // The reading waits for the pipe to open; once it is, and closed, it ends, and the reading threads with it.
    std::atomic<bool> ended = false;
    std::thread writer([&] {
        while (!ended) {
            if (const int pipe = open(file.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) close(pipe);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    textures.reset();
    ended = true;
    writer.join();
}

// A window waits for a small picture only as long as a frame can spare, whichever thread reads it: a file can take a
// busy disk's second to come, as this one does, a pipe that nothing is written into for two seconds.
TEST_F(TexturesTest, AWindowNeverWaitsLongForAPictureFileThatIsSlowToCome) {
    const platform::TemporaryFolder folder;
    std::ofstream(folder.path() + "/sprites.json") << R"({"Slow": {"size": [16, 16]}, "Quick": {"size": [16, 16]}})";
    const std::vector<std::uint8_t> grey(std::size_t{16} * 16 * 3, 128);
    const std::string png = encodePng(grey.data(), 16, 16, 16 * 3);
    std::ofstream(folder.path() + "/Quick.png", std::ios::binary) << png;
    // It comes two seconds after the frames begin.
    constexpr auto comes = std::chrono::seconds(2);
    SlowFile slowFile(folder.path() + "/Slow.png", png);
    Assets assets(folder.path());
    const TextureKey slow{.sprite = assets.findSprite("Slow").info()};
    const TextureKey quick{.sprite = assets.findSprite("Quick").info()};

    const auto began = std::chrono::steady_clock::now();
    slowFile.send(comes);
    Textures textures(renderer_, {.waits = false});
    // Frames go on without it, and other pictures come meanwhile. A frame that waited for it would last until it came,
    // however busy the machine; one that waits only as long as a frame can spare takes a few milliseconds.
    std::chrono::steady_clock::duration longest{};
    while (!textures.holds(slow) && std::chrono::steady_clock::now() < began + std::chrono::seconds(20)) {
        const auto frame = std::chrono::steady_clock::now();
        textures.beginFrame({});
        textures.get(slow, assets);
        textures.get(quick, assets);
        textures.endFrame();
        longest = std::max(longest, std::chrono::steady_clock::now() - frame);
        if (std::chrono::steady_clock::now() < began + comes) EXPECT_FALSE(textures.holds(slow));
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_TRUE(textures.holds(slow) && textures.holds(quick));
    EXPECT_LT(longest, comes / 2);
}

// A large picture goes to the driver a strip at a time as it is read, reduced, bled and greyed on the way: the texture
// holds the same pixels as one made from the whole picture read at once, in each form the art comes in, and it is
// known to be opaque in the same places.
TEST_F(TexturesTest, APictureHandedOverInStripsIsTheWholePicture) {
    for (const auto& [path, reduction, grey] : std::vector<std::tuple<std::string, int, bool>>{
             {"Story/backdrop", 0, false},    // opaque, of even height
             {"Story/backdrop", 1, false},    // opaque, at two thirds
             {"Store/promotion", 1, false},   // at two thirds, of a width two past a multiple of three
             {"Store/promotion", 2, false},   // clear edges, halved
             {"Store/promotion", 3, false},   // halved, then at two thirds
             {"Figures/king", 1, false},      // at two thirds, of sides one past a multiple of three
             {"Story/Sword/light", 0, true},  // clear edges, greyed
             {"Story/Sword/light", 4, true},  // halved through an odd size
         }) {
        const TextureKey picture{.sprite = key(path).sprite, .reduction = reduction, .grey = grey};
        Textures whole(renderer_, {.waits = false, .bytesStreamed = SIZE_MAX});
        Textures strips(renderer_, {.waits = false, .bytesStreamed = 0});
        readAhead(whole, picture);
        readAhead(strips, picture);
        const std::vector<std::uint8_t> expected = pixelsOf(whole.get(picture, builtAssets()));
        EXPECT_TRUE(pixelsOf(strips.get(picture, builtAssets())) == expected) << path;
        // Where it is opaque is learnt as it is read, either way.
        EXPECT_EQ(strips.opacity(picture).opaque, whole.opacity(picture).opaque) << path;
        EXPECT_EQ(whole.opacity(picture).opaque.all(), path == "Story/backdrop") << path;
    }
}

// Read a strip at a time, the panorama is never alive twice: read, and on the driver's side.
TEST_F(TexturesTest, ReadingALargePictureHoldsLittleMoreThanItsTexture) {
    const TextureKey panorama = key("Home/panorama");
    Textures textures(renderer_, {.waits = false});
    const std::size_t before = liveBytes();
    std::size_t most = before;
    readAhead(textures, panorama, [&] { most = std::max(most, liveBytes()); });
    EXPECT_LT(most - before, bytesOf(panorama) * 3 / 2);
}

// Nor is it read whole when it is asked for in two sizes at once, as a panel's backdrop is while the panel pops in:
// each size is read apart, a strip at a time.
TEST_F(TexturesTest, ALargePictureAskedForInTwoSizesIsNeverAliveWhole) {
    const std::vector<TextureKey> sizes{key("Home/panorama", 2), key("Home/panorama", 3)};
    Textures textures(renderer_, {.waits = false});
    const std::size_t before = liveBytes();
    std::size_t most = before;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::ranges::all_of(sizes, [&](const TextureKey& it) { return textures.holds(it); }) &&
           std::chrono::steady_clock::now() < deadline) {
        textures.beginFrame({});
        textures.prepare(sizes, builtAssets());
        textures.endFrame();
        most = std::max(most, liveBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(textures.holds(sizes[0]) && textures.holds(sizes[1]));
    const std::size_t textured = bytesOf(sizes[0]) + bytesOf(sizes[1]);
    EXPECT_LT(most - before, textured * 3 / 2) << "the whole picture is " << bytesOf(key("Home/panorama")) << " bytes";
}

// A glyph page's texture holds what the page does in every row that holds glyphs, though only the rows that can have
// changed go to the driver again: as glyphs join the shelf being filled, as shelves begin, as the texture outgrows its
// rows, and when the pages are forgotten and begun anew in the same places.
TEST_F(TexturesTest, AGlyphPageTextureHoldsWhatThePageDoes) {
    Fonts& fonts = builtAssets().fonts();
    Textures textures(renderer_, {});
    const auto mismatches = [&] {
        int wrong = 0;
        for (int page = 0; page < std::ssize(fonts.pages()); ++page) {
            const AtlasPage& atlas = fonts.pages()[page];
            const std::vector<std::uint8_t> pixels = pixelsOf(textures.get({.glyphPage = page}, builtAssets()));
            for (std::size_t at = 0; at < std::size_t{AtlasPage::side} * atlas.rowsUsed; ++at)
                wrong += pixels[at * 4 + 3] != atlas.coverage[at] ? 1 : 0;
        }
        return wrong;
    };
    const auto write = [&](float pixelSize, char32_t from, char32_t to) {
        for (char32_t letter = from; letter <= to; ++letter)
            fonts.image(fonts.glyph(letter, Typeface::Body, false), pixelSize, 0);
    };
    for (const float pixelSize : {14.F, 40.F, 120.F, 400.F}) {
        write(pixelSize, U'A', U'C');
        EXPECT_EQ(mismatches(), 0) << pixelSize;
        write(pixelSize, U'D', U'Z');
        EXPECT_EQ(mismatches(), 0) << pixelSize;
    }
    for (char32_t letter = U'a'; letter <= U'z' && fonts.pages().size() <= 4; ++letter) write(400, letter, letter);
    EXPECT_EQ(mismatches(), 0);
    ASSERT_GT(fonts.pages().size(), 4U);
    fonts.trim();
    write(40, U'a', U'z');
    EXPECT_EQ(mismatches(), 0);
}

}  // namespace
}  // namespace engine
