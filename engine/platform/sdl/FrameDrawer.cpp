#include "engine/platform/sdl/FrameDrawer.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/platform/sdl/RendererKind.h"

namespace wp::sdl {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::filesystem::path assets, std::string fontFile)
    : renderer_(renderer),
      images_(renderer, std::move(assets)),
      texts_(renderer, std::move(fontFile)),
      feeds_(renderer),
      world_(renderer, images_, feeds_),
      ui_(renderer, images_, texts_),
      uiLayer_(renderer) {
  paintedUi_.reserve(1024);
  outputKeeps_ = DrawsOnCpu(renderer_);
  onGpu_ = !outputKeeps_;
}

FrameDrawer::~FrameDrawer() {
  if (kept_ != nullptr) SDL_DestroyTexture(kept_);
}

void FrameDrawer::Record(DrawRecorder* recorder) {
  recorder_ = recorder;
  world_.Record(recorder);
  ui_.Record(recorder);
  uiLayer_.Record(recorder);
}

void FrameDrawer::Draw(Runtime& runtime) {
  (void)Prepare(runtime);
  Paint();
}

bool FrameDrawer::MakeAhead(Runtime& runtime, int pictures) {
  images_.LimitMaking(pictures);
  (void)Prepare(runtime);
  images_.Unlimit();
  return !images_.heldBack();
}

FrameDrawer::Look FrameDrawer::LookNow() const {
  return Look{grid_, images_.made(), texts_.made()};
}

