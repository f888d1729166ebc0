#include "engine/ui/text.h"

#include "engine/base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/ui/text_order.h"

namespace quintaro {

REGISTER_COMPONENT(Text);

/// A text broken into lines. Lengths are in font sizes.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width;
    };
    /// All that a layout depends on.
    using Key = std::tuple<std::string, Vec2, float, bool, Font>;

    Key key;
    std::vector<Line> lines;
    float width = 0;
    float fontSize = 0;
};

namespace {

/// Half the height of a capital: the baseline lies this far below the middle of a line.
constexpr float kBaselineDrop = 0.365f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;
/// A line that does not wrap shrinks no further than this share of its size, which still reads, and is cut there.
constexpr float kCutShare = 0.6f;
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kFirstIdeograph = 0x2e80;
/// Characters that no line begins with: closing marks, small kana, and the particle を, which always ends the phrase
/// before it.
constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』ーぁぃぅぇぉっゃゅょァィゥェォッャュョを…!?.,:;) ";
/// Marks where a long word may break: unseen, unless a line ends there, where it shows as a hyphen.
constexpr char32_t kSoftHyphen = 0xad;
/// Marks, in a script written without spaces, where the writer would have a line break: never seen.
constexpr char32_t kZeroWidthSpace = 0x200b;
/// The marks that close a clause in Chinese and Japanese.
constexpr std::u32string_view kClauseEnds = U"，、；：。！？";

float WidthOf(std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters) width += AdvanceOf(character);
    return width;
}

bool IsHiragana(char32_t c) {
    return c >= 0x3040 && c <= 0x309f;
}
bool IsKatakana(char32_t c) {
    return (c >= 0x30a0 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) || (c >= 0xff66 && c <= 0xff9f);
}
/// Whether the text is Japanese, which a text with kana is, rather than Chinese.
bool IsJapanese(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return IsHiragana(c) || IsKatakana(c); });
}
bool IsAsciiWordCharacter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
/// Marks that a line may end after, though the script around them runs on without spaces.
constexpr std::u32string_view kBreakAfter = U"、。，．！？：；）」』…";
/// Opening marks: a line may begin with them, but never ends with one.
constexpr std::u32string_view kNeverLast = U"（「『(";

bool IsKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}
/// The particles that end a phrase when they follow a word written in kanji or katakana, as in グミの|しげみ.
constexpr std::u32string_view kParticles = U"のをにはがでとへもや";

/// Whether a line may end before the character at `at`. Latin and Cyrillic break at spaces and hyphens. Chinese breaks
/// between any two characters. Japanese, which a text with kana is, breaks between phrases and words: where a run of
/// hiragana (the particles and endings that close a phrase) gives way to the next word, after a particle that follows
/// a word, where kanji and katakana meet, and after its marks; never inside a run of katakana or kanji, nor between a
/// word and its ending. A number keeps the counter that follows it.
bool CanBreakBefore(std::u32string_view text, size_t at, bool japanese) {
    const char32_t before = text[at - 1], after = text[at];
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    if (before == ' ' || before == '-' || before == kSoftHyphen || before == kZeroWidthSpace) return true;
    if (IsAsciiWordCharacter(before) && after >= kFirstIdeograph) return false;
    if (!japanese) return before >= kFirstIdeograph || after >= kFirstIdeograph;
    if (kBreakAfter.find(before) != kBreakAfter.npos || kNeverLast.find(after) != kNeverLast.npos) return true;
    if (IsHiragana(before)) {
        const bool particleAfterAWord = at >= 2 && kParticles.find(before) != kParticles.npos &&
                                        (IsKanji(text[at - 2]) || IsKatakana(text[at - 2]));
        return !IsHiragana(after) || particleAfterAWord;
    }
    return (IsKanji(before) && IsKatakana(after)) || (IsKatakana(before) && IsKanji(after));
}

