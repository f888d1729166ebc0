#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text.h"
#include "support/game.h"

namespace quintaro {
namespace {

/// A drawn object smaller than this on its longer side, in window pixels, is a speck rather than something seen.
constexpr float kLeastSeenPixels = 12;
/// Or thinner than this on its shorter side.
constexpr float kLeastSeenThickness = 3;
/// The share of an object's quads that must lie inside the view.
constexpr float kLeastShownShare = 0.5f;
/// A later quad at least this opaque hides what lies under it, as a popup's dimmed backdrop does.
constexpr float kHidingAlpha = 0.3f;
/// The share of an object's sampled points that must not be hidden.
constexpr float kLeastUncoveredShare = 0.5f;
/// Points sampled along each side of each of the object's quads.
constexpr int kSamplesPerSide = 4;

bool IsWithin(const Object* object, const Object* ancestor) {
    for (; object; object = object->parent().get()) {
        if (object == ancestor) return true;
    }
    return false;
}

/// By its path from its root, as many objects share a name ("Frame", "Back").
std::string NameOf(const Object* object) {
    if (!object) return "nothing";
    std::string path = object->name;
    for (const Object* above = object->parent().get(); above; above = above->parent().get())
        path = above->name + "/" + path;
    return path;
}

}  // namespace

std::optional<std::string> Game::Unseen(Ref<Object> target) const {
    return UnseenWith(target, kLeastUncoveredShare);
}

std::optional<std::string> Game::NotSeenWhole(Ref<Object> target) const {
    return UnseenWith(target, 1);
}

std::optional<std::string> Game::UnseenWith(Ref<Object> target, float leastUncoveredShare) const {
    if (!target) return "it does not exist";
    if (!target->active()) return fmt::format("\"{}\" is not active", target->name);
    DrawList list;
    list.TraceObjects(true);
    const float pixelsPerUnit = Screen::PixelsPerUnit();
    list.Build(pixelsPerUnit);
    const std::vector<DrawList::Traced>& quads = list.traced();

    std::vector<const DrawList::Traced*> own;
    for (const DrawList::Traced& quad : quads) {
        if (IsWithin(quad.object, target.get())) own.push_back(&quad);
    }
    if (own.empty()) return fmt::format("\"{}\" draws nothing", target->name);

    Rect all = own.front()->box;
    float shown = 0;
    for (const DrawList::Traced* quad : own) {
        all = {glm::min(all.min, quad->box.min), glm::max(all.max, quad->box.max)};
        shown += quad->shownShare;
    }
    const Vec2 pixels = all.size() * pixelsPerUnit;
    if (std::max(pixels.x, pixels.y) < kLeastSeenPixels || std::min(pixels.x, pixels.y) < kLeastSeenThickness)
        return fmt::format("\"{}\" is drawn {:.0f} by {:.0f} pixels, too small to be seen", target->name, pixels.x,
                           pixels.y);
    if (const Ref<Text> text = target->Get<Text>(); text && !IsReadable(*text))
        return fmt::format("\"{}\" is too small to read", target->name);
    if (shown / own.size() < kLeastShownShare) return fmt::format("\"{}\" lies mostly outside the view", target->name);

    // Sample each of its quads, and look for a later quad of another object over each point.
    int sampled = 0, hidden = 0;
    std::unordered_map<const Object*, int> hiders;
    for (const DrawList::Traced* quad : own) {
        if (quad->additive) continue;
        for (int j = 0; j < kSamplesPerSide; ++j) {
            for (int i = 0; i < kSamplesPerSide; ++i) {
                const Vec2 fraction((i + 0.5f) / kSamplesPerSide, (j + 0.5f) / kSamplesPerSide);
                const Vec2 point = quad->box.min + quad->box.size() * fraction;
                ++sampled;
                for (auto later = quads.begin() + (quad - quads.data()) + 1; later != quads.end(); ++later) {
                    if (later->additive || later->alpha < kHidingAlpha || !later->box.Contains(point) ||
                        IsWithin(later->object, target.get()))
                        continue;
                    ++hidden;
                    ++hiders[later->object];
                    break;
                }
            }
        }
    }
    if (sampled > 0 && sampled - hidden < leastUncoveredShare * sampled) {
        const auto most = std::ranges::max_element(hiders, {}, [](const auto& entry) { return entry.second; });
        return fmt::format("\"{}\" lies {} under \"{}\"", target->name,
                           hidden * 2 > sampled ? "mostly" : fmt::format("{} of {} sampled points", hidden, sampled),
                           NameOf(most->first));
    }
    return std::nullopt;
}

std::optional<Rect> Game::DrawnBox(Ref<Object> object, bool* cut) {
    DrawList list;
    list.TraceObjects(true);
    list.Build(Screen::PixelsPerUnit());
    std::optional<Rect> box;
    for (const DrawList::Traced& quad : list.traced()) {
        if (quad.alpha <= 0 || !IsWithin(quad.object, object.get())) continue;
        if (cut && quad.shownShare < 0.999f) *cut = true;
        box = box ? Rect{glm::min(box->min, quad.box.min), glm::max(box->max, quad.box.max)} : quad.box;
    }
    return box;
}

}  // namespace quintaro
