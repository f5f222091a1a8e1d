#include "runtime/frontend/FrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Sprite.h"
#include "runtime/core/VirtualClockSource.h"
#include "runtime/core/World.h"
#include "runtime/frontend/AppInputGate.h"
#include "runtime/frontend/DevicePanelView.h"
#include "runtime/frontend/FontLocator.h"
#include "runtime/frontend/FramePacer.h"
#include "runtime/frontend/IdleSleep.h"
#include "runtime/frontend/OffscreenSurface.h"
#include "runtime/frontend/PngFile.h"
#include "runtime/frontend/WidgetLayout.h"
#include "runtime/frontend/WindowSurface.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/platform/Resources.h"
#include "runtime/platform/Screen.h"

namespace rt {

namespace {
constexpr float kPanelFontSize = 16.0f;  // screen units
// The longest sleep of an idle loop, for work that other threads hand over.
constexpr double kMaxIdleSleep = 0.25;
// The phone screen's black, also around it: the ground of every picture.
constexpr SDL_Color kBackdrop{0, 0, 0, 255};

std::unique_ptr<RenderSurface> MakeSurface(const FrontEnd::Options& options) {
    // Linear filtering for sprites; text is drawn texel for texel either way.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (options.mode == FrontEnd::Mode::Headless)
        return std::make_unique<OffscreenSurface>(options.size);
    // A click that brings the window forward also presses what it lands on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    RendererChoice::Decision choice =
        RendererChoice::Decide(options.renderer, RendererChoice::GpuPresent());
    Debug::Log(std::string("Renderer choice: ") + (choice.software ? "software" : "GPU") + " (" +
               choice.reason + ")");
    auto window = std::make_unique<WindowSurface>(options.title, options.size, choice.software);
    const int panel = options.devicePanel ? FrontEnd::kPanelWidth : 0;
    window->SetMinimumSize({FrontEnd::kMinPhoneWidth + panel, FrontEnd::kMinPhoneHeight});
    return window;
}

FontFiles LocateFonts() {
    std::string error, warning;
    std::optional<FontFiles> files = FontLocator::Locate(FontLocator::Standard(), &error, &warning);
    if (!files)
        throw std::runtime_error(error);
    if (!warning.empty())
        Debug::LogError(warning);
    return *files;
}
}  // namespace

FrontEnd::ImGuiSession::ImGuiSession(SDL_Renderer& renderer) : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    // Drop-down lists hide what lies under them instead of mixing with it.
    style.Colors[ImGuiCol_PopupBg].w = 1.0f;
    // The panel's ground as it shows over the backdrop, made opaque: an
    // opaque rectangle is filled without blending, the fast way.
    ImVec4& ground = style.Colors[ImGuiCol_WindowBg];
    const auto over = [&ground](Uint8 backdrop, float colour) {
        return colour * ground.w + backdrop / 255.0f * (1.0f - ground.w);
    };
    ground = ImVec4(over(kBackdrop.r, ground.x), over(kBackdrop.g, ground.y),
                    over(kBackdrop.b, ground.z), 1.0f);
    // A panel taller than the window shows a scroll bar one can see.
    style.ScrollbarSize = 18.0f;
    style.Colors[ImGuiCol_ScrollbarBg] = ImVec4(0.16f, 0.18f, 0.22f, 1.0f);
    style.Colors[ImGuiCol_ScrollbarGrab] = ImVec4(0.55f, 0.60f, 0.70f, 1.0f);
    ImGui_ImplSDLRenderer_Init(&renderer);
}

FrontEnd::ImGuiSession::~ImGuiSession() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(context);
}

