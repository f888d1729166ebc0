#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quintaro {

class FieldSource;
struct PictureInfo;

/// A baked picture, named "<atlas>/<sheet>/<id>". It is as cheap as a pointer, and may be empty.
class Picture {
public:
    Picture() = default;
    /// Throws when there is no such picture.
    explicit Picture(std::string_view name);

    static bool Exists(std::string_view name);
    /// Decodes a PNG or JPEG file's bytes, one unit a pixel; empty when they are no picture, or when their header
    /// gives a side longer than 2,048 pixels, which is found before anything is decoded.
    static Picture FromImageBytes(std::string_view bytes);

    explicit operator bool() const { return info_ != nullptr; }
    const std::string& name() const;
    /// In units, around the pivot.
    Rect bounds() const;
    Vec2 size() const { return bounds().size(); }
    /// Its pixels, as finely as they are baked, as a PNG file's bytes; empty for an empty picture.
    std::string ToPng() const;

    const PictureInfo* info() const { return info_; }
    bool operator==(const Picture&) const = default;

private:
    const PictureInfo* info_ = nullptr;
};

void ReadField(const FieldSource& source, Picture& field);

}  // namespace quintaro
