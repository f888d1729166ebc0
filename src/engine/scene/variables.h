#pragma once

#include "engine/scene/binder.h"

namespace quintaro {

/// Repeats every member and list entry that has "each", once for each set of its variables.
Json ExpandFamilies(const Json& json);

/// Puts the variables into every "{name}" of the strings and keys. An inner object's own "vars" hide outer ones.
Json Substitute(const Json& json, const Json& variables);

/// The object's "vars" as defaults under `overrides`, with the tones of the hue that "c" names.
Json VariablesOf(const Json& object, const Json& overrides);

}  // namespace quintaro
