#pragma once

#include <string>

#include "core/text/localised.h"

// Components that change how an object looks in some languages. A language without an entry changes nothing.

namespace quintaro {

/// In a data file, an object with a member for each language that has a value: `{"German": 48, "Russian": 52}`.
template <class Value>
using ByLanguage = OrderedMap<std::string, Value>;

/// The size of the `Text`.
class LanguageUITxtFont : public Localised {
public:
    void Bind(Binder& bind) override { bind.Field("fonts", fonts); }

    ByLanguage<float> fonts;

private:
    void Apply(LanguageType language) override;
};

/// Raises the `Text` by a tenth of its size in simplified Chinese.
class LanguageTxtChineseOffset : public Localised {
private:
    void Apply(LanguageType language) override;

    float raisedBy_ = 0;
};

/// The anchored position.
class LanguageUIAnchorPos : public Localised {
public:
    void Bind(Binder& bind) override { bind.Field("offSets", offSets); }

    ByLanguage<Vec2> offSets;

private:
    void Apply(LanguageType language) override;
};

/// The picture of the `Image`.
class LanguageUIImg : public Localised {
public:
    void Bind(Binder& bind) override;

    ByLanguage<Picture> sprites;
    bool useNativeSize = true;

private:
    void Apply(LanguageType language) override;
};

/// Shows the object of the current language and hides those of the others.
class LanguageScenodeActive : public Localised {
public:
    void Bind(Binder& bind) override { bind.Field("objects", objects); }

    ByLanguage<Ref<Object>> objects;

private:
    void Apply(LanguageType language) override;
};

/// Dresses the `Skeleton` in its skin "ZW" for simplified Chinese, else in "YW".
class LanguageRigvelAnimation : public Localised {
private:
    void Apply(LanguageType language) override;
};

}  // namespace quintaro
