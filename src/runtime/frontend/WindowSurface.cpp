/*
 * Opens the SDL window with a renderer and brings each finished picture to the screen. A frame is
 * drawn between BeginPicture, which picks the render target, and EndPicture, which shows the
 * result; ShowAgain and ReadPixels then reuse it. The constructor sets m_direct from the renderer
 * it actually got, and the picture methods branch on it: software draws into the window's own
 * pixels, hardware into m_picture, which is copied to the window. m_drawn keeps ShowAgain from
 * presenting before a first picture has ended.
 */
#include "runtime/frontend/WindowSurface.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "runtime/core/Debug.h"
#include "runtime/frontend/NoWindowError.h"

namespace rt {

WindowSurface::Video::Video() {
    // Without a session bus SDL's D-Bus set-up would have libdbus start
    // dbus-launch, a child process costing milliseconds before the first
    // picture, for a bus nothing here would use.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoWindowError(std::string("cannot open the display: ") + SDL_GetError());
    // Without a display SDL falls back to drivers whose windows nobody sees;
    // only a run that asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The comparison ignores case, so SDL_VIDEODRIVER=Dummy accepts the "dummy" driver, while an
    // unset variable refuses it.
    if ((driver == "offscreen" || driver == "dummy") &&
        !(asked && SDL_strcasecmp(asked, driver.c_str()) == 0)) {
        // The destructor does not run when the constructor throws, so the subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoWindowError(
            "no display to show a window on (DISPLAY and WAYLAND_DISPLAY name "
            "none that can be reached)");
    }
}

WindowSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowSurface::WindowSurface(const std::string& title, glm::ivec2 size, bool software) {
    // Without this, SDL backs a software renderer's window with a GL texture.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN));
    if (!m_window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // A failed attempt leaves m_renderer null, which is what sends control into the software
    // branch below.
    if (!software) {
        m_renderer.reset(SDL_CreateRenderer(
            m_window.get(), -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
        if (!m_renderer)
            Debug::Log(std::string("No hardware renderer (") + SDL_GetError() +
                       "); drawing in software");
    }
    if (!m_renderer)
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1,
                                            SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!m_renderer)
        throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer.get(), &info);
    // SDL imitates vertical sync in software by sleeping in the present; the
    // frame pacer already keeps the frames apart.
    if (info.flags & SDL_RENDERER_SOFTWARE)
        SDL_RenderSetVSync(m_renderer.get(), 0);
    // Read a second time because the call above can change the vsync flag, and m_vsync must report
    // what is in effect. m_direct follows the renderer's flags, not `software`, so the fallback
    // renderer counts as well.
    SDL_GetRendererInfo(m_renderer.get(), &info);
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    m_direct = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The first picture writes every pixel of the window: they are mapped in
    // while it is made.
    if (m_direct)
        if (SDL_Surface* pixels = SDL_GetWindowSurface(m_window.get()))
            m_prefault.emplace(pixels->pixels, static_cast<size_t>(pixels->pitch) * pixels->h);
    Debug::Log(std::string("Renderer: ") + info.name +
               (m_vsync ? " with vsync" : " without vsync"));
}

// Released from the most dependent to the least: the prefault works on the window's pixels, the
// texture belongs to the renderer and the renderer to the window. m_video is declared first, so it
// is destroyed after all of these and SDL's video outlives them.
WindowSurface::~WindowSurface() {
    m_prefault.reset();
    m_picture.reset();
    m_renderer.reset();
    m_window.reset();
}

void WindowSurface::SetMinimumSize(glm::ivec2 size) {
    SDL_SetWindowMinimumSize(m_window.get(), size.x, size.y);
}

void WindowSurface::KeepMinimumSize() {
    int minW = 0, minH = 0, w = 0, h = 0;
    SDL_GetWindowMinimumSize(m_window.get(), &minW, &minH);
    SDL_GetWindowSize(m_window.get(), &w, &h);
    // Only the side that is too short grows: 200x900 with a minimum of 320x480 becomes 320x900.
    if (w < minW || h < minH)
        SDL_SetWindowSize(m_window.get(), std::max(w, minW), std::max(h, minH));
}

void WindowSurface::SetIcon(const RgbaImage& icon) {
    if (icon.width <= 0 || icon.height <= 0)
        return;
    // SDL copies the pixels; the surface only borrows them meanwhile.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()),
                                                          icon.width, icon.height, 32,
                                                          icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Debug::LogError(std::string("No window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window.get(), surface.get());
}

glm::ivec2 WindowSurface::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &w, &h);
    return {w, h};
}

// Pixels per screen unit on each axis: a window 800 units wide with 1600 pixels of output gives
// 2.0. A window without area gives 1.0 instead of dividing by zero.
glm::vec2 WindowSurface::PointerScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window.get(), &w, &h);
    glm::ivec2 pixels = PixelSize();
    if (w <= 0 || h <= 0)
        return {1.0f, 1.0f};
    return {static_cast<float>(pixels.x) / w, static_cast<float>(pixels.y) / h};
}

void WindowSurface::BeginPicture() {
    m_prefault.reset();
    if (m_direct) {
        SDL_SetRenderTarget(m_renderer.get(), nullptr);
        return;
    }
    glm::ivec2 size = PixelSize();
    // The texture is kept until the pixel size changes. A texture cannot have a zero side, hence
    // the clamp to 1, but m_pictureSize stores the unclamped size, so a window of size 0 does not
    // get a new texture each frame. After a failed creation m_picture stays null and the next
    // frame tries again.
    if (!m_picture || size != m_pictureSize) {
        m_picture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, std::max(1, size.x),
                                          std::max(1, size.y)));
        m_pictureSize = size;
        if (!m_picture)
            Debug::LogError(std::string("No picture texture: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(m_renderer.get(), m_picture.get());
}

void WindowSurface::EndPicture(const std::vector<SDL_Rect>& changed) {
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    bool first = !m_drawn;
    m_drawn = true;
    // The whole picture is presented for a hardware renderer, for the first picture, when nothing
    // of it is on the display yet, and when no areas are listed.
    if (!m_direct || first || changed.empty()) {
        ShowAgain();
        return;
    }
    // What SDL_RenderPresent does in software, for the changed areas only.
    SDL_RenderFlush(m_renderer.get());
    // SDL queues draw commands, so the flush has to come before this or the areas would be sent
    // without the latest drawing. If the partial update fails, the whole picture is presented
    // instead.
    if (SDL_UpdateWindowSurfaceRects(m_window.get(), changed.data(),
                                     static_cast<int>(changed.size())) != 0)
        ShowAgain();
}

void WindowSurface::ShowAgain() {
    if (!m_drawn)
        return;
    // A hardware back buffer is not dependable after a present, so the kept texture is copied in
    // again each time.
    if (!m_direct) {
        if (!m_picture)
            return;
        SDL_RenderCopy(m_renderer.get(), m_picture.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(m_renderer.get());
}

std::optional<RgbaImage> WindowSurface::ReadPixels(const SDL_Rect& area) {
    if (m_direct)
        return m_drawn ? ReadFrom(*m_renderer, area) : std::nullopt;
    if (!m_picture)
        return std::nullopt;
    // Reading takes pixels from the current target, so the picture is made the target for the read
    // and the window is restored afterwards, where ShowAgain expects to draw.
    SDL_SetRenderTarget(m_renderer.get(), m_picture.get());
    std::optional<RgbaImage> image = ReadFrom(*m_renderer, area);
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    return image;
}

}  // namespace rt
