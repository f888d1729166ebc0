/*
 * Puts characters and friends' avatars on the shown island and keeps those standing there in
 * _nowRoles. Init fills the map from the stored records; later placing, deleting, dressing,
 * turning and reactions all work through that list. An object's name is the key by which a
 * character is found again. Creating an object does not save it: PutRole only places, and the
 * click handler writes the bag itself.
 */
#include "island/characters/roles_manager.h"

#include <algorithm>

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/island/map_grid.h"
#include "core/save/skins.h"
#include "core/sound/level_sounds.h"
#include "engine/base/random.h"
#include "engine/motion/delay.h"
#include "engine/motion/skeleton.h"
#include "island/characters/common_role_ai.h"
#include "island/characters/friend_pictures.h"
#include "island/characters/role.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"
#include "platform/native/island_reports.h"
#include "shop/skins/skin_screen.h"

namespace quintaro {

REGISTER_COMPONENT(MapRolesManager);

namespace {

constexpr char kRoleFolder[] = "VIdide/Roles/";
constexpr char kFriendFolder[] = "VIdide/FBPlayer/";

// While this holds, Init neither places nor changes the friends in Data(), and AddFbPlayers
// refuses.
bool IsVisiting() {
    return VIdideData::instance().visited.has_value();
}

}  // namespace

Template RoleTemplate(const std::string& roleName) {
    return Template(kRoleFolder + roleName);
}

void MapRolesManager::Bind(Binder& bind) {
    bind.Field("sortingOrder", sortingOrder);
}

void MapRolesManager::Start() {
    PerRun<SkinScreenSignals>().closed.Connect(this, [this] { UpdateAllRoleSkin(); });
    Init();
}

// Free means ground without a building. Roles already standing there are not considered, so two
// may be given the same cell.
std::vector<Cell> MapRolesManager::FreeCells() const {
    const BHMapEntity& map = VIdideData::Shown().map;
    std::vector<Cell> cells;
    for (const GridNode& node : map.ground.Nodes()) {
        if (map.building.Get(node.pos).IsNull()) cells.push_back(node.pos);
    }
    return cells;
}

// Draws from _tempPosList, which the caller must have refreshed. The cell (0, 0) for an empty list
// is only a filler and need not have ground, so Init and AddFbPlayers test for emptiness first.
Cell MapRolesManager::RandomFreeCell() {
    if (_tempPosList.empty()) return {0, 0};
    return _tempPosList[Random::Looks().Range(0, static_cast<int>(_tempPosList.size()))];
}

Cell MapRolesManager::RandomOneWalkablePos() {
    _tempPosList = FreeCells();
    return RandomFreeCell();
}

void MapRolesManager::Init() {
    _tempPosList = FreeCells();
    BHArchiveEntity& shown = VIdideData::Shown();
    if (_tempPosList.empty()) {
        // Goes over a copy, so the loop does not depend on what BHRoleDao::PutRole does to the
        // bag's list.
        for (const RoleEntity& role : std::vector(shown.roleBag.list)) {
            if (role.hasPut) BHRoleDao::PutRole(role.name, false);
        }
        if (!IsVisiting()) {
            VIdideData::Data().fbPlayers.list.clear();
            VIdideDao::MarkChanged();
        }
    } else {
        // One of each character, as the game gives them, whatever the bag lists.
        for (const RoleEntity& role : std::vector(shown.roleBag.list)) {
            if (role.hasPut && !HasPutRole(role.name)) PutRole(role.name, RandomFreeCell(), false);
        }
        if (!IsVisiting()) {
            std::vector<FBPlayerEntity>& friends = VIdideData::Data().fbPlayers.list;
            // The predicate does the placing: erase_if calls it once for each record, and a record
            // whose avatar could not be placed is dropped from the list.
            std::erase_if(friends,
                          [this](const FBPlayerEntity& record) { return !PutFBRole(record, RandomFreeCell()); });
            VIdideDao::MarkChanged();
        }
    }
    UpdateAllRoleSkin();
    delayCall(this, kFirstTurnSeconds, [this] { UpdateAllRoleFaceRotate(); });
}

// Shared by characters and friends. The original must carry an ARole, which is what _nowRoles
// holds. The name given here is what HasPutRole, DeleteRole and UpdateAllRoleSkin look at later.
Ref<Object> MapRolesManager::Place(const Template& original, Cell pos, const std::string& name) {
    const Ref<Object> copy = Instantiate(original, MapGrid::Instance->GetNodeCenterWorldPos(pos.x, pos.y), object());
    copy->name = name;
    copy->SetActive(true);
    const Ref<ARole> role = copy->Get<ARole>();
    role->SetSortingOrder(sortingOrder);
    role->OnCameRotationChange();
    delayCall(role, kTurnAgainSeconds, [role] { role->OnCameRotationChange(); });
    _nowRoles.push_back(role);
    return copy;
}

void MapRolesManager::PutRole(const std::string& roleName, Cell pos, bool _isPlayVoice) {
    // Asked before the name becomes part of a template path, so an unknown name places nothing.
    if (!MapConfig::instance().GetRoleByName(roleName)) return;
    Place(RoleTemplate(roleName), pos, roleName);
    if (_isPlayVoice) PlayVoice(GetNameByRoleType(roleName));
}

// All the checks come before Place, so a false answer leaves no object behind.
bool MapRolesManager::PutFBRole(const FBPlayerEntity& _fbplayer, Cell pos) {
    // The record's names become paths, so a restored archive must not be able to choose them freely.
    if (!FBFriendHelper::IsSafeRecord(_fbplayer)) return false;
    const Template look(kFriendFolder + _fbplayer.mResname);
    if (!look.Exists()) return false;
    const Picture picture = FBFriendHelper::GenInvitePlayerHeadPic(_fbplayer);
    if (!picture) return false;
    // The doubled id, "12" becoming "1212", cannot be mistaken for a character: its length is
    // even, while the names "role1" to "role6" have five letters.
    const Ref<Object> copy = Place(look, pos, _fbplayer.mFBID + _fbplayer.mFBID);
    copy->SetScale(1);
    copy->Get<FBPlayerRole>()->Init(_fbplayer, picture);
    return true;
}

// Refuses a friend whose record equals that of an avatar already standing. It places only; the
// record is not added to the saved list here.
bool MapRolesManager::AddFbPlayers(const FBPlayerEntity& _fbplayer) {
    if (IsVisiting()) return false;
    for (const Ref<ARole>& role : _nowRoles) {
        const Ref<FBPlayerRole> avatar = role.As<FBPlayerRole>();
        if (avatar && avatar->data() == _fbplayer) return false;
    }
    // Taken afresh, because ground and buildings may have changed since the list was last filled.
    _tempPosList = FreeCells();
    if (_tempPosList.empty()) return false;
    return PutFBRole(_fbplayer, RandomFreeCell());
}

void MapRolesManager::UpdateAllRoleSkin() {
    for (const Ref<ARole>& role : _nowRoles) {
        const RoleType type = GetNameByRoleType(role->object()->name);
        // Friends' avatars have no role type and keep their look.
        if (type == RoleType::Null) continue;
        Skeleton& skeleton = *role->aniPlayer()->skAni;
        // Cuts off whatever plays. The jump's clips call back when cleared, so a role caught in a
        // jump still goes on to land.
        skeleton.ClearTracks();
        M_GameData::SetRoleWearSkin(type, skeleton);
        skeleton.Play("UI_QH");
        // Queued behind UI_QH, so it loops once that clip has played.
        skeleton.Queue("UI_XH", true);
    }
}

void MapRolesManager::UpdateAllRoleFaceRotate() {
    for (const Ref<ARole>& role : _nowRoles) role->OnCameRotationChange();
}

// Turns a name into a type, by exact match: "role3" gives RoleGreen, while "role7" or a friend's
// id gives Null.
RoleType MapRolesManager::GetNameByRoleType(const std::string& _name) {
    static const std::map<std::string, RoleType, std::less<>> kTypes{
        {"role1", RoleType::RoleRed},  {"role2", RoleType::RoleYellow}, {"role3", RoleType::RoleGreen},
        {"role4", RoleType::RoleBlue}, {"role5", RoleType::RoleViolet}, {"role6", RoleType::RoleOrange}};
    const auto found = kTypes.find(_name);
    return found == kTypes.end() ? RoleType::Null : found->second;
}

void MapRolesManager::PlayVoice(RoleType roleType) {
    struct Voice {
        RoleType type;
        const char* event;
        int showIndex;
    };
    static constexpr Voice kVoices[] = {{RoleType::RoleRed, M_AudioName::Voice_Skill_Show, 12},
                                        {RoleType::RoleGreen, M_AudioName::Voice_Skill_Launch, 1},
                                        {RoleType::RoleBlue, M_AudioName::Voice_Skill_Launch, 13},
                                        {RoleType::RoleOrange, M_AudioName::Voice_Skill_Show, 14},
                                        {RoleType::RoleViolet, M_AudioName::Voice_Skill_Show, 15}};
    // Used for a type without a row of its own: RoleYellow, like Null, is announced with index 3.
    constexpr Voice kOther{RoleType::Null, M_AudioName::Voice_Skill_Show, 3};
    const auto found = std::ranges::find(kVoices, roleType, &Voice::type);
    const Voice& voice = found == std::end(kVoices) ? kOther : *found;
    LevelSounds::PlayAudio(voice.event, "showindex", static_cast<float>(voice.showIndex));
}

bool MapRolesManager::HasPutRole(const std::string& roleName) const {
    // The handle is tested before use, so an entry whose role is gone counts as absent.
    return std::ranges::any_of(_nowRoles,
                               [&](const Ref<ARole>& role) { return role && role->object()->name == roleName; });
}

void MapRolesManager::DeleteRole(const std::string& roleName) {
    // Runs backwards so that erasing does not disturb the indexes still to come: removing entry 3
    // of 5 moves entry 4 down, and that one has been seen. Every role of this name goes, and the
    // saved bag is not touched.
    for (int i = static_cast<int>(_nowRoles.size()) - 1; i >= 0; --i) {
        if (_nowRoles[i]->object()->name != roleName) continue;
        Destroy(_nowRoles[i]->object());
        _nowRoles.erase(_nowRoles.begin() + i);
        LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    }
}

void MapRolesManager::DeleteFBFriend(Ref<FBPlayerRole> _role) {
    const auto found = std::ranges::find(_nowRoles, Handle(_role));
    // A role not in the list changes nothing, and its record stays too.
    if (found == _nowRoles.end()) return;
    // Copied first, because the record is still needed after the object that holds it is
    // destroyed.
    const FBPlayerEntity record = _role->data();
    Destroy((*found)->object());
    _nowRoles.erase(found);
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    FBFriendHelper::DeletePlayer(record);
}

void MapRolesManager::OnMouseClick(Cell cell) {
    const bool placed = HasPutRole(rolePre);
    const BHMapEntity& map = VIdideData::Shown().map;
    // The cell must meet the same conditions as in FreeCells, and a character can stand on the map
    // only once.
    if (!placed && !map.ground.Get(cell).IsNull() && map.building.Get(cell).IsNull()) {
        PutRole(rolePre, cell, true);
        BHRoleDao::PutRole(rolePre, true);
        onRolePlaced(rolePre);
        // Dresses the newcomer, but goes over the whole list, so the other characters also restart
        // their clips.
        UpdateAllRoleSkin();
        UpdateAllRoleFaceRotate();
        LF_SDK_Interface::PutRole(rolePre, LF_SDK_Interface::kPut);
        return;
    }
    const std::string& key = placed ? LanguageConstKey::NO_TILE : LanguageConstKey::CANT_PUT_ROLE;
    onPlaceRefused(MapGrid::Instance->GetNodeCenterWorldPos(cell.x, cell.y), StringExtend::LocalLanguage(key));
}

template <class State>
void MapRolesManager::TellEveryRole(const char* stateName, const std::function<void(State&)>& prepare) {
    // Goes over a copy, so a state that changes _nowRoles on entry cannot upset the loop. A role
    // is passed over unless it has the common behaviour and AI, can react now, and knows the state
    // by this name.
    for (const Ref<ARole>& role : std::vector(_nowRoles)) {
        const Ref<CommonRoleAI> ai = role->ai().As<CommonRoleAI>();
        if (!role->behavior().As<CommonRoleBehavior>() || !CanReact(*role) || !ai) continue;
        auto* state = ai->GetState<State>(stateName);
        if (!state) continue;
        // Comes before EnterState, so that the state finds its data already set when it is
        // entered.
        if (prepare) prepare(*state);
        ai->EnterState(*state);
    }
}

void MapRolesManager::BuildSucceedCelebrate() {
    TellEveryRole<IRoleAIState>(AIStateConst::CELEBRATE);
}

void MapRolesManager::BuildDeleteDispirited() {
    TellEveryRole<IRoleAIState>(AIStateConst::DISPIRITED);
}

void MapRolesManager::GroudDeleteRunAway(Cell _node) {
    // The only reaction here that needs data, hence the concrete state type; the cell is captured
    // by value.
    TellEveryRole<RunAwayState>(AIStateConst::GOAWAY, [_node](RunAwayState& state) { state.mScreNodePos = _node; });
}

// Does not ask CanReact, unlike TellEveryRole, so a role in the middle of a jump is told as well.
void MapRolesManager::testAssignPointMove(Vec2 _pos) {
    for (const Ref<ARole>& role : _nowRoles) {
        if (const Ref<CommonRoleAI> ai = role->ai().As<CommonRoleAI>()) ai->MoveTo(_pos);
    }
}

}  // namespace quintaro
