#include "engine/render/glyphs.h"

#include <SDL_ttf.h>

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/base/loaded_library.h"
#include "engine/base/per_run.h"
#include "engine/io/resources.h"

namespace quintaro {
namespace {

constexpr int kMeasuringPixels = 256;
constexpr int kPageSide = 1024;
/// The glyphs are made again, from the texts shown at the time, once they need more than one page, as the glyphs of
/// texts shown long ago pile up: at most once in so many frames, unless they need more than `kMostPages`.
constexpr size_t kMostPages = 3;
constexpr int kLeastFramesBetweenStarts = 600;
constexpr float kSizesPerDoubling = 3;
constexpr float kSmallestPixels = 8;
constexpr float kLargestPixels = 256;

struct FaceFile {
    const char* path;
    /// Added all round, as a fraction of the size, to make the lighter faces as heavy as the Latin one.
    float emboldening;
};

/// In the order of `Font`, and then the faces that only lend what the others lack.
constexpr std::array kFaceFiles{FaceFile{"fonts/latin.otf", 0}, FaceFile{"fonts/cyrillic.ttf", 0.028f},
                                FaceFile{"fonts/chinese.ttc", 0.016f}, FaceFile{"fonts/scripts.ttf", 0.01f},
                                FaceFile{"fonts/emoji.ttf", 0.02f}};

struct Choice {
    Font font = Font::Latin;
};

/// The text library, with the font engine and shaper it brings, is loaded when the first text is set: the title's
/// first frame draws none.
struct TextLibrary {
    // Before the functions, which are looked up in it.
    LoadedLibrary library{"libSDL2_ttf-2.0.so.0"};

    static const TextLibrary& Get() {
        static const TextLibrary text;
        return text;
    }

#define QUINTARO_TEXT(name) \
    decltype(&TTF_##name) name = library.loaded() ? library.Find<decltype(&TTF_##name)>("TTF_" #name) : nullptr
    QUINTARO_TEXT(Init);
    QUINTARO_TEXT(OpenFont);
    QUINTARO_TEXT(SetFontHinting);
    QUINTARO_TEXT(SetFontSize);
    QUINTARO_TEXT(SetFontOutline);
    QUINTARO_TEXT(RenderGlyph32_Blended);
    QUINTARO_TEXT(GlyphIsProvided32);
    QUINTARO_TEXT(GlyphMetrics32);
#undef QUINTARO_TEXT
};

const TextLibrary& Ttf() {
    return TextLibrary::Get();
}

/// Coverage from 0 to 255, cut to the ink.
struct Stamp {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;

    /// Lays a smaller stamp over the middle of this one.
    void Cover(const Stamp& other) {
        const int left = (width - other.width) / 2, top = (height - other.height) / 2;
        if (left < 0 || top < 0) return;
        for (int y = 0; y < other.height; ++y) {
            for (int x = 0; x < other.width; ++x) {
                uint8_t& own = ink[left + x + (top + y) * width];
                own = std::min(255, own + other.ink[x + y * other.width]);
            }
        }
    }
};

Stamp RenderStamp(TTF_Font* font, char32_t character, int outline) {
    Ttf().SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        Ttf().RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    Ttf().SetFontOutline(font, 0);
    if (!surface) return {};
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const uint32_t*>(surface->pixels)[x + y * surface->pitch / 4] >> 24;
    };
    glm::ivec2 first(surface->w, surface->h), last(-1);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};
    Stamp stamp{last.x - first.x + 1, last.y - first.y + 1};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) stamp.ink.push_back(alphaAt(x, y));
    }
    return stamp;
}

/// The faces and their glyphs, shared by every run of the process.
class Typesetter {
public:
    static Typesetter& Get() {
        static Typesetter& typesetter = *new Typesetter;
        return typesetter;
    }
    /// Until a text needs the faces, the text library is not loaded.
    static bool Made() { return made_; }

    struct Character {
        /// -1 when no face has it.
        int face = -1;
        float advance = 0;
    };

    const Character& Describe(char32_t character) {
        const int preferred = static_cast<int>(character < 0x80 ? Font::Latin : Fonts::LanguageFont());
        const auto [entry, isNew] = characters_.try_emplace(character * kFaceFiles.size() + preferred);
        for (int tried = -1; isNew && tried < static_cast<int>(kFaceFiles.size()); ++tried) {
            const int face = tried < 0 ? preferred : tried;
            if (!Ttf().GlyphIsProvided32(Open(face), character)) continue;
            int advance = 0;
            Ttf().GlyphMetrics32(Sized(face, kMeasuringPixels), character, nullptr, nullptr, nullptr, nullptr,
                                 &advance);
            entry->second = {face, static_cast<float>(advance) / kMeasuringPixels + 2 * kFaceFiles[face].emboldening};
            break;
        }
        return entry->second;
    }

