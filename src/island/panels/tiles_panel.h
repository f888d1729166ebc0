#pragma once

#include <vector>

#include "core/island/map_config.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace quintaro {

class MapToolBarBtt;

/// One item button of the build bar: the item's name and icon with how many are left, its price, its lock level or
/// that it stands already. A tap makes its item the brush of the matching editor, a second tap puts it away, and a
/// tap on an item of which none is left opens the buy panel.
class MapTileBtt final : public Component {
public:
    /// The card of the brush's item. The list is made again from pooled cards at each change of the map, so the
    /// brush is known by its item: whichever card is listed for that item takes this part.
    static inline Ref<MapTileBtt> _selectedBtt;
    static inline const MapItemInfo* _selectedItem = nullptr;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Gives the card an item; a card that showed another one before starts from its resting look.
    void Set(const MapItemInfo& item);
    void Init() { Refresh(); }
    /// Draws the whole card from its item alone: picture, name, count or price or lock, new mark and choice.
    void Refresh();
    /// Whether this card's item is the brush.
    bool IsBrush() const { return item_ && item_ == _selectedItem; }
    void Click();
    void Select(bool value);
    static void CancelNowSelectedBtt();
    void HighLight(bool value);
    void SetNewFlagShow(bool isShow);
    bool IsNewFlagShow() const;
    bool HasPutBuilding() const;
    void FinishBuy();
    void ReverseBuild();
    bool isLock() const { return _isLock; }
    MapTileType tileType() const { return item_ ? item_->type : MapTileType::Null; }
    const std::string& ItemName() const { return item_->name; }
    const MapItemInfo* item() const { return item_; }

    std::function<void(Ref<MapTileBtt>)> onSelectEvent;
    Ref<Text> aliasTxt, countTxt, costTxt, lockLvTxt;
    Ref<Image> icon;
    /// Plays "iconShow" when the item becomes the brush and "iconUnLock" when its theme has just opened.
    Ref<Animation> iconAni;
    Ref<Object> normalBg, buyBg, lockBg, hasPutBg, selectBg, root, ReverseButton, newFlag;
    Ref<Object> countRoot, costRoot, lockRoot;
    Colour costValidColor{1, 1, 1, 1};
    Colour costInValidColor{1, 0.4f, 0.4f, 1};

    static constexpr float kSelectY = 10;

private:
    enum class Look { Normal, Buy, Lock, HasPut };
    void ShowBg(Look look);
    /// The brush stays with its editor, but no card shows it chosen.
    static void DropChoice();
    /// Puts the picture in the room between the name's lines and the plate under it, shrunk where it is taller.
    void PlaceIcon();
    /// Turns the picture as a building of the card's item is placed: mirrored or not.
    void ShowMirror();

    const MapItemInfo* item_ = nullptr;
    Vec2 iconRest_{};
    bool _isLock = false;
    int _cost = 0;
};

/// The list of item buttons under the tool bar: a theme's items, or the special buildings and characters.
class MTTilesPanel final : public Component {
public:
    static inline Ref<MTTilesPanel> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void ShowTheme(int index, Ref<MapToolBarBtt> maptool);
    void ShowFeatureAll(Ref<MapToolBarBtt> maptool);
    void RefershTheme(int index);
    void UpdateAlterBuy(int index, Ref<MapToolBarBtt> maptool);
    void ClearAll();
    /// The first button when at least two show.
    Ref<MapTileBtt> GetFirstBtts() const;
    void FlashBttWhthCloseClick();
    /// A theme that has just opened: the list sparkles, and each item shows itself unlocked after a moment of its own.
    void ShowNewThemeEffects();
    const std::vector<Ref<MapTileBtt>>& shown() const { return _nowBtts; }

    /// Whether a theme lists every item, also those of which none is owned: once the next theme has opened.
    static bool IsFullyOpen(int index);
    /// The unlocked entries of a theme and all of them.
    static std::pair<int, int> CountsOf(int index);

    Ref<Object> bttPre;
    Ref<Object> content;
    Ref<Object> newThemeEffect;
    /// Says how a list with no item in it fills, where no button would.
    Ref<Object> emptyNote;

    static constexpr float kNewThemeSeconds = 4;
    static constexpr float kUnlockDelayMost = 0.3f;
    int CurrentIndex = -1;

private:
    Ref<MapTileBtt> Add(const MapItemInfo& item);
    void OnTileBttSelect(Ref<MapTileBtt> btt);
    void ListTheme(int index, bool tabMarks);
    void ShowEmptyNote();
    Routine NewThemeEffects();

    std::vector<Ref<MapTileBtt>> _pool;
    std::vector<Ref<MapTileBtt>> _nowBtts;
    std::vector<std::pair<std::string, MapTileType>> _waittoclear;
};

/// A picture's size brought between two limits: when a side is above the greater, the longer side becomes it; else
/// when a side is below the lesser, the longer side becomes that; the ratio is kept.
Vec2 FitBetween(Vec2 nativeSize, float maxSize, float minSize);
/// Sizes an image so: its picture's own size fitted between the limits.
void SetNativeSize(Image& image, float maxSize, float minSize);
/// Puts an image's pivot where its picture's own pivot lies.
void SetPivotBySprite(Image& image);

}  // namespace quintaro
