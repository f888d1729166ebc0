/*
 * Loads the game's templates, skeletons and clips one after another, so that a broken resource
 * fails here by name or by exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/motion/skeleton_data.h"
#include "support/game.h"

namespace quintaro {
namespace {

std::string Without(const std::string& path, std::string_view suffix) {
    // The path must end in the suffix, which is not checked: "a/b.skel.json" becomes "a/b".
    return path.substr(0, path.size() - suffix.size());
}

TEST(Assets, EveryTemplateSkeletonAndClipLoads) {
    Game game;
    const auto templates = AllTemplatePaths();
    // An empty list would let the loop below pass without testing anything, so one known template
    // has to be in it.
    EXPECT_TRUE(Contains(templates, "Scenes/Title"));
    for (const std::string& path : templates) EXPECT_NO_THROW(Template(path).Prototype());
    for (const std::string& path : ReferencedTemplatePaths()) EXPECT_TRUE(Template(path).Exists()) << path;

    for (const std::string& file : Resources::List("", ".skel.json")) {
        if (Resources::ReadJson(file).value("abstract", false)) continue;
        EXPECT_NO_THROW(SkeletonData::Load(Without(file, ".skel.json")));
    }
    const Ref<Animation> player = CreateObject("Player")->Add<Animation>();
    for (const std::string& file : Resources::List("", ".anim.json"))
        EXPECT_NO_THROW(player->AddClip(Without(file, ".anim.json")));
}

}  // namespace
}  // namespace quintaro
