#pragma once

#include <optional>

#include "drawings.h"
#include "schedule.h"
#include "trial.h"
#include "workers.h"

namespace quintaro::levels {

/// One of the many boards that a theme can give.
struct Variant {
    int layout = 0;
    int pressure = 0;
};

/// A row of data/tuning.txt: all that the bot's games decided about a composed level.
struct Tuning {
    static constexpr const char* kHeading =
        "level, layout, pressure, moves, three star scores. Written by `quintaro-levels tune`.";
    static Tuning FromRow(const Row& row);
    Row ToRow() const;

    Variant variant;
    Limits limits;
};

/// Turns the plan and the drawings into level texts. The same data always give the same text.
class Composer {
public:
    explicit Composer(const Plan& plan) : drawings_(Drawings::Read()), themes_(Schedule(plan)) {}

    const std::map<int, Theme>& themes() const { return themes_; }
    /// Where tuning starts, and what a level is until it has been tuned.
    Tuning FirstGuess(int level) const;
    std::string Text(int level, const Tuning& tuning) const;

private:
    std::optional<std::string> TryLayout(int level, const Theme& theme, int pressure, uint64_t seed) const;

    Drawings drawings_;
    std::map<int, Theme> themes_;
};

}  // namespace quintaro::levels
