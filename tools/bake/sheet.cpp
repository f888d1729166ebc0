/*
 * Turns the symbols of an SVG sheet into bitmaps, one for each hue that a symbol lists.
 * RenderSheet reads the palette, the house drawing and the sheet, and collects their styles and
 * elements in Definitions. For each picture RenderSymbol puts the hue into the symbol's text, asks
 * Definitions for what that text refers to, and hands the resulting small SVG to Rasterise.
 * SavePictures and LoadPictures carry the results from one run of the tool to another and must
 * agree on their format.
 */
#include "sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace quintaro::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// In the order of a hue's colours in the palette, since RenderSymbol uses one index for both.
constexpr std::array kToneNames{"{light}", "{base}", "{dark}", "{line}"};

pugi::xml_document ReadXml(const fs::path& file) {
    pugi::xml_document document;
    const auto result = document.load_file(file.c_str());
    if (!result)
        throw std::runtime_error(fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    return document;
}

std::string InnerXml(pugi::xml_node parent) {
    std::ostringstream text;
    for (pugi::xml_node child : parent.children()) child.print(text, "", pugi::format_raw);
    return text.str();
}

// Splits at white space and stops at the first word that does not parse as T: as numbers, "0 0 64
// 64" gives four, but "0,0,64,64" only the first. A missing attribute reads as empty text and
// gives an empty list.
template <class T>
std::vector<T> Words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), {}};
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

// Makes the class rules and the two gradients of every hue. The ids ball- and down- followed by
// the hue are the ones that IdsOf derives from class names, so the two have to change together.
// Doubled braces are fmt's way of writing one.
std::string HueStyles(const Json& palette) {
    std::string styles, gradients;
    for (const auto& [hue, tones] : palette.items()) {
        const std::string light = tones[0], base = tones[1], dark = tones[2], line = tones[3];
        styles += fmt::format(
            ".candy.{0}{{fill:url(#ball-{0});stroke:{2}}}.flat.{0}{{fill:url(#down-{0});stroke:{2}}}"
            ".plain.{0},.blur.{0}{{fill:{1};stroke:none}}.ink.{0}{{stroke:{2}}}",
            hue, base, line);
        gradients +=
            fmt::format(R"(<radialGradient id="ball-{0}" cx=".38" cy=".28" r=".85"><stop stop-color="{1}"/>)"
                        R"(<stop offset=".42" stop-color="{2}"/><stop offset="1" stop-color="{3}"/></radialGradient>)"
                        R"(<linearGradient id="down-{0}" x2="0" y2="1"><stop stop-color="{1}"/>)"
                        R"(<stop offset=".45" stop-color="{2}"/><stop offset="1" stop-color="{3}"/></linearGradient>)",
                        hue, light, base, dark);
    }
    return "<style>" + styles + "</style><defs>" + gradients + "</defs>";
}

/// A class's style would beat an element's own `fill` or `stroke-width`, which is never what the artist means.
void LetAttributesWin(pugi::xml_node node) {
    if (node.attribute("class")) {
        std::string style;
        for (const char* name : {"fill", "stroke", "stroke-width", "stroke-linecap", "opacity", "filter"}) {
            if (const auto attribute = node.attribute(name)) style += fmt::format("{}:{};", name, attribute.value());
        }
        // The element's own style comes last and so still wins over its attributes:
        // stroke-width="3" with style="opacity:.5" becomes "stroke-width:3;opacity:.5".
        style += node.attribute("style").value();
        node.remove_attribute("style");
        if (!style.empty()) node.append_attribute("style") = style.c_str();
    }
    for (pugi::xml_node child : node.children()) LetAttributesWin(child);
}

/// The elements with an id that pictures can refer to. Only those that one needs go with it: parsing is the slow part.
class Definitions {
public:
    void Add(pugi::xml_node parent) {
        for (pugi::xml_node node : parent.children()) {
            const std::string_view kind = node.name();
            if (kind == "style") {
                styles_ += "<style>" + InnerXml(node) + "</style>";
            } else if (kind == "defs") {
                Add(node);
            } else if (node.type() == pugi::node_element) {
                AddElement(node);
            }
        }
    }

