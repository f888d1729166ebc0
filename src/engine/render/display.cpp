#include "engine/render/display.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <future>

#include "engine/render/camera.h"
#include "engine/render/glyphs.h"
#include "engine/render/image_files.h"
#include "engine/render/software_cuts.h"
#include "engine/scene/scenes.h"

namespace quintaro {
namespace {

/// Above this many pixels a unit, the coarse atlases would look soft.
constexpr float kCoarsePixelsPerUnit = 0.4f;
constexpr int kFramesUntilUnused = 1200;
/// A page that a new scene has not drawn in its first so many frames is one of the scene before.
constexpr int kFramesUntilSceneShown = 60;
constexpr SDL_Color kBarColour{28, 18, 66, 255};
/// Mesa's software rasteriser shares each frame out to a thread a processor. On four, a window left alone costs a tenth
/// to a fifth less processor time, and the heaviest frames still end well within one.
constexpr int kMostSoftwareRasteriserThreads = 4;
/// Blocks from this size on are mapped of their own, and given back as soon as they are freed.
constexpr int kLeastMappedBytes = 256 * 1024;
/// Free room that a heap keeps at its end rather than give back. The software rasteriser takes its frame's commands
/// in blocks of 64 kB, some for each change of texture or state (on the map some 80, 5 MB), and frees them all once the
/// frame is drawn: the heap gave that back, and the next frame took it again, page by page.
constexpr int kMostFreeBytesKept = 8 * 1024 * 1024;

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool NeedsFinePages() {
    return Screen::PixelsPerUnit() > kCoarsePixelsPerUnit;
}

/// Unpacks the batches' baked pages that `isWanted` accepts. A new scene needs several at once, so each gets a thread.
Display::UnpackedPages UnpackPages(std::span<const DrawList::Batch> batches,
                                   const std::function<bool(const TexturePage&)>& isWanted) {
    Display::UnpackedPages pages{.fine = NeedsFinePages()};
    std::unordered_map<const TexturePage*, std::future<TexturePage>> jobs;
    for (const auto& batch : batches) {
        if (batch.page->resource.empty() || jobs.contains(batch.page) || !isWanted(*batch.page)) continue;
        jobs[batch.page] = std::async(std::launch::async, UnpackPage, std::cref(*batch.page), pages.fine);
    }
    for (auto& job : jobs) Guarded([&] { pages.pixels.emplace(job.first, job.second.get()); });
    return pages;
}

/// Light that would be added is laid on thinly instead.
void Straighten(std::array<uint8_t, 4>& colour) {
    const int strongest = std::max({colour[0], colour[1], colour[2], colour[3], uint8_t{1}});
    for (int i = 0; i < 3; ++i) colour[i] = colour[i] * 255 / strongest;
    if (colour[3] == 0) colour[3] = strongest / 2;
}

SDL_Rect PixelsOf(const Rect& box) {
    const Vec2 a = glm::round(Screen::ViewToPixel(box.min)), b = glm::round(Screen::ViewToPixel(box.max));
    return {static_cast<int>(a.x), static_cast<int>(b.y), static_cast<int>(b.x - a.x), static_cast<int>(a.y - b.y)};
}

SDL_Rect RectOf(const PixelBox& box) {
    return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

/// The region in the view's units.
Rect ViewOf(const PixelBox& box) {
    const Vec2 a = Screen::PixelToView(box.min), b = Screen::PixelToView(box.max);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void Display::StartVideo(Kind kind) {
    const bool shown = kind == Kind::Window;
    if (shown) {
        // Unless the player has chosen otherwise. Set before the video starts, and so before the loading thread.
        const std::string threads = std::to_string(std::min(kMostSoftwareRasteriserThreads, SDL_GetCPUCount()));
        setenv("LP_NUM_THREADS", threads.c_str(), 0);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on: {}", SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (shown && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        Fail("there is no display to open a window on");
    }
}

Display::Display(Kind kind, const std::string& title, int width, int height) {
    // A page's pixels, some megabytes, are unpacked on a thread of their own and let go of once uploaded, as are the
    // renderer's own copies. Left to itself, the allocator takes such blocks from the heap once the first has been
    // freed, and the freed room, strewn between lasting blocks of the threads' heaps, was not given back.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    // Setting the threshold above stops the allocator from raising the room it keeps as blocks come and go, which left
    // it at 128 kB.
    mallopt(M_TRIM_THRESHOLD, kMostFreeBytesKept);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo(kind);
    const bool shown = kind == Kind::Window;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Fail("cannot open a window: {}", SDL_GetError());
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending()) == 0;
    SDL_RendererInfo info{};
    const std::string_view name = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
    software_ = name == "software";
    // OpenGL draws what it has been given only once told to, or when the frame is read or shown.
    if (name.starts_with("opengl")) {
        flushGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        ChooseShowing();
    }
}

Display::~Display() {
    if (kept_) SDL_DestroyTexture(kept_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::UnpackedPages Display::UnpackShownPages() {
    DrawList list;
    list.Build(Screen::PixelsPerUnit());
    return UnpackPages(list.batches(), [](const TexturePage&) { return true; });
}

void Display::Preload(UnpackedPages pages) {
    Make(std::move(pages), false);
}

void Display::Make(UnpackedPages pages, bool whole) {
    for (auto& [page, pixels] : pages.pixels) {
        Texture& held = textures_[page];
        if (held.texture) SDL_DestroyTexture(held.texture);
        held = {.fine = pages.fine, .lastDrawn = framesBuilt_};
        Guarded([&] {
            MakeTexture(held, pixels);
            if (whole) {
                UploadPart(held, pixels, 0, pixels.height);
                // Each page's pixels go as soon as its texture has them, not once all the frame's pages have theirs.
                std::vector<uint32_t>().swap(pixels.pixels);
                return;
            }
            held.waiting = std::move(pixels);
            held.waitingSince = framesBuilt_;
        });
    }
}

void Display::FinishWaitingUploads() {
    for (auto& [page, held] : textures_) {
        if (held.waiting && held.waitingSince < framesBuilt_)
            Guarded([&] { UploadRows(held, 0, held.waiting->height); });
    }
}

void Display::UploadRows(Texture& held, int first, int last) {
    const TexturePage& pixels = *held.waiting;
    glm::ivec2& done = held.uploadedRows;
    const auto send = [&](int from, int to) {
        if (from < to) UploadPart(held, pixels, from, to);
    };
    if (done.x == done.y) {
        send(first, last);
        done = {first, last};
    } else {
        send(std::min(first, done.x), done.x);
        send(done.y, std::max(last, done.y));
        done = {std::min(first, done.x), std::max(last, done.y)};
    }
    if (done.x == 0 && done.y == pixels.height) held.waiting.reset();
}

bool Display::Lacks(const TexturePage& page) const {
    const auto found = textures_.find(&page);
    return found == textures_.end() || !found->second.texture || found->second.fine != NeedsFinePages();
}

void Display::Draw() {
    FinishWaitingUploads();
    TrimGlyphs();
    const int switched = Scenes::Switches();
    if (std::exchange(scenesSwitched_, switched) != switched) {
        DrawAllNext();
        sceneSince_ = framesBuilt_;
    }
    if (KeepPicture()) DrawAllNext();
    FrameChanges::Changes changes;
    if (drawingWhole_) {
        Clear();
        // The renderer draws the first part of the frame on its threads while this one builds the rest. A part that
        // needs a page to be loaded or a texture to be changed waits for the end, so that a new scene's pages are
        // still unpacked side by side, and a texture is not changed under a part being drawn.
        const DrawList::HandOff handOff{
            .ready =
                [this](std::span<const DrawList::Batch> batches) {
                    return std::ranges::none_of(batches,
                                                [this](const auto& batch) { return NeedsUpload(*batch.page); });
                },
            .take = [this](std::span<const DrawList::Batch> batches) { DrawBatches(batches); }};
        // The software renderer rounds a part of a picture to whole texels, so that the pieces of a backdrop with a
        // hole in it would show its picture up to a texel apart: it gets backdrops whole.
        list_.Build(Screen::PixelsPerUnit(), premultiplies_, &handOff);
        changes = changes_.Compare(list_.batches());
        ++framesDrawn_;
        pixelsDrawnInAll_ += PixelsDrawn();
        NoteUnshown();
    } else {
        // Which part differs is known only once the whole list is built.
        list_.Build(Screen::PixelsPerUnit(), premultiplies_);
        changes = changes_.Compare(list_.batches());
        if (changes.all) {
            Clear();
            DrawBatches(list_.batches());
            pixelsDrawnInAll_ += PixelsDrawn();
            NoteUnshown();
        }
        const Vec2 perUnit = Screen::Viewport().size() / Screen::ViewSize();
        for (const PixelBox& region : changes.regions) {
            Clear(&region);
            DrawBatches(list_.batches(), &region, false);
            pixelsDrawnInAll_ += list_.AreaDrawn(ViewOf(region)) * perUnit.x * perUnit.y;
            NoteUnshown(&region);
        }
        if (!changes.regions.empty()) StartDrawing();
        if (changes.all || !changes.regions.empty()) ++framesDrawn_;
    }
    drawingWhole_ = changes.all && !changes.first;
    // The pages of the parts that were not drawn again are still shown.
    for (const auto& batch : list_.batches()) {
        if (const auto found = textures_.find(batch.page); found != textures_.end())
            found->second.lastDrawn = framesBuilt_;
    }
    DropUnusedTextures();
}

void Display::DrawAllNext() {
    changes_.Forget();
    drawingWhole_ = true;
}

void Display::ChooseShowing() {
    // The offscreen driver draws into a buffer of its own, which a swap does not touch.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen") {
        showing_ = Showing::Swapped;
        return;
    }
    if (driver != "x11") return;
    const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto currentDisplay = reinterpret_cast<void* (*)()>(function("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(function("glXGetCurrentDrawable"));
    const auto currentContext = reinterpret_cast<void* (*)()>(function("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(function("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(function("glXQueryExtensionsString"));
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions) return;
    void* display = currentDisplay();
    void* context = currentContext();
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    if (!display || !context || queryContext(display, context, kGlxScreen, &screen) != 0) return;
    // Any name gets a function from the loader, so the extension is looked for by name.
    const char* known = extensions(display, screen);
    if (!known || std::string_view(known).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
    copySubBuffer_ = reinterpret_cast<CopySubBuffer>(function("glXCopySubBufferMESA"));
    windowDisplay_ = display;
    windowDrawable_ = currentDrawable();
    if (copySubBuffer_ && windowDrawable_) showing_ = Showing::CopiedOut;
}

bool Display::KeepPicture() {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    if (showing_ != Showing::CopiedWhole) {
        if (size == keptSize_) return false;
        resized_ = keptSize_ != glm::ivec2(0, 0);
        keptSize_ = size;
        drawingWhole_ = true;
        return true;
    }
    if (kept_ && size == keptSize_) return false;
    if (kept_) SDL_DestroyTexture(kept_);
    SDL_SetRenderTarget(renderer_, nullptr);
    kept_ = SDL_CreateTexture(renderer_, premultiplies_ ? kPagePixelFormat : uint32_t{SDL_PIXELFORMAT_ARGB8888},
                              SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!kept_) Fail("cannot keep a picture of {} by {}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, kept_);
    keptSize_ = size;
    drawingWhole_ = true;
    return true;
}

void Display::Clear(const PixelBox* region) {
    SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    if (!region) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        return;
    }
    const SDL_Rect rect = RectOf(*region);
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
}

void Display::DrawBatches(std::span<const DrawList::Batch> batches, const PixelBox* region, bool start) {
    Make(UnpackPages(batches, [this](const TexturePage& page) { return Lacks(page); }), true);
    for (const auto& batch : batches) Guarded([&] { Submit(batch, region); });
    if (start) StartDrawing();
}

bool Display::NeedsUpload(const TexturePage& page) const {
    const auto found = textures_.find(&page);
    if (found == textures_.end() || !found->second.texture) return true;
    const Texture& held = found->second;
    if (page.resource.empty()) return held.version != page.version;
    return held.fine != NeedsFinePages() || held.waiting;
}

void Display::StartDrawing() {
    SDL_RenderFlush(renderer_);
    if (flushGl_) flushGl_();
}

void Display::ReplayLastFrame() {
    Clear();
    for (const auto& batch : list_.batches()) Guarded([&] { Submit(batch); });
}

double Display::PixelsDrawn() const {
    const Vec2 perUnit = Screen::Viewport().size() / Screen::ViewSize();
    return list_.AreaDrawn() * perUnit.x * perUnit.y;
}

void Display::Submit(const DrawList::Batch& batch, const PixelBox* region) {
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    const Vec2 middle = Screen::Viewport().centre(), scale = Screen::Viewport().size() / view.size() * Vec2(1, -1);
    vertices_.clear();
    for (size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
        const auto quad = std::span(batch.vertices).subspan(first, 4);
        if (region) {
            Rect box{quad[0].position, quad[0].position};
            for (const auto& vertex : quad)
                box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
            if (!FrameChanges::PixelsTouched(box).Overlaps(*region)) continue;
        }
        for (auto vertex : quad) {
            vertex.position = middle + vertex.position * scale;
            if (!premultiplies_) Straighten(vertex.colour);
            vertices_.push_back(vertex);
        }
    }
    if (vertices_.empty()) return;
    SDL_Texture* texture = TextureOf(batch);
    if (!texture) return;
    if (software_) CutForSoftware(texture);
    SDL_Rect clip = PixelsOf(batch.clip ? batch.clip->Intersection(view) : view);
    if (region) {
        const SDL_Rect within = RectOf(*region);
        if (!SDL_IntersectRect(&clip, &within, &clip)) return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);

    const int quads = static_cast<int>(vertices_.size()) / 4;
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
    constexpr int kStride = sizeof(DrawList::Vertex);
    const auto& first = vertices_.front();
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.colour.data()), kStride, &first.uv.x, kStride,
                          4 * quads, indices_.data(), 6 * quads, sizeof(int));
}

void Display::CutForSoftware(SDL_Texture* texture) {
    glm::ivec2 texels{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y);
    CutForSoftwareRenderer(vertices_, texels);
}

SDL_Texture* Display::TextureOf(const DrawList::Batch& batch) {
    const TexturePage& page = *batch.page;
    Texture& held = textures_[&page];
    held.lastDrawn = framesBuilt_;
    if (page.resource.empty() && (!held.texture || held.version != page.version)) Upload(held, page);
    if (held.waiting) {
        // Linear filtering reaches a row beyond the pictures' edges.
        constexpr int kFilterRows = 2;
        float top = 1, bottom = 0;
        for (const DrawList::Vertex& vertex : batch.vertices) {
            top = std::min(top, vertex.uv.y);
            bottom = std::max(bottom, vertex.uv.y);
        }
        const int height = held.waiting->height;
        UploadRows(held, std::max(0, static_cast<int>(top * height) - kFilterRows),
                   std::min(height, static_cast<int>(std::ceil(bottom * height)) + kFilterRows));
    }
    return held.texture;
}

void Display::MakeTexture(Texture& held, const TexturePage& page) {
    // The software renderer cannot blend premultiplied pixels, so it gets straight ARGB words, made below; drawn from
    // textures in the pages' own order, it swapped red and blue.
    held.texture = SDL_CreateTexture(renderer_, premultiplies_ ? kPagePixelFormat : uint32_t{SDL_PIXELFORMAT_ARGB8888},
                                     SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    if (!held.texture) Fail("cannot make a texture of {} by {}: {}", page.width, page.height, SDL_GetError());
    SDL_SetTextureBlendMode(held.texture, premultiplies_ ? PremultipliedBlending() : SDL_BLENDMODE_BLEND);
}

void Display::Upload(Texture& held, const TexturePage& page) {
    if (!held.texture) MakeTexture(held, page);
    UploadPart(held, page, 0, page.height);
    held.version = page.version;
}

void Display::UploadPart(Texture& held, const TexturePage& page, int firstRow, int lastRow) {
    const auto first = page.pixels.begin() + static_cast<ptrdiff_t>(firstRow) * page.width;
    const auto last = page.pixels.begin() + static_cast<ptrdiff_t>(lastRow) * page.width;
    std::vector<uint32_t> straight;
    if (!premultiplies_) std::transform(first, last, std::back_inserter(straight), StraightPixel);
    const SDL_Rect rows{0, firstRow, page.width, lastRow - firstRow};
    SDL_UpdateTexture(held.texture, &rows, premultiplies_ ? &*first : straight.data(), page.width * sizeof(uint32_t));
}

void Display::DropUnusedTextures() {
    ++framesBuilt_;
    std::erase_if(textures_, [this](const auto& entry) {
        const int64_t lastDrawn = entry.second.lastDrawn;
        // A page made while the game runs that has let its pixels go holds nothing to draw.
        const bool emptied = entry.first->resource.empty() && entry.first->pixels.empty();
        const bool unused = framesBuilt_ - lastDrawn > kFramesUntilUnused || emptied ||
                            (lastDrawn < sceneSince_ && framesBuilt_ - sceneSince_ == kFramesUntilSceneShown);
        if (unused && entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return unused;
    });
}

void Display::NoteUnshown(const PixelBox* region) {
    if (!region || unshown_.size() >= FrameChanges::kMostRegions) {
        unshownAll_ = true;
        unshown_.clear();
    } else if (!unshownAll_) {
        unshown_.push_back(*region);
    }
}

void Display::Present() {
    if (!unshownAll_ && unshown_.empty()) return;
    const bool all = std::exchange(unshownAll_, false);
    switch (showing_) {
        case Showing::CopiedWhole:
            if (!kept_) break;
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            SDL_SetRenderTarget(renderer_, kept_);
            break;
        case Showing::Swapped: SDL_RenderPresent(renderer_); break;
        case Showing::CopiedOut: {
            if (std::exchange(resized_, false)) {
                // The back buffer takes the window's new size only with a swap, which leaves what it holds unknown,
                // and so the next frame is drawn whole.
                SDL_RenderPresent(renderer_);
                DrawAllNext();
                break;
            }
            SDL_RenderFlush(renderer_);
            // The back buffer counts its rows from the bottom.
            const auto copyOut = [this](const PixelBox& box) {
                const PixelBox within = box.Intersection({{0, 0}, keptSize_});
                if (within.Empty()) return;
                copySubBuffer_(windowDisplay_, windowDrawable_, within.min.x, keptSize_.y - within.max.y,
                               within.max.x - within.min.x, within.max.y - within.min.y);
            };
            if (all) {
                copyOut({{0, 0}, keptSize_});
            } else {
                for (const PixelBox& region : unshown_) copyOut(region);
            }
            break;
        }
    }
    unshown_.clear();
}

std::vector<uint32_t> Display::ReadFrame(int& width, int& height) {
    Draw();
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        Fail("cannot read the frame: {}", SDL_GetError());
    // The window shows no transparency, whatever the target keeps in its alpha channel.
    constexpr uint32_t kOpaque = 0xff000000;
    for (uint32_t& pixel : pixels) pixel |= kOpaque;
    return pixels;
}

void Display::Shoot(const std::filesystem::path& file) {
    Draw();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        Fail("cannot write {}: {}", file.string(), SDL_GetError());
    }
    ImageFiles::WritePng(*surface, file);
}

}  // namespace quintaro
