#include "engine/output/display.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/output/painter.h"
#include "engine/output/png.h"
#include "platform/temporary_folder.h"

#include "engine/animation/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"
#include "support/slow_file.h"

namespace engine {
namespace {

class DisplayTest : public EngineTest {
protected:
    DisplayTest() { stage.setScreenSize(pixels); }

    Node& add(const char* name, Vec2 size) const {
        Node& node = scene().addChild(name);
        node.setSize(size);
        return node;
    }

    static constexpr Vec2 pixels{360, 640};

    friend void repaintWhatChanges(DisplayTest& test, Display& display, int tolerance,
                                   const std::function<void(Vec2)>& resize);

    // Kept for the whole run, as the playtest driver keeps its own: the graphics driver leaves memory behind when it is
    // shut down.
    static Display& offscreen() {
        static auto* const display = new Display({.size = pixels, .offscreen = true});
        return *display;
    }
};

/// Where the window's graphics driver keeps the code that it makes for each way of drawing, if it keeps it on disk: a
/// folder of the test's own, empty when the window opens, so that what the driver makes afterwards can be counted.
const std::filesystem::path& driverCode() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("display-test-driver-" + std::to_string(getpid()));
    return folder;
}

/// A window of its own, where there is a screen to open it on. Where the window system can show a part of the back
/// buffer, frames are repainted there rather than on a canvas of their own.
Display* window() {
    static Display* const display = []() -> Display* {
        // The driver reads where to keep its code as it starts, so only this window's driver keeps it there.
        const char* const variable = "MESA_SHADER_CACHE_DIR";
        const char* const before = std::getenv(variable);
        const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
        std::filesystem::create_directories(driverCode());
        setenv(variable, driverCode().c_str(), 1);
        Display* opened = nullptr;
        try {
            opened = new Display({.title = "test", .size = {360, 640}});
        } catch (const std::runtime_error&) {
            std::filesystem::remove_all(driverCode());
        }
        kept ? setenv(variable, kept->c_str(), 1) : unsetenv(variable);
        return opened;
    }();
    return display;
}

/// How many pieces of code the driver has kept in that folder, once it has written all that it made: it writes them on
/// a thread of its own.
int codeKept() {
    int kept = -1;
    for (int unchanged = 0; unchanged < 5; usleep(50'000)) {
        int now = 0;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(driverCode(), error), end; !error && entry != end;
             entry.increment(error)) {
            const std::filesystem::path& file = entry->path();
            now += entry->is_regular_file() && file.filename() != "index" && file.extension() != ".tmp";
        }
        unchanged = now == kept ? unchanged + 1 : 0;
        kept = now;
    }
    return kept;
}

// A frame that changes a part of the screen is repainted only there, over the frame before, and one that changes most
// of it is drawn whole; either way the window must show what drawing the whole frame gives, pixel for pixel. Nothing is
// drawn or shown for a frame like the last.
/// The pixels of a picture, four bytes each.
std::vector<std::uint8_t> pixelsOf(const std::string& png) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("display-test-" + std::to_string(getpid()));
    std::ofstream(file, std::ios::binary) << png;
    std::vector<std::uint8_t> pixels;
    decodePng(file.string(), [&](int width, int height) {
        pixels.resize(std::size_t{4} * width * height);
        return pixels.data();
    });
    std::filesystem::remove(file);
    return pixels;
}

/// The largest difference between two pictures in any channel of any pixel; 256 for pictures of different sizes.
int largestDifference(const std::string& png, const std::string& other) {
    const std::vector<std::uint8_t> pixels = pixelsOf(png);
    const std::vector<std::uint8_t> others = pixelsOf(other);
    if (pixels.size() != others.size()) return 256;
    int largest = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) largest = std::max(largest, std::abs(pixels[at] - others[at]));
    return largest;
}