FrontEnd::FrontEnd(World& world, const Options& options) : m_world(world), m_options(options) {
    FontFiles fonts = LocateFonts();
    m_surface = MakeSurface(options);
    m_imgui = std::make_unique<ImGuiSession>(m_surface->Renderer());
    ImGui::GetStyle().ScaleAllSizes(m_surface->PointerScale().x);
    m_fonts = std::make_unique<FontAtlas>(*ImGui::GetIO().Fonts, fonts);
    m_sprites = std::make_unique<SpriteCache>(m_surface->Renderer());
    m_cpuPictures = std::make_unique<CpuPictures>(m_surface->Renderer());
    m_fittedSprites = std::make_unique<FittedSprites>(m_surface->Renderer(), &SpriteCache::Pixels);
    m_damage.ExactTextures(
        [fitted = m_fittedSprites.get()](ImTextureID texture) { return fitted->SizeOf(texture); });
    m_painter =
        std::make_unique<WidgetPainter>(*m_fonts, *m_sprites, *m_cpuPictures, *m_fittedSprites);
    m_gui = std::make_unique<ImGuiGUIBackend>(*m_fonts, &m_surface->Renderer());
    m_world.SetDrawStep([this] { DrawStep(); });
    m_world.RequestRedraw();
    PauseSwitch::Register();
    Screen::SetCaptureHook([this]() -> std::optional<RgbaImage> {
        // Inside a picture (from OnGUI) the last whole one is what shows.
        if (m_drawing)
            return m_pictures > 0 ? ReadPhone() : std::nullopt;
        if (m_options.drawing == Drawing::OnCapture)
            return CapturePhone();
        if (m_pictures == 0)
            DrawPicture();
        return ReadPhone();
    });
}

FrontEnd::~FrontEnd() {
    Screen::SetCaptureHook(nullptr);
    m_world.SetDrawStep(nullptr);
    if (GUI::Backend() == m_gui.get())
        GUI::SetBackend(nullptr);
}

// --- drawing ---

void FrontEnd::DrawStep() {
    bool due = m_world.ConsumeRedraw();
    if (m_inputFrames > 0) {
        --m_inputFrames;
        due = true;
    }
    if (m_layout.HasPanel() && m_panelView.WantsPicture())
        due = true;
    if (m_options.drawing == Drawing::OnCapture)
        m_changedSincePicture = m_changedSincePicture || due;
    else if (due || m_fonts->Dirty() || m_pictures == 0)
        DrawPicture();
    for (const std::string& path : std::exchange(m_captures, {})) {
        std::string error;
        if (!SaveScreenshot(path, &error))
            Debug::LogError("Screen capture: " + error);
    }
}

