#include "core/drawing/LandClassChange.hpp"

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {

std::string LandClassChangeResult::Message() const {
    return "修改完毕！共修改图斑 " + GeneralText(static_cast<double>(changed)) + " 个，请检查！";
}

LandClassChangeResult ChangeLandClass(std::string_view dxf, std::string_view oldCode, std::string_view newCode,
                                      TextEncoding encoding, const ByteSink& out, std::size_t maxLines) {
    RefuseLineBreak(oldCode, "原线条地类代码");
    RefuseLineBreak(newCode, "批量修改为");
    const std::string oldBytes = EncodeText(oldCode, encoding);
    const std::string newBytes = EncodeText(newCode, encoding);
    LandClassChangeResult result;
    DxfWriter writer(out);
    DxfLineScanner scanner(dxf);
    // The two lines before the current one, as changed so far: a value that was just rewritten is
    // what the following lines see.
    std::string_view before1, before2;
    std::size_t lineCount = 0, unread = 0;
    std::size_t runStart = 0;  // start of the bytes not yet written, all unchanged lines ending in CR LF
    while (scanner.Next()) {
        std::string_view line = scanner.Line();
        bool rewrite = !scanner.EndsWithCrLf();
        if (lineCount < maxLines) {
            ++lineCount;
            if (line == oldBytes && before1 == "1000" && before2 == "DLDM") {
                line = newBytes;
                rewrite = true;
                ++result.changed;
            }
            before2 = before1;
            before1 = line;
        } else {
            ++unread;
        }
        if (!rewrite) continue;
        writer.Copy(dxf.substr(runStart, scanner.Start() - runStart));
        writer.Line(line);
        runStart = scanner.NextStart();
    }
    writer.Copy(dxf.substr(runStart));
    writer.Finish();
    if (unread > 0) {
        result.warnings.push_back("文件超过 " + CountText(maxLines) + " 行，其后的 " + CountText(unread) +
                                  " 行未检查，已原样写出");
        result.inputLeftUnread = true;
    }
    result.message = result.Message();
    return result;
}

}  // namespace zelkano