    /// `fill` puts a hue's variables into a text.
    std::string For(const std::string& body, const std::function<std::string(std::string)>& fill) const {
        std::string used, unread = body;
        // Counts elements rather than ids, so one that is reached through several ids goes in
        // once, and elements that refer to each other do not keep the loop going.
        std::set<size_t> taken;
        // The first group is an id from a link or url(), the second the words of a class
        // attribute.
        static const std::regex kReference(R"re((?:href="|url\()#([^")]+)|class="([^"]+)")re");
        unread += OwnStyleReferences();
        while (!unread.empty()) {
            // The matches point into this text, so it has to be apart from `unread`, which grows
            // during the loop.
            const std::string text = std::exchange(unread, {});
            for (std::sregex_iterator match(text.begin(), text.end(), kReference), end; match != end; ++match) {
                for (const std::string& id : IdsOf(*match)) {
                    const auto found = elementOf_.find(id);
                    // Unknown ids are passed over, because IdsOf makes two out of every class
                    // word, whether it is a hue or not.
                    if (found == elementOf_.end() || !taken.insert(found->second).second) continue;
                    // Filled before it is searched, so that a reference built from the hue's name
                    // is found in the next round.
                    const std::string element = fill(elements_[found->second]);
                    used += element;
                    unread += element;
                }
            }
        }
        return fill(styles_) + "<defs>" + used + "</defs>";
    }

    /// Styles added from now on are the sheet's own, and may refer to anything.
    void EndHouseStyles() { houseStylesEnd_ = styles_.size(); }

private:
    // The styles before the mark are not searched: the hue rules name the gradients of all hues,
    // and would bring every one into every picture. The two ids at the end are looked up for each
    // picture regardless of its body.
    std::string OwnStyleReferences() const { return styles_.substr(houseStylesEnd_) + "url(#candy)url(#soft)"; }

    static std::vector<std::string> IdsOf(const std::smatch& match) {
        if (match[1].matched) return {match[1]};
        std::vector<std::string> ids;
        // Of class="candy rose", the word rose leads to ball-rose and down-rose.
        for (const auto& word : Words<std::string>(match[2].str().c_str())) {
            ids.push_back("ball-" + word);
            ids.push_back("down-" + word);
        }
        return ids;
    }

    void AddElement(pugi::xml_node node) {
        const std::string id = node.attribute("id").value();
        const bool isSymbol = std::string_view(node.name()) == "symbol";
        // A picture may share its name with a shape that it uses.
        if (isSymbol && elementOf_.contains(id)) return;
        std::ostringstream text;
        node.print(text, "", pugi::format_raw);
        // Used by another picture, a symbol is a group: it keeps its origin and size.
        elements_.push_back(isSymbol ? fmt::format(R"(<g id="{}">{}</g>)", id, InnerXml(node)) : text.str());
        // A later shape with the same id replaces an earlier one, so a sheet can redefine a shape
        // of the house drawing.
        elementOf_[id] = elements_.size() - 1;
        // An id inside an element leads to the whole outer element. Here the first to claim an id
        // keeps it.
        for (const auto& inner : node.select_nodes(".//*[@id]")) {
            elementOf_.emplace(inner.node().attribute("id").value(), elements_.size() - 1);
        }
    }

    std::string styles_;
    size_t houseStylesEnd_ = 0;
    std::vector<std::string> elements_;
    std::map<std::string, size_t> elementOf_;
};

Bitmap Rasterise(const std::string& svg, int width, int height, const std::string& name) {
    Bitmap bitmap(width, height);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) throw std::runtime_error(name + ": " + error->message);
    // Cairo draws straight into the bitmap's own memory, which starts out transparent. The surface
    // is destroyed before the bitmap is returned, so that all drawing has arrived.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) throw std::runtime_error(name + ": " + error->message);
    return bitmap;
}

int EvenPixels(double units, double scale) {
    // Rounds up to an even number, at least 2, as halving a page and packing in pairs require: 50
    // units at scale 1 are 37.5 pixels and become 38.
    return 2 * std::max(1, static_cast<int>(std::ceil(units * scale * kPixelsPerUnit / 2)));
}

