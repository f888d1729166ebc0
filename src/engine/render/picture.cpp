/*
 * Keeps picture descriptions in one catalogue for the whole process and hands out pointers into
 * it, which is all a Picture holds. Looking up a name reads the index of its atlas on first use,
 * which gives page sizes and picture areas but no pixels; those are unpacked from the page's
 * resource on demand. Pictures decoded from image bytes join the catalogue nameless, with their
 * pixels in memory. Entries are added but never removed, so a pointer once given stays good.
 */
#include "engine/render/picture.h"

#include <SDL.h>
#include <lzf.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/io/json_text.h"
#include "engine/io/resources.h"
#include "engine/render/image_files.h"
#include "engine/render/picture_info.h"

namespace quintaro {
namespace {

constexpr std::string_view kAtlasFolder = "atlases";
constexpr int kLargestDecodedSide = 2048;

/// Baked pictures never change, so one catalogue serves every run of the process.
class Catalogue {
public:
    static Catalogue& Get() {
        static Catalogue catalogue;
        return catalogue;
    }

    /// Reads the index of the picture's atlas on first use.
    const PictureInfo* Find(std::string_view name) {
        ReadAtlas(name.substr(0, name.find('/')));
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : &found->second;
    }

    void ReadAtlas(std::string_view atlas) {
        if (std::ranges::find(atlases_, atlas) != atlases_.end()) return;
        const std::string stem = fmt::format("{}/{}", kAtlasFolder, atlas);
        const auto text = Resources::TryRead(stem + ".index");
        // An atlas without an index is no error here: Find gives null, and since the atlas is not
        // listed as read, the next lookup tries again.
        if (!text) return;
        atlases_.emplace_back(atlas);
        const Json index = ParseJson(*text);
        // An index counts its pages from 0, while the deque holds those of all atlases. With 3
        // pages already held, the atlas's page 1 is pages[4], and its resource ends in ".1".
        const size_t firstPage = pages.size();
        for (const Json& size : index["pages"])
            pages.push_back({size[0], size[1], fmt::format("{}.{}", stem, pages.size() - firstPage)});
        for (const Json& entry : index["pictures"]) ReadPicture(entry, pages[firstPage + entry[1].get<size_t>()]);
    }

    // Infos point at pages and pictures at infos, so these containers must not move their elements
    // as they grow, as a vector would.
    std::deque<TexturePage> pages;
    std::map<std::string, PictureInfo, std::less<>> pictures;
    std::deque<PictureInfo> decoded;

private:
    // An entry holds, in order, the name, page number, pixel rectangle, box around the pivot,
    // slice borders, mask and, if present, the opaque flag.
    void ReadPicture(const Json& entry, const TexturePage& page) {
        const auto vector = [&](int at) {
            return Vec4(float{entry[at][0]}, float{entry[at][1]}, float{entry[at][2]}, float{entry[at][3]});
        };
        const Vec4 pixels = vector(2), box = vector(3);
        const Vec2 pageSize(page.width, page.height), corner(pixels);
        PictureInfo& info = pictures[entry[0]];
        // The box is left, top, width and height with y down, while bounds have y up: a top of -4
        // and a height of 20 give y from -16 to 4.
        info = {entry[0],
                &page,
                {corner / pageSize, (corner + Vec2(pixels.z, pixels.w)) / pageSize},
                {{box.x, -box.y - box.w}, {box.x + box.z, -box.y}},
                vector(4)};
        info.opaque = entry.size() > 6 && entry[6].get<bool>();
        // Four hex digits make a row of 16 cells: "8001" sets the highest and the lowest bit.
        const std::string mask = entry[5];
        for (size_t row = 0; row < info.solid.size(); ++row)
            info.solid[row] = std::stoi(mask.substr(row * 4, 4), nullptr, 16);
    }

    std::vector<std::string> atlases_;
};

}  // namespace

Picture::Picture(std::string_view name) : info_(Catalogue::Get().Find(name)) {
    if (!info_) Fail("there is no picture \"{}\"", name);
}

bool Picture::Exists(std::string_view name) {
    return Catalogue::Get().Find(name) != nullptr;
}

Picture Picture::FromImageBytes(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const SurfacePtr loaded = ImageFiles::Decode(bytes, kLargestDecodedSide);
    if (!loaded) return {};
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), kPagePixelFormat, 0), SDL_FreeSurface);
    if (!argb) return {};

    TexturePage& page = Catalogue::Get().pages.emplace_back(TexturePage{argb->w, argb->h});
    const auto* first = static_cast<const uint32_t*>(argb->pixels);
    // Premultiplying treats the three bytes below alpha alike, so it keeps the page's red-lowest
    // order although its parameter is called ARGB.
    std::transform(first, first + argb->w * argb->h, std::back_inserter(page.pixels), PremultipliedPixel);
    const Vec2 half = Vec2(page.width, page.height) / 2.0f;
    PictureInfo& info = Catalogue::Get().decoded.emplace_back(PictureInfo{"", &page, {{0, 0}, {1, 1}}, {-half, half}});
    info.solid.fill(UINT16_MAX);
    Picture picture;
    picture.info_ = &info;
    return picture;
}

std::string Picture::ToPng() const {
    if (!info_) return {};
    const TexturePage& held = *info_->page;
    const TexturePage unpacked = held.resource.empty() ? TexturePage{} : UnpackPage(held, true);
    const TexturePage& page = held.resource.empty() ? held : unpacked;
    // Undoes the division by the page size: 0.25 of a page 1,024 wide is pixel 256 again. Rounding
    // absorbs small float errors.
    const int left = static_cast<int>(std::lround(info_->area.min.x * page.width));
    const int top = static_cast<int>(std::lround(info_->area.min.y * page.height));
    const int width = static_cast<int>(std::lround(info_->area.size().x * page.width));
    const int height = static_cast<int>(std::lround(info_->area.size().y * page.height));
    if (width <= 0 || height <= 0 || left + width > page.width || top + height > page.height) return {};
    std::vector<uint32_t> straight;
    straight.reserve(static_cast<size_t>(width) * height);
    for (int row = top; row < top + height; ++row) {
        const auto first = page.pixels.begin() + static_cast<ptrdiff_t>(row) * page.width + left;
        std::transform(first, first + width, std::back_inserter(straight), StraightPixel);
    }
    // The surface borrows the pixels of `straight`, which must outlive it.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                           width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    return surface ? ImageFiles::EncodePng(*surface) : std::string();
}

TexturePage UnpackPage(const TexturePage& baked, bool fine) {
    const std::string path = baked.resource + (fine ? ".fine" : ".coarse"), packed = Resources::Read(path);
    TexturePage page{baked.width / (fine ? 1 : 2), baked.height / (fine ? 1 : 2)};
    page.pixels.resize(static_cast<size_t>(page.width) * page.height);
    const size_t bytes = page.pixels.size() * sizeof(uint32_t);
    // lzf_decompress returns 0 on failure and otherwise the bytes written, so a page that unpacks
    // short fails too.
    if (lzf_decompress(packed.data(), packed.size(), page.pixels.data(), bytes) != bytes) Fail("{} is damaged", path);
    return page;
}

const std::string& Picture::name() const {
    static const std::string kNone;
    return info_ ? info_->name : kNone;
}

Rect Picture::bounds() const {
    return info_ ? info_->bounds : Rect{};
}

void ReadField(const FieldSource& source, Picture& field) {
    // A null field empties the picture; an unknown name throws from the constructor.
    field = source.IsNull() ? Picture() : source.ParseText([](std::string_view name) { return Picture(name); });
}

}  // namespace quintaro
