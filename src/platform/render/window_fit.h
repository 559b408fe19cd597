// Where the game window opens: at most the usable part of the display (the
// screen less panels and task bars), keeping the wanted shape, centred on it.
#pragma once

namespace engine {

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

// `usable` is the display's usable rectangle; an empty one leaves the wanted size.
WindowPlace fit_window(int wanted_width, int wanted_height, const WindowPlace& usable);

}  // namespace engine
