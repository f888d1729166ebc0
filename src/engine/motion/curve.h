#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace quintaro {

class FieldSource;

/// A value over time, cheap to copy. Written as "time:value" keys, "0:0 0.6:1.2 1:1"; the line runs smoothly through
/// the keys without overshooting them, unless a key names the ease that leads to it ("1:1~OutBack", or "~Step" to
/// jump). Outside its keys it holds the end values. An ease's name alone, or the default, runs from 0:0 to 1:1.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease_(ease) {}
    /// Throws on a malformed text.
    explicit Curve(std::string_view keys);

    float Evaluate(float time) const;
    /// The time of the last key.
    float length() const;

private:
    struct Key {
        float time;
        float value;
        float slope = 0;
        std::optional<Ease> ease = {};
        bool step = false;
    };

    static Key ParseKey(std::string_view text);
    static void FitSlopes(std::vector<Key>& keys);

    Ease ease_ = Ease::Linear;
    std::shared_ptr<const std::vector<Key>> keys_;
};

void ReadField(const FieldSource& source, Curve& field);

}  // namespace quintaro
