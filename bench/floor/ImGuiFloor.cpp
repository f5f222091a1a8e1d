// The floor of a first picture on this machine: SDL and Dear ImGui open a
// window of the app's size and present one ImGui window, nothing more. Its
// command line is the part of the app's that the start-up benchmark uses:
//   imgui_floor [--run-for SECONDS] [--trace FILE] [--data-dir DIR] [--renderer software|gpu]
// The trace gets one line, {"kind":"first-frame","epochNs":N}, written once
// the first picture has been presented.
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Wall-clock time, unlike a steady clock's, can be compared with a time taken in another process.
long long EpochNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

int Usage() {
    std::fputs(
        "usage: imgui_floor [--run-for SECONDS] [--trace FILE] [--data-dir DIR] "
        "[--renderer software|gpu]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double runFor = 1.5;
    std::string trace;
    bool software = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a last argument standing alone is refused whatever its
        // name.
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (arg == "--run-for") {
            char* end = nullptr;
            runFor = std::strtod(value.c_str(), &end);
            // Text left after the number is refused, so "2s" fails, and so does a negative time.
            // With 0 the loop below never runs: no picture and no trace.
            if (*end != '\0' || runFor < 0)
                return Usage();
        } else if (arg == "--trace") {
            trace = value;
        } else if (arg == "--data-dir") {
            // Accepted so that the app's command line works here too; the value is not used.
            continue;
        } else if (arg == "--renderer" && (value == "software" || value == "gpu")) {
            software = value == "software";
        } else {
            return Usage();
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "imgui_floor: %s\n", SDL_GetError());
        return 1;
    }
    // Set before the window exists, so that SDL does not put its window surface on top of a 3D
    // renderer.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 860, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    // A failed window leaves the renderer null as well, so the one check below covers both calls.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE
                                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "imgui_floor: %s\n", SDL_GetError());
        return 1;
    }
    ImGui::CreateContext();
    // Keeps ImGui from reading or writing its imgui.ini layout file, which would add file work and
    // carry state between runs.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);

    const Uint64 start = SDL_GetTicks64();
    bool first = true;
    // The ticks are milliseconds, so the default 1.5 gives 1500. Time alone ends the loop: a quit
    // event is passed to ImGui and otherwise ignored.
    while (SDL_GetTicks64() - start < static_cast<Uint64>(runFor * 1000.0)) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            ImGui_ImplSDL2_ProcessEvent(&event);
        // Both backends must start their frame before ImGui::NewFrame, which uses the display size
        // and input they supply.
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::Begin("Floor");
        ImGui::TextUnformatted("One window, one line.");
        ImGui::End();
        ImGui::Render();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        SDL_RenderPresent(renderer);
        if (first && !trace.empty()) {
            // Taken straight after the present and before the file is opened, so the cost of
            // writing the trace is not in it.
            const long long presented = EpochNs();
            if (FILE* out = std::fopen(trace.c_str(), "w")) {
                std::fprintf(out, "{\"kind\":\"first-frame\",\"epochNs\":%lld}\n", presented);
                std::fclose(out);
            }
        }
        first = false;
        SDL_Delay(16);
    }
    // Taken down in reverse: the backends need the ImGui context, and the renderer belongs to the
    // window.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
