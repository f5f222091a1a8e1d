#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "runtime/core/RgbaImage.h"
#include "runtime/frontend/DamageTracker.h"
#include "runtime/frontend/DevicePanelView.h"
#include "runtime/frontend/FontAtlas.h"
#include "runtime/frontend/FontTexture.h"
#include "runtime/frontend/FrameVitals.h"
#include "runtime/frontend/ImGuiGUIBackend.h"
#include "runtime/frontend/ImGuiInputQueue.h"
#include "runtime/frontend/InputRouter.h"
#include "runtime/frontend/RenderSurface.h"
#include "runtime/frontend/RendererChoice.h"
#include "runtime/frontend/ScreenLayout.h"
#include "runtime/frontend/ScrollRouter.h"
#include "runtime/frontend/SpriteCache.h"
#include "runtime/frontend/StillLayer.h"
#include "runtime/frontend/WidgetPainter.h"

struct ImGuiContext;

namespace rt {

class World;

// The desktop front end: draws the world's widgets and immediate-mode GUI
// into a window (with the device panel beside the phone screen) or into an
// offscreen picture, routes input to them, and runs the real-time loop.
//
// It installs the world's draw step and draws only when the world asked
// for a redraw, input arrived or a font was missing; otherwise the last
// picture stays. OnGUI therefore runs only in frames that draw (with
// Drawing::OnCapture, only when a picture is asked for).
// While it lives it is rt::Screen's capture hook (the picture on the screen
// now) and keeps Screen's size at the phone screen's pixels.
// Focus changes of the window reach the world's OnApplicationFocus;
// minimising pauses the app through the device panel's "app" switch
// (PauseSwitch), which the front end registers, and restoring resumes it.
// One front end at a time; it must not outlive its world.
class FrontEnd {
public:
    enum class Mode { Window, Headless };
    // When pictures are drawn: whenever something visible changed, or only
    // when one is asked for (CapturePhone, the screen's capture hook, a
    // requested capture), for a screen nobody watches.
    enum class Drawing { OnChange, OnCapture };
    struct Options {
        Mode mode = Mode::Window;
        // The window's size in screen units, or the offscreen picture's in
        // pixels; the device panel, when shown, takes kPanelWidth of it.
        glm::ivec2 size{860, 960};
        bool devicePanel = true;
        std::string title = "Velmora";
        // The window's icon, a sprite of rt::Resources; empty: none.
        std::string icon = "ui/app_icon.png";
        // The window's renderer; headless pictures are always drawn in software.
        RendererChoice::Preference renderer = RendererChoice::Preference::Auto;
        Drawing drawing = Drawing::OnChange;
    };
    // The device panel's width in screen units.
    static constexpr int kPanelWidth = 320;
    // The smallest phone screen a window may shrink to, in screen units:
    // the status line and country names stay readable.
    static constexpr int kMinPhoneWidth = 304;
    static constexpr int kMinPhoneHeight = 540;

    // Throws std::runtime_error when the display, the renderer or the fonts
    // cannot be had; the message says what is missing.
    FrontEnd(World& world, const Options& options);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    ~FrontEnd();

    // Runs frames in real time (or on the world's virtual clock, without
    // sleeping) until Application::Quit was asked, the window was closed,
    // or `seconds` of the world's clock have passed (negative: no limit).
    // On the real clock it then traces the frame vitals of each screen
    // shown (FrameVitals).
    void Run(double seconds = -1.0);
    // Runs for `seconds`, then writes the phone screen to `file` as PNG.
    // Returns the exit code for the process: 0, or 1 with the reason logged.
    int RunAndCapture(double seconds, const std::string& file);

    // One SDL event, as the loop feeds them.
    void HandleEvent(const SDL_Event& event);
    // Ends the loop's idle wait in a window early, so that work another
    // thread queued is done now. Safe from any thread.
    static void Wake();

    // The phone screen of the current picture, at the window's own
    // resolution; draws first when a redraw is due. Call between frames.
    std::optional<RgbaImage> CapturePhone();
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    // Written at the end of this frame's draw step, or the next one's when
    // asked after it; failures are logged.
    void RequestCapture(std::string path);

    // Called each time a picture has been presented.
    void OnPicturePresented(std::function<void()> call) { m_presented.push_back(std::move(call)); }
    // Called once, after the first picture's OnPicturePresented calls; a call
    // given once that picture was presented is never made.
    void OnFirstPicturePresented(std::function<void()> call) {
        m_firstPresented.push_back(std::move(call));
    }

    const ScreenLayout& Layout() const { return m_layout; }
    // Where a canvas position shows, in the window's event coordinates.
    glm::vec2 CanvasToWindow(glm::vec2 canvas) const;
    int64_t PicturesDrawn() const { return m_pictures; }
    bool WindowClosed() const { return m_closed; }
    const InputRouter& Router() const { return m_input; }
    const DevicePanelView& PanelView() const { return m_panelView; }
    // The device panel's Record button (none unless set).
    void SetRecordButton(DevicePanelView::RecordButton button);

private:
    struct ImGuiSession {
        explicit ImGuiSession(SDL_Renderer& renderer);
        ~ImGuiSession();
        ImGuiContext* context;
    };

    void DrawStep();
    void DrawPicture();
    void ShowIcon();
    void RunOnGUI();
    std::optional<RgbaImage> ReadPhone();
    void PollEvents();
    void Pointer(glm::vec2 position, int change);  // change: -1 up, 0 move, 1 down
    InputScene Scene();
    void NoteInput() { m_inputFrames = 2; }

    World& m_world;
    Options m_options;
    std::unique_ptr<RenderSurface> m_surface;
    std::unique_ptr<ImGuiSession> m_imgui;
    std::unique_ptr<FontAtlas> m_fonts;
    FontTexture m_fontTexture;
    std::unique_ptr<SpriteCache> m_sprites;
    std::unique_ptr<CpuPictures> m_cpuPictures;
    std::unique_ptr<FittedSprites> m_fittedSprites;
    std::unique_ptr<WidgetPainter> m_painter;
    std::unique_ptr<ImGuiGUIBackend> m_gui;
    DamageTracker m_damage;
    StillLayer m_still;
    InputRouter m_input;
    DevicePanelView m_panelView;
    ScrollRouter m_scroll;
    glm::vec2 m_pointer{-1.0f, -1.0f};  // drawable pixels, for the wheel
    ImGuiInputQueue m_imguiInput;

    ScreenLayout m_layout;
    std::vector<PlacedWidget> m_sceneWidgets;
    std::vector<std::string> m_captures;
    std::string m_fontScene;  // whose text sizes the atlas holds
    std::vector<std::function<void()>> m_presented;
    std::vector<std::function<void()>> m_firstPresented;
    FrameVitals m_vitals;
    int m_inputFrames = 0;
    int64_t m_pictures = 0;
    bool m_shownThisFrame = false;
    bool m_closed = false;
    // Whether minimising paused the app, which restoring then resumes.
    bool m_minimised = false;
    // Drawing::OnCapture: something changed since the last picture.
    bool m_changedSincePicture = false;
    bool m_drawing = false;
    double m_lastPictureSeconds = 0.0;
};

}  // namespace rt
