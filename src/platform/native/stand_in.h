#pragma once

#include <deque>
#include <map>

#include "platform/native/native_side.h"

namespace quintaro {

class StandInSheet;

/// The native side of the desktop build. It simulates the store, the adverts and the social network; no money
/// moves and nothing leaves the machine.
class StandIn final : public NativeSide {
public:
    enum class Answer {
        Ask,      ///< put up a sheet and let the player choose
        Accept,   ///< buy, watch to the end or sign in, in the next frame
        Refuse,   ///< cancel or skip, in the next frame
        Silence,  ///< never answer
    };

    /// Whether a rewarded video can be had.
    enum class Video {
        Ready,
        NotReady,
        Failing,  ///< said to be ready, but playing it fails at once: closed, never watched
    };

    /// How it answers. Tests and the driver change this; the defaults are what players get.
    /// A friend at the simulated social network.
    struct Friend {
        std::string id;
        std::string name;
    };

    struct Script {
        Answer purchase = Answer::Ask;
        Answer video = Answer::Ask;
        /// There is no sheet for this one: `Ask` accepts.
        Answer login = Answer::Accept;
        bool online = true;
        Video videoState = Video::Ready;
        bool interstitialReady = false;
        bool tellsPrices = true;
        std::string userId = "local-player";
        /// When false the game has to ask "/me" for the id.
        bool tokenHasId = true;
        /// Who the signed-in player's friends are; none by default.
        std::vector<Friend> friends;
        /// Replies to graph requests, by path, in place of the usual ones.
        std::map<std::string, SocialReply> graphReplies;
    };

    static StandIn& Instance();
    StandIn();

    int Call(NativeService service, std::string_view method, const NativeArgs& args) override;
    bool IsNetworkReachable() const override { return script.online; }
    void InitSocial() override { socialInitialised_ = true; }
    bool IsSocialInitialised() const override { return socialInitialised_; }
    std::optional<SocialToken> CurrentToken() const override;
    void LogIn(const std::vector<std::string>& permissions, OnSocialReply callback) override;
    void LogOut() override;
    void Graph(const std::string& path, OnSocialReply callback) override;

    Script script;
    /// The latest calls, oldest first, each like "activity IapBuy(com.quintaro.free.novice)".
    std::deque<std::string> calls;

private:
    void Record(std::string_view service, std::string_view method, const NativeArgs& args);
    void CallActivity(std::string_view method, const NativeArgs& args);
    bool CallMakerSdk(std::string_view method);
    void Buy(const std::string& product);
    void PlayVideo();
    /// Hands `decided` the scripted answer, or the player's from a new sheet, which it then returns.
    Ref<StandInSheet> Decide(Answer answer, const char* sheet, std::function<void(bool accepted)> decided);
    void SetSignedIn(std::string userId);
    SocialReply UsualGraphReply(const std::string& path) const;

    bool socialInitialised_ = false;
    /// Kept in a file of its own, since the game wipes the save when the account changes.
    std::string signedInAs_;
    Ref<StandInSheet> sheet_;
};

}  // namespace quintaro
