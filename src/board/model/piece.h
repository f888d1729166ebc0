#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class DragonManager;

enum class M_ItemAnimState { stay, hint, wave, drop, click, exchange, adduct, explosion, grow, collect, dead };

/// The sorting order of a piece's picture at rest.
inline constexpr int kPieceOrder = 100;

/// Anything that stands in `ItemPool`: an ordinary or special piece, a blocker or a collectable. It knows its kind,
/// colour and cell, plays its own clips and moves along the fall paths that the refill gives it.
///
/// Its template has a child "Item" that carries the picture (a `Sprite` or a `Skeleton`) and, if the piece can fall,
/// the `Animation` of "LevelRes/Board/Piece". Operations of one kind of piece do nothing on the others.
class ItemManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    M_ItemType ItemType = M_ItemType::Normal;
    M_ItemColor m_Color = M_ItemColor::Color_Null;
    M_ItemAnimState AnimState = M_ItemAnimState::stay;
    /// How many goal units it is worth; for a bomb box, its countdown.
    int m_Power = 1;
    /// Where it stands, or where its fall will end.
    Cell cell{};
    /// Removal has taken it off the board.
    bool MarkRemoved = false;
    /// It is flying to a goal slot.
    bool isCollecting = false;
    bool isIcing = false;
    /// It is held in a cream box: it can be neither swapped nor collected.
    bool m_IsCreamBoxState = false;
    /// As a flier it takes its picture from the per-colour set.
    bool m_batSprChange = false;

    /// The child "Item" and what it carries; any of the last three may be absent.
    Ref<Object> m_itemTransform;
    Ref<Sprite> m_spriteRenderer;
    Ref<Skeleton> m_ItemAnimation;
    Ref<Animation> animation;

    /// Whether it can be tapped and hinted like a coloured piece: ordinary, special or a dragon.
    bool IsMatchable() const { return ItemType < M_ItemType::Specail || ItemType == M_ItemType::Dragon; }
    /// Whether the cell under it lets it move.
    bool CanItemMove() const;
    /// Lists it in `flyItems`, so that the level is not lost while it flies. Blockers only with `isLastState`.
    void waitFlying(bool isLastState);
    /// Makes a pooled ordinary piece as good as new.
    void ResetNormalItem();

    // Falling (piece_fall.cpp).

    /// Queues a fall through the cells of `segment`, whose first may lie above the board. A further segment goes on
    /// from a portal's exit. With `collect` a collectable leaves for its goal when it lands.
    void droping(const std::vector<Cell>& segment, bool collect);
    bool isDrop() const { return isDrop_; }
    /// Whether any queued fall is still to be made.
    bool HasFallQueued() const { return !Path_DropList.empty(); }
    enum class FallClip { Straight, Left, Right, Slide };
    /// Looks as if falling, for a fall that somebody else moves.
    void DropingStart(FallClip clip = FallClip::Straight);
    void DropingEnd();
    /// Plays the landing after a fall of `height` cells.
    void DropItem(int height);
    /// Stops a fall where it is, and takes the piece over: whatever moved it, lifted it or faded it lets go.
    void DropKill();
    /// Counts the times the piece was taken over, or made as good as new from the pool. A routine that moves it
    /// keeps the count from its start and lets go once it changes.
    int takeovers() const { return takeovers_; }

    // Small motions (piece_motion.cpp).

    void Punch();
    void PunchDropNew();
    void HenDestroy();
    void ClickedStart();
    void ClickedEnd();
    /// Starts and stops pulsing as part of a hinted move.
    void hint();
    void stopAnimaiton();
    void HintManual();
    void StopHintManual();
    /// Shows a looping clip of the pooled explosion effect in place of the picture.
    Routine startAnimation(std::string clip);
    /// Shakes; 0 is the hardest.
    void explosionWave(int power);
    /// Is pushed away from an explosion with the given code, `distance` cells away, and springs back.
    void explosionWave(Vec2 direction, int distance, int code);
    void StartFiveMarchDance();
    void StopFiveMarchDance();
    void StartFiveMarchPunch(bool isLocked);

    // Looks and power (piece_looks.cpp).

    /// Turns an ordinary piece into a `FourMarch_Row` or `FourMarch_Column`, kind and picture.
    void MakeLinePiece(M_ItemType kind);
    /// Gives a cross piece the picture of its `m_Color`.
    void setSprite();
    void setSquareMarch();
    /// Gives a collectable its look: 1 to 6 a magic bottle of that colour, 10 and 11 those goal kinds.
    void setSpecialAnim(int look);
    void BeScoreched();
    void SetIcing(bool force);
    /// The sorting order of the piece's picture.
    void SetItemLayer(int order);
    void ResetItemLayer();
    /// Shows or hides a doughnut's sparkle.
    void SetCommonEffectObjState(bool show);
    /// Adds to the power (never below 1) and updates the badge, if there is one.
    void tryChangePower(int n);
    void tryGrow() { tryChangePower(1); }
    void TryCleanPower();
    /// The mark that a running event sets on a dropping piece (`PieceMark`); clearing it counts for the event.
    void SetSymbol();
    void SetSymbolLayer();
    void ClearSymbol();

    // Bomb boxes (bomb_box.cpp).

    /// With `isNew` it sits out the end of the current turn.
    void SetBombBox(int countdown, bool isNew);
    /// The end of a turn: counts down, or goes off and loses the level.
    void ChangeBombPower();
    /// A hit takes it away.
    void BombClearance();
    /// It has gone off and waits for the level to end or be continued.
    bool hasGoneOff() const { return hasGoneOff_; }
    /// After a continue: the box that went off leaves, the others start their count again.
    void CleanBombFrog();
    void resetPower();
    void reSetBombPower();
    bool isBeenClean = false;

    // Bottles, dragons, eggs and clowns (piece_creatures.cpp).

    void SetMagicBottle();
    void AddMagic();
    bool isMagicFull() const { return magicPower > 1; }
    int magicPower = 0;
    void RefreshDragon();
    /// Nest, egg, young dragon, and away.
    void DragonLevelUp();
    void BirdEggHatch();
    bool isHatched = false;
    /// Counts one turn of rest; true when the clown has rested enough.
    bool IsCookieClownReadyFly();
    void CookieClownFly();

