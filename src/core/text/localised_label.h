#pragma once

#include <string>

#include "core/text/localised.h"
#include "engine/fwd.h"

namespace quintaro {

/// Shows the text of `key` in the `Text` on the same object: `"LanguageUITxt": {"key": "btt_play"}` in a template.
/// The key may be any row of the text table, with or without an id. Without a key the label keeps its own text.
class LanguageUITxt : public Localised {
public:
    void Bind(Binder& bind) override;

    Ref<Text> text() const;
    /// Shows another text from now on.
    void SetKey(std::string newKey);

private:
    void Apply(LanguageType language) override;

    std::string key;
    /// Shows the key itself when it has no text.
    bool directByKey = false;
    bool useDefaultFont = true;
    /// Code sets the words; only the font follows the language.
    bool externalText = false;
};

}  // namespace quintaro
