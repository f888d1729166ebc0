#include "engine/render/picture.h"

#include <SDL_image.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/render/picture_info.h"

namespace quintaro {
namespace {

constexpr std::string_view kAtlasFolder = "atlases";
constexpr int kLargestDecodedSide = 2048;
/// Rectangles that cover more of a picture than this are left as the whole.
constexpr float kMostCoveredShare = 0.85f;

/// The cells of a mask, rows from the top, as few rectangles as fractions from the bottom left: runs in a row that
/// the rows below repeat become one.
std::vector<Rect> RectanglesOf(const std::array<uint16_t, PictureInfo::kMaskSide>& mask) {
    constexpr int kSide = PictureInfo::kMaskSide;
    struct Open {
        int first, last, top;
    };
    std::vector<Rect> rectangles;
    std::vector<Open> open;
    const auto close = [&](const Open& run, int bottom) {
        rectangles.push_back({{static_cast<float>(run.first) / kSide, 1 - static_cast<float>(bottom) / kSide},
                              {static_cast<float>(run.last + 1) / kSide, 1 - static_cast<float>(run.top) / kSide}});
    };
    for (int row = 0; row <= kSide; ++row) {
        std::vector<Open> runs;
        for (int column = 0; row < kSide && column < kSide; ++column) {
            if (!(mask[row] >> column & 1)) continue;
            if (!runs.empty() && runs.back().last == column - 1) {
                runs.back().last = column;
            } else {
                runs.push_back({column, column, row});
            }
        }
        for (const Open& run : open) {
            const auto same = std::ranges::find_if(
                runs, [&](const Open& next) { return next.first == run.first && next.last == run.last; });
            if (same == runs.end()) {
                close(run, row);
            } else {
                same->top = run.top;
            }
        }
        open = std::move(runs);
    }
    return rectangles;
}

/// The rectangles as quads. Where a corner of one lies on the side of another, that one is cut there, since the two
/// would not meet exactly once turned.
std::vector<std::array<Vec2, 4>> QuadsOf(const std::vector<Rect>& rectangles) {
    std::vector<std::array<Vec2, 4>> quads;
    for (const Rect& rectangle : rectangles) {
        const std::array<Vec2, 4> corners{rectangle.min, Vec2(rectangle.max.x, rectangle.min.y), rectangle.max,
                                          Vec2(rectangle.min.x, rectangle.max.y)};
        // Anticlockwise round the rectangle, with the corners of the others that lie on its sides.
        std::vector<Vec2> outline;
        for (size_t side = 0; side < corners.size(); ++side) {
            const Vec2 from = corners[side], to = corners[(side + 1) % corners.size()];
            const size_t first = outline.size();
            outline.push_back(from);
            for (const Rect& other : rectangles) {
                for (const Vec2& corner :
                     {other.min, other.max, Vec2(other.max.x, other.min.y), Vec2(other.min.x, other.max.y)}) {
                    const float along = glm::dot(corner - from, to - from) / glm::dot(to - from, to - from);
                    const bool onSide = from.x == to.x ? corner.x == from.x : corner.y == from.y;
                    if (onSide && along > 0 && along < 1 && std::ranges::find(outline, corner) == outline.end())
                        outline.push_back(corner);
                }
            }
            std::sort(outline.begin() + first + 1, outline.end(),
                      [&](Vec2 a, Vec2 b) { return glm::dot(a - from, to - from) < glm::dot(b - from, to - from); });
        }
        // A fan from the first corner, two triangles a quad; a last odd one repeats its corner.
        for (size_t i = 1; i + 1 < outline.size(); i += 2)
            quads.push_back({outline[0], outline[i], outline[i + 1], outline[std::min(i + 2, outline.size() - 1)]});
    }
    return quads;
}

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
        if (!text) return;
        atlases_.emplace_back(atlas);
        const Json index = Json::parse(*text);
        const size_t firstPage = pages.size();
        for (const Json& size : index["pages"])
            pages.push_back({size[0], size[1], fmt::format("{}.{}", stem, pages.size() - firstPage)});
        for (const Json& entry : index["pictures"]) ReadPicture(entry, pages[firstPage + entry[1].get<size_t>()]);
    }

    std::deque<TexturePage> pages;
    std::map<std::string, PictureInfo, std::less<>> pictures;
    std::deque<PictureInfo> decoded;

private:
    void ReadPicture(const Json& entry, const TexturePage& page) {
        const auto vector = [&](int at) {
            return Vec4(float{entry[at][0]}, float{entry[at][1]}, float{entry[at][2]}, float{entry[at][3]});
        };
        const Vec4 pixels = vector(2), box = vector(3);
        const Vec2 pageSize(page.width, page.height), corner(pixels);
        PictureInfo& info = pictures[entry[0]];
        info = {entry[0],
                &page,
                {corner / pageSize, (corner + Vec2(pixels.z, pixels.w)) / pageSize},
                {{box.x, -box.y - box.w}, {box.x + box.z, -box.y}},
                vector(4)};
        const std::string mask = entry[5];
        for (size_t row = 0; row < info.solid.size(); ++row)
            info.solid[row] = std::stoi(mask.substr(row * 4, 4), nullptr, 16);
        if (entry.size() <= 6) return;
        const std::string cover = entry[6];
        std::array<uint16_t, PictureInfo::kMaskSide> rows{};
        for (size_t row = 0; row < rows.size(); ++row) rows[row] = std::stoi(cover.substr(row * 4, 4), nullptr, 16);
        const std::vector<Rect> rectangles = RectanglesOf(rows);
        float share = 0;
        for (const Rect& part : rectangles) share += part.size().x * part.size().y;
        if (share <= kMostCoveredShare) info.covered = QuadsOf(rectangles);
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

std::vector<std::string> Picture::AllNames() {
    for (const std::string& file : Resources::List(kAtlasFolder, ".index")) {
        Catalogue::Get().ReadAtlas(std::filesystem::path(file).stem().string());
    }
    std::vector<std::string> names;
    for (const auto& [name, info] : Catalogue::Get().pictures) names.push_back(name);
    return names;
}

Picture Picture::FromImageBytes(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface loaded(bytes.empty() ? nullptr : IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1),
                         SDL_FreeSurface);
    if (!loaded || std::max(loaded->w, loaded->h) > kLargestDecodedSide) return {};
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return {};

    TexturePage& page = Catalogue::Get().pages.emplace_back(TexturePage{argb->w, argb->h});
    const auto* first = static_cast<const uint32_t*>(argb->pixels);
    std::transform(first, first + argb->w * argb->h, std::back_inserter(page.pixels), PremultipliedPixel);
    const Vec2 half = Vec2(page.width, page.height) / 2.0f;
    PictureInfo& info = Catalogue::Get().decoded.emplace_back(PictureInfo{"", &page, {{0, 0}, {1, 1}}, {-half, half}});
    info.solid.fill(UINT16_MAX);
    Picture picture;
    picture.info_ = &info;
    return picture;
}

const std::string& Picture::name() const {
    static const std::string kNone;
    return info_ ? info_->name : kNone;
}

Rect Picture::bounds() const {
    return info_ ? info_->bounds : Rect{};
}

void ReadField(const FieldSource& source, Picture& field) {
    field = source.IsNull() ? Picture() : source.ParseText([](std::string_view name) { return Picture(name); });
}

}  // namespace quintaro
