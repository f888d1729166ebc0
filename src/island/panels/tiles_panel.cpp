/*
 * Fills the build bar with item cards and turns a tap on a card into the brush of the editor for
 * that kind of item. The panel takes cards from a pool, gives each an item through Set, and
 * Refresh then draws its count, price, lock or placed look from the save. A map change rebuilds a
 * theme's list, so the choice is held in static members and a card tells by its item pointer
 * whether it is the brush. New marks pass from New to Shown on screen, and to Cleared on a tap or
 * when the queued ones are written.
 */
#include "island/panels/tiles_panel.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/save/coins.h"
#include "core/sound/level_sounds.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "island/drawing/grid_tips.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/panels/buy_canvas.h"
#include "island/panels/tool_canvas.h"
#include "island/roles/role_layer.h"
#include "island/tools/tile_brushes.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(MapTileBtt);
REGISTER_COMPONENT(MTTilesPanel);

namespace {

// Neither handler needs a panel to exist when it is connected: the first works on static members,
// and the second goes over an empty list while there is no panel.
void HearTheEdits() {
    BuildBarSignals& bar = BuildBar();
    bar.choiceDropped.Connect(LastingOwner(), [] { MapTileBtt::CancelNowSelectedBtt(); });
    bar.countsChanged.Connect(LastingOwner(), [] {
        // The conditional yields a copy of the shown list, not a reference to it, so the loop
        // stays valid even if the panel's list changes under it.
        for (const Ref<MapTileBtt>& button :
             MTTilesPanel::instance ? MTTilesPanel::instance->shown() : std::vector<Ref<MapTileBtt>>{})
            if (button) button->Refresh();
    });
}

}  // namespace

REGISTER_STARTUP(HearTheEdits);

namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr char kHouse[] = "pingfang";
constexpr char kCastle[] = "chengbao";

BHArchiveEntity& Own() {
    return VIdideData::Data();
}

/// The icon limits by the footprint's sum of sides. The smallest rung is larger than the ladder's half, since at half
/// of the medium one a one-cell item's picture reads as a speck in this bar's tiles.
std::pair<float, float> IconLimits(const MapItemInfo& item) {
    constexpr std::pair<float, float> kOneCell{96, 84};
    if (item.type != MapTileType::Building) return kOneCell;
    // A 1x1 building gets the one-cell limits, 2x1 (sum 3) and 2x2 (sum 4) get 126 and 112, and
    // 3x2 (sum 5) gets the widest pair. Items that are not buildings never reach this sum.
    const int sum = item.size.x + item.size.y;
    if (sum <= 2) return kOneCell;
    if (sum <= 4) return {126, 112};
    return {180, 160};
}

void ReportChoice(const char* event, const std::string& name) {
    LF_SDKAgent::Instance().FirebaseEvent(event, {"islanddecor_name", "islanddecor_chapter"},
                                          {name, LanguageConstKey::GetThemeAlias(M_Functions::State().ThemeIndex)});
}

/// Every brush but the one of `keep` is put away.
void ClearBrushes(MapTileType keep) {
    // This takes the item out of each editor's hand but does not switch its edit mode. Role
    // matches none of the four tests, so passing it empties all four. The ground and road brushes
    // are tested first because their instances may be absent.
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    if (keep != MapTileType::Building) root->building->itemPre = nullptr;
    if (keep != MapTileType::Grass) root->grass->itemPre = nullptr;
    if (keep != MapTileType::Ground && GroundBrush::Instance) GroundBrush::Instance->groundTile = nullptr;
    if (keep != MapTileType::Road && RoadBrush::Instance) RoadBrush::Instance->tile = nullptr;
}

}  // namespace

Vec2 FitBetween(Vec2 size, float maxSize, float minSize) {
    // The limits may come in either order, so an item's size range cannot invert the two tests
    // below.
    const float hi = std::max(maxSize, minSize), lo = std::min(maxSize, minSize);
    const float longer = std::max(size.x, size.y);
    // A picture without extent has no ratio to scale by, and returning it here keeps the divisions
    // below from dividing by zero.
    if (longer <= 0) return size;
    if (size.x > hi || size.y > hi) return size * (hi / longer);
    // With limits 96 and 84, 200x100 was cut to 96x48 above, and 60x40 grows here to 84x56. One
    // short side is enough to get here: 90x50 has its longer side within the limits and still
    // becomes 84 wide.
    if (size.x < lo || size.y < lo) return size * (lo / longer);
    return size;
}

