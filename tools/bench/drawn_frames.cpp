#include <SDL.h>

#include "engine/render/display.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

constexpr int kCascades = 3;
constexpr double kMostTimesFloor = 3;
constexpr int kMostDrawCalls = 40;

/// Plain blended quads in one call: one fills the screen, the others are as large as a cell.
class PlainQuads {
public:
    PlainQuads() {
        AddQuad({0, 0}, {kWidth, kHeight});
        RandomSource chance(1);
        for (int i = 1; i < kQuads; ++i) {
            const Vec2 corner{chance.Range(0, kWidth - kCellPixels), chance.Range(0, kHeight - kCellPixels)};
            AddQuad(corner, corner + Vec2(kCellPixels));
        }
    }

    /// Always with the same renderer, which owns the texture.
    void Draw(SDL_Renderer* renderer) {
        if (!texture_) MakeTexture(renderer);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture_, vertices_.data(), SizeOf(vertices_), nullptr, 0);
        AwaitDrawing(renderer);
    }

private:
    static constexpr int kQuads = 650;
    static constexpr int kCellPixels = 56;

    void AddQuad(Vec2 min, Vec2 max) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 position = min + (max - min) * corner;
            vertices_.push_back({{position.x, position.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
    }

    void MakeTexture(SDL_Renderer* renderer) {
        const std::vector<uint32_t> pixels(kCellPixels * kCellPixels, 0x80c04080);
        texture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCellPixels, kCellPixels);
        SDL_UpdateTexture(texture_, nullptr, pixels.data(), kCellPixels * sizeof(uint32_t));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }

    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* texture_ = nullptr;
};

/// The milliseconds of many frames.
struct Samples {
    void Add(const Stopwatch& watch) {
        elapsed.push_back(watch.Elapsed());
        worked.push_back(watch.Worked());
    }

    std::vector<double> elapsed;
    std::vector<double> worked;
};

Row FrameRow(std::string_view clock, const std::vector<double>& frames, const std::vector<double>& floors) {
    const double slow = Percentile(frames, 0.99), floor = Median(floors);
    return {.what = fmt::format("Drawn frame in the heaviest cascade, 99th percentile, {}", clock),
            .measured = fmt::format("{:.1f} ms, {:.1f} times (median {:.1f} ms)", slow, slow / floor, Median(frames)),
            .floor = fmt::format("{:.1f} ms", floor),
            .target = fmt::format("at most {} times", kMostTimesFloor),
            .holds = slow <= kMostTimesFloor * floor};
}

}  // namespace

Rows MeasureDrawnFrames() {
    Samples frames, floors;
    int drawCalls = 0;
    for (int cascade = 0; cascade < kCascades; ++cascade) {
        PlainQuads quads;
        // The two take turns, so that whatever else the machine does weighs on both alike.
        PlayHeaviestCascade([&](Game& game) {
            const Stopwatch frame;
            RunDrawnFrame(game);
            frames.Add(frame);
            drawCalls = std::max(drawCalls, game.display().drawCalls());

            const Stopwatch floor;
            quads.Draw(game.display().renderer());
            floors.Add(floor);
        });
    }
    return {FrameRow("by the clock", frames.elapsed, floors.elapsed),
            FrameRow("processor time", frames.worked, floors.worked),
            {.what = "Draw calls for a level's frame",
             .measured = fmt::format("{} at most", drawCalls),
             .floor = "1",
             .target = fmt::format("at most {}", kMostDrawCalls),
             .holds = drawCalls <= kMostDrawCalls}};
}

}  // namespace quintaro::bench
