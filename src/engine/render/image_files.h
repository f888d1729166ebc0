#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace quintaro {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Reading and writing image files (PNG, JPEG, SVG, ...). The image library, and the decoders that it brings, are
/// loaded with the first call: the start, which reads only baked pages, does not wait for them.
namespace ImageFiles {

/// Null when the bytes are no image that can be read.
SurfacePtr Decode(std::string_view bytes);
/// Null when the file cannot be read.
SurfacePtr Read(const std::filesystem::path& file);
/// The bytes of a PNG file; empty when it cannot be encoded.
std::string EncodePng(SDL_Surface& surface);
/// Throws when it cannot be written.
void WritePng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace ImageFiles
}  // namespace quintaro