/// The characters of a line as drawn: its soft hyphens and zero-width spaces dropped, but for a soft hyphen that ends
/// it.
std::u32string Shown(std::u32string_view line) {
    std::u32string shown;
    for (const char32_t character : line)
        if (character != kSoftHyphen && character != kZeroWidthSpace) shown += character;
    if (line.ends_with(kSoftHyphen)) shown += '-';
    return shown;
}

/// A word that is longer than `room` stays whole, unless soft hyphens break it.
TextLayout BreakLines(std::u32string_view text, float room) {
    TextLayout layout;
    const bool japanese = IsJapanese(text);
    const auto trimmed = [&](size_t begin, size_t end) {
        while (end > begin && text[end - 1] == ' ') --end;
        return Shown(text.substr(begin, end - begin));
    };
    const auto addLine = [&](std::u32string line) {
        const float width = WidthOf(line);
        layout.lines.push_back({std::move(line), width});
        layout.width = std::max(layout.width, width);
    };
    for (size_t begin = 0, lastBreak = 0, at = 0; at <= text.size(); ++at) {
        const bool forced = at == text.size() || text[at] == '\n';
        if (!forced && (at == begin || !CanBreakBefore(text, at, japanese))) continue;
        if (lastBreak > begin && room < INFINITY && WidthOf(trimmed(begin, at)) > room)
            addLine(trimmed(std::exchange(begin, lastBreak), lastBreak));
        lastBreak = at;
        if (forced) addLine(trimmed(std::exchange(begin, at + 1), at));
    }
    return layout;
}

/// Breaks as narrowly as the same count of lines allows, so that a centred text ends in no stray word.
TextLayout BreakEvenly(std::u32string_view text, float room) {
    constexpr int kSearchSteps = 12;
    TextLayout layout = BreakLines(text, room);
    if (layout.lines.size() < 2) return layout;
    float narrow = 0, wide = layout.width;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        (BreakLines(text, middle).lines.size() > layout.lines.size() ? narrow : wide) = middle;
    }
    return BreakLines(text, wide);
}

/// A text of two lines reads best a clause at a time: where it holds a mark that closes one, or a zero-width space,
/// at which both lines fit, it breaks there, at the one that leaves the longer line shortest.
void BreakAtAClause(std::u32string_view text, float room, TextLayout& layout) {
    if (layout.lines.size() != 2 || text.find('\n') != text.npos) return;
    const bool japanese = IsJapanese(text);
    std::optional<TextLayout> best;
    for (size_t at = 1; at < text.size(); ++at) {
        const char32_t before = text[at - 1];
        if (kClauseEnds.find(before) == kClauseEnds.npos && before != kZeroWidthSpace) continue;
        if (!CanBreakBefore(text, at, japanese)) continue;
        std::u32string broken(text);
        broken.insert(at, 1, '\n');
        TextLayout there = BreakLines(broken, INFINITY);
        if (there.width <= room && (!best || there.width < best->width)) best = std::move(there);
    }
    if (best) layout = std::move(*best);
}

/// Ends each line that is wider than `room` with an ellipsis where it reaches it.
void CutLines(TextLayout& layout, float room) {
    const float ellipsis = AdvanceOf(kEllipsis);
    layout.width = 0;
    for (TextLayout::Line& line : layout.lines) {
        if (line.width > room) {
            float width = 0;
            size_t kept = 0;
            while (kept < line.characters.size() && width + AdvanceOf(line.characters[kept]) + ellipsis <= room)
                width += AdvanceOf(line.characters[kept++]);
            while (kept > 0 && line.characters[kept - 1] == ' ') width -= AdvanceOf(line.characters[--kept]);
            line.characters.resize(kept);
            line.characters += kEllipsis;
            line.width = width + ellipsis;
        }
        layout.width = std::max(layout.width, line.width);
    }
}

float HeightOf(const TextLayout& layout, float lineSpacing) {
    return (layout.lines.size() - 1) * lineSpacing + 1;
}

}  // namespace

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("text", text_);
    bind.Field("size", fontSize);
    bind.Field("outline", outline);
    bind.Field("outlineWidth", outlineWidth);
    bind.Field("shadow", shadow);
    bind.Field("align", align);
    bind.Field("verticalAlign", verticalAlign);
    bind.Field("wrap", wrap);
    bind.Field("lineSpacing", lineSpacing);
}

