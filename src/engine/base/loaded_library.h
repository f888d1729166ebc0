#pragma once

#include <string>

namespace quintaro {

/// A shared library loaded when the game first needs it rather than with the program, whose start it would slow down.
/// It stays loaded until the process ends.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name);

    bool loaded() const { return handle_ != nullptr; }
    /// Why it could not be loaded.
    const std::string& error() const { return error_; }

    /// Fails when the library is not loaded or lacks the function.
    template <class Function>
    Function Find(const char* symbol) const {
        return reinterpret_cast<Function>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace quintaro
