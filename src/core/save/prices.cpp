/*
 * Collects the store's price texts in a map that lives for the run, filled by `SetPriceDic` as
 * answers come in and read by product id.
 */
#include "core/save/prices.h"

#include <map>

#include "core/text/language_manager.h"
#include "engine/base/per_run.h"

namespace quintaro::M_GameData {
namespace {

// The transparent `std::less<>` lets lookups take a `string_view` without building a string.
struct Prices : std::map<std::string, std::string, std::less<>> {};

}  // namespace

void CallIapConsumeDetails(std::span<const std::string> productIds,
                           const std::function<void(const std::string&)>& askStore) {
    for (const std::string& productId : productIds) askStore(productId);
}

void SetPriceDic(std::string_view productId, std::string_view price) {
    PerRun<Prices>()[std::string(productId)] = price;
}

std::string GetConsumePriceByID(std::string_view productId) {
    const Prices& prices = PerRun<Prices>();
    // `find` adds no entry, so asking for a missing price cannot make `HasConsumePrice` true.
    const auto price = prices.find(productId);
    return price == prices.end() ? LanguageManager::GetGameText(LanguageText::DynamicPrice_offline) : price->second;
}

bool HasConsumePrice(std::string_view productId) {
    return PerRun<Prices>().contains(productId);
}

}  // namespace quintaro::M_GameData
