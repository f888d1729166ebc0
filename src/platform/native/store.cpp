// The way of a purchase: from the facade through the agent to the store, and its answer back.

#include <utility>

#include "core/save/prices.h"
#include "core/util/analytics_names.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/motion/delay.h"
#include "platform/native/facade.h"
#include "platform/native/native_side.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"
#include "platform/native/store_goods.h"
#include "platform/server/cloud_save.h"

namespace quintaro {
namespace {

constexpr float kUploadDelaySeconds = 5;

}  // namespace

// Parks both callbacks in the facade until the store answers. On iOS the answers arrive at onIapOk
// and onIapCancel; otherwise the agent keeps a lambda for success, and OnCanceled leads to
// onIapCancel. There is one slot of each kind, so a new purchase replaces the callbacks of one
// still waiting.
void Aux_CorvaneAndroid::iapBuy(std::string_view productId, std::string_view buyScene, Callback funcOk,
                                Callback funcCancel) {
    Log::Info("Buying {}", productId);
    _iapFuncOk = std::move(funcOk);
    _iapFuncCancel = std::move(funcCancel);
    LF_SDKAgent::Instance().buyItemScene = buyScene;
    if (Is4Ios) {
        Native().Call(NativeService::Ios, "buy", {std::string(productId)});
        return;
    }
    LF_SDKAgent::Instance().IapBuy(productId, [] {
        // Both slots are emptied before the callback runs, so one that starts another purchase
        // does not have its new callbacks wiped afterwards, and a second answer finds nothing to
        // call.
        Instance()._iapFuncCancel = {};
        if (const Callback ok = std::exchange(Instance()._iapFuncOk, {})) ok();
    });
}

void Aux_CorvaneAndroid::onIapOk(const std::string& rawStr) {
    _iapFuncCancel = {};
    if (const Callback ok = std::exchange(_iapFuncOk, {})) return ok();
    LF_IAPStore::DeliverUnaskedIosGoods(rawStr);
}

void Aux_CorvaneAndroid::onIapCancel(const std::string& rawStr) {
    _iapFuncOk = {};
    if (const Callback cancel = std::exchange(_iapFuncCancel, {})) Guarded(cancel);
    ForceAdInter(M_Functions::Event_Count_AdsShow_Inter_IapCancel);

    // The text reads code, bar, product id: "7|com.quintaro.free.coin.100" reports code 7 and
    // product coin100. OnCanceled passes an empty text when its message is too short, and then no
    // event is sent.
    const auto fields = Split(rawStr, '|', EmptyParts::Keep);
    if (fields.size() < 2) return;
    LF_SDKAgent& agent = LF_SDKAgent::Instance();
    const std::string product = LF_SDKAgent::GetIapProductName(fields[1]);
    Log::Info("The purchase of {} in {} ended with code {}", product, agent.buyItemScene, fields[0]);
    agent.FirebaseEvent(LF_SDKConfig::Event_Count_IAP_PayFail, {"product_name", "location", "respondcode"},
                        {product, agent.buyItemScene, std::string(fields[0])});
}

void Aux_CorvaneAndroid::IapConsumeDetails(std::string_view id) {
    LF_SDKAgent::Instance().IapConsumeDetails(id);
}

void Aux_CorvaneAndroid::ConsumeBack(const std::string& id, const std::string& price) {
    M_GameData::SetPriceDic(id, price);
}

void LF_SDKAgent::IapBuy(std::string_view productId, Callback funcOk) {
    Aux_CorvaneAndroid::Instance().isAdInterPlaying = true;
    // Product and callback are stored before the call, because OnPurchased takes them from here
    // and not from its message.
    iap_buying_productId = productId;
    Iap_CallBack_OK = std::move(funcOk);
    call(LF_SDKJavaMethod::IAP_IapBuy, {iap_buying_productId});
    Event_Custom(M_Functions::IAP_SDK_CallBuy);
}

void LF_SDKAgent::IapConsumeDetails(std::string_view id) {
    call(LF_SDKJavaMethod::IAP_ConsumeDetails, {std::string(id)});
}

// Strips the first matching store prefix and the remaining dots; an id under neither prefix gives
// an empty name.
std::string LF_SDKAgent::GetIapProductName(std::string_view iapKey) {
    for (const std::string_view prefix : {"com.quintaro.free.", "com.tamsiva.quintaro.pop."}) {
        if (!iapKey.starts_with(prefix)) continue;
        std::string name(iapKey.substr(prefix.size()));
        std::erase(name, '.');
        return name;
    }
    return "";
}

// Grants what IapBuy noted; the message's own fields are ignored. With nothing noted, only the
// event at the end is sent.
void LF_SDKAgent::OnPurchased(const Fields&) {
    // Forgotten before anything can fail, so that a repeated message never grants twice.
    const std::string product = std::exchange(iap_buying_productId, {});
    const Callback ok = std::exchange(Iap_CallBack_OK, {});
    if (!product.empty()) {
        // Goods first, callback second, so that the callback runs when they have been added to the
        // save.
        LF_IAPStore::DeliverGoods(product);
        if (ok) Guarded(ok);
        delayCall(LastingOwner(), kUploadDelaySeconds, [] { LF_SDKServerHelper::Instance().SetPlayerDataToServer(); });
    }
    Event_Custom(M_Functions::IAP_SDK_CallBuyAck);
}

// Here the message names the product in its second field, and a purchase noted by IapBuy stays
// untouched.
void LF_SDKAgent::OnDelivered(const Fields& fields) {
    if (fields.size() > 1) LF_IAPStore::DeliverGoods(fields[1]);
    Event_Custom(M_Functions::IAP_SDK_CallBuyAck);
}

void LF_SDKAgent::OnCanceled(const Fields& fields) {
    // With the product cleared, an OnPurchased that still follows grants nothing.
    iap_buying_productId.clear();
    Iap_CallBack_OK = {};
    Aux_CorvaneAndroid::Instance().onIapCancel(fields.size() > 2 ? fields[1] + '|' + fields[2] : "");
    Event_Custom(M_Functions::IAP_SDK_CallBuyAck);
}

void LF_SDKAgent::OnPrice(const Fields& fields) {
    if (fields.size() > 2) Aux_CorvaneAndroid::Instance().ConsumeBack(fields[1], fields[2]);
}

}  // namespace quintaro
