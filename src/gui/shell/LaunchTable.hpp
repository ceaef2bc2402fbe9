#pragma once
// The launch table of the main window: every menu item and quick-launch button, as data. The main
// window builds its menu tree and buttons from it; a click opens the entry's window (nothing when
// the entry has none or the window is not built yet) and, for menu entries marked so, then closes
// the main window.
#include <span>

namespace zelkano::gui {

struct MenuEntry {
    const char* name;     // object name, pinyin of the caption ("daihao")
    const char* caption;  // "4.4 带号计算"
    const char* parent;   // object name of the submenu it belongs to; nullptr for the menu bar
    const char* window;   // object name of the window it opens; nullptr for submenus and no-action items
    bool submenu;
    bool closesMain;
};

struct ButtonEntry {
    const char* name;              // "Command14"
    const char* caption;           // "带号计算"
    int left, top, width, height;  // twips within the client area (15 twips = 1 pixel)
    const char* window;            // nullptr: no action
};

std::span<const MenuEntry> MenuEntries();
std::span<const ButtonEntry> QuickLaunchButtons();

// Twips (1/1440 inch) as the window designer measured them, in pixels at 96 dpi.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace zelkano::gui
