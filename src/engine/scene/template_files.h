#pragma once

#include <string>
#include <vector>

#include "engine/scene/binder.h"

namespace quintaro {

/// The template as it is written, in a file of its own or in a set; null when there is none.
const Json* FindTemplateSource(const std::string& path);

/// The template as one plain tree, with "extends", "with", "vars" and families worked out.
Json FlattenTemplate(const std::string& path);

}  // namespace quintaro