void SetNativeSize(Image& image, float maxSize, float minSize) {
    if (!image.picture) return;
    image.object()->sizeDelta = FitBetween(image.picture.size(), maxSize, minSize);
}

void SetPivotBySprite(Image& image) {
    if (!image.picture) return;
    const Rect bounds = image.picture.bounds();
    // The bounds are measured from the picture's own pivot, so the negated lower corner over the
    // size is that pivot as a fraction. A lower corner of (-30, -10) and a size of 60x40 give
    // (0.5, 0.25).
    image.object()->pivot = -bounds.min / bounds.size();
}

void MapTileBtt::Bind(Binder& bind) {
    bind.Field("aliasTxt", aliasTxt);
    bind.Field("countTxt", countTxt);
    bind.Field("costTxt", costTxt);
    bind.Field("lockLvTxt", lockLvTxt);
    bind.Field("icon", icon);
    bind.Field("iconAni", iconAni);
    bind.Field("normalBg", normalBg);
    bind.Field("buyBg", buyBg);
    bind.Field("lockBg", lockBg);
    bind.Field("hasPutBg", hasPutBg);
    bind.Field("selectBg", selectBg);
    bind.Field("root", root);
    bind.Field("ReverseButton", ReverseButton);
    bind.Field("newFlag", newFlag);
    bind.Field("countRoot", countRoot);
    bind.Field("costRoot", costRoot);
    bind.Field("lockRoot", lockRoot);
    bind.Field("costValidColor", costValidColor);
    bind.Field("costInValidColor", costInValidColor);
    bind.Action("click", &MapTileBtt::Click);
    bind.Action("reverse", &MapTileBtt::ReverseBuild);
}

void MapTileBtt::Awake() {
    // The clips move the icon, so its resting place is kept here for Set to return to when the
    // card gets another item.
    iconRest_ = icon->object()->anchoredPosition();
}

void MapTileBtt::Start() {
    // Refresh may already have drawn this card as the chosen one by the time Start runs, and
    // lowering it then would hide the choice.
    if (!IsBrush()) HighLight(false);
}

// Shown still draws the mark, as Refresh treats it like New. It only makes ClearAll queue the item
// for clearing. Once a tap has cleared the mark the flag is inactive, so this cannot set it back
// to Shown.
void MapTileBtt::Update() {
    // A new mark that the player has had on screen while touching it counts as seen.
    if (newFlag->activeSelf() && Input::PointerHeld() && object()->active())
        Own().tileBag.SetTileShowNew(item_->name, item_->type, NewMarker::Shown);
    // The price colour follows the player's gold each frame, so gold won or spent elsewhere shows
    // without a Refresh. Cards without a price plate skip the work.
    if (!costRoot->activeSelf()) return;
    costTxt->colour = M_GameData::GetPlayerGold() >= _cost ? costValidColor : costInValidColor;
}

void MapTileBtt::Set(const MapItemInfo& item) {
    // Items are told apart by address, here and in IsBrush, so a config entry must stay where it
    // is for as long as a card or the choice points to it. Giving a card the item it already has
    // leaves a running clip alone.
    if (item_ == &item) return;
    item_ = &item;
    // A clip that played for the card's last item would go on moving this one's picture.
    iconAni->Stop();
    icon->object()->SetAnchoredPosition(iconRest_);
    icon->object()->SetAngle(0);
}

void MapTileBtt::DropChoice() {
    _selectedBtt = nullptr;
    _selectedItem = nullptr;
}

void MapTileBtt::ShowBg(Look look) {
    normalBg->SetActive(look == Look::Normal);
    buyBg->SetActive(look == Look::Buy);
    lockBg->SetActive(look == Look::Lock);
    hasPutBg->SetActive(look == Look::HasPut);
    countRoot->SetActive(look == Look::Normal);
    costRoot->SetActive(look == Look::Buy);
    lockRoot->SetActive(look == Look::Lock);
    // Alpha hides the mark on a locked card without changing its active state, which IsNewFlagShow
    // reads.
    newFlag->alpha = look == Look::Lock ? 0 : 1;
}

