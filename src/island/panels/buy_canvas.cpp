/*
 * Sells more of one island item for coins. Open finds or loads the single panel and Show fills it
 * for an item name and type; plus and minus change the amount, and RefreshCountAndCost recomputes
 * the total and its colour after each change. BuyBttClick checks the coins, takes them, adds the
 * items, reports the purchase and unlocks the item, then runs the caller's callback and closes the
 * panel. The opening and closing animations and the hiding state come from AFloatCanvas.
 */
#include "island/panels/buy_canvas.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/save/coins.h"
#include "core/save/progress.h"
#include "core/sound/level_sounds.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "island/panels/message_tips.h"
#include "island/panels/tiles_panel.h"
#include "map/top_bar.h"
#include "platform/native/island_reports.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(MapItemBuyCanvas);

namespace {

const char* TypeKey(MapTileType type) {
    switch (type) {
        case MapTileType::Ground: return LanguageConstKey::TILETYPE_GROUND;
        case MapTileType::Road: return LanguageConstKey::TILETYPE_ROAD;
        case MapTileType::Grass: return LanguageConstKey::TILETYPE_GRASS;
        default: return LanguageConstKey::TILETYPE_BUILDING;
    }
}

}  // namespace

void MapItemBuyCanvas::Bind(Binder& bind) {
    AFloatCanvas::Bind(bind);
    bind.Field("plusHold", plusHold);
    bind.Field("minusHold", minusHold);
    bind.Field("icon", icon);
    bind.Field("aliasTxt", aliasTxt);
    bind.Field("sizeTxt", sizeTxt);
    bind.Field("typeTxt", typeTxt);
    bind.Field("countTxt", countTxt);
    bind.Field("goldCostTxt", goldCostTxt);
    bind.Field("costValidColor", costValidColor);
    bind.Field("costInValidColor", costInValidColor);
    bind.Action("add", &MapItemBuyCanvas::AddCount);
    bind.Action("minus", &MapItemBuyCanvas::MinusCount);
    bind.Action("buy", &MapItemBuyCanvas::BuyBttClick);
    bind.Action("close", &AFloatCanvas::Hide);
}

void MapItemBuyCanvas::Awake() {
    instance = this;
    plusHold->onClick.Connect(this, [this] {
        // During the 0.9 seconds of closing, clicks from the hold buttons are dropped here, so the
        // amount and the price stay put while the panel fades.
        if (!hiding()) AddCount();
    });
    minusHold->onClick.Connect(this, [this] {
        if (!hiding()) MinusCount();
    });
}

void MapItemBuyCanvas::Open(const std::string& itemName, MapTileType tileType, Callback onFinishBuy) {
    PanelInstance(instance, "VIdide/Canvas/MapItemBuyCanvas")->Show(itemName, tileType, std::move(onFinishBuy));
}

void MapItemBuyCanvas::Show(const std::string& itemName, MapTileType tileType, Callback onFinishBuy) {
    AFloatCanvas::Show();
    _paying = false;
    // The default delay of 0.5 seconds lets the opening scale of 0.3 seconds finish before the
    // icon jumps.
    delayCall(this, iconAniDelay, [this] { tween::PunchScale(icon->object(), Vec3(0.2f), 0.4f); });
    _itemName = itemName;
    _tileType = tileType;
    _onFinishBuy = std::move(onFinishBuy);
    _count = 1;
    aliasTxt->SetText(LanguageConstKey::GetTileAlias(itemName));
    const MapItemInfo* item = MapConfig::instance().GetItemByName(itemName);
    if (!item || item->type != tileType) return RefreshCountAndCost();
    const std::string size = tileType == MapTileType::Ground || tileType == MapTileType::Road
                                 ? "1X1"
                                 : std::to_string(item->size.x) + "X" + std::to_string(item->size.y);
    // A label and its value, apart as a sentence writes them.
    constexpr char kAfterLabel[] = ": ";
    sizeTxt->SetText(StringExtend::LocalLanguage(LanguageConstKey::TILE_SIZE) + kAfterLabel + size);
    typeTxt->SetText(StringExtend::LocalLanguage(LanguageConstKey::TILETYPE_LABEL) + kAfterLabel +
                     StringExtend::LocalLanguage(TypeKey(tileType)));
    _cost = item->cost;
    icon->picture = item->iconSet.sprite;
    const int sum = item->size.x + item->size.y;
    // Picks one of three icon sizes from the footprint: a 1x1 building sums to 2 and gets 98 by
    // 56, a 2x2 one sums to 4 and gets 196 by 112, a 3x2 one sums to 5 and gets 280 by 160. Types
    // other than Building take the smallest whatever their size.
    const bool small = tileType != MapTileType::Building || sum <= 2;
    SetNativeSize(*icon, small ? 98 : sum <= 4 ? 196 : 280, small ? 56 : sum <= 4 ? 112 : 160);
    RefreshCountAndCost();
}

void MapItemBuyCanvas::RefreshCountAndCost() {
    countTxt->SetNumber(_count);
    // Three items at 200 coins each make 600; the total is stored first because UpdateTextColor
    // compares it with the player's coins.
    _allCost = _count * _cost;
    goldCostTxt->SetNumber(_allCost);
    UpdateTextColor();
}

void MapItemBuyCanvas::UpdateTextColor() {
    goldCostTxt->colour = M_GameData::GetPlayerGold() >= _allCost ? costValidColor : costInValidColor;
}

void MapItemBuyCanvas::AddCount() {
    ++_count;
    RefreshCountAndCost();
}

void MapItemBuyCanvas::MinusCount() {
    // The amount stays at 1 or more, so a purchase is never empty.
    if (_count <= 1) return;
    --_count;
    RefreshCountAndCost();
}

void MapItemBuyCanvas::BuyBttClick() {
    if (_paying || hiding()) return;  // a second tap must not pay twice
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    const int price = _count * _cost;
    if (M_GameData::GetPlayerGold() < price) {
        CommonMsgTipExtend::ShowTip(StringExtend::LocalLanguage(LanguageConstKey::NEED_MORE_MOENY));
        return;
    }
    // Set after the price check, so a refused try can be repeated with a smaller amount. Show
    // clears it again, so one opening pays at most once.
    _paying = true;
    M_GameData::AddPlayerGold(-price, UseResourceType::Unknow);
    if (HeadInMap::Instance) HeadInMap::Instance->refreshGold();
    BHTileDao::AddTile(_itemName, _tileType, _count);
    LF_SDKAgent::Instance().FirebaseEvent(
        "islanddecor_gain", {"islanddecor_name", "islanddecor_chapter", "change_amount", "gain_name", "level_id"},
        {_itemName, LanguageConstKey::GetThemeAlias(M_Functions::State().ThemeIndex), _count, std::string("Buy"),
         M_GameData::getLastLevel()});
    // Unlocked in the same frame, so that the island written at its end keeps it placeable.
    VIdideData::Data().tileBag.SetTileUnlock(_itemName, _tileType, true);
    LF_SDK_Interface::PutRoad(_itemName, _tileType);
    // Runs before Hide, so the caller acts on the finished purchase while the panel is still up;
    // an empty callback is allowed.
    if (_onFinishBuy) _onFinishBuy();
    Hide();
}

}  // namespace quintaro
