/*
 * Runs ImGui on the window's existing SDL renderer. Events go to ImGui as they arrive, and its
 * capture flags decide whether the game sees them too. Draw then runs one whole ImGui frame: it
 * begins the frame, lets the registered panels build their windows, and turns the resulting draw
 * lists into SDL geometry calls. The font atlas is uploaded once, at construction. Without the
 * ImGui headers only two stubs are built, and callers get no overlay.
 */
#include "engine/backend/sdl/imgui_overlay.hpp"

#if __has_include(<imgui.h>) && __has_include(<backends/imgui_impl_sdl.h>)
#define VG_WITH_IMGUI 1
#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#else
#define VG_WITH_IMGUI 0
#endif

namespace vg {

#if VG_WITH_IMGUI

namespace {

// Feeds ImGui's triangles to the SDL renderer the window already presents with.
class ImGuiOverlay : public DebugOverlay {
  public:
    ImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
        IMGUI_CHECKVERSION();
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // no imgui.ini next to the game
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // ImGui builds the atlas here and keeps ownership of the pixels; they are only copied into
        // the texture.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        font_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (font_) {
            SDL_UpdateTexture(font_, nullptr, pixels, w * 4);
            SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
        }
        // ImGui stores this id in its draw commands, and Submit gets it back through GetTexID as
        // the texture to draw with.
        io.Fonts->SetTexID(font_);
    }
    ~ImGuiOverlay() override {
        // The SDL platform part keeps its state in the ImGui context, so it shuts down while that
        // context still exists.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context_);
        if (font_) SDL_DestroyTexture(font_);
    }
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    bool HandleEvent(const SDL_Event& event) override {
        // ImGui sees every event handed in, even those the game gets as well, so its mouse and key
        // state stays current.
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& io = ImGui::GetIO();
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL:
                return io.WantCaptureMouse;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_TEXTINPUT:
                // F12 is passed on even while ImGui holds the keyboard; otherwise the overlay
                // could not be closed while typing in a panel.
                return io.WantCaptureKeyboard && event.key.keysym.sym != SDLK_F12;
            default:
                return false;
        }
    }

    void Draw() override {
        // The platform part goes first: it sets the display size and frame time that
        // ImGui::NewFrame reads.
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        const auto& panels = DebugPanels::All();
        if (panels.empty()) {
            ImGui::Begin("Debug");
            ImGui::Text("%.1f frames a second", double(ImGui::GetIO().Framerate));
            ImGui::End();
        }
        for (const auto& panel : panels) {
            // Begin returns false for a collapsed or fully clipped window, which skips the panel's
            // work, but End must be called either way.
            if (ImGui::Begin(panel.name.c_str())) panel.draw();
            ImGui::End();
        }
        ImGui::Render();
        Submit(*ImGui::GetDrawData());
    }

  private:
    void Submit(const ImDrawData& data) {
        SDL_Rect oldClip;
        // Drawing changes the renderer's clip rectangle, so the caller's is kept and put back at
        // the end.
        SDL_RenderGetClipRect(renderer_, &oldClip);
        float scaleX = data.FramebufferScale.x, scaleY = data.FramebufferScale.y;
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList* list = data.CmdLists[n];
            const ImDrawVert* vertices = list->VtxBuffer.Data;
            const ImDrawIdx* indices = list->IdxBuffer.Data;
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback) {
                    cmd.UserCallback(list, &cmd);
                    continue;
                }
                // ClipRect holds two corners, not a corner and a size: with no offset and a scale
                // of 1, (10, 20, 110, 70) becomes a 100 x 50 rectangle at (10, 20).
                ImVec2 lo((cmd.ClipRect.x - data.DisplayPos.x) * scaleX,
                          (cmd.ClipRect.y - data.DisplayPos.y) * scaleY);
                ImVec2 hi((cmd.ClipRect.z - data.DisplayPos.x) * scaleX,
                          (cmd.ClipRect.w - data.DisplayPos.y) * scaleY);
                if (hi.x <= lo.x || hi.y <= lo.y) continue;
                SDL_Rect clip{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
                SDL_RenderSetClipRect(renderer_, &clip);
                const ImDrawVert* v = vertices + cmd.VtxOffset;
                // SDL reads positions, colours and texture coordinates straight from ImGui's
                // interleaved vertices, using the vertex size as stride. Indices count from
                // VtxOffset, so the base pointer moves by it and the vertex count shrinks by it.
                SDL_RenderGeometryRaw(
                    renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x,
                    sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&v->col),
                    sizeof(ImDrawVert), &v->uv.x, sizeof(ImDrawVert),
                    list->VtxBuffer.Size - int(cmd.VtxOffset), indices + cmd.IdxOffset,
                    int(cmd.ElemCount), sizeof(ImDrawIdx));
            }
        }
        // SDL reports an empty rectangle when clipping was off; nullptr turns it off again.
        SDL_RenderSetClipRect(renderer_, oldClip.w > 0 ? &oldClip : nullptr);
    }

    SDL_Renderer* renderer_;
    ImGuiContext* context_ = nullptr;
    SDL_Texture* font_ = nullptr;
};

}  // namespace

bool ImGuiOverlayAvailable() { return true; }

std::unique_ptr<DebugOverlay> MakeImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer) {
    return std::make_unique<ImGuiOverlay>(window, renderer);
}

#else

bool ImGuiOverlayAvailable() { return false; }

std::unique_ptr<DebugOverlay> MakeImGuiOverlay(SDL_Window*, SDL_Renderer*) { return nullptr; }

#endif

}  // namespace vg
