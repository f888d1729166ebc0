/*
 * Maps a skill to the character that performs it and dresses that character's skeleton. A constant
 * table ties each character to its skeleton data, and `CastingOf` is the one lookup behind both
 * `HeroOfSkill` and `DressHero`. Two small components serve scene objects: one puts the worn skin
 * on a skill ball, the other removes a figure after its warning.
 */
#include "level/skill/heroes.h"

#include "core/effects/pool_master.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr char kFinestSkin[] = "pf6";

struct Casting {
    Hero hero;
    // A pointer to a member, not a path: `DressHero` applies it to the loaded values, so the table
    // itself can be a constant.
    std::string SkillManDatas::*skeleton;
};

constexpr std::array<Casting, 6> kCast{{
    {{RoleType::RoleRed, 'R', "board/pieces/cross_R", 12}, &SkillManDatas::Data_R},
    {{RoleType::RoleGreen, 'G', "heroes/cast/beach_ball", 1}, &SkillManDatas::Data_G},
    {{RoleType::RoleYellow, 'Y', "board/pieces/row_Y", 3}, &SkillManDatas::Data_Y},
    {{RoleType::RoleBlue, 'B', "board/pieces/column_B", 13}, &SkillManDatas::Data_B},
    {{RoleType::RoleOrange, 'O', "ui/boosters/five", 14}, &SkillManDatas::Data_O},
    {{RoleType::RoleViolet, 'V', "level/skill/bubble", 15}, &SkillManDatas::Data_V},
}};

const Casting& CastingOf(int skillIndex) {
    const int kind = skillIndex == 0 ? 1 : skillIndex;  // the green character has two skills
    const auto found = std::ranges::find(kCast, kind, [](const Casting& casting) { return casting.hero.voice; });
    // An index without a row gets the first one, the red character. The result refers into the
    // constant table and can be kept.
    return found == kCast.end() ? kCast.front() : *found;
}

/// On a skill ball: it wears the skin of the character that throws it.
class SkillBall : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("roleType", roleType); }
    // Done on enabling, so a ball that is switched off and on again takes the skin worn by then.
    // It needs a skeleton among its children.
    void OnEnable() override { M_GameData::SetRoleWearSkin(roleType, *object()->GetInChildren<Skeleton>()); }

private:
    RoleType roleType = RoleType::RoleRed;
};

/// On a figure that warns of the last five moves: it leaves when it has done so.
class HeroManager : public Component {
public:
    void Start() override {
        Get<Skeleton>()->onComplete.Connect(this, [this](const TrackEntry& entry) {
            // Other animations may complete without removing the figure.
            if (entry.name() == "5moves") Destroy(object());
        });
    }
};

}  // namespace

REGISTER_COMPONENT(SkillBall);
REGISTER_COMPONENT(HeroManager);

const Hero& HeroOfSkill(int skillIndex) {
    return CastingOf(skillIndex).hero;
}

void DressHero(Skeleton& skeleton, int skillIndex) {
    const Casting& casting = CastingOf(skillIndex);
    // The data go in before the skin, because a skin is looked up in the skeleton's data and new
    // data would not carry it over.
    skeleton.SetData({Vals::Inst()._skillManData.*casting.skeleton});
    M_GameData::SetRoleWearSkin(casting.hero.role, skeleton);
}

void PlaySkinEffect(Skeleton& skeleton, RoleType role, std::string_view event) {
    // The event's name is also the name of the bone at which the effect appears, as the call to
    // `BonePosition` below shows.
    const bool isEntrance = event == "tongyong_RC";
    if (!isEntrance && event != "tongyong_TZ") return;
    // Other skins play the same animation events without an effect.
    if (M_GameData::GetPlayerWearSkinName(role) != kFinestSkin) return;
    const PoolType kind = isEntrance ? PoolType::fx_tongyong_RC : PoolType::fx_tongyong_TZ;
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(kind, Vec3(Vec2(skeleton.BonePosition(event)), 0)), 1.2f);
}

}  // namespace quintaro