void repaintWhatChanges(DisplayTest& test, Display& display, int tolerance, const std::function<void(Vec2)>& resize) {
    test.add("backdrop", {720, 1280}).add<Image>(Sprite("Start/background"));
    // On the walker's way, a card whose middle replaces what is under it while its edges blend.
    Node& card = test.add("card", {300, 375});
    card.position = {-120, 60};
    card.add<Image>(Sprite("Kit/card/0"));
    // A picture clear round its middle, growing, which repaints only where it is not clear.
    Node& logo = test.add("logo", {340, 200});
    logo.position = {150, -300};
    logo.add<Image>(Sprite("Start/logo_english"));
    Node& dimmer = test.add("dimmer", {720, 1280});
    dimmer.add<Image>(Color{0, 0, 0, 0.5F});
    // A bright plate over the dimmer, sliding half a pixel a frame: in every other frame its top and bottom edges fall
    // exactly on the centres of a row of pixels, where which row a driver fills depends on which way up it counts them.
    Node& plate = test.add("plate", {400, 242});
    plate.add<Image>(Color{1, 0.95F, 0.8F, 1});
    Node& walker = test.add("walker", {120, 120});
    walker.add<Image>(Sprite("Icons/knight"));
    // Opaque: the walker is seen to move only where it is not under it.
    test.add("panel", {260, 240}).add<Image>(Color{0.2F, 0.3F, 0.4F, 1});
    test.add("sparks", {300, 300})
        .add<ParticleSystem>(Emitter{.sprite = "Fx/sparkle",
                                     .burst = 6,
                                     .rate = 20,
                                     .loop = true,
                                     .life = {0.2F, 0.5F},
                                     .area = {300, 300},
                                     .speed = {40, 90},
                                     .size = {10, 26},
                                     .additive = true});
    Text& counter = test.add("counter", {200, 60}).add<Text>("0");
    // Bright and still at every corner, where a window that starts draws specks of its own to paint over.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        Node& mark = test.add("corner", {24, 24});
        mark.position = corner * Vec2{720 / 2 - 12, 1280 / 2 - 12};
        mark.add<Image>(Color{1, 0.9F, 0.6F, 1});
    }

    test.step();
    // A window draws on while its pictures are read; a capture waits for them.
    display.capturePng(test.stage);
    EXPECT_TRUE(display.present(test.stage));
    EXPECT_FALSE(display.present(test.stage));
    for (int frame = 1; frame <= 40; ++frame) {
        walker.position = {-300.F + 13.F * static_cast<float>(frame), 200.F - 7.F * static_cast<float>(frame)};
        walker.rotation = 3.F * static_cast<float>(frame);
        plate.position = {0, -400.F + static_cast<float>(frame)};
        logo.scale = Vec2{1, 1} * (1 + 0.004F * static_cast<float>(frame % 5));
        if (frame % 5 == 0) counter.setText(std::to_string(frame * 37));
        if (frame == 30) dimmer.setActive(false);
        test.step();
        ASSERT_TRUE(display.present(test.stage)) << frame;
        ASSERT_LE(largestDifference(display.shownPng(), display.capturePng(test.stage)), tolerance) << frame;
    }
    // The screen grows, narrows, shrinks and comes back, each frame after it as the whole frame.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{700, 500}, Vec2{270, 480}, DisplayTest::pixels}) {
        resize(size);
        ASSERT_EQ(test.stage.screenSize(), size);
        // Pictures are chosen for the size they are shown at, and those of the new size read while the window draws on.
        display.capturePng(test.stage);
        for (int frame = 1; frame <= 3; ++frame) {
            walker.position = walker.position + Vec2{-9, 5};
            counter.setText(std::to_string(frame));
            test.step();
            ASSERT_TRUE(display.present(test.stage)) << size.x << " x " << size.y << ", " << frame;
            ASSERT_LE(largestDifference(display.shownPng(), display.capturePng(test.stage)), tolerance)
                << size.x << " x " << size.y << ", " << frame;
        }
    }
    EXPECT_FALSE(display.present(test.stage));
}