void FrontEnd::DrawPicture() {
    m_drawing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_drawing};
    glm::vec2 dpi = m_surface->PointerScale();
    int panel = m_options.devicePanel ? static_cast<int>(std::lround(kPanelWidth * dpi.x)) : 0;
    m_layout = ScreenLayout::Fit(m_surface->PixelSize(), panel);
    m_layout.ShiftPhone(Screen::ShakeOffset() * m_layout.Scale());
    int phoneWidth = static_cast<int>(std::lround(m_layout.Phone().width));
    int phoneHeight = static_cast<int>(std::lround(m_layout.Phone().height));
    if (phoneWidth > 0 && phoneHeight > 0 &&
        (phoneWidth != Screen::Width() || phoneHeight != Screen::Height()))
        Screen::SetSize(phoneWidth, phoneHeight);
    std::vector<PlacedWidget> widgets = WidgetLayout::Collect(m_world, m_layout);

    // Fonts first, so that this picture already has what it draws.
    if (m_world.ActiveSceneName() != m_fontScene) {
        m_fontScene = m_world.ActiveSceneName();
        m_fonts->ForgetSizes();
    }
    m_painter->RequestFonts(widgets, m_layout);
    float panelFont = kPanelFontSize * dpi.x;
    m_fonts->GetForAnyText(panelFont, FontWeight::Regular);
    if (m_fonts->Rebuild()) {
        m_fontTexture.Reset(*ImGui::GetIO().Fonts);
        m_damage.Invalidate();
    }

    ImGuiIO& io = ImGui::GetIO();
    glm::ivec2 size = m_surface->PixelSize();
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    double now = m_world.Clock().RealSeconds();
    io.DeltaTime = static_cast<float>(std::clamp(now - m_lastPictureSeconds, 1e-4, 1.0));
    m_lastPictureSeconds = now;
    io.FontDefault = m_fonts->GetForAnyText(panelFont, FontWeight::Regular);
    if (m_imguiInput.ApplyTo(io))
        NoteInput();

    if (!m_fontTexture.Ready())
        m_fontTexture.Make(m_surface->Renderer(), *io.Fonts);
    ImGui::NewFrame();
    m_painter->Paint(*ImGui::GetBackgroundDrawList(), widgets, m_layout, m_input.State());
    m_gui->BeginPass(m_layout);
    RunOnGUI();
    m_gui->EndPass();
    auto noteText = [&](std::string_view text) {
        m_fonts->Get(panelFont, FontWeight::Regular, text);
    };
    if (m_layout.HasPanel() && m_panelView.Draw(m_layout.Panel(), noteText))
        NoteInput();
    ImGui::Render();

    // Only what changed is drawn again, over the last picture.
    std::vector<SDL_Rect> areas =
        m_damage.Damage(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts, m_still.Commands());
    // A size or character first asked for by OnGUI comes in the next picture.
    if (m_fonts->Dirty())
        m_world.RequestRedraw();
    if (areas.empty())
        return;
    SDL_Renderer& renderer = m_surface->Renderer();
    m_surface->BeginPicture();
    m_still.Draw(renderer, *ImGui::GetDrawData(), areas, m_damage, kBackdrop);
    m_surface->EndPicture(areas);
    ++m_pictures;
    for (const auto& presented : m_presented)
        presented();
    if (m_pictures == 1) {
        for (const auto& first : std::exchange(m_firstPresented, {}))
            first();
        // The icon comes after the first picture, which decoding it delayed,
        // and after those told of that picture, who would count it in.
        ShowIcon();
    }
    m_shownThisFrame = true;
}

void FrontEnd::ShowIcon() {
    if (m_options.mode != Mode::Window || m_options.icon.empty())
        return;
    // SDL keeps its own copy of the icon: the decoded one is not kept.
    if (auto sprite = Resources::Read<Sprite>(m_options.icon))
        m_surface->SetIcon(sprite->Image());
}

void FrontEnd::RunOnGUI() {
    std::vector<Ref<Component>> live;
    for (const auto& object : m_world.Objects()) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy())
            continue;
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled())
                live.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : live) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled())
            continue;
        World::Guard("OnGUI", [&] { component->OnGUI(); });
    }
}

// --- capture ---

std::optional<RgbaImage> FrontEnd::CapturePhone() {
    if (m_drawing)
        return std::nullopt;
    const bool changed = std::exchange(m_changedSincePicture, false);
    if (m_world.ConsumeRedraw() || changed || m_pictures == 0)
        DrawPicture();
    // A picture drawn only now may have asked for characters or sizes it
    // did not have yet (OnGUI's); a screen that draws on change has them
    // from its earlier pictures.
    if (m_options.drawing == Drawing::OnCapture && m_fonts->Dirty())
        DrawPicture();
    return ReadPhone();
}

std::optional<RgbaImage> FrontEnd::ReadPhone() {
    const PixelRect& phone = m_layout.Phone();
    glm::ivec2 size = m_surface->PixelSize();
    SDL_Rect area{static_cast<int>(phone.x), static_cast<int>(phone.y),
                  static_cast<int>(std::lround(phone.width)),
                  static_cast<int>(std::lround(phone.height))};
    // A shaking phone may stand a little past the left edge.
    if (area.x < 0) {
        area.w += area.x;
        area.x = 0;
    }
    area.w = std::min(area.w, size.x - area.x);
    area.h = std::min(area.h, size.y - area.y);
    return m_surface->ReadPixels(area);
}