bool MapTileBtt::HasPutBuilding() const {
    // The count comes from the shown island's map, whereas levels and the bag are read through
    // Own().
    return VIdideData::Shown().map.building.CountCells(item_->name) > 0;
}

void MapTileBtt::Refresh() {
    _isLock = false;
    aliasTxt->SetText(LanguageConstKey::GetTileAlias(item_->name));
    icon->picture = item_->iconSet.sprite;
    // These items carry their own size range in the config, with x as the lower limit and y as the
    // upper. The others are sized by their footprint.
    const bool keepsSize = item_->name == kHouse || item_->name == kCastle || item_->type == MapTileType::Role;
    const auto [hi, lo] =
        keepsSize ? std::pair(item_->iconSet.sizeRange.y, item_->iconSet.sizeRange.x) : IconLimits(*item_);
    SetNativeSize(*icon, hi, lo);
    // This has to follow the name's text and the picture's size, since it measures the name's
    // lines and may shrink the picture.
    PlaceIcon();
    const bool brush = IsBrush();
    // A rebuilt list may hand the brush's item to another pooled card, and that card takes over
    // the part here.
    if (brush) _selectedBtt = this;
    // Characters and special buildings are not counted in the bag. They open by island level and
    // can stand on the map once, so they pass through lock, placed and free, while other items are
    // either left or for sale.
    const bool feature = item_->type == MapTileType::Role || (item_->type == MapTileType::Building && item_->feature);
    if (!feature) {
        const int left = BHTileDao::GetLeftCount(item_->name, item_->type);
        if (left > 0) {
            ShowBg(Look::Normal);
            countTxt->SetNumber(left);
        } else {
            // Once the last piece is laid the card offers the item for sale, and a card for sale
            // must not look chosen.
            if (brush) DropChoice();
            ShowBg(Look::Buy);
            _cost = item_->cost;
            costTxt->SetNumber(_cost);
        }
    } else if (Own().lv < item_->lv) {
        ShowBg(Look::Lock);
        lockLvTxt->SetText("LV" + std::to_string(item_->lv));
        _isLock = true;
    } else if (item_->type == MapTileType::Role ? RoleLayer::HasPutRole(item_->name) : HasPutBuilding()) {
        ShowBg(Look::HasPut);
        countRoot->SetActive(false);
        if (brush) DropChoice();
    } else {
        ShowBg(Look::Normal);
        countTxt->SetText("1");
    }
    // This is asked again because DropChoice may have run since the first test. The older answer
    // would leave a used-up item raised and highlighted.
    const bool chosen = IsBrush();
    // The card is put at its height at once here, and a rise still running from HighLight would
    // overwrite that position in the next frames.
    tween::Kill(root);
    root->SetLocalPosition({0, chosen ? kSelectY : 0, 0});
    selectBg->SetActive(chosen);
    ReverseButton->SetActive(chosen && item_->type == MapTileType::Building);
    icon->colour = _isLock ? Colour(0.45f, 0.45f, 0.5f, 1) : kWhite;
    ShowMirror();
    // The special buildings and the characters are one of a kind: they are never news in the bag.
    const NewMarker mark = Own().tileBag.IsTileShowNew(item_->name, item_->type);
    SetNewFlagShow(!feature && (mark == NewMarker::New || mark == NewMarker::Shown));
}

