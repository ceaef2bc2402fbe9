#pragma once
// The base of the converter windows: one input file in, one output file out, the closing message.
#include <functional>
#include <string>

#include "core/common/OutputFile.hpp"
#include "core/convert/FieldText.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace zelkano::gui {

class ConverterWindow : public ToolWindow {
    Q_OBJECT
public:
    using ToolWindow::ToolWindow;

protected:
    // The converter: the input decoded to UTF-8 and the input's name for messages → the result.
    using Converter = std::function<ConvertResult(std::string text, const std::string& file)>;

    // Asks for the output file with `saveFilter`, then reads `input`, converts it and writes the
    // output (one RunTool run) and shows the closing message and any warnings. Returns true when
    // the output was written, false when no input was chosen or the save dialog was cancelled.
    // Refused input, an output that is the input and a cancelled run throw and so end in the
    // handler's guard; nothing is written then.
    bool ConvertFile(const QString& input, const QString& saveFilter, const Converter& convert,
                     WriteMode mode = WriteMode::Replace);
};

}  // namespace zelkano::gui
