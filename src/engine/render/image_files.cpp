/*
 * Measures, decodes and encodes pictures through an image library that is looked up at run time.
 * `Decode` takes the size from the raw header bytes, refuses what is too large, and only then lets
 * the library decode and compares the result with that size. Each entry point tests the one
 * function pointer it needs, so a library that did not load gives a null surface, an empty string
 * or, in `WritePng`, a failure.
 */
#include "engine/render/image_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/errors.h"
#include "engine/base/loaded_library.h"
#include "engine/base/log.h"

namespace quintaro::ImageFiles {
namespace {

struct ImageLibrary {
    // Before the functions, which are looked up in it.
    LoadedLibrary library{"libSDL2_image-2.0.so.0"};

    // The library is loaded by the first call, when the local static is made; later calls share
    // it.
    static const ImageLibrary& Get() {
        static const ImageLibrary images;
        return images;
    }

// Each pointer takes its type from the SDL_image declaration and is null when the library did not
// load, so it is tested before it is called.
#define QUINTARO_IMAGE(name) \
    decltype(&IMG_##name) name = library.loaded() ? library.Find<decltype(&IMG_##name)>("IMG_" #name) : nullptr
    QUINTARO_IMAGE(Load_RW);
    QUINTARO_IMAGE(LoadSizedSVG_RW);
    QUINTARO_IMAGE(SavePNG);
    QUINTARO_IMAGE(SavePNG_RW);
#undef QUINTARO_IMAGE
};

// Null may be wrapped too: a `unique_ptr` does not call its deleter for it.
SurfacePtr Owned(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Big-endian, as both formats write their numbers.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t length) {
    // The bytes 01 02 give 0x0102, which is 258. There is no bounds check here, so callers first
    // make sure that `at + length` lies within the bytes.
    uint32_t number = 0;
    for (size_t i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
    // The signature, then the first chunk, which is always the header: its length, "IHDR", width and height.
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr size_t kWidthAt = 16, kHeaderEnd = 24;
    // The length is tested before `substr`, which throws when it starts past the end. Signature
    // (8), chunk length (4) and chunk name (4) put the width at 16.
    if (!bytes.starts_with(kSignature) || bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return {};
    const auto side = [&](size_t at) {
        // Held to INT32_MAX, as a larger number would turn negative in an int: 0xffffffff becomes
        // 2147483647.
        return static_cast<int>(std::min<uint32_t>(NumberAt(bytes, at, 4), INT32_MAX));
    };
    return PixelSize{side(kWidthAt), side(kWidthAt + 4)};
}

std::optional<PixelSize> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return {};
    // Segments follow one another, each a marker and, but for a few, the length of what follows; the size is in the
    // first that begins a frame.
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return {};
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // 0xff may be repeated as filling before a marker; one step on, the second 0xff is taken
        // as the marker's start.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        // 0xc4, 0xc8 and 0xcc lie in the range of the frame markers but begin no frame.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // Marker (2), length (2), sample depth (1), height (2) and width (2) make 9 bytes; the
            // height comes first.
            if (at + 9 > bytes.size()) return {};
            return PixelSize{static_cast<int>(NumberAt(bytes, at + 7, 2)),
                             static_cast<int>(NumberAt(bytes, at + 5, 2))};
        }
        // At the end of the image or the start of its scan data, no frame header has been met.
        if (marker == 0xd9 || marker == 0xda) return {};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. Even a length of 0 moves on, so the loop ends.
        at += 2 + static_cast<size_t>(NumberAt(bytes, at + 2, 2));
    }
    return {};
}

SurfacePtr Refused(std::string_view why) {
    Log::Warning("A picture is not decoded: {}", why);
    return Owned(nullptr);
}

}  // namespace

std::optional<PixelSize> SizeOf(std::string_view bytes) {
    if (const auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

SurfacePtr Decode(std::string_view bytes, int largestSide) {
    const std::optional<PixelSize> size = SizeOf(bytes);
    if (!size) return Refused("it is no PNG or JPEG file");
    if (size->width <= 0 || size->height <= 0 || std::max(size->width, size->height) > largestSide) {
        return Refused(
            fmt::format("it is {}x{}, and no side may be longer than {}", size->width, size->height, largestSide));
    }
    const auto& images = ImageLibrary::Get();
    if (!images.Load_RW) return Refused(fmt::format("images cannot be read: {}", images.library.error()));
    // The final 1 has the library close the reader. The reader only points at the bytes, which
    // must last until the call returns.
    SurfacePtr decoded = Owned(images.Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // The header is read again by the decoder, which must find what was measured.
    if (decoded && (decoded->w != size->width || decoded->h != size->height)) return Refused("its header is false");
    return decoded;
}

SurfacePtr ReadSvg(const std::filesystem::path& file, int width, int height) {
    const auto& images = ImageLibrary::Get();
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return Owned(nullptr);
    if (!images.LoadSizedSVG_RW) {
        SDL_RWclose(source);
        Log::Warning("images cannot be read: {}", images.library.error());
        return Owned(nullptr);
    }
    // This call leaves the source open, unlike `Load_RW` with its 1, so it is closed here on both
    // paths.
    SurfacePtr drawn = Owned(images.LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return drawn;
}

std::string EncodePng(SDL_Surface& surface) {
    const auto& images = ImageLibrary::Get();
    if (!images.SavePNG_RW) return {};
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    // The callbacks are plain function pointers and can capture nothing, so the string travels in
    // the sink's user data.
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    // The sink can only append: a seek moves nothing and answers the length so far.
    sink->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Answers in items, not bytes; the full count means that everything was written.
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the sink alone, as the string belongs to `EncodePng`.
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The sink is closed by the call whatever it answers.
    if (images.SavePNG_RW(&surface, sink, 1) != 0) return {};
    return bytes;
}

void WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    const auto& images = ImageLibrary::Get();
    if (!images.SavePNG) Fail("cannot write {}: {}", file.string(), images.library.error());
    if (images.SavePNG(&surface, file.c_str()) != 0) Fail("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace quintaro::ImageFiles
