#include "gui/convert/ConverterWindow.hpp"

#include "core/common/TextFile.hpp"

namespace zelkano::gui {

bool ConverterWindow::ConvertFile(const QString& input, const QString& saveFilter, const Converter& convert,
                                  WriteMode mode) {
    if (input.isEmpty()) {
        ShowMessage("请先点“选择文件”选择要转换的文件！");
        return false;
    }
    const QString output = ChooseSaveFile(saveFilter);
    if (output.isEmpty()) return false;
    const std::filesystem::path in(FromQ(input)), target(FromQ(output));
    RunTool("正在转换…", {in}, [&](OutputSet& outputs) {
        ConvertResult result = convert(ReadInputText(in), DisplayName(in));
        outputs.AddLines(target, result.lines, mode);
        return result;
    });
    return true;
}

}  // namespace zelkano::gui
