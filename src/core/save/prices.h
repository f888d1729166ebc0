#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

/// The store's price texts, kept for the run.
namespace quintaro::M_GameData {

/// Asks the store for the price of each product; the answers arrive through `SetPriceDic`.
void CallIapConsumeDetails(std::span<const std::string> productIds,
                           const std::function<void(const std::string& productId)>& askStore);
void SetPriceDic(std::string_view productId, std::string_view price);
/// The offline text until the store has answered.
std::string GetConsumePriceByID(std::string_view productId);
/// Whether the store has told the product's price.
bool HasConsumePrice(std::string_view productId);

}  // namespace quintaro::M_GameData
