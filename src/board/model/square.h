#pragma once

#include <array>

#include "core/levels/board_shape.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class LockManager;

/// One cell of the board: its three layers of codes, the flags that follow from them, and its floor pictures. A
/// layer that is given a code it does not know holds `Normal`.
class SquareManager : public Component {
public:
    void Bind(Binder& bind) override;

    Cell cell{};

    /// The main, floor and cover layers. Change them through the setters.
    M_SquareState SquareState = M_SquareState::Normal;
    M_SquareState SquareState_Down = M_SquareState::Normal;
    M_SquareState SquareState_Top = M_SquareState::Normal;

    /// No piece can stand here: a hole, a hidden cell or gum.
    bool isEmpty = false;
    bool isLock = false;
    /// A blocker, a lock or a hole is here.
    bool isBlocked = false;
    /// A piece here can be swapped and can fall.
    bool CanMove = true;
    /// Set by `SetSquareCanPass` until the main layer is next set.
    bool CanPass = false;
    /// The floor is ice or cookie, which keeps keys and the sun covered.
    bool isFrozen = false;
    bool isModGrow = false;
    bool isBossPosition = false;
    bool isBossHurtPosition = false;
    bool isPassLine = false;
    bool isDoorIn = false;
    bool isDoorOut = false;
    int ID_DoorIn = -1;
    int ID_DoorOut = -1;

    /// The parent of the two floor pictures; it rests at the origin.
    Ref<Object> m_sprite_root;
    Ref<Sprite> m_lowerSpriteRender;
    Ref<Sprite> m_lowerSpriteRender2;
    /// The cell's own tile.
    Ref<Sprite> m_floorSprite;

    void setState(M_SquareState main, M_SquareState floor, M_SquareState cover);
    void setState_Upper(M_SquareState code);
    void setState_Bottom(M_SquareState code);
    void setState_Top(M_SquareState code);

    /// One hit on the main layer, and one on the cover, which its view shows too.
    void cleanBlock();
    void cleanLock();
    bool IsInLock() const { return IsLock(SquareState_Top); }
    /// The one view of the cell's lock, whatever its strength; absent without a lock.
    Ref<LockManager> lock() const { return lock_; }

    /// Grows a cookie floor, or jam on a plain floor.
    void CreateCookie();
    void CreateJam(M_SquareState jam);

    void setModGrow();
    void SetSquareCanPass() { CanPass = true; }
    void setBossPosition();
    void resetBossPosition();
    void setBossHurtPosition() { isBossHurtPosition = true; }
    void resetBossHurtPosition() { isBossHurtPosition = false; }

    /// Flashes the tile in a piece's colour, or golden where a special piece is being made.
    void FloorShine(M_ItemColor colour);
    void MultyCreateShine();
    /// The uppermost floor picture that is shown, else the tile.
    Ref<Sprite> GetTopSpriteRenderer() const;

private:
    enum class Access { Free, Blocked, Locked, Hole };

    void SetAccess(Access access);
    void ShowFloor(Picture lower, Picture upper);
    void ShowLock();
    void Flash(Colour colour, float inSeconds, Ease in, float outSeconds, Ease out);
    void GrowFloorIn();

    Ref<LockManager> lock_;
    Ref<Sprite> flash_;
    /// Ice of strength 1 to 4, grass, cookie of strength 1 and 2, and bone cookie.
    std::array<Picture, 8> m_lowerSprites;
    /// For the second floor picture.
    Picture scorched_;
    Picture boneCookieTop_;
};

}  // namespace quintaro
