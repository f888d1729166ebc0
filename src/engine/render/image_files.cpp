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

    static const ImageLibrary& Get() {
        static const ImageLibrary images;
        return images;
    }

#define QUINTARO_IMAGE(name) \
    decltype(&IMG_##name) name = library.loaded() ? library.Find<decltype(&IMG_##name)>("IMG_" #name) : nullptr
    QUINTARO_IMAGE(Load_RW);
    QUINTARO_IMAGE(SavePNG);
    QUINTARO_IMAGE(SavePNG_RW);
#undef QUINTARO_IMAGE
};

SurfacePtr Owned(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

SurfacePtr DecodeFrom(SDL_RWops* source) {
    const auto& images = ImageLibrary::Get();
    if (!source) return Owned(nullptr);
    if (!images.Load_RW) {
        SDL_RWclose(source);
        Log::Warning("images cannot be read: {}", images.library.error());
        return Owned(nullptr);
    }
    return Owned(images.Load_RW(source, 1));
}

}  // namespace

SurfacePtr Decode(std::string_view bytes) {
    return DecodeFrom(bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

SurfacePtr Read(const std::filesystem::path& file) {
    return DecodeFrom(SDL_RWFromFile(file.c_str(), "rb"));
}

std::string EncodePng(SDL_Surface& surface) {
    const auto& images = ImageLibrary::Get();
    if (!images.SavePNG_RW) return {};
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    sink->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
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
