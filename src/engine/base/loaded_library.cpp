/*
 * Opens the library at construction and only keeps the reason when that fails, so a caller can
 * test `loaded()` first; a lookup then throws with that reason.
 */
#include "engine/base/loaded_library.h"

#include <dlfcn.h>

#include "engine/base/errors.h"

namespace quintaro {

LoadedLibrary::LoadedLibrary(const char* name) : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* LoadedLibrary::Address(const char* symbol) const {
    if (!handle_) Fail("cannot load {}: {}", name_, error_);
    void* found = dlsym(handle_, symbol);
    if (!found) Fail("{} lacks {}", name_, symbol);
    return found;
}

}  // namespace quintaro