TextLayout Text::LayoutAt(float size, bool cut) const {
    const float width = object()->size().x;
    const float room = width > 0 ? width / size - 2 * outlineWidth : INFINITY;
    const std::u32string characters = JoinLetters(DecodeUtf8(text_));
    TextLayout layout = !wrap                    ? BreakLines(characters, INFINITY)
                        : align == Align::Centre ? BreakEvenly(characters, room)
                                                 : BreakLines(characters, room);
    if (wrap) BreakAtAClause(characters, room, layout);
    if (cut) CutLines(layout, room);
    for (TextLayout::Line& line : layout.lines) line.characters = InDrawingOrder(line.characters);
    layout.fontSize = size;
    return layout;
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : FittedLayout().lines) lines.push_back(EncodeUtf8(line.characters));
    return lines;
}

Vec2 Text::PreferredSize() const {
    const TextLayout layout = LayoutAt(fontSize);
    return Vec2(layout.width + 2 * outlineWidth, layout.lines.size() * lineSpacing) * fontSize;
}

bool Text::FitsAt(const TextLayout& layout) const {
    const Vec2 box = object()->size();
    const Vec2 needed = Vec2(layout.width + 2 * outlineWidth, HeightOf(layout, lineSpacing)) * layout.fontSize;
    return (box.x <= 0 || needed.x <= box.x + 0.5f) && (box.y <= 0 || needed.y <= box.y + 0.5f);
}

const TextLayout& Text::FittedLayout() const {
    const TextLayout::Key key{text_, object()->size(), fontSize, wrap, Fonts::LanguageFont()};
    if (layout_ && layout_->key == key) return *layout_;

    TextLayout layout = LayoutAt(fontSize);
    const float smallest = fontSize * (wrap ? kSmallestShare : kCutShare);
    while (!FitsAt(layout) && layout.fontSize > smallest) layout = LayoutAt(layout.fontSize * kShrinkStep);
    if (!FitsAt(layout) && !wrap) layout = LayoutAt(layout.fontSize, true);
    layout.key = key;
    layout_ = std::make_shared<const TextLayout>(std::move(layout));
    return *layout_;
}

float Text::FittedSize() const {
    return FittedLayout().fontSize;
}

bool Text::Fits() const {
    return FitsAt(FittedLayout());
}

void Text::Draw(DrawList& list) const {
    if (text_.empty()) return;
    const TextLayout& layout = FittedLayout();
    const Rect box = object()->rect();
    const float size = layout.fontSize, pixels = size * list.PixelScale(), margin = outlineWidth * size;
    const float spare = box.size().y - HeightOf(layout, lineSpacing) * size;
    const float firstBaseline = box.max.y - spare * static_cast<int>(verticalAlign) / 2 - (0.5f + kBaselineDrop) * size;

    const auto drawPass = [&](float grown, float drop, const Paint& paint) {
        Vec2 pen(0, firstBaseline - drop * size);
        for (const auto& [characters, width] : layout.lines) {
            pen.x = box.min.x + margin + (box.size().x - 2 * margin - width * size) * static_cast<int>(align) / 2;
            for (const char32_t character : characters) {
                if (const Glyph& glyph = GlyphOf(character, pixels, grown); glyph.page) {
                    list.AddQuad(*glyph.page,
                                 DrawList::CornersOf({pen + glyph.box.min * size, pen + glyph.box.max * size}),
                                 DrawList::CornersOf(glyph.area), paint);
                }
                pen.x += AdvanceOf(character) * size;
            }
            pen.y -= lineSpacing * size;
        }
    };
    if (outlineWidth > 0) {
        const Paint edge{outline * Colour(1, 1, 1, colour.a)};
        if (shadow > 0) drawPass(outlineWidth, shadow, edge);
        drawPass(outlineWidth, 0, edge);
    }
    drawPass(0, 0, {colour, brightness, additive});
}

}  // namespace quintaro