/// The window that a display opened with that title.
SDL_Window* windowTitled(std::string_view title) {
    // SDL numbers its windows from 1, in the order opened.
    for (Uint32 id = 1; id < 64; ++id) {
        SDL_Window* const window = SDL_GetWindowFromID(id);
        if (window && SDL_GetWindowTitle(window) == title) return window;
    }
    return nullptr;
}

TEST_F(DisplayTest, RepaintingWhatChangedShowsWhatDrawingTheWholeFrameWould) {
    repaintWhatChanges(*this, offscreen(), 0, [this](Vec2 size) { stage.setScreenSize(size); });
}

TEST_F(DisplayTest, RepaintingWhatChangedInAWindowShowsWhatDrawingTheWholeFrameWould) {
    Display* const shown = window();
    if (!shown) GTEST_SKIP() << "no screen to open a window on";
    // The window's pixels are not those of a picture in memory, and the driver rounds what it blends on them a shade
    // differently.
    // SDL takes another renderer where it cannot open the one asked for.
    if (const char* const asked = std::getenv("SDL_RENDER_DRIVER")) EXPECT_EQ(shown->renderer(), asked);
    // The window is resized as a player would, and the display hears of it as its events come in.
    SDL_Window* const resized = windowTitled("test");
    ASSERT_NE(resized, nullptr);
    repaintWhatChanges(*this, *shown, 2, [&](Vec2 size) {
        SDL_SetWindowSize(resized, static_cast<int>(size.x), static_cast<int>(size.y));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (shown->pump(stage) && stage.screenSize() != size && std::chrono::steady_clock::now() < giveUp) {
            usleep(10'000);
        }
    });

    // By now the window has met every way of drawing, in its first frames: one that play meets later, here adding a
    // plain colour over the whole screen, has the driver make no code of its own during the frame. Seen where the
    // driver keeps its code on disk.
    const int kept = codeKept();
    add("flash", {720, 1280}).add<Image>(Color{0.2F, 0.1F, 0.1F, 1}).additive = true;
    step();
    EXPECT_TRUE(shown->present(stage));
    if (kept > 0) EXPECT_EQ(codeKept(), kept) << "code made for a way of drawing after the window's first frames";
    std::filesystem::remove_all(driverCode());
}

// Under an opaque cover nothing is seen to move: a picture over the whole screen, opaque in every pixel, or the middle
// of a card, once the card is read at the size that it is drawn at, whose pixels blend no further than their
// neighbours. A cover that is gone, or partly see-through, hides nothing.
TEST_F(DisplayTest, WhatAnOpaqueCoverHidesIsNotRepainted) {
    struct Case {
        const char* picture;
        Vec2 size;
        Image::Fit fit;
        Vec2 under;
        Vec2 elsewhere;
    };
    for (const auto& [picture, size, fit, under, elsewhere] :
         {Case{"Start/background", {720, 1280}, Image::Fit::Cover, {100, 100}, {-100, 100}},
          Case{"Kit/card/0", {300, 375}, Image::Fit::Contain, {20, 30}, {-20, -30}}}) {
        Node& walker = add("walker", {120, 120});
        walker.add<Image>(Sprite("Icons/knight"));
        Node& cover = add("cover", size);
        cover.add<Image>(Sprite(picture)).fit = fit;
        Display& display = offscreen();
        step();
        EXPECT_TRUE(display.present(stage)) << picture;
        walker.position = under;
        step();
        EXPECT_FALSE(display.present(stage)) << picture;

        cover.setActive(false);
        step();
        EXPECT_TRUE(display.present(stage)) << picture;
        EXPECT_EQ(display.shownPng(), display.capturePng(stage)) << picture;
        cover.setActive(true);
        cover.get<Image>()->color.a = 0.99F;
        walker.position = elsewhere;
        step();
        EXPECT_TRUE(display.present(stage)) << picture;
        EXPECT_EQ(display.shownPng(), display.capturePng(stage)) << picture;
        walker.destroy();
        cover.destroy();
    }
}

// Where a quad is opaque, as the middle of a card, it replaces what is under it rather than blending with it, though
// the rest of its picture blends: the pixels of blending, for a fraction of the driver's work.
TEST_F(DisplayTest, AnOpaqueQuadReplacesWhatIsUnderItThoughTheRestOfItsPictureBlends) {
    add("card", {300, 375}).add<Image>(Sprite("Kit/card/0"));
    Node& walker = add("walker", {40, 40});
    walker.add<Image>(Sprite("Icons/knight"));
    Display& display = offscreen();
    step();
    display.capturePng(stage);
    ASSERT_TRUE(display.present(stage));
    // The first frame that changes a part of the screen paints the whole canvas that frames are then repainted on.
    for (const Vec2 position : {Vec2{4, 6}, Vec2{10, 16}}) {
        walker.position = position;
        step();
        ASSERT_TRUE(display.present(stage));
    }
    const Display::Drawn drawn = display.drawn();
    EXPECT_GT(drawn.repainted, 0);
    EXPECT_LT(drawn.repainted, pixels.x * pixels.y / 4);
    EXPECT_EQ(drawn.replaced, drawn.repainted);
    // The walker alone, at two canvas units to the pixel.
    EXPECT_LE(drawn.blended, 21 * 21);
    EXPECT_EQ(display.shownPng(), display.capturePng(stage));
}

// A picture that is clear in places, as the title's logo is round its shield and banner, repaints only where it is not
// as it grows by a pixel, mirrored or not; and what is shown is what drawing the whole frame gives.
TEST_F(DisplayTest, APictureThatChangesRepaintsOnlyWhereItIsNotClear) {
    // As large as a phone of 1080 by 1920 shows it, where the grid that damage is gathered on is fine beside it.
    stage.setScreenSize({1080, 1920});
    add("backdrop", {720, 1280}).add<Image>(Sprite("Start/background"));
    Node& logo = add("logo", {680, 400});
    logo.add<Image>(Sprite("Start/logo_english"));
    Display& display = offscreen();
    for (const float across : {1.F, -1.F}) {
        logo.scale = {across, 1};
        step();
        display.capturePng(stage);
        ASSERT_TRUE(display.present(stage));
        for (int frame = 1; frame <= 3; ++frame) {
            const float grown = 1 + 0.003F * static_cast<float>(frame);
            logo.scale = {across * grown, grown};
            step();
            ASSERT_TRUE(display.present(stage));
            // The first frame that changes a part of the screen paints the whole canvas that frames are repainted on.
            // Then no more than three quarters of the logo's bounds, 1,020 by 600 pixels at one and a half to a unit.
            if (frame > 1) EXPECT_LT(display.drawn().repainted, 0.75F * 1020 * 600) << across;
            EXPECT_EQ(display.shownPng(), display.capturePng(stage)) << across;
        }
    }
}

// A quad replaces what is under it only where blending would give the same pixels, however it is drawn. Each pair of
// cards is drawn opaque, where their middles replace, and a shade see-through, where all of them blend, over a backdrop
// that would show through any pixel that is not opaque: the two pictures differ by that shade at most. The cards of a
// pair are one batch, and overlap, the middle of each with an edge of the other, which come out right only in the order
// drawn.
TEST_F(DisplayTest, AQuadReplacesOnlyWhereBlendingWouldGiveTheSamePixels) {
    struct Case {
        const char* way;
        Vec2 position;
        Vec2 size;
        Vec2 scale;
        float rotation;
        bool grey;
    };
    Display& display = offscreen();
    for (const auto& [way, position, size, scale, rotation, grey] :
         {Case{"upright", {}, {300, 375}, {1, 1}, 0, false},
          Case{"at fractions of a pixel", {0.5F, -0.7F}, {301.3F, 377.1F}, {1, 1}, 0, false},
          Case{"mirrored", {}, {300, 375}, {-1, 1}, 0, false}, Case{"turned", {}, {300, 375}, {1, 1}, 30, false},
          Case{"grey", {}, {300, 375}, {1, 1}, 0, true},
          Case{"from a smaller size", {}, {700, 1200}, {0.45F, 0.45F}, 0, false},
          Case{"partly off the screen", {300, 500}, {400, 500}, {1, 1}, 0, false}}) {
        std::vector<Node*> nodes{&add("backdrop", {720, 1280})};
        nodes.back()->add<Image>(Color{1, 1, 1, 1});
        std::vector<Image*> cards;
        for (const Vec2 offset : {Vec2{}, Vec2{60, 90}}) {
            Node& card = *nodes.emplace_back(&add("card", size));
            card.position = position + offset;
            card.scale = scale;
            card.rotation = rotation;
            card.grey = grey;
            cards.push_back(&card.add<Image>(Sprite("Kit/card/0")));
        }
        step();
        const std::string opaque = display.capturePng(stage);
        ASSERT_TRUE(display.present(stage)) << way;
        EXPECT_GT(display.drawn().replaced, 0) << way;
        for (Image* card : cards) card->color.a = 254.F / 255;
        step();
        EXPECT_LE(largestDifference(opaque, display.capturePng(stage)), 2) << way;
        for (Node* node : nodes) node->destroy();
        step();
    }
}

/// The share of the pixels of two pictures of one size that differ by more than a shade in any channel: where an
/// outline falls between the pixels of a picture, one renderer takes the nearer and another blends the two.
double shareOff(const std::string& png, const std::string& other) {
    const std::vector<std::uint8_t> pixels = pixelsOf(png);
    const std::vector<std::uint8_t> others = pixelsOf(other);
    if (pixels.size() != others.size() || pixels.empty()) return 1;
    constexpr int shade = 32;
    int off = 0;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        bool differs = false;
        for (std::size_t channel = at; channel < at + 4; ++channel) {
            differs = differs || std::abs(pixels[channel] - others[channel]) > shade;
        }
        off += differs;
    }
    return static_cast<double>(off) / static_cast<double>(pixels.size() / 4);
}

