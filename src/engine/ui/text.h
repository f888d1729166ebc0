#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/graphic.h"

namespace quintaro {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayout;

/// Heavy, outlined text in its object's rectangle, shrunk until it fits. Text that does not wrap shrinks only to a
/// size that reads, and a line still too wide is cut there with an ellipsis. A width or height of 0 sets no limit.
/// Fields: "text", "size" and the public members below.
class Text final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) const override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void SetNumber(int64_t number) { text_ = std::to_string(number); }

    /// The size that the text takes unshrunk, wrapped at the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    /// The font size at which the text is drawn: `fontSize`, or smaller where that would overflow the rectangle.
    float FittedSize() const;
    /// Whether the text fits its rectangle at `FittedSize`, which stops shrinking at a fifth of `fontSize` where it
    /// wraps.
    bool Fits() const;
    /// The lines as drawn at `FittedSize`.
    std::vector<std::string> Lines() const;

    float fontSize = 64;
    Colour outline{0.16f, 0.1f, 0.4f, 1};
    /// As a fraction of the font size; 0 for none.
    float outlineWidth = 0.1f;
    /// How far a copy of the outline drops below the text, as a fraction of the font size.
    float shadow = 0.05f;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    float lineSpacing = 1.25f;

private:
    /// With `cut`, a line that is wider than the rectangle ends in an ellipsis.
    TextLayout LayoutAt(float size, bool cut = false) const;
    bool FitsAt(const TextLayout& layout) const;
    const TextLayout& FittedLayout() const;

    std::string text_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace quintaro