void MapTileBtt::PlaceIcon() {
    // Room kept between the picture and the name's lines or the plate, beyond the lines' outlines and shadows.
    constexpr float kGap = 8;
    const Ref<Object> name = aliasTxt->object();
    const float lines = std::max<float>(1, SizeOf(aliasTxt->Lines()));
    const float nameTop = name->localPosition().y + name->rect().max.y;
    const float size = aliasTxt->FittedSize();
    // The first line takes one font size and each further line one line spacing more, then outline
    // and shadow are added. Two lines at size 20, spacing 1.2 and outline plus shadow of 0.1 reach
    // 44 + 2 = 46 below the top.
    const float nameBottom =
        nameTop - ((lines - 1) * aliasTxt->lineSpacing + 1) * size - (aliasTxt->outlineWidth + aliasTxt->shadow) * size;
    // The count plate stands for whichever plate the card shows, so the picture does not shift
    // when the look changes from count to price.
    const float plateTop = countRoot->localPosition().y + countRoot->rect().max.y;
    const float top = nameBottom - kGap, bottom = plateTop + kGap;
    // When the name and the plate leave no room between them, the picture keeps its size and its
    // former anchor.
    if (top <= bottom) return;
    const Ref<Object> picture = icon->object();
    // Only a picture too tall for the room is scaled, and both sides by the same factor. A lower
    // one stays as SetNativeSize made it.
    if (const float height = picture->size().y; height > top - bottom)
        picture->SetSize(picture->size() * ((top - bottom) / height));
    // The card's clips move the picture from where it rests: the rest is set by its anchor.
    const Rect card = root->rect();
    // The middle of the room is expressed as a fraction of the card's height. With a card from -60
    // to 60, top 50 and bottom -20, the middle is 15 and the anchor (15 + 60) / 120 = 0.625.
    const float rest = ((top + bottom) / 2 - card.min.y) / card.size().y;
    picture->anchorMin.y = picture->anchorMax.y = rest;
}

void MapTileBtt::SetNewFlagShow(bool isShow) {
    newFlag->SetActive(isShow);
}

bool MapTileBtt::IsNewFlagShow() const {
    return newFlag->activeSelf();
}

void MapTileBtt::Click() {
    if (MapGridTipManager::instance) MapGridTipManager::instance->HideTip();
    if (_isLock) return;
    // The chosen card's second tap ends here, so onSelectEvent is not raised for it.
    if (IsBrush()) return Select(false);
    Select(true);
    // The event follows whatever Select decided, also when it opened the buy panel, so such a tap
    // clears the new mark as well.
    if (onSelectEvent) onSelectEvent(this);
}

// Putting away drops the choice and switches off the editor of the item's type. Choosing first
// lowers the previous card, then either refuses, opens the buy panel, or arms exactly the editor
// that fits the item.
void MapTileBtt::Select(bool value) {
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    if (!value) {
        if (!IsBrush()) return;
        DropChoice();
        HighLight(false);
        switch (item_->type) {
            case MapTileType::Ground: GroundBrush::Instance->EnableEdit(false); break;
            case MapTileType::Road: RoadBrush::Instance->EnableEdit(false); break;
            case MapTileType::Grass: root->grass->EnableEdit(false); break;
            case MapTileType::Building: root->building->EnableEdit(false); break;
            default:
                if (RoleLayer::Editor* roles = RoleLayer::editor()) roles->Disarm();
        }
        return;
    }
    if (const Ref<MapTileBtt> other = _selectedBtt; other && other != Ref<MapTileBtt>(this)) {
        other->HighLight(false);
    }
    // Dropping the choice before the tests means that each early return below leaves no card
    // chosen.
    DropChoice();
    const MapTileType type = item_->type;
    const bool feature = type == MapTileType::Building && item_->feature;
    const bool noneLeft = type != MapTileType::Role && !feature && BHTileDao::GetLeftCount(item_->name, type) == 0;
    if (noneLeft) {
        ReportChoice("island_holding", item_->name);
        // The card may be gone by the time the purchase is done, so the callback holds a reference
        // it can test instead of a bare this.
        const Ref<MapTileBtt> self = this;
        MapItemBuyCanvas::Open(item_->name, type, [self] {
            if (self) self->FinishBuy();
        });
        CancelNowSelectedBtt();
        MapMouseContoller::instance->ClearHandler();
        return;
    }
    if (feature && HasPutBuilding()) return;
    if (type == MapTileType::Role) {
        if (RoleLayer::HasPutRole(item_->name)) return ReportChoice("island_holding", item_->name);
        RoleLayer::Editor* roles = RoleLayer::editor();
        // This return comes before the report and before ClearBrushes, so a choice that cannot be
        // carried out leaves the other editors' items in place.
        if (!roles) return;  // no character can be put on the island before its editor hangs there
        ReportChoice("island_choose", item_->name);
        ClearBrushes(MapTileType::Role);
        roles->Arm(item_->name);
    } else {
        ReportChoice("island_choose", item_->name);
        ClearBrushes(type);
        switch (type) {
            case MapTileType::Ground:
                // In each case the editor gets its item before editing is switched on, so it does
                // not start with the previous one or with none.
                GroundBrush::Instance->groundTile = item_;
                GroundBrush::Instance->EnableEdit(true);
                break;
            case MapTileType::Road:
                RoadBrush::Instance->tile = item_;
                RoadBrush::Instance->EnableEdit(true);
                break;
            case MapTileType::Grass:
                root->grass->itemPre = item_;
                root->grass->EnableEdit(true);
                break;
            default: root->building->itemPre = item_; root->building->EnableEdit(true);
        }
    }
    // Card and item are set together, and only after every refusal has been passed: IsBrush reads
    // the item, while lowering the old card needs the card.
    _selectedBtt = this;
    _selectedItem = item_;
    HighLight(true);
    iconAni->Play("iconShow");
}