BakedPicture RenderSymbol(pugi::xml_node symbol, std::string name, const Definitions& definitions, const Json& palette,
                          const std::string& hue) {
    BakedPicture picture{.name = hue.empty() ? name : name + "_" + hue};
    const auto box = Words<double>(symbol.attribute("viewBox").value());
    if (box.size() != 4) throw std::runtime_error(name + ": a symbol needs a viewBox of four numbers");
    // Has to come before `fill`, which looks the hue up in a constant palette, where a missing key
    // is not allowed.
    if (!hue.empty() && !palette.contains(hue)) throw std::runtime_error(name + ": unknown hue " + hue);
    std::ranges::copy(box, picture.viewBox.begin());
    const auto slice = Words<double>(symbol.attribute("data-slice").value());
    // Fewer than four numbers are repeated in turn: "12" sets all borders, "12 8" gives 12 left
    // and right and 8 top and bottom. Without the attribute they stay zero.
    for (size_t i = 0; i < 4 && !slice.empty(); ++i) picture.slice[i] = slice[i % slice.size()];

    const auto fill = [&](std::string text) {
        if (hue.empty()) return text;
        ReplaceAll(text, "{c}", hue);
        for (size_t i = 0; i < kToneNames.size(); ++i)
            ReplaceAll(text, kToneNames[i], palette[hue][i].get<std::string>());
        return text;
    };
    const double scale = symbol.attribute("data-scale").as_double(1);
    const int width = EvenPixels(box[2], scale), height = EvenPixels(box[3], scale);
    const std::string body = fill(InnerXml(symbol));
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{}{}</svg>)",
        width, height, fmt::join(box, " "), definitions.For(body, fill), body);
    picture.bitmap = Rasterise(svg, width, height, picture.name);
    return picture;
}

}  // namespace

std::vector<BakedPicture> RenderSheet(const fs::path& sheet) {
    // Made absolute first, since a bare file name has no parent folder to go up from.
    const fs::path atlas = fs::absolute(sheet).parent_path(), art = atlas.parent_path();
    const Json palette = Json::parse(std::ifstream(art / "palette.json"));
    pugi::xml_document hues, document = ReadXml(sheet);
    hues.load_string(HueStyles(palette).c_str());
    // Must precede Add, which stores the elements as text.
    LetAttributesWin(document);

    Definitions definitions;
    // The order matters: the sheet comes last so that its styles follow the house's in the
    // cascade, and the mark between them tells For which styles to search.
    definitions.Add(ReadXml(art / "house.svg").child("svg"));
    definitions.Add(hues);
    definitions.EndHouseStyles();
    definitions.Add(document.child("svg"));

    std::vector<BakedPicture> pictures;
    for (pugi::xml_node symbol : document.child("svg").children("symbol")) {
        // The symbol gem in board/pieces.svg is named board/pieces/gem, and its hue rose adds
        // _rose.
        const std::string name = (atlas.filename() / sheet.stem() / symbol.attribute("id").value()).string();
        auto variants = Words<std::string>(symbol.attribute("data-hues").value());
        // One empty hue stands for a picture drawn once, without variables or suffix.
        if (variants.empty()) variants.emplace_back();
        for (const auto& hue : variants) pictures.push_back(RenderSymbol(symbol, name, definitions, palette, hue));
    }
    return pictures;
}

void SavePictures(const std::vector<BakedPicture>& pictures, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (const auto& [name, viewBox, slice, bitmap] : pictures) {
        // A line of JSON gives the size of the raw pixels that follow it. JSON escapes line breaks
        // within names, so the first one ends the header.
        out << Json{name, viewBox, slice, bitmap.width, bitmap.height} << '\n';
        out.write(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(uint32_t));
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<BakedPicture> LoadPictures(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<BakedPicture> pictures;
    for (std::string line; std::getline(in, line);) {
        const Json head = Json::parse(line);
        Bitmap bitmap(head[3], head[4]);
        // Reads exactly the pixels' bytes, native words as they were saved, which leaves the
        // stream at the next header.
        in.read(reinterpret_cast<char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(uint32_t));
        pictures.push_back({head[0], head[1], head[2], std::move(bitmap)});
    }
    return pictures;
}

}  // namespace quintaro::bake
