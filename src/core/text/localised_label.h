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
    const std::string& key() const { return key_; }
    /// Shows another text from now on.
    void SetKey(std::string key);

private:
    void Apply(LanguageType language) override;

    std::string key_;
    /// Shows the key itself when it has no text.
    bool directByKey = false;
};

}  // namespace quintaro