void MapTileBtt::CancelNowSelectedBtt() {
    // The reference is copied first because DropChoice empties the shared one. Unlike
    // Select(false), this switches no editor off, so the tool bar pairs it with ClearHandler or
    // CancelNowSelect.
    const Ref<MapTileBtt> selected = _selectedBtt;
    DropChoice();
    if (selected) selected->HighLight(false);
}

void MapTileBtt::HighLight(bool value) {
    // Quick taps would otherwise leave a rise and a fall running on the same card. Only the rise
    // makes a sound, so lowering the previous card stays silent.
    tween::Kill(root);
    if (value) LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    tween::LocalMoveY(root, value ? kSelectY : 0, kRiseSeconds);
    selectBg->SetActive(value);
    ReverseButton->SetActive(value && item_ && item_->type == MapTileType::Building);
}

void MapTileBtt::FinishBuy() {
    // Refresh comes first so that the card shows the bought count. Select then finds pieces left
    // and arms the brush instead of opening the buy panel again.
    Refresh();
    Select(true);
    if (MapToolCanvas::instance) MapToolCanvas::instance->UpdateAlterBuy();
}

void MapTileBtt::ReverseBuild() {
    const Ref<MapBuildingManager> buildings = MapBuildRoot::Instance->building;
    if (!buildings->itemPre) return;
    // Mirroring is kept by item name and not in the card, so it outlasts the card's return to the
    // pool and holds for the next building of that name.
    SetTemplateIsReverse(buildings->itemPre->name, !TemplateIsReverse(buildings->itemPre->name));
    ShowMirror();
}

void MapTileBtt::ShowMirror() {
    const bool mirrored = item_->type == MapTileType::Building && TemplateIsReverse(item_->name);
    // The scale is written in both cases, since a pooled card may still be mirrored from its last
    // item.
    icon->object()->SetScale({mirrored ? -1 : 1, 1, 1});
}

void MTTilesPanel::Bind(Binder& bind) {
    bind.Field("bttPre", bttPre);
    bind.Field("content", content);
    bind.Field("newThemeEffect", newThemeEffect);
    bind.Field("emptyNote", emptyNote);
}

void MTTilesPanel::Awake() {
    instance = this;
    IslandEvents().mapDataChangeEvent.Connect(this, [this](Cell, MapTileType type) {
        if (!object()->active()) return;
        // A write of the map rebuilds the list, which switches buttons off and on: go over a copy.
        const auto buttons = _nowBtts;
        for (const Ref<MapTileBtt>& button : buttons) {
            // This Refresh matters even though the list is rebuilt next. In a theme that is not
            // fully open, an item whose last piece was just laid is not listed again, and it is
            // here that its choice gets dropped.
            if (button && button->tileType() == type) button->Refresh();
        }
        // With the special items shown CurrentIndex is -1 and this returns at once, so those cards
        // are redrawn in place by the loop above.
        RefershTheme(CurrentIndex);
    });
}

