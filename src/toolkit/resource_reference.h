#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/delay.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Names a resource by its path, so that a settings record can point at it without loading it. `kLoad` answers an empty
/// `Resource` for a path with nothing behind it. In a file it is just the path.
template <class Resource, Resource (*kLoad)(const std::string&)>
class RefRes {
public:
    using Receiver = std::function<void(const Resource&)>;

    RefRes(std::string path = {}) : _assetPath(std::move(path)) {}

    const std::string& getPath() const { return _assetPath; }
    /// Loads now; the reference keeps nothing.
    Resource loaded() const { return _assetPath.empty() ? Resource{} : kLoad(_assetPath); }

    /// Loads in a later frame, once for all who have asked by then, also across a scene switch. An empty path never
    /// answers.
    void asyncLoad(Receiver receiver) {
        if (_assetPath.empty()) return;
        auto waiting = _onAsyncLoaded.lock();
        if (!waiting || waiting->empty()) {
            _onAsyncLoaded = waiting = std::make_shared<std::vector<Receiver>>();
            delayCallFrames(LastingOwner(), 0, [waiting, path = _assetPath] {
                const Resource resource = kLoad(path);
                for (const Receiver& served : std::exchange(*waiting, {})) served(resource);
            });
        }
        waiting->push_back(std::move(receiver));
    }

    friend void ReadField(const FieldSource& source, RefRes& field) { field = RefRes(source.AsText()); }

private:
    std::string _assetPath;
    std::weak_ptr<std::vector<Receiver>> _onAsyncLoaded;
};

/// A reference under a name, for lists of named entries.
template <class Reference>
struct KeyRef {
    void Bind(Binder& bind) {
        bind.Field("_key", _key);
        bind.Field("_val", _val);
    }

    std::string _key;
    Reference _val;
};

/// The original of a template, the name of a sound that can be played, and the bytes of any file.
Ref<Object> LoadPrototype(const std::string& path);
std::optional<std::string> LoadSoundName(const std::string& path);
std::optional<std::string> LoadBytes(const std::string& path);

using RefGameObject = RefRes<Ref<Object>, LoadPrototype>;
using RefAudioClip = RefRes<std::optional<std::string>, LoadSoundName>;
using RefObject = RefRes<std::optional<std::string>, LoadBytes>;
using KeyRefAudio = KeyRef<RefAudioClip>;
using KeyRefObj = KeyRef<RefObject>;

}  // namespace quintaro
