#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace korvallo {

void ShowMessageBox(const char* title, const char* text) {
    // Without a display this fails quietly; the caller has printed the text already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
}

}  // namespace korvallo
