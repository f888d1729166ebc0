/*
 * Packs baked pictures into texture pages and can also draw them side by side in one PNG.
 * WriteAtlas turns each picture into a rectangle whose id is its position in the input, and
 * FillPage takes rectangles off the waiting list page by page until it is empty. Each page is
 * assembled at full size and written twice, as it is and halved, while the JSON index gathers
 * where every picture lies. Rectangles are counted in pairs of pixels and pages in pixels, so a
 * factor of two stands wherever one becomes the other.
 */
#include "atlas.h"

#include <cairo.h>
#include <fmt/format.h>
#include <lzf.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace quintaro::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kPageSide = 2560;
// In pixels on each side of a picture, which is also the number of pairs added to a rectangle's
// side: a picture 100 wide gets 50 + 2 pairs, or 104 pixels. Halving the page leaves a border of
// one pixel.
constexpr int kBorder = 2;
/// Backdrops get pages of their own, so that only the one on show is in memory.
constexpr int kOwnPagePixels = 400'000;
constexpr int kMaskSide = 16;
constexpr uint32_t kLeastSolidAlpha = 26;

/// Which cells of a coarse grid over the picture are solid, as hexadecimal rows from the top.
std::string AlphaMask(const Bitmap& bitmap) {
    std::string mask;
    for (int row = 0; row < kMaskSide; ++row) {
        unsigned bits = 0;
        for (int column = 0; column < kMaskSide; ++column) {
            // The sample is the middle of the cell: at a width of 64, columns 0 and 15 read x = 2
            // and x = 62. A picture narrower than the grid has pixels read more than once, but
            // never one outside it.
            const uint32_t pixel = bitmap.at((2 * column + 1) * bitmap.width / (2 * kMaskSide),
                                             (2 * row + 1) * bitmap.height / (2 * kMaskSide));
            // The leftmost column is the lowest bit, so a row solid only at its left end reads
            // 0001.
            bits |= unsigned{pixel >> 24 >= kLeastSolidAlpha} << column;
        }
        mask += fmt::format("{:04x}", bits);
    }
    return mask;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

/// A page is written with red in the lowest byte of each premultiplied word, the order in which the game's renderer
/// takes its textures.
void WritePage(const Bitmap& page, const std::string& file) {
    std::vector<uint32_t> pixels(page.pixels.size());
    std::ranges::transform(page.pixels, pixels.begin(), [](uint32_t argb) {
        return (argb & 0xff00ff00u) | (argb >> 16 & 0xffu) | (argb & 0xffu) << 16;
    });
    const size_t bytes = pixels.size() * sizeof(uint32_t);
    // LZF can make pixels that do not compress longer than they were, hence the spare room. Its
    // output does not hold the unpacked size, so a reader has to work that out from the page's
    // size in the index.
    std::string packed(bytes + bytes / 16 + 64, '\0');
    packed.resize(lzf_compress(pixels.data(), bytes, packed.data(), packed.size()));
    // The flush brings a failed write to light here, before the stream is destroyed.
    if (!(std::ofstream(file, std::ios::binary) << packed).flush()) throw std::runtime_error("cannot write " + file);
}

/// Takes as many of the waiting rectangles as fit on one page. Their sizes are in pairs of pixels, so that halving the
/// page keeps every picture on whole pixels.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    const auto isBackdrop = [](const stbrp_rect& rect) {
        // The area includes the border: 630 by 630 pixels become 317 by 317 pairs, and 4 * 317 *
        // 317 = 401956 is enough for a page alone. A rectangle longer than a page must leave here
        // too, since the packer could never place it and the loop in WriteAtlas would not end.
        return 4 * rect.w * rect.h >= kOwnPagePixels || 2 * std::max(rect.w, rect.h) > kPageSide;
    };
    if (const auto backdrop = std::ranges::find_if(waiting, isBackdrop); backdrop != waiting.end()) {
        const stbrp_rect alone{.id = backdrop->id, .w = backdrop->w, .h = backdrop->h};
        waiting.erase(backdrop);
        return {alone};
    }
    stbrp_context context;
    // With a node for each unit of the page's width, the packer need not round widths up.
    std::vector<stbrp_node> nodes(kPageSide / 2);
    stbrp_init_target(&context, kPageSide / 2, kPageSide / 2, nodes.data(), nodes.size());
    stbrp_pack_rects(&context, waiting.data(), waiting.size());
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return placed;
}

}  // namespace

void WriteAtlas(const std::vector<BakedPicture>& pictures, const fs::path& stem) {
    std::vector<stbrp_rect> waiting;
    std::set<std::string> names;
    for (const auto& picture : pictures) {
        if (!names.insert(picture.name).second) throw std::runtime_error("two pictures are named " + picture.name);
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = picture.bitmap.width / 2 + kBorder,
                           .h = picture.bitmap.height / 2 + kBorder});
    }

    Json index{{"pages", Json::array()}, {"pictures", Json::array()}};
    for (int number = 0; !waiting.empty(); ++number) {
        const auto placed = FillPage(waiting);
        int width = 0, height = 0;
        for (const auto& rect : placed) {
            width = std::max(width, 2 * (rect.x + rect.w));
            height = std::max(height, 2 * (rect.y + rect.h));
        }
        Bitmap page(width, height);
        for (const auto& rect : placed) {
            // The names follow the order of BakedPicture's fields, so reordering those changes
            // what is written.
            const auto& [name, viewBox, slice, bitmap] = pictures[rect.id];
            const int x = 2 * rect.x + kBorder, y = 2 * rect.y + kBorder;
            page.Paste(bitmap, x, y, kBorder);
            // An entry is read by position, not by key. The rectangle leaves out the border, and
            // entries come in page order rather than input order.
            index["pictures"].push_back({name,
                                         number,
                                         {x, y, bitmap.width, bitmap.height},
                                         viewBox,
                                         slice,
                                         AlphaMask(bitmap),
                                         IsOpaque(bitmap)});
        }
        index["pages"].push_back({width, height});
        WritePage(page, fmt::format("{}.{}.fine", stem.string(), number));
        WritePage(page.Halved(), fmt::format("{}.{}.coarse", stem.string(), number));
    }
    std::ofstream(stem.string() + ".index") << index;
}

void WriteContactSheet(const std::vector<BakedPicture>& pictures, const fs::path& file) {
    // Twelve pictures make 4 columns and 3 rows of large tiles; thirteen make 10 columns and 2
    // rows of small ones.
    const int tile = pictures.size() <= 12 ? 380 : 150, label = 16, columns = 1520 / tile;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * tile, rows * (tile + label));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.29, 0.24, 0.62);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, 12);
    int place = 0;
    // A copy, because cairo wants writable pixels; it outlives the surface that is laid over it.
    for (BakedPicture picture : pictures) {
        Bitmap& bitmap = picture.bitmap;
        const double left = place % columns * tile, top = place / columns * (tile + label);
        ++place;
        const double scale = std::min(1.0, (tile - 6.0) / std::max(bitmap.width, bitmap.height));
        cairo_surface_t* source =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_save(cairo);
        cairo_translate(cairo, left + tile / 2.0, top + tile / 2.0);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_surface(cairo, source, -bitmap.width / 2.0, -bitmap.height / 2.0);
        cairo_paint(cairo);
        cairo_restore(cairo);
        cairo_surface_destroy(source);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_move_to(cairo, left + 4, top + tile + label - 6);
        cairo_show_text(cairo, fs::path(picture.name).filename().c_str());
    }
    // The result is kept until both cairo objects are released, so that throwing does not leak
    // them.
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quintaro::bake
