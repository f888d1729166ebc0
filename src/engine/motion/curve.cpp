/*
 * Parses a curve from text and evaluates it at a time. A curve is either a bare ease, with `keys_`
 * left null, or a sorted list of keys whose slopes are fitted once, before the list becomes
 * constant and is shared by all copies.
 */
#include "engine/motion/curve.h"

#include "engine/base/strings.h"
#include "engine/scene/binder.h"

namespace quintaro {

Curve::Curve(std::string_view text) {
    if (const auto ease = EnumFromName<Ease>(text)) {
        ease_ = *ease;
        return;
    }
    std::vector<Key> keys;
    for (const std::string_view key : Split(text, ' ')) keys.push_back(ParseKey(key));
    // Equal times pass the check and make a jump: "0:0 1:0 1:5" stays at 0 before time 1 and is 5
    // from there on.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        Fail("the curve \"{}\" needs keys in order of time", text);
    FitSlopes(keys);
    keys_ = std::make_shared<const std::vector<Key>>(std::move(keys));
}

Curve::Key Curve::ParseKey(std::string_view text) {
    // A missing tilde counts as the end of the text, and a missing colon, being npos, fails the
    // comparison below. "1:2~OutBack" splits into 1, 2 and "OutBack".
    const size_t colon = text.find(':'), tilde = std::min(text.find('~'), text.size());
    const auto time = ParseFloat(text.substr(0, colon));
    const auto value = colon < tilde ? ParseFloat(text.substr(colon + 1, tilde - colon - 1)) : std::nullopt;
    if (!time || !value) Fail("\"{}\" is not a key of the form time:value", text);
    Key key{*time, *value};
    if (tilde == text.size()) return key;
    const std::string_view ease = text.substr(tilde + 1);
    key.step = ease == "Step";
    key.ease = EnumFromName<Ease>(ease);
    if (!key.step && !key.ease) Fail("\"{}\" is not an ease", ease);
    return key;
}

// The harmonic mean of the neighbouring slopes keeps the line between its keys, and flat at every peak.
void Curve::FitSlopes(std::vector<Key>& keys) {
    const auto slopeAfter = [&](size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    if (keys.size() < 2) return;
    keys.front().slope = slopeAfter(0);
    keys.back().slope = slopeAfter(keys.size() - 2);
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = slopeAfter(i - 1), after = slopeAfter(i);
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one. A change of sign or a
        // level side gives 0.
        keys[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::Evaluate(float time) const {
    if (!keys_) return quintaro::Evaluate(ease_, time);
    // This finds the first key later than `time`, so the span divided by below is above 0 even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(*keys_, time, {}, &Key::time);
    if (next == keys_->begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_->end() || next->step) return from.value;

    const float span = next->time - from.time, t = (time - from.time) / span;
    if (next->ease) return Lerp(from.value, next->value, quintaro::Evaluate(*next->ease, t));
    // A cubic Hermite curve: smoothstep between the values plus a part for the slopes. With just
    // two keys both slopes equal the line's own, and the terms cancel to a straight line.
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

float Curve::length() const {
    return keys_ ? keys_->back().time : 1;
}

void ReadField(const FieldSource& source, Curve& field) {
    if (source.IsNumber()) {
        // A plain number becomes a single key at time 0: the same value at any time, with a length
        // of 0.
        field = Curve(fmt::format("0:{}", source.AsNumber()));
        return;
    }
    field = source.ParseText([](std::string_view text) { return Curve(text); });
}

}  // namespace quintaro