bool FrontEnd::SaveScreenshot(const std::string& path, std::string* error) {
    std::optional<RgbaImage> image = CapturePhone();
    if (!image) {
        if (error)
            *error = "cannot write '" + path + "': the picture could not be read";
        return false;
    }
    return PngFile::Write(path, *image, error);
}

void FrontEnd::RequestCapture(std::string path) {
    m_captures.push_back(std::move(path));
}

void FrontEnd::SetRecordButton(DevicePanelView::RecordButton button) {
    m_panelView.SetRecordButton(std::move(button));
    m_world.RequestRedraw();
}

glm::vec2 FrontEnd::CanvasToWindow(glm::vec2 canvas) const {
    return m_layout.CanvasToPixel(canvas) / m_surface->PointerScale();
}

// --- the loop ---

void FrontEnd::Wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void FrontEnd::Run(double seconds) {
    ClockSource& clock = m_world.Clock();
    VirtualClockSource* virtualClock = m_world.VirtualClock();
    bool window = m_options.mode == Mode::Window;
    // Virtual time never sleeps, so nothing needs to wake it.
    std::optional<IdleSleep> idleSleep;
    if (!virtualClock)
        idleSleep.emplace(window ? IdleSleep::Kind::Window : IdleSleep::Kind::Headless);
    FramePacer pacer([&clock] { return clock.RealSeconds(); },
                     [this, virtualClock, window, &idleSleep](double wait) {
                         if (virtualClock) {
                             virtualClock->Advance(wait);
                             return;
                         }
                         m_world.NoteSleep(wait);
                         // A long sleep ends early for input or another
                         // thread's work; a short one keeps the frame's pace.
                         if (!window || wait > FramePacer::kFramePeriod)
                             idleSleep->Sleep(wait);
                         else
                             std::this_thread::sleep_for(std::chrono::duration<double>(wait));
                     });
    double start = clock.RealSeconds();
    while (!Application::QuitRequested() && !m_closed) {
        double elapsed = clock.RealSeconds() - start;
        if (seconds >= 0.0 && elapsed >= seconds - 1e-9)
            break;
        const double begun = clock.RealSeconds();
        const std::string scene = m_world.ActiveSceneName();
        PollEvents();
        m_shownThisFrame = false;
        m_world.Frame();
        if (virtualClock) {
            pacer.EndFrame(false);
            continue;
        }
        // Only on the real clock: a scenario's trace is the same on every run.
        if (m_shownThisFrame)
            m_vitals.Add(scene, clock.RealSeconds() - begun);
        if (m_world.SceneChangedInLastFrame()) {
            pacer.StartNextAtOnce();
            continue;
        }
        // Idle: no picture, no input, nothing due soon. Work from other
        // threads wakes the sleep (LoopWake); kMaxIdleSleep only bounds
        // what nothing announces.
        double idle = 0.0;
        if (!m_shownThisFrame && m_inputFrames == 0 && !m_fonts->Dirty())
            idle = std::min(m_world.QuietFor(), kMaxIdleSleep);
        if (seconds >= 0.0)
            idle = std::min(idle, std::max(0.0, seconds - (clock.RealSeconds() - start)));
        pacer.EndFrame(m_shownThisFrame && m_surface->VSync(), idle);
    }
    m_vitals.Report();
}

int FrontEnd::RunAndCapture(double seconds, const std::string& file) {
    Run(seconds);
    std::string error;
    if (!SaveScreenshot(file, &error)) {
        Debug::LogError("Screenshot: " + error);
        return 1;
    }
    return 0;
}

