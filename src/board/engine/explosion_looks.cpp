/*
 * Turns the code of a firing into what the player sees and hears. ShowExplosion() finds the code
 * in kBlasts and the colour in kColours, builds the clip's name from both, and adds particles, a
 * ripple and a sound. The times of recent blasts decide whether the lighter clip is used, and a
 * named time lock thins out the cross sounds. ShowJumpExplosion() shares that lock but has one
 * effect of its own, whatever the colour.
 */
#include "board/engine/explosion_looks.h"

#include <deque>

#include "board/effects/explosion_effect.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/ripple.h"
#include "board/model/geometry.h"
#include "core/effects/pool_master.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

using enum AnimationType;
using Code = ExplosionCode;

// What depends on the colour alone: the ending of the clip's name, and the particles of a column
// and of a row.
struct ColourLooks {
    M_ItemColor colour;
    const char* suffix;
    PoolType column;
    PoolType row;
};

/// The first entry also serves every colour that is not listed.
constexpr std::array kColours{
    ColourLooks{M_ItemColor::Color_Y, "_huang", PoolType::FX_shu_yellow, PoolType::FX_heng_yellow},
    ColourLooks{M_ItemColor::Color_G, "_lv", PoolType::FX_shu_green, PoolType::FX_heng_green},
    ColourLooks{M_ItemColor::Color_B, "_lan", PoolType::FX_shu_blue, PoolType::FX_heng_blue},
    ColourLooks{M_ItemColor::Color_R, "_hong", PoolType::FX_shu_red, PoolType::FX_heng_red},
    ColourLooks{M_ItemColor::Color_V, "_zi", PoolType::FX_shu_violet, PoolType::FX_heng_violet},
    ColourLooks{M_ItemColor::Color_O, "_cheng", PoolType::FX_shu_orange, PoolType::FX_heng_orange},
    ColourLooks{M_ItemColor::Color_Bless, "_hong", PoolType::FX_shu_red, PoolType::FX_heng_red},
};

// What depends on the code alone. Where both upright and sideways are set, as for LineLine, the
// clip plays twice at right angles.
struct BlastLooks {
    Code code;
    AnimationType clip;
    /// Whether the clip plays upright, and turned on its side.
    bool upright;
    bool sideways;
    float scale;
    /// In cells.
    int rippleRange;
    ExplosionSound sound;
};

constexpr std::array kBlasts{
    BlastLooks{Code::Cross, BaoZha_Cross, true, false, 1, 3, ExplosionSound::Cross},
    BlastLooks{Code::Column, BaoZha_Lie, true, false, 1, 3, ExplosionSound::Line},
    BlastLooks{Code::Row, BaoZha_Lie, false, true, 1, 3, ExplosionSound::Line},
    BlastLooks{Code::CrossCross, BaoZha_Cross, true, false, 2, 5, ExplosionSound::Cross},
    BlastLooks{Code::CrossLine, BaoZha_Lie_X3, true, true, 1, 3, ExplosionSound::Cross},
    BlastLooks{Code::LineLine, BaoZha_Lie, true, true, 1, 2, ExplosionSound::Line},
};

constexpr float kSideways = 90;
/// While this many blasts from the last while still show, the next ones go off lighter: narrower beams, no waves. A
/// cascade of dozens then shows each blast without washing the board out.
constexpr int kBlastsInFull = 2;
// How long a blast counts as still showing.
constexpr double kBlastSeconds = 0.6;
constexpr float kParticleSeconds = 2;
constexpr float kCrossSoundGap = 0.25f;
constexpr float kJumpEffectSeconds = 5;
constexpr int kJumpRippleRange = 3;

// An unlisted colour such as Color_Null gets the front entry, yellow, so the reference is valid
// for any argument.
const ColourLooks& LooksOf(M_ItemColor colour) {
    const auto found = std::ranges::find(kColours, colour, &ColourLooks::colour);
    return found == kColours.end() ? kColours.front() : *found;
}

// A cross has the same particles in every colour. The combinations have none and get Null, which
// ShowExplosion() tests for.
PoolType GetEffectPoolType(M_ItemColor colour, Code code) {
    if (code == Code::Column) return LooksOf(colour).column;
    if (code == Code::Row) return LooksOf(colour).row;
    return code == Code::Cross ? PoolType::FX_bomb_jiugongge : PoolType::Null;
}

