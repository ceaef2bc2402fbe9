// DXF tools: the homestead tables (homestead table, survey form data, text style replacement).
// Drawings are read as raw bytes.
#include <filesystem>
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/DxfLineList.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/HomesteadTables.hpp"

namespace zelkano::cli {

Action DefineHomesteadTable(CLI::App& command) {
    struct Options {
        InputOutput io;
        HomesteadOptions table;
        std::string radius = "2";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "宗地图（DXF）", "宅基地表（CSV；- 为标准输出）");
    command.add_option("--owner-layer", o->table.ownerLayer, "权利人图层名")->default_str("户主名");
    AddNumberOption(command, "--radius", o->radius, "识别半径，米：大于 0")->default_str("2");
    command.footer(
        "MJZJ 层的面积注记与权利人图层的户主名注记（单行或多行文字）配对：每个户主名，按图中顺序与距离小于半径的"
        "每个面积注记各写一行“户主名,面积,人均面积,标记”，面积与人均面积保留两位小数（最短形式）；户主名 4 字以内"
        "按 1 人，5-7 字 2 人，8-11 字 3 人，更多 4 人；人均面积乘人数不等于面积时标记为“否”。没有面积注记的户主名"
        "随后各写一行。户主名含逗号的不出表；超过 9999 行不出表；超过 9999999 行的图形只读前 9999999 行。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kHomesteadMaxLines);
        HomesteadOptions options = o->table;
        options.radius = NumberOf(o->radius);
        WriteAndReport(context, o->io,
                       HomesteadTable(drawing, options, context.inputEncoding, InputName(o->io.input)));
    };
}

Action DefineSurveyFormData(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string marker = "AcDb2dVertex";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "宗地图（DXF）", "基础信息表（TXT，追加；- 为标准输出）");
    command.add_option("--vertex-marker", o->marker, "界址线识别符：界址点所在行的内容")->default_str("AcDb2dVertex");
    command.footer(
        "每个权利人（扩展数据 QLR）为一宗地，写一行 18 列：权利人、身份证号码、家庭成员、人口数、修建日期、使用权面积、"
        "宗地面积（由其后的界址点算出，两位小数，顺时针为正）、权属性质、使用权类型、批准土地用途、通讯地址、宗地号、"
        "图幅号、土地坐落、东至、南至、西至、北至；各属性取自该宗地所在的图元，缺少的留空。先写表头。"
        "超过 99999 宗地或一宗地超过 99 个界址点不出表；超过 49999999 行的图形只读前 49999999 行。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kSurveyFormMaxLines);
        WriteAndReport(context, o->io,
                       SurveyFormData(drawing, o->marker, context.inputEncoding, InputName(o->io.input)),
                       WriteMode::Append);
    };
}

Action DefineDxfTextstyle(CLI::App& command) {
    struct Options {
        std::string folder, oldName = "HZ", newName = "宋体";
    };
    auto o = std::make_shared<Options>();
    command.add_option("FOLDER", o->folder, "图形所在文件夹：其中每个 .dxf 文件（不分大小写）")->required();
    command.add_option("--old", o->oldName, "将所有DXF文件中的字体")->default_str("HZ");
    command.add_option("--new", o->newName, "替换为")->default_str("宋体");
    command.footer(
        "每个图形中，某行等于 --old、其上一行为“  7”、再上两行为“ 41”的，改为 --new；其余各行原样保留。"
        "有改动的图形就地改写（全部写成才替换，写不成一个就都不改）。超过 9999999 行的图形其后各行原样保留。");
    return [o](const CliContext& context) {
        RefuseLineBreak(o->newName, "替换为");
        const std::string oldName = EncodeText(o->oldName, context.inputEncoding);
        const std::string newName = EncodeText(o->newName, context.inputEncoding);
        const std::vector<std::filesystem::path> drawings = DrawingsOfFolder(o->folder);
        RunOutputs outputs(context, {});
        ToolResult result;
        for (const auto& path : drawings) {
            const DxfLineList drawing(ReadInput(path.string()), kTextStyleMaxLines);
            const std::vector<DxfLineEdit> edits = TextStyleEdits(drawing, oldName, newName);
            if (edits.empty()) continue;
            OutputFile& file = outputs.Files().Add(path).Raw();
            WriteDxf(drawing, edits, [&](std::string_view bytes) { file.Write(bytes); });
        }
        outputs.Commit();
        result.message = TextStyleMessage(drawings.size());
        Report(context, result);
    };
}

}  // namespace zelkano::cli
