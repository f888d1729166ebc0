#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_changes.h"
#include "engine/render/picture_info.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace quintaro {

/// Draws the scene into a window, or into an unseen one for shots. Pages of pictures are loaded when first drawn, at
/// the fineness that the window needs, and let go when they have not been drawn for a while, or once a new scene has
/// been shown for a second without them.
///
/// The picture is kept from frame to frame, and a frame draws again only the part of it that differs from the one
/// before; a frame that would look the same draws nothing, and is not shown again. A scene switch, a new size of the
/// window and a lost picture draw all of it. Where the window's back buffer keeps what was drawn into it, the picture
/// is drawn there and only the part drawn again is shown anew; elsewhere it is kept in a texture, copied whole to the
/// window for each frame shown.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Throws when there is no display to open a window on. The constructor calls it unless that has been done.
    static void StartVideo(Kind kind);

    Display(Kind kind, const std::string& title, int width, int height);
    Display(const Display&) = delete;
    ~Display();

    /// The pixels of baked pages, ready to become textures.
    struct UnpackedPages {
        bool fine = false;
        std::unordered_map<const TexturePage*, TexturePage> pixels;
    };
    /// Those that the scene shows now. This needs no window, so it can be done while one opens.
    static UnpackedPages UnpackShownPages();
    /// Makes their textures. A frame uploads the rows of a page that it draws from, and the next frame the rest.
    void Preload(UnpackedPages pages);

    void Draw();
    /// Draws the last frame's batches again whole as they stand, building nothing: the least that its drawing can
    /// cost.
    void ReplayLastFrame();
    /// The pixels that the last frame's quads cover inside the view, overlaps counted as often as they are drawn,
    /// whether or not the frame drew them again.
    double PixelsDrawn() const;
    /// Shows what was drawn, unless nothing was since it was last shown.
    void Present();
    /// The next frame is drawn whole, as when the renderer has lost what it drew.
    void DrawAllNext();
    /// The next `Present` shows the picture even when it is the same, as when the window was covered.
    void ShowAgain() { unshownAll_ = true; }
    /// Draws, and writes the frame as a PNG file.
    void Shoot(const std::filesystem::path& file);
    /// Draws, and reads the frame back as opaque ARGB rows from the top, as the window would show it.
    std::vector<uint32_t> ReadFrame(int& width, int& height);

    int drawCalls() const { return static_cast<int>(list_.batches().size()); }
    /// Frames that drew anything.
    int64_t framesDrawn() const { return framesDrawn_; }
    /// The pixels that drawn frames covered, in all, overlaps counted as often as they were drawn.
    double pixelsDrawnInAll() const { return pixelsDrawnInAll_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    /// How what is drawn comes to the window.
    enum class Showing {
        /// Drawn into a kept texture, which each frame shown copies to the window whole.
        CopiedWhole,
        /// Drawn into the back buffer, which showing it leaves as it was: an offscreen buffer's.
        Swapped,
        /// Drawn into the back buffer, which is never swapped: the parts drawn again are copied to the window.
        CopiedOut,
    };
    /// Copies a part of the back buffer to the window, from the bottom left.
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    struct Texture {
        SDL_Texture* texture = nullptr;
        int version = 0;
        bool fine = false;
        int64_t lastDrawn = 0;
        /// The pixels of a baked page whose rows outside `uploadedRows` are still to go to the texture.
        std::optional<TexturePage> waiting;
        glm::ivec2 uploadedRows{0, 0};
        int64_t waitingSince = 0;
    };

    /// Makes the pages' textures: `whole`, each page uploaded at once and its pixels let go of.
    void Make(UnpackedPages pages, bool whole);
    bool Lacks(const TexturePage& page) const;
    /// Whether drawing from the page would first change its texture.
    bool NeedsUpload(const TexturePage& page) const;
    /// Has the renderer begin on what it has been given.
    void StartDrawing();
    /// The batch's page, with the rows that it draws from uploaded. Null for a baked page that could not be read.
    SDL_Texture* TextureOf(const DrawList::Batch& batch);
    void MakeTexture(Texture& held, const TexturePage& page);
    void Upload(Texture& held, const TexturePage& page);
    void UploadPart(Texture& held, const TexturePage& page, int firstRow, int lastRow);
    /// Uploads the waiting rows from `first` to before `last`.
    void UploadRows(Texture& held, int first, int last);
    /// Of pages made in an earlier frame.
    void FinishWaitingUploads();
    /// Finds how the window can show a part of what was drawn, drawn with OpenGL.
    void ChooseShowing();
    /// Makes the kept picture for the window's size; true when it is new, and so to be drawn whole.
    bool KeepPicture();
    /// The part drawn again is to be shown; all of it without `region`.
    void NoteUnshown(const PixelBox* region = nullptr);
    /// Loads the batches' pages and submits them, within the region where there is one.
    /// With `start`, the renderer begins on them at once.
    void DrawBatches(std::span<const DrawList::Batch> batches, const PixelBox* region = nullptr, bool start = true);
    /// Fills the region with the bars' colour, or all of the picture.
    void Clear(const PixelBox* region = nullptr);
    void Submit(const DrawList::Batch& batch, const PixelBox* region = nullptr);
    /// Cuts the quads about to be submitted where the software renderer's arithmetic would overflow.
    void CutForSoftware(SDL_Texture* texture);
    void DropUnusedTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    /// SDL's software renderer knows only straight alpha.
    bool premultiplies_ = true;
    /// SDL's software renderer, whose arithmetic large quads overflow.
    bool software_ = false;
    void (*flushGl_)() = nullptr;
    DrawList list_;
    FrameChanges changes_;
    Showing showing_ = Showing::CopiedWhole;
    CopySubBuffer copySubBuffer_ = nullptr;
    void* windowDisplay_ = nullptr;
    unsigned long windowDrawable_ = 0;
    /// The picture drawn, which the window shows, where its back buffer does not keep it.
    SDL_Texture* kept_ = nullptr;
    glm::ivec2 keptSize_{0, 0};
    int scenesSwitched_ = 0;
    /// The frame in which the scene shown opened.
    int64_t sceneSince_ = 0;
    /// The last frame differed over most of the view: the next is drawn whole, handed to the renderer as it is built.
    bool drawingWhole_ = true;
    /// The window has a new size, which its back buffer is still to take.
    bool resized_ = false;
    /// What was drawn since the window last showed it.
    bool unshownAll_ = false;
    std::vector<PixelBox> unshown_;
    std::unordered_map<const TexturePage*, Texture> textures_;
    std::vector<DrawList::Vertex> vertices_;
    std::vector<int> indices_;
    int64_t framesBuilt_ = 0;
    int64_t framesDrawn_ = 0;
    double pixelsDrawnInAll_ = 0;
};

}  // namespace quintaro
