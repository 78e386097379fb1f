/*
 * Joins the pictures into one PNG file. It works out a grid, writes it as an SVG drawing that
 * refers to the pictures, has rsvg-convert render that drawing, and removes it again.
 */
#include "gallery/sheet.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"

namespace gallery {
namespace {

constexpr int sheetWidth = 2000;
constexpr int widestCell = 500;
constexpr int gap = 8;
constexpr int labelHeight = 26;

// Starts the program without a shell, so paths with spaces need no quoting. The words are taken by
// value because the argument list needs writable text and a null pointer at its end. A status of 0
// means a normal exit with code 0.
bool runs(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::string layOut(const std::vector<std::string>& names, engine::Vec2 pictureSize) {
    const int count = static_cast<int>(names.size());
    // Aims at about twice as many columns as rows: 50 pictures give 10 columns of 200 pixels and 5
    // rows. Three pictures give 3 columns, whose cells stop at the widest size of 500.
    const int columns = std::min(count, std::max(4, static_cast<int>(std::ceil(std::sqrt(count * 2.0)))));
    const int cellWidth = std::min(sheetWidth / columns, widestCell);
    const int width = cellWidth - gap;
    const int height = static_cast<int>(static_cast<float>(width) * pictureSize.y / pictureSize.x);
    const int cellHeight = height + labelHeight;

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Lato" font-size="17" fill="white">)",
        columns * cellWidth, (count + columns - 1) / columns * cellHeight);
    for (int i = 0; i < count; ++i) {
        svg += fmt::format(R"svg(<g transform="translate({} {})"><text y="19">{}</text>)svg",
                           i % columns * cellWidth + gap / 2, i / columns * cellHeight, names[i]);
        svg += fmt::format(R"(<image href="{}.png" y="{}" width="{}" height="{}"/></g>)", names[i], labelHeight, width,
                           height);
    }
    return svg + "</svg>";
}

}  // namespace

void writeSheet(const std::string& file, const std::string& folder, const std::vector<std::string>& names,
                engine::Vec2 pictureSize) {
    // The converter loads only the pictures that lie beside or below the drawing.
    const platform::Files files(std::filesystem::absolute(folder));
    // The drawing lies in the pictures' own folder because it refers to them by relative names.
    const std::string drawing = files.path(".sheet.svg");
    files.write(drawing, layOut(names, pictureSize));
    const bool converted = runs({"rsvg-convert", "--background-color=#222", "--output=" + file, drawing});
    // Removed before the result is looked at, so a failed conversion leaves no drawing behind.
    files.remove(drawing);
    if (!converted) throw std::runtime_error("rsvg-convert could not write " + file);
}

}  // namespace gallery