void MTTilesPanel::Start() {
    bttPre->SetActive(false);
}

Ref<MapTileBtt> MTTilesPanel::Add(const MapItemInfo& item) {
    // Cards destroyed while they lay in the pool leave empty references, which must go before one
    // is taken from the front.
    std::erase_if(_pool, [](const auto& b) { return !b; });
    Ref<MapTileBtt> button;
    if (!_pool.empty()) {
        button = _pool.front();
        _pool.erase(_pool.begin());
        button->object()->SetParent(content);
    } else {
        button = Instantiate(bttPre, content)->Get<MapTileBtt>();
    }
    // A reused button would keep its old place in the row: it goes after those already listed, in the table's order.
    button->object()->SetSiblingIndex(content->childCount());
    button->onSelectEvent = [this](Ref<MapTileBtt> b) { OnTileBttSelect(b); };
    // The item has to be set before Init, because Refresh reads it without a test.
    button->Set(item);
    button->object()->SetActive(true);
    button->Init();
    _nowBtts.push_back(button);
    return button;
}

void MTTilesPanel::ClearAll() {
    StopRoutine("newTheme");
    // The stopped routine will not reach its own last line, so the effect is switched off here.
    newThemeEffect->SetActive(false);
    for (const Ref<MapTileBtt>& button : _nowBtts) {
        if (!button) continue;
        // The items are queued instead of cleared at once, so a rebuild after a map edit still
        // draws their marks. An item may be queued several times, which just writes Cleared again.
        if (Own().tileBag.IsTileShowNew(button->ItemName(), button->tileType()) == NewMarker::Shown)
            _waittoclear.emplace_back(button->ItemName(), button->tileType());
        button->object()->SetActive(false);
        // The brush keeps its item; the card listed next for it takes the part of the chosen card.
        if (button == MapTileBtt::_selectedBtt) MapTileBtt::_selectedBtt = nullptr;
        _pool.push_back(button);
    }
    _nowBtts.clear();
}

void MTTilesPanel::ShowNewThemeEffects() {
    StopRoutine("newTheme");
    StartRoutine(NewThemeEffects(), "newTheme");
}

Routine MTTilesPanel::NewThemeEffects() {
    newThemeEffect->SetActive(true);
    for (const Ref<MapTileBtt>& button : _nowBtts) {
        const float delay = Random::Looks().Range(0.0f, kUnlockDelayMost);
        delayCall(button, delay, [button] {
            // By the end of its delay the card may have gone back to the pool, where it must not
            // start a clip.
            if (button->object()->active()) button->iconAni->Play("iconUnLock");
        });
    }
    co_await Seconds(kNewThemeSeconds);
    newThemeEffect->SetActive(false);
}

bool MTTilesPanel::IsFullyOpen(int index) {
    const auto& themes = MapConfig::instance().themeSet.list;
    const int archiveLv = Own().lv;
    if (index + 1 < SizeOf(themes)) return archiveLv >= themes[index + 1].lv;
    if (SizeOf(themes) <= 2 || index < 1) return false;
    // The last theme has no successor, so its opening level is extended by the last step: with
    // themes at 5 and 10 it is 2 * 10 - 5 = 15. With two themes or fewer the last one never lists
    // everything.
    return archiveLv >= 2 * themes[index].lv - themes[index - 1].lv;
}

std::pair<int, int> MTTilesPanel::CountsOf(int index) {
    // The checked access throws for an index outside the table, so callers must pass a real theme,
    // whereas ListTheme simply returns.
    const ThemeSetDomain& theme = MapConfig::instance().themeSet.list.at(index);
    int unlocked = 0;
    for (const ItemGrant& grant : theme.items) unlocked += Own().tileBag.IsTileUnlock(grant.name, grant.type);
    return {unlocked, SizeOf(theme.items)};
}