private:
    static constexpr int CookieClownFlyStep = 2;

    void SetFalling(bool falling);
    void DropingOrSlip(FallClip clip);
    /// False in the first frame of a straight fall, in which the piece does not move yet.
    bool FollowSidewaysMotion();
    void Fall();
    void PassThroughDoor(Cell entrance);
    void Land(Vec3 end);
    void Settle();
    void resetRotation();
    void PlayClip(std::string_view clip, float speed = 1);
    void UpdateHints();
    void HintSpecialPiece();
    void ShowPicture(const Picture& picture);
    void ShowCountdown();
    void GoOff();
    void ListenToSkeleton();
    void state_Event(const std::string& event);
    void EndBombClip(const std::string& clip);
    void EndBottleClip(const std::string& clip);
    void Rest(const std::string& animal);
    void PulseMoveHint();

    /// The line pictures of an ordinary piece, row then column, and the cross pictures by colour - 1.
    std::vector<Picture> m_newSprChange;
    std::vector<Picture> m_sprites;
    Picture m_sprite_Icing;
    Picture m_ScorechedSprite;
    Ref<Object> m_kEffectObj;
    Ref<Text> m_BombPower;
    Ref<DragonManager> m_DragonManager;

    /// The queued segments in board positions, and the point of the first that it is heading for.
    std::vector<std::vector<Vec3>> Path_DropList;
    size_t index = 0;
    float localPosY = 0;
    /// Its x in the frame before; none yet in the first frame of a straight fall.
    std::optional<float> lastX_;
    FallClip DropState = FallClip::Straight;
    bool isDrop_ = false;
    int takeovers_ = 0;
    bool isCollectSpecail = false;
    bool needLuoDi = false;

    bool isHinting = false;
    bool _hint_manual = true;
    /// Real times before which the next pulse of each kind of hint may not come.
    double nextMoveHint_ = 0;
    std::optional<double> nextSpecialHint_;

    bool bWave = false;
    bool isFiveDance = false;
    Ref<Sprite> m_SymbolGo;
    bool isListening_ = false;
    bool isNewCreate = false;
    bool hasGoneOff_ = false;
    int origPower = 5;
    int CookieClownCurrentStep = CookieClownFlyStep + 1;
};

}  // namespace quintaro
