#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quintaro {

/// Asks for one to five stars. Five lead to the store and end the asking for good; fewer lead to a comment.
class PopupManager_Fabulous : public Component {
public:
    /// `closed` runs once, when the prompt starts to leave.
    static void Open(Callback closed);

    void Bind(Binder& bind) override;
    void Start() override;

private:
    static constexpr int kStars = 5;

    void SetStars(int count);
    void Close();
    void Submit();
    void AskForComment();
    void Leave();

    std::array<Ref<Image>, kStars> Stars;
    /// Unlit and lit.
    std::array<Picture, 2> Spr_Star;
    Ref<Object> Button_Close, Button_Fabulous;

    Callback closed_;
    int StarCount = 0;
    bool isEnd = false;
};

/// Takes a few words to go with a rating, and sends both to the data server.
class PopupManager_Comment : public Component {
public:
    /// `closed` hears whether the comment was sent.
    static void Open(int starCount, std::function<void(bool sent)> closed);

    void Bind(Binder& bind) override;

private:
    void OnCloseButtonClick();
    void OnCommentButtonClick();
    void Leave(bool sent);

    Ref<TextInput> _TextInput;
    Ref<Object> Button_Close;

    std::function<void(bool)> closed_;
    int _starCount = 0;
    bool isEnd = false;
};

}  // namespace quintaro