Vec3 EffectPosition(Cell cell) {
    return WorldPosition(cell) - Vec3(0, 0, 0.01f * UnitScale);
}

void StartRipple(Cell cell, int range, Code code) {
    MoveEffectManager::Instance->ripple.Explosion({MoveTerm{ToVec2(cell), range}}, code);
}

/// When the recent blasts went off, in game time.
struct RecentBlasts {
    // Oldest first, as new times go in at the back; this is why trimming from the front is enough.
    std::deque<double> times;

    /// Counts a blast that goes off now; true when enough others still show.
    bool Crowded() {
        const double now = Time::Game();
        while (!times.empty() && now - times.front() > kBlastSeconds) times.pop_front();
        // Added before the test, so the blast counts itself: of three at 0, 0.1 and 0.2 seconds,
        // the first two play in full and the third, which makes the size 3, is crowded.
        times.push_back(now);
        return SizeOf(times) > kBlastsInFull;
    }
};

// One key serves both the plain cross and the jump blast, so a single gap of a quarter second
// covers them together.
bool CrossSoundIsFree() {
    return !Common_Expand::isTimeLock("Explosion_Cross", kCrossSoundGap);
}

}  // namespace

// The stems are indexed by the value of AnimationType, so both must keep the same order. Blue with
// BaoZha_Lie_X3 and crowded gives "lie_baozha_lan2_busy": stem, colour, the 2 of the triple clip,
// then the lighter variant.
std::string GetAnimationName(M_ItemColor colour, AnimationType type, bool crowded) {
    static constexpr std::array kStems{"lie_baozha", "L_baozha", "lie_baozha", "5_baozha", "5xiao_guang"};
    return std::string(kStems.at(static_cast<size_t>(type))) + LooksOf(colour).suffix +
           (type == BaoZha_Lie_X3 ? "2" : "") + (crowded ? "_busy" : "");
}

// The sound receives the enum's number, from 0 for Line to 4 for Five, so reordering
// ExplosionSound would change what is heard.
void PlayExplosionSound(ExplosionSound sound) {
    LevelSounds::PlayAudio(M_AudioName::Explosion, "explosion", static_cast<float>(sound));
}

bool ShowExplosion(Code code, Cell cell, M_ItemColor colour) {
    // A five-match piece plays its own clip.
    if (code == Code::Five) PlayExplosionSound(ExplosionSound::Five);
    const auto looks = std::ranges::find(kBlasts, code, &BlastLooks::code);
    // Codes without an entry, Five among them, have nothing more to show, and the answer is true.
    if (looks == kBlasts.end()) return true;

    const Vec3 position = EffectPosition(cell);
    // Crowded() also records the blast, so it is called once per firing even where two clips
    // follow.
    const std::string clip = GetAnimationName(colour, looks->clip, PerRun<RecentBlasts>().Crowded());
    if (looks->upright) MultyExPlosionEffect::Play(clip, position)->object()->SetScale(looks->scale);
    if (looks->sideways) MultyExPlosionEffect::Play(clip, position, kSideways)->object()->SetScale(looks->scale);
    if (const PoolType particles = GetEffectPoolType(colour, code); particles != PoolType::Null) {
        PoolMaster::DespawnAfter(PoolMaster::SpawnItem(particles, position), kParticleSeconds);
    }
    StartRipple(cell, looks->rippleRange, code);

    // Tested last, so a cross that comes too soon is still fully seen and loses only its sound.
    // CrossCross and CrossLine use the same sound without asking the lock.
    if (code == Code::Cross && !CrossSoundIsFree()) return false;
    PlayExplosionSound(looks->sound);
    return true;
}

// This blast is not entered among the recent ones, so it does not make others lighter.
void ShowJumpExplosion(Cell cell) {
    DestroyAfter(Instantiate(Template("LevelRes/Effects/fx_cap_bomb"), EffectPosition(cell)), kJumpEffectSeconds);
    StartRipple(cell, kJumpRippleRange, Code::Cross);
    if (CrossSoundIsFree()) PlayExplosionSound(ExplosionSound::Cross);
}

}  // namespace quintaro
