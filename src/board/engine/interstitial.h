#pragma once

#include <string_view>

namespace quintaro {

/// Asks for the advert that follows the end of a level. The first levels have none.
void ShowLevelEndAdvert(std::string_view eventPoint);

}  // namespace quintaro
