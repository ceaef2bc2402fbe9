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
    ConvertResult result;
    RunLong("正在转换…", [&] {
        const std::filesystem::path in(FromQ(input));
        result = convert(DecodeOwnedText(ReadFileBytes(in)), DisplayName(in));
        WriteTextLines(std::filesystem::path(FromQ(output)), result.lines, TextEncoding::Cp936, mode);
    });
    ShowResult(ToQ(result.message), result.warnings);
    return true;
}

}  // namespace zelkano::gui