bool FrameDrawer::Prepare(Runtime& runtime) {
  const Vec2 screen = runtime.screen().size();
  int logicalW = 0;
  int logicalH = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  if (logicalW != static_cast<int>(screen.x) || logicalH != static_cast<int>(screen.y)) {
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  grid_ = PixelGrid{std::min(scaleX, scaleY)};
  grid_.screen = grid_.Snap(0, 0, screen.x, screen.y);
  // The frame before is over, painted or not: what the screen no longer draws may go. The frame
  // on the screen used all it shows, so none of that goes.
  images_.EndFrame();
  texts_.EndFrame();
  // A splash over everything leaves no world to draw.
  worldShown_ = !ui_.Prepare(runtime.scene(), grid_);
  feeds_.BeginFrame();
  if (worldShown_) {
    world_.Prepare(runtime.scene(), screen, grid_);
  } else {
    world_.Skip();
  }
  feeds_.MarkUnshown();
  partial_ = false;
  changed_ = true;
  if (!painted_) return true;
  const Look now = LookNow();
  const Look& then = *painted_;
  const SDL_Rect& a = now.grid.screen;
  const SDL_Rect& b = then.grid.screen;
  const bool sameOutput =
      now.grid.scale == then.grid.scale && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  // Anything made since was made to be drawn.
  const bool nothingMade = now.pictures == then.pictures && now.texts == then.texts;
  const bool changed = !(sameOutput && nothingMade && ui_.commands() == paintedUi_ &&
                         world_.LooksAsPresented(grid_));
  // A text made for a count that moved is repainted where it is, as any other change.
  if (changed && sameOutput) partial_ = FindRegion();
  changed_ = changed;
  return changed;
}

bool FrameDrawer::FindRegion() {
  if (worldShown_ != paintedWorldShown_ || world_.live()) return false;
  region_.Clear();
  region_.AddChanges(ui_.commands(), paintedUi_, std::equal_to<>(), [](const UiPass::Command& c) {
    return SDL_Rect{c.pixels.x - 1, c.pixels.y - 1, c.pixels.w + 2, c.pixels.h + 2};
  });
  if (worldShown_) world_.AddChanges(region_, grid_);
  SDL_Rect part{};
  if (SDL_IntersectRect(&region_.bounds(), &grid_.screen, &part) == SDL_FALSE) return false;
  // Past a third of the screen, painting it whole costs about the same.
  const auto area = [](const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; };
  if (area(part) * 3 > area(grid_.screen)) return false;
  region_.Clear();
  region_.Add(part);
  return true;
}

void FrameDrawer::Paint() {
  // A frame repainted in part needs the whole of the one before it kept; so does the first
  // whole frame after such a run (a number that changed), so that the run can go on after it,
  // and the same frame painted again. Going back and forth between the two ways costs SDL's
  // software renderer a new blit map for every picture.
  const bool kept = partial_ || lastPartial_;
  outputPart_.reset();
  grid_.clip = partial_ && keptCurrent_ ? region_.bounds() : SDL_Rect{0, 0, 0, 0};
  if (!kept || !PaintKept()) {
    grid_.clip = SDL_Rect{0, 0, 0, 0};
    keptCurrent_ = false;
    // The letterbox bars; the world's background then fills the logical screen. Where that
    // screen covers the output and the world starts with a fill over all of it, the clear
    // is that fill.
    const std::optional<SDL_Color> ground =
        worldShown_ && ScreenCoversOutput() ? world_.Ground() : std::nullopt;
    const SDL_Color clear = ground.value_or(SDL_Color{0, 0, 0, 255});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    if (recorder_ != nullptr) recorder_->Clear(renderer_);
    if (ground) {
      world_.DrawOnGround(grid_);
    } else if (worldShown_) {
      world_.Draw(grid_);
    }
    // A GPU draws each picture and label of the UI as a call of its own: over a camera's
    // image, which changes every frame, it copies the UI it drew before instead.
    const bool layered = worldShown_ && world_.live() && onGpu_;
    if (!layered) uiLayer_.Release();
    if (!layered || !uiLayer_.Draw(ui_, grid_)) ui_.Draw(grid_);
  }
  repainted_ = grid_.clip.w > 0 ? grid_.clip : grid_.screen;
  grid_.clip = SDL_Rect{0, 0, 0, 0};
  lastPartial_ = partial_ || (lastPartial_ && !changed_);
  paintedWorldShown_ = worldShown_;
  painted_ = LookNow();
  paintedUi_ = ui_.commands();
  world_.Presented();

  world_.EndFrame();
  feeds_.EndFrame();
  // A frame painted whole, not on the kept one: that texture waits for the next run in part.
  if (!kept && kept_ != nullptr) {
    SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    keptCurrent_ = false;
  }
}

SDL_FRect FrameDrawer::ScreenOnOutput() const {
  SDL_Rect view{};
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetViewport(renderer_, &view);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  return SDL_FRect{static_cast<float>(view.x) * scaleX, static_cast<float>(view.y) * scaleY,
                   static_cast<float>(view.w) * scaleX, static_cast<float>(view.h) * scaleY};
}

bool FrameDrawer::ScreenCoversOutput() const {
  const SDL_FRect on = ScreenOnOutput();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return on.x <= 0 && on.y <= 0 && on.x + on.w >= static_cast<float>(w) &&
         on.y + on.h >= static_cast<float>(h);
}

void FrameDrawer::Forget() {
  painted_.reset();
  lastPartial_ = false;
  keptCurrent_ = false;
}

bool FrameDrawer::PaintKept() {
  const SDL_Rect& size = grid_.screen;
  int w = 0;
  int h = 0;
  if (kept_ != nullptr) SDL_QueryTexture(kept_, nullptr, nullptr, &w, &h);
  if (kept_ == nullptr || w != size.w || h != size.h) {
    if (kept_ != nullptr) SDL_DestroyTexture(kept_);
    kept_ = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET, size.w,
                              size.h);
    keptCurrent_ = false;
    if (kept_ == nullptr) return false;
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  }
  if (!keptCurrent_) grid_.clip = SDL_Rect{0, 0, 0, 0};
  // The same frame painted again (a window uncovered, a screenshot) is the one kept: copied.
  if (changed_ || !keptCurrent_) {
    SDL_SetRenderTarget(renderer_, kept_);
    grid_.ApplyTo(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, nullptr);  // within the clip
    if (recorder_ != nullptr) recorder_->Fill(renderer_, nullptr);
    if (worldShown_) world_.DrawInPlace(grid_);
    ui_.Draw(grid_);
    SDL_SetRenderTarget(renderer_, nullptr);
  }

  keptCurrent_ = true;
  if (outputKeeps_ && grid_.clip.w > 0) {
    const SDL_FRect part = grid_.Logical(grid_.clip);
    SDL_RenderCopyF(renderer_, kept_, &grid_.clip, &part);
    if (recorder_ != nullptr) recorder_->Copy(renderer_, kept_, &grid_.clip, part);
    // Where that lands on the output: past the letterbox, a pixel more each way for rounding.
    const SDL_FRect on = ScreenOnOutput();
    const int left = static_cast<int>(on.x);
    const int top = static_cast<int>(on.y);
    const SDL_Rect& c = grid_.clip;
    SDL_Rect output{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
    const SDL_Rect wanted{left + c.x - 1, top + c.y - 1, c.w + 2, c.h + 2};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&wanted, &output, &shown) == SDL_TRUE) outputPart_ = shown;
    return true;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (recorder_ != nullptr) recorder_->Clear(renderer_);
  const SDL_FRect rect = grid_.Logical(grid_.screen);
  SDL_RenderCopyF(renderer_, kept_, nullptr, &rect);
  if (recorder_ != nullptr) recorder_->Copy(renderer_, kept_, nullptr, rect);
  return true;
}

}  // namespace wp::sdl
