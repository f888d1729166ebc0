#pragma once

#include <string>
#include <vector>

#include "core/island/archive.h"
#include "core/skins/skin_types.h"
#include "core/util/singletons.h"
#include "island/characters/role_callback.h"

namespace quintaro {

class ARole;
class FBPlayerRole;

/// Puts the island's characters on it when the scene starts, places the one picked in the tool bar where the player
/// taps, takes them off again, dresses the colour characters in the skins worn, and tells every character of the
/// island's events. A character's object name is its role name, by which it is found.
class MapRolesManager : public ASingleton<MapRolesManager> {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    void Init();
    void PutRole(const std::string& roleName, Cell pos, bool _isPlayVoice);
    /// False when the friend's look or picture is missing, or the record names anything but a known look.
    bool PutFBRole(const FBPlayerEntity& _fbplayer, Cell pos);
    /// A friend invited during play; false during a visit or when the friend walks here already.
    bool AddFbPlayers(const FBPlayerEntity& _fbplayer);
    void UpdateAllRoleSkin();
    void UpdateAllRoleFaceRotate();
    /// A free cell drawn at random, (0, 0) when there is none.
    Cell RandomOneWalkablePos();
    static RoleType GetNameByRoleType(const std::string& _name);
    static void PlayVoice(RoleType roleType);
    bool HasPutRole(const std::string& roleName) const;
    void DeleteRole(const std::string& roleName);
    void DeleteFBFriend(Ref<FBPlayerRole> _role);

    /// Places the picked character on the cell that the player tapped, or says why not.
    void OnMouseClick(Cell cell);

    /// A building or grass item was placed: every character celebrates.
    void BuildSucceedCelebrate();
    /// A placed item was taken off: every character looks dispirited.
    void BuildDeleteDispirited();
    /// A cell of ground was deleted: every character takes fright and runs away from it.
    void GroudDeleteRunAway(Cell _node);
    /// For developers: every character walks to the point and stays there.
    void testAssignPointMove(Vec2 _pos);

    const std::vector<Ref<ARole>>& roles() const { return _nowRoles; }

    /// The character picked in the tool bar for placing.
    std::string rolePre;
    int sortingOrder = 0;
    /// Raised when a tap has placed the picked character: its button refreshes and the pick ends.
    Signal<const std::string&> onRolePlaced;
    /// Raised with the cell's world centre and the text when a tap cannot place the picked character.
    Signal<Vec3, const std::string&> onPlaceRefused;
    /// A selected character asks for the bin above it, which deletes it; and for the tips to go.
    Signal<Vec3, RoleCallback> onShowDeleteTip;
    Signal<> onHideTips;

private:
    static constexpr float kFirstTurnSeconds = 0.1f;
    static constexpr float kTurnAgainSeconds = 0.05f;

    std::vector<Cell> FreeCells() const;
    Cell RandomFreeCell();
    /// Puts a copy at the cell's centre under the manager, named and turned to the camera.
    Ref<Object> Place(const Template& original, Cell pos, const std::string& name);
    template <class State>
    void TellEveryRole(const char* stateName, const std::function<void(State&)>& prepare = {});

    std::vector<Ref<ARole>> _nowRoles;
    std::vector<Cell> _tempPosList;
};

/// The look of a character, by its role name.
Template RoleTemplate(const std::string& roleName);

}  // namespace quintaro
