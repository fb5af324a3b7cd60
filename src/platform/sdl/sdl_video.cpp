/*
 * Turns picture files and text into textures and draws quads with them through one SDL renderer.
 * `load` leaves decoding to the loader, while `typeset` renders at once because it has to return
 * the size. In both cases the pixels wait in an SdlTexture until `prepare` uploads them, which has
 * to happen before `draw` uses it. `present` and `capture` share `clearAndPaint`; the first shows
 * the result, the second paints into a texture, reads it back and saves it.
 */
#include "platform/sdl/sdl_video.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <utility>

#include "platform/sdl/tiling.h"

namespace tortelane {
namespace {

using Pixels = std::shared_ptr<sdl::Lazy<sdl::Surface>>;
using GpuTexture = sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// `submit` hands Vertex arrays to SDL as they are. Besides the sizes checked here, the order of
// position, colour and texture coordinates has to match SDL_Vertex.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && sizeof(Colour) == sizeof(SDL_Color));

/// Uploaded when it is first drawn, after which its pixels are let go.
class SdlTexture : public Texture {
 public:
  SdlTexture(const sdl::Renderer& renderer, Pixels pixels)
      : renderer_(renderer), pixels_(std::move(pixels)) {}

  bool prepare() override {
    // The pixels are kept, so that a later call can upload them once there is a renderer.
    if (!renderer_) return false;
    // Waits for the decoding, or does it here if no worker has begun. The pixels are given up even
    // if this fails, so a broken picture is not tried again.
    if (const Pixels pixels = std::exchange(pixels_, nullptr); pixels && pixels->get()) {
      uploaded_.reset(SDL_CreateTextureFromSurface(renderer_.get(), pixels->get().get()));
      SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeLinear);
    }
    return uploaded_ != nullptr;
  }

  SDL_Texture* get() const { return uploaded_.get(); }

 private:
  // Refers to the video's own handle, so a texture made before `drawWith` sees the renderer when
  // it arrives. The video has to outlive the texture.
  const sdl::Renderer& renderer_;
  Pixels pixels_;
  GpuTexture uploaded_;
};

sdl::Surface decode(const std::string& path) {
  sdl::Surface file(IMG_Load(path.c_str()));
  // Pictures with four bytes to a pixel stay as they are; palette and 24-bit ones are converted.
  if (!file || file->format->BytesPerPixel == 4) return file;
  return sdl::Surface(SDL_ConvertSurfaceFormat(file.get(), kFormat, 0));
}

// IMG_SavePNG alone reports success on a full disk.
bool savePng(SDL_Surface& surface, const std::string& path) {
  // Twice the raw size leaves room for pixels that do not compress. At 1280 by 768 in RGB24 the
  // pitch is 3840, which makes 5,899,264 bytes.
  std::vector<char> png(2 * static_cast<std::size_t>(surface.pitch) * surface.h + 1024);
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (!memory) return false;
  const bool encoded = IMG_SavePNG_RW(&surface, memory, SDL_FALSE) == 0;
  // The position after encoding is the length of the PNG, and has to be read before the stream is
  // closed.
  const Sint64 length = SDL_RWtell(memory);
  SDL_RWclose(memory);
  // The flush forces the bytes out, so that a failed write shows in the stream's state.
  return encoded && std::ofstream(path, std::ios::binary).write(png.data(), length).flush();
}

sdl::Surface render(const TextRequest& request) {
  const sdl::Handle<TTF_Font, TTF_CloseFont> font(
      TTF_OpenFont(request.fontPath.c_str(), static_cast<int>(request.fontSize)));
  if (!font) return nullptr;
  if (request.bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  TTF_SetFontWrappedAlign(font.get(), request.align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : request.align == Align::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                       : TTF_WRAPPED_ALIGN_RIGHT);
  // White, because the vertex colour multiplies the texture and so becomes the colour of the text.
  return sdl::Surface(TTF_RenderUTF8_Blended_Wrapped(font.get(), request.text.c_str(),
                                                     {255, 255, 255, 255},
                                                     static_cast<Uint32>(request.wrapWidth)));
}

}  // namespace

SdlVideo::SdlVideo(sdl::Renderer renderer, int loaderThreads) : SdlVideo(loaderThreads) {
  drawWith(std::move(renderer));
}

SdlVideo::SdlVideo(int loaderThreads) : loader_(loaderThreads) {
  // Here, because the decoders' own set-up on first use is not safe from several threads.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // The loader's threads already run, but get no job before `load` can be called.
  TTF_Init();
}

void SdlVideo::drawWith(sdl::Renderer renderer) {
  renderer_ = std::move(renderer);
  // Applies to quads without a texture. Textured ones get their blend mode in `draw`.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
}

// Runs while the loader may still be decoding pictures. Those use no fonts, and `render` closes
// its own before it returns.
SdlVideo::~SdlVideo() { TTF_Quit(); }

std::unique_ptr<Texture> SdlVideo::load(const std::string& path) {
  return std::make_unique<SdlTexture>(renderer_,
                                      loader_.start<sdl::Surface>([path] { return decode(path); }));
}

TypesetText SdlVideo::typeset(const TextRequest& request) {
  auto pixels = std::make_shared<sdl::Lazy<sdl::Surface>>([request] { return render(request); });
  const SDL_Surface* surface = pixels->get().get();
  if (!surface) return {};
  return {std::make_unique<SdlTexture>(renderer_, pixels),
          {static_cast<float>(surface->w), static_cast<float>(surface->h)}};
}

void SdlVideo::draw(Texture* texture, std::span<const Vertex> quads, Blend blend) {
  if (!texture) return submit(nullptr, quads);
  SDL_Texture* source = static_cast<SdlTexture*>(texture)->get();
  SDL_SetTextureBlendMode(source, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  if (!software_) return submit(source, quads);

  int width = 0;
  int height = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
  // The tiles are a temporary that lives until `submit` returns, which is long enough for the
  // span.
  submit(source, sdl::cutIntoTiles(quads, {static_cast<float>(width), static_cast<float>(height)}));
}

void SdlVideo::submit(SDL_Texture* source, std::span<const Vertex> quads) {
  const int corners = static_cast<int>(quads.size());
  // The indices are the same for every draw, so the list is kept and only grows. If it holds 12,
  // for two quads, a draw of three starts at corner 8 and adds 8, 9, 10, 8, 10, 11.
  for (int first = static_cast<int>(triangles_.size()) / 6 * 4; first < corners; first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(first + corner);
  }
  SDL_RenderGeometry(renderer_.get(), source, reinterpret_cast<const SDL_Vertex*>(quads.data()),
                     corners, triangles_.data(), corners / 4 * 6);
}

void SdlVideo::present(const Painter& paint) {
  clearAndPaint(paint);
  SDL_RenderPresent(renderer_.get());
}

bool SdlVideo::capture(Size pixels, const std::string& path, const Painter& paint) {
  const int width = static_cast<int>(pixels.width);
  const int height = static_cast<int>(pixels.height);
  const GpuTexture target(
      SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_TARGET, width, height));
  const sdl::Surface shot(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (!target || !shot || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return false;

  clearAndPaint(paint);
  // Reads from the current target, so it comes before the window is made the target again. That
  // happens even when the reading fails.
  const bool read = SDL_RenderReadPixels(renderer_.get(), nullptr, shot->format->format,
                                         shot->pixels, shot->pitch) == 0;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return read && savePng(*shot, path);
}

void SdlVideo::clearAndPaint(const Painter& paint) {
  int width = 0;
  int height = 0;
  // While `capture` has its target set, this is the size of that texture and not of the window.
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  paint({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace tortelane
