#pragma once

#include "devtools/screens/test_screen.h"

namespace quintaro {

/// The picture test screen: it fetches one picture from the address of the developer settings and shows it, as the
/// friends' pictures of the social network are fetched.
class TestFB : public TestScreen {
public:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    Routine Fetch(std::string url);

    Ref<Image> picture_;
};

}  // namespace quintaro
