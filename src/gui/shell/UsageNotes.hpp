#pragma once
// The usage notes of the window "使用说明": the program's general notes, then one paragraph per
// tool, written for the surveyor. A tool's paragraph appears once its window is built, so the
// notes describe what the program really does.
#include <QString>

#include <span>

namespace zelkano::gui {

class WindowRegistry;

struct ToolNote {
    const char* window;  // object name of the tool's window
    const char* text;    // the paragraph, without its number
};

std::span<const ToolNote> ToolNotes();

// False for the windows that are no tool of their own (About, the notes, helper windows).
bool IsToolWindow(const QString& window);

// The whole text: heading, preface, the eight notes and the numbered paragraphs of the tools whose
// windows are registered, one paragraph a line.
QString UsageNotesText(const WindowRegistry& registry);

}  // namespace zelkano::gui