/// A display off screen that draws with that renderer, kept for the whole run as the default one is; none where SDL
/// cannot draw with it here.
Display* offscreenWith(const std::string& renderer) {
    static auto* const displays = new std::map<std::string, Display*>;
    const auto [at, added] = displays->try_emplace(renderer, nullptr);
    if (added) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer.c_str(), SDL_HINT_OVERRIDE);
        try {
            at->second = new Display({.size = {360, 640}, .offscreen = true});
        } catch (const std::runtime_error&) {
        }
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // SDL takes another renderer where it cannot open the one asked for.
        if (at->second && at->second->renderer() != renderer) at->second = nullptr;
    }
    return at->second;
}

// Every renderer that SDL may pick draws what the default one draws, but for where an outline falls between pixels, at
// the sizes of a large phone: pictures larger than the software renderer maps right as two triangles, upright, turned
// and mirrored, and a see-through fill far larger than the screen, as behind a window.
TEST_F(DisplayTest, EveryRendererDrawsLargePicturesAsTheDefaultOneDoes) {
    stage.setScreenSize({1080, 1920});
    add("backdrop", {720, 1280}).add<Image>(Sprite("Start/background"));
    Node& card = add("card", {600, 750});
    card.rotation = 30;
    card.add<Image>(Sprite("Kit/card/0"));
    Node& logo = add("logo", {680, 400});
    logo.position = {0, 400};
    logo.scale = {-1, 1};
    logo.add<Image>(Sprite("Start/logo_english"));
    add("dimmer", {40000, 40000}).add<Image>(Color{0, 0, 0.2F, 0.4F});
    step();
    const std::string expected = offscreen().capturePng(stage);
    for (const char* renderer : {"software", "opengles2", "opengl"}) {
        Display* const display = offscreenWith(renderer);
        if (!display) {
            ADD_FAILURE() << renderer << " cannot draw here";
            continue;
        }
        // Torn or left out, a large picture is off in a third of the screen or more; outlines take about a hundredth.
        EXPECT_LT(shareOff(display->capturePng(stage), expected), 0.02) << renderer;
    }
}