    const Glyph& Rasterise(char32_t character, int pixels, float outline) {
        const int face = Describe(character).face;
        const float emboldening = face < 0 ? 0 : kFaceFiles[face].emboldening;
        const int grown = RoundToInt((outline + emboldening) * pixels);
        const auto [entry, isNew] = glyphs_.try_emplace({character, face, pixels, grown});
        if (!isNew || face < 0) return entry->second;

        TTF_Font* font = Sized(face, pixels);
        Stamp stamp = RenderStamp(font, character, 0);
        if (stamp.ink.empty()) return entry->second;
        int left = 0, right = 0, bottom = 0, top = 0;
        Ttf().GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
        const Vec2 middle = Vec2(left + right, bottom + top) / 2.0f + Vec2(emboldening * pixels, 0);
        if (grown > 0) {
            const Stamp letter = std::exchange(stamp, RenderStamp(font, character, grown));
            stamp.Cover(letter);
        }
        const Vec2 half = Vec2(stamp.width, stamp.height) / 2.0f + 1.0f;
        entry->second = Store(stamp);
        entry->second.box = {(middle - half) / static_cast<float>(pixels),
                             (middle + half) / static_cast<float>(pixels)};
        return entry->second;
    }

    void Trim() {
        ++framesSinceStart_;
        if (usedPages_ <= 1 || (usedPages_ <= kMostPages && framesSinceStart_ < kLeastFramesBetweenStarts)) return;
        // Only the texts shown now are made again, into the first page; the others give their room back.
        glyphs_.clear();
        usedPages_ = 0;
        framesSinceStart_ = 0;
        for (size_t page = 1; page < pages_.size(); ++page) {
            pages_[page].pixels = std::vector<uint32_t>();
            ++pages_[page].version;
        }
    }

private:
    Typesetter() {
        const TextLibrary& text = Ttf();
        if (!text.Init) Fail("cannot start the text renderer: {}", text.library.error());
        if (text.Init() != 0) Fail("cannot start the text renderer: {}", SDL_GetError());
        made_ = true;
    }

    TTF_Font* Open(int face) {
        if (faces_[face]) return faces_[face];
        const auto file = Resources::Locate(kFaceFiles[face].path);
        faces_[face] = file ? Ttf().OpenFont(file->c_str(), sizes_[face] = kMeasuringPixels) : nullptr;
        if (!faces_[face]) Fail("cannot open the font {}", kFaceFiles[face].path);
        Ttf().SetFontHinting(faces_[face], TTF_HINTING_NONE);
        return faces_[face];
    }

    TTF_Font* Sized(int face, int pixels) {
        TTF_Font* font = Open(face);
        if (std::exchange(sizes_[face], pixels) != pixels) Ttf().SetFontSize(font, pixels);
        return font;
    }

    /// Puts a stamp, with a clear pixel all round, at the end of the last shelf.
    Glyph Store(const Stamp& stamp) {
        const glm::ivec2 size(stamp.width + 2, stamp.height + 2);
        if (pen_.x + size.x > kPageSide) pen_ = {0, shelfBottom_};
        if (usedPages_ == 0 || pen_.y + size.y > kPageSide) {
            if (usedPages_ == pages_.size()) pages_.push_back({kPageSide, kPageSide});
            pages_[usedPages_++].pixels.assign(kPageSide * kPageSide, 0);
            pen_ = {0, shelfBottom_ = 0};
        }
        TexturePage& page = pages_[usedPages_ - 1];
        for (int y = 0; y < stamp.height; ++y) {
            for (int x = 0; x < stamp.width; ++x) {
                page.pixels[pen_.x + 1 + x + (pen_.y + 1 + y) * kPageSide] =
                    stamp.ink[x + y * stamp.width] * 0x01010101u;
            }
        }
        ++page.version;
        const Rect area{Vec2(pen_.x, pen_.y + size.y) / float{kPageSide},
                        Vec2(pen_.x + size.x, pen_.y) / float{kPageSide}};
        pen_.x += size.x;
        shelfBottom_ = std::max(shelfBottom_, pen_.y + size.y);
        return {&page, {}, area};
    }

    std::array<TTF_Font*, kFaceFiles.size()> faces_{};
    std::array<int, kFaceFiles.size()> sizes_{};
    std::unordered_map<size_t, Character> characters_;
    std::map<std::tuple<char32_t, int, int, int>, Glyph> glyphs_;
    std::deque<TexturePage> pages_;
    size_t usedPages_ = 0;
    glm::ivec2 pen_;
    int shelfBottom_ = 0;
    int framesSinceStart_ = 0;
    static inline std::atomic<bool> made_ = false;
};

}  // namespace

void Fonts::SetLanguageFont(Font font) {
    PerRun<Choice>().font = font;
}

Font Fonts::LanguageFont() {
    return PerRun<Choice>().font;
}

bool Fonts::HasGlyph(char32_t character) {
    return Typesetter::Get().Describe(character).face >= 0;
}

float AdvanceOf(char32_t character) {
    return Typesetter::Get().Describe(character).advance;
}

const Glyph& GlyphOf(char32_t character, float pixels, float outline) {
    // Sizes come in steps, so that a text that grows and shrinks needs only a few. Small text is drawn from a larger
    // glyph, because an outline is a whole number of pixels wide.
    const float wanted = std::clamp(pixels * 1.2f, kSmallestPixels, kLargestPixels);
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * kSizesPerDoubling) / kSizesPerDoubling);
    return Typesetter::Get().Rasterise(character, RoundToInt(stepped), outline);
}

void TrimGlyphs() {
    if (Typesetter::Made()) Typesetter::Get().Trim();
}

}  // namespace quintaro