void FrontEnd::PollEvents() {
    if (m_options.mode != Mode::Window)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

// --- input ---

InputScene FrontEnd::Scene() {
    m_sceneWidgets = WidgetLayout::Collect(m_world, m_layout);
    return {m_layout, m_sceneWidgets, m_gui->Rects()};
}

void FrontEnd::Pointer(glm::vec2 position, int change) {
    m_imguiInput.Move(position.x, position.y);
    // The GUI takes presses even while the gate is closed: its buttons then
    // refuse them, all but the home screen's, which is how the app resumes.
    const bool toApp = AppInputGate::Open();
    if (change != 0)
        m_imguiInput.Button(change > 0);
    m_pointer = position;
    if (!toApp) {
        m_input.PointerLeave();
        NoteInput();
        return;
    }
    InputScene scene = Scene();
    if (change > 0) {
        m_scroll.PointerDown(position, scene);
        m_input.PointerDown(position, scene);
    }
    if (change < 0) {
        m_scroll.PointerUp();
        m_input.PointerUp(position, scene);
    }
    if (change == 0) {
        // A press that drags a list scrolls it and presses nothing.
        if (m_scroll.PointerMove(position, scene) || m_scroll.Dragging())
            m_input.PointerLeave();
        else
            m_input.PointerMove(position, scene);
    }
    NoteInput();
}

void FrontEnd::HandleEvent(const SDL_Event& event) {
    glm::vec2 scale = m_surface->PointerScale();
    glm::vec2 pixels = m_surface->PixelSize();
    switch (event.type) {
        case SDL_QUIT:
            m_closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                m_closed = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                if (auto* window = dynamic_cast<WindowSurface*>(m_surface.get()))
                    window->KeepMinimumSize();
            // An unchanged picture is not drawn again, but an uncovered
            // window must be shown it again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED && m_pictures > 0)
                m_surface->ShowAgain();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                m_imguiInput.Leave();
                m_input.PointerLeave();
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                m_world.NotifyFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
                m_minimised = true;
                PauseSwitch::SetPaused(true);
            }
            // Restoring also ends a maximised state; only undo our own pause.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && m_minimised) {
                m_minimised = false;
                PauseSwitch::SetPaused(false);
            }
            NoteInput();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            m_damage.Invalidate();
            m_world.RequestRedraw();
            break;
        case SDL_MOUSEMOTION:
            // Touches come as finger events; SDL's mouse copies of them are dropped.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(glm::vec2(event.motion.x, event.motion.y) * scale, 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Pointer(glm::vec2(event.button.x, event.button.y) * scale,
                        event.type == SDL_MOUSEBUTTONDOWN ? 1 : -1);
            break;
        case SDL_MOUSEWHEEL:
            m_imguiInput.Wheel(event.wheel.preciseY);
            if (AppInputGate::Open())
                m_scroll.Wheel(m_pointer, event.wheel.preciseY, Scene());
            NoteInput();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            glm::vec2 position(event.tfinger.x * pixels.x, event.tfinger.y * pixels.y);
            Pointer(position, event.type == SDL_FINGERDOWN ? 1
                              : event.type == SDL_FINGERUP ? -1
                                                           : 0);
            if (event.type == SDL_FINGERUP) {
                m_imguiInput.Leave();
                m_input.PointerLeave();
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (!AppInputGate::Open())
                break;
            bool handled = m_input.Key(event.key.keysym.sym,
                                       KeyMods{(event.key.keysym.mod & KMOD_SHIFT) != 0,
                                               (event.key.keysym.mod & KMOD_CTRL) != 0},
                                       event.key.repeat != 0);
            // Only paging looks at the widgets; laying them out walks the whole world.
            if (!handled && ScrollRouter::PageKey(event.key.keysym.sym)) {
                InputScene scene = Scene();
                handled = m_scroll.Key(event.key.keysym.sym, m_input.Focused(), m_pointer, scene);
            }
            if (handled)
                NoteInput();
            break;
        }
        case SDL_TEXTINPUT:
            if (AppInputGate::Open() && m_input.TextTyped(event.text.text))
                NoteInput();
            break;
        default:
            break;
    }
}

}  // namespace rt