void MTTilesPanel::ListTheme(int index, bool tabMarks) {
    const auto& themes = MapConfig::instance().themeSet.list;
    if (index < 0 || index >= SizeOf(themes)) return;
    const bool open = IsFullyOpen(index);
    bool anyNew = false;
    // The grants of a theme are sorted by layer: ground, road, grass, building.
    for (const ItemGrant& grant : themes[index].items) {
        const bool unlocked = Own().tileBag.IsTileUnlock(grant.name, grant.type);
        // Before a theme is fully open, an item needs to be both unlocked and in stock to be
        // listed. Afterwards all are listed, and those with none left appear with their price.
        if (!open && !(unlocked && BHTileDao::GetLeftCount(grant.name, grant.type) > 0)) continue;
        const MapItemInfo* item = MapConfig::instance().GetItemByName(grant.name);
        if (!item) continue;
        // The compound form always evaluates Add. A short-circuiting test would stop adding cards
        // after the first new one.
        anyNew |= Add(*item)->IsNewFlagShow();
    }
    if (tabMarks && anyNew && MapToolCanvas::instance) MapToolCanvas::instance->ShowSelectedTabMarks(true);
    ShowEmptyNote();
}

// A theme that has opened lists only what is owned of it until the next one opens: with nothing owned yet, the list
// says where its items come from.
void MTTilesPanel::ShowEmptyNote() {
    emptyNote->SetActive(_nowBtts.empty());
}

void MTTilesPanel::ShowTheme(int index, Ref<MapToolBarBtt> maptool) {
    ClearAll();
    CurrentIndex = index;
    ListTheme(index, true);
    if (maptool) {
        const auto [unlocked, total] = CountsOf(index);
        maptool->SetUsedCount(unlocked, total);
    }
}

void MTTilesPanel::RefershTheme(int index) {
    if (index < 0) return;
    ClearAll();
    ListTheme(index, false);
}

void MTTilesPanel::UpdateAlterBuy(int index, Ref<MapToolBarBtt> maptool) {
    if (!maptool || index < 0) return;
    const auto [unlocked, total] = CountsOf(index);
    maptool->SetUsedCount(unlocked, total);
}

void MTTilesPanel::ShowFeatureAll(Ref<MapToolBarBtt> maptool) {
    // No theme is current while the special items are shown, which keeps RefershTheme from
    // replacing them after a map change.
    CurrentIndex = -1;
    ClearAll();
    const MapConfig& config = MapConfig::instance();
    std::vector<const MapItemInfo*> features, roles;
    for (const MapItemInfo& building : config.buildings) {
        if (building.feature) features.push_back(&building);
    }
    for (const MapItemInfo& role : config.roles) roles.push_back(&role);
    // Pointers are sorted, so the config tables keep their order, and the stable sort leaves items
    // of equal level in table order.
    std::ranges::stable_sort(features, {}, &MapItemInfo::lv);
    std::ranges::stable_sort(roles, {}, &MapItemInfo::lv);
    int open = 0;
    for (const auto* list : {&features, &roles}) {
        for (const MapItemInfo* item : *list) {
            // The lock state is known as soon as Add returns, because Init has already refreshed
            // the card. With 7 cards of which 3 are locked, the tab reads 4/7.
            open += !Add(*item)->isLock();
        }
    }
    ShowEmptyNote();
    if (maptool) maptool->SetUsedCount(open, SizeOf(_nowBtts));
}

Ref<MapTileBtt> MTTilesPanel::GetFirstBtts() const {
    return _nowBtts.size() >= 2 ? _nowBtts.front() : nullptr;
}

void MTTilesPanel::OnTileBttSelect(Ref<MapTileBtt> btt) {
    if (!btt->IsNewFlagShow()) return;
    btt->SetNewFlagShow(false);
    Own().tileBag.SetTileShowNew(btt->ItemName(), btt->tileType(), NewMarker::Cleared);
    // The tab keeps its mark as long as another listed card still has one.
    const bool anyLeft = std::ranges::any_of(_nowBtts, [](const auto& b) { return b && b->IsNewFlagShow(); });
    if (MapToolCanvas::instance) MapToolCanvas::instance->ShowSelectedTabMarks(anyLeft);
}

void MTTilesPanel::FlashBttWhthCloseClick() {
    for (const auto& [name, type] : _waittoclear) Own().tileBag.SetTileShowNew(name, type, NewMarker::Cleared);
    _waittoclear.clear();
}

}  // namespace quintaro
