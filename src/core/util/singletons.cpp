/*
 * Demangles a type's name and cuts it to the bare class name, falling back on the raw name when
 * demangling fails.
 */
#include "core/util/singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quintaro {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace quintaro