// Drawing is flat: a window has no depth or stencil buffer, which would take memory, and with which a software driver
// draws even opaque pictures on its slower path.
TEST_F(DisplayTest, AWindowHasNoDepthOrStencilBuffer) {
    Display* const shown = window();
    if (!shown) GTEST_SKIP() << "no screen to open a window on";
    add("panel", {200, 200}).add<Image>(Color{0.2F, 0.3F, 0.4F, 1});
    step();
    shown->present(stage);
    // Asked of the window's own framebuffer, which is bound once a frame is shown on it.
    using GetIntegers = void (*)(unsigned, int*);
    const auto get = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(get, nullptr);
    constexpr unsigned depthBits = 0x0D56;
    constexpr unsigned stencilBits = 0x0D57;
    int depth = -1;
    int stencil = -1;
    get(depthBits, &depth);
    get(stencilBits, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

/// Assets of one picture, "Slow", whose file comes only once the test sends it, however the threads that read pictures
/// are scheduled. They are new for each run of a test, since a display holds a picture once read, and last for the
/// whole run, as the display that draws them does.
class SlowPicture {
public:
    SlowPicture() {
        std::ofstream(folder_.path() + "/sprites.json") << R"({"Slow": {"size": [16, 16]}})";
        static std::vector<std::unique_ptr<Assets>> kept;
        assets_ = kept.emplace_back(std::make_unique<Assets>(folder_.path())).get();
    }

    Assets& assets() const { return *assets_; }
    void send() { file_.send(); }

private:
    static std::string picture() {
        const std::vector<std::uint8_t> grey(std::size_t{16} * 16 * 3, 128);
        return encodePng(grey.data(), 16, 16, 16 * 3);
    }

    platform::TemporaryFolder folder_;
    SlowFile file_{folder_.path() + "/Slow.png", picture()};
    Assets* assets_ = nullptr;
};

// Each frame that a window shows counts the pictures asked for ahead that are not ready to draw yet, and says which
// frame it counted, so that what waits for them knows the count is of a frame that asked: a node being prepared has its
// picture counted until it is read, for as many frames as that takes. A capture counts nothing.
TEST_F(DisplayTest, EachFrameShownCountsThePicturesAskedForAheadUntilTheyAreReady) {
    SlowPicture picture;
    World shown(picture.assets());
    shown.setScreenSize(pixels);
    Node& waiting = shown.scenes().active().addChild("waiting");
    waiting.setSize({200, 200});
    waiting.add<Image>(picture.assets().findSprite("Slow"));
    waiting.alpha = 0;
    waiting.preparesPictures = true;
    const PicturesAhead& ahead = shown.state<PicturesAhead>();
    Display& display = offscreen();
    shown.step();
    display.capturePng(shown);
    EXPECT_FALSE(ahead.served);
    EXPECT_EQ(ahead.counted, -1);
    for (int frame = 0; frame < 5; ++frame) {
        if (frame > 0) shown.step();
        display.present(shown);
        EXPECT_TRUE(ahead.served);
        EXPECT_EQ(ahead.waiting, 1);
        EXPECT_EQ(ahead.counted, shown.time().frame);
    }
    picture.send();
    // Bounded only so that a fault ends the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ahead.waiting != 0 && std::chrono::steady_clock::now() < giveUp) {
        usleep(1000);
        shown.step();
        display.present(shown);
        EXPECT_EQ(ahead.counted, shown.time().frame);
    }
    EXPECT_EQ(ahead.waiting, 0);
    EXPECT_THAT(shown.problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
