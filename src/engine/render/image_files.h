#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace quintaro {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Reading and writing image files (PNG, JPEG, SVG). The image library, and the decoders that it brings, are
/// loaded with the first call: the start, which reads only baked pages, does not wait for them.
namespace ImageFiles {

/// The width and height in pixels that a PNG or JPEG file's header gives, read without decoding; nothing when the
/// bytes are neither, or their header is cut short.
struct PixelSize {
    int width = 0;
    int height = 0;
};
std::optional<PixelSize> SizeOf(std::string_view bytes);

/// A PNG or JPEG file, decoded. Null, with a warning that says why, when the bytes are neither, cannot be read, or
/// their header gives a side longer than `largestSide`: a picture is measured before it is decoded, as one of a
/// few hundred bytes may claim to need gigabytes.
SurfacePtr Decode(std::string_view bytes, int largestSide);
/// An SVG file drawn at that size; null when it cannot be read.
SurfacePtr ReadSvg(const std::filesystem::path& file, int width, int height);
/// The bytes of a PNG file; empty when it cannot be encoded.
std::string EncodePng(SDL_Surface& surface);
/// Throws when it cannot be written.
void WritePng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace ImageFiles
}  // namespace quintaro
