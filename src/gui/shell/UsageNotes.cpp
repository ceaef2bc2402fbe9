/*
 * Builds the text of the usage-notes window from fixed UTF-8 paragraphs: a heading, a preface, the
 * general notes, a heading for the tools, then one numbered paragraph per tool window.
 * UsageNotesText takes a WindowRegistry and includes a tool's paragraph only when the registry
 * finds a window with that object name, so the printed notes follow the windows actually built.
 * ToolNotes exposes the same tool table in menu order. IsToolWindow answers from a separate list
 * of windows that have no paragraph of their own.
 */
#include "gui/shell/UsageNotes.hpp"

#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {
namespace {

const char* const kHeading = "--------------------------------Zelkano090922说明--------------------------------";

const char* const kPreface =
    "    测量内业中有许多重复、琐碎的数据处理工作：全站仪下载的数据要整理成 CASS 能展点的坐标文件，地籍建库前"
    "的点线文件和图形要逐一检查，坐标、交会、换带等计算要反复进行。本程序把这些工作做成一个个小工具，"
    "每个工具只做一件事。各工具都按实际工作中遇到的数据格式编写，未必适合所有情况，使用前请先用少量数据试算，"
    "核对结果无误后再批量处理。";

// Each entry becomes one paragraph of the text. The entries carry their own "（n）" numbers inside
// the strings, so adding or reordering a note means renumbering the strings by hand.
const char* const kNotes[] = {
    "（1）运行环境：程序在 Linux 桌面上运行，所需的 Qt 6 与 ICU 由 scripts/install-deps.sh 一并安装；"
    "文件改名中的繁简转换需要程序所在文件夹中的对照表 F2J.txt（随程序生成）。",
    "（2）菜单中尚未完成的项目点击后没有反应。部分菜单项打开工具后会关闭主窗口，快捷按钮打开工具时主窗口保留；"
    "各工具窗口的“退出本模块”只关闭该工具，“退出Zelkano”只关闭主窗口，“退出所有”两者都关闭。",
    "（3）没有反应的菜单项所对应的工具尚未完成，请不要依赖它们。发现计算或转换错误时，请把输入文件、所选的选项"
    "和程序的提示一并报告给维护者。",
    "（4）“3.地籍应用”中的工具用于地籍数据库建库前的数据整理与检查：街坊点线文件处理、lab 与 DAT 文件查重复点、"
    "lin 文件地类转换与分析、lin 与 xy 文件排序、图形属性统改与宗地检查。",
    "（5）各工具只读取纯文本文件（代码页 936 即 GBK 编码，CR LF、LF 或 CR 换行均可）；Word、Excel 等文件请先另存为"
    "文本文件。不是文本的文件会被拒绝，并指出出错的行。",
    "（6）角度一律按度分秒连写输入，与南方 PA2004 相同：30度25分36.49秒输入为 30.253649；长度单位一律为米。",
    "（7）写出文件时先写临时文件，全部成功后才替换目标文件；输入有误时不写任何文件，已有文件保持原样。"
    "日志、报告等固定名称的文件写入“8.其他应用 → 输出文件夹设置…”选定的文件夹。",
    "（8）同样的工作也可以在命令行中完成：zelkano list 列出全部命令，zelkano help 命令名 显示用法，"
    "命令写出的文件与窗口写出的完全相同，便于批量处理。",
};

// Marks where the general notes end and the numbered tool paragraphs begin.
const char* const kToolsHeading = "*************************可用模块功能说明*************************";

// One paragraph per tool window, in the order of the menu.
const ToolNote kToolNotes[] = {
    {"GSI16转DAT",
     "GSI->DAT：把徕卡全站仪导出的 GSI-16 或 GSI-8 坐标文件转为 CASS 展点用的 DAT 文件，可选带编码或不带编码。"
     "例如 GSI 记录\n    *110001+0000000000009001 81..10+0000000698461250 82..10+0000000173420118 "
     "83..10-0000000000000087\n转为\n    1,9001,698461.250,173420.118,-.087\n"
     "（点号,编码,Y东坐标,X北坐标,高程）。没有坐标的观测块跳过并提示。"},
    {"Form18",
     "拓普康->DAT：把拓普康 GTS-100 系列下载的坐标文件转为 DAT 文件，点名可保留或按 1、2、3……重新编号，编码可保留或"
     "去掉。原始观测文件不是坐标文件，会被拒绝。"},
    {"Form17",
     "南方->DAT：南方 NTS-960 下载的坐标文件转为 DAT 文件；NTS305B 的原始下载文件先整理成每行一条记录再转换；"
     "PA2004 正算成果转为 DAT 文件，DAT 文件转为 PA2004 反算的输入数据（追加在已有文件之后）。"},
    {"Form16", "宾得->DAT：把宾得全站仪的坐标文件转为 DAT 文件，点号重新编为 1、2、3……，转换后程序结束。"},
    {"Form21", "NOT->DAT：把 NOT 高程注记文件转为 DAT 文件，同一点只写一次，高程保留两位小数。"},
    {"坐标修正",
     "坐标修正：DAT 文件的 Y、X、Z 各加一个常数（默认 400000、3000000、0），把独立坐标移到国家坐标系中；编码可保留、"
     "去掉左端的数字序号、与点号合并或置空。"},
    {"街坊点线文件处理",
     "街坊点线文件处理：由一个街坊的 lab 界址点文件、line 界址线文件和街坊外围文件生成 xy 与 lin 文件，同时检查"
     "重复界址点、超出限长的界址边、错误的地类号和街坊界址孤点，检查结果显示在信息窗口中并写入报告文件。"},
    {"查lab文件重复点", "查lab文件重复点：找出 X、Y 差值都在限差以内的 lab 点对，写入结果文件。"},
    {"查重复点",
     "查dat文件重复点：按距离半径或坐标增量找出 DAT 文件中的重复点对；也可剔除每对近点中的后一点，或提取高程在"
     "给定区间内的点。"},
    {"lin文件地类转换", "lin文件地类转换：把 lin 文件中的旧地类代码转为第二次土地调查的地类代码。"},
    {"lin文件地类分析", "lin文件地类分析：列出 lin 文件中出现过的全部地类。"},
    {"lin文件排序", "lin文件排序：lin 文件按宗地顺序号升序或降序排列。"},
    {"XY文件排序", "xy文件排序：xy 文件按点号升序或降序排列。"},
    {"Form22",
     "统改属性：在 CASS 图形（DXF）中把某一地类代码的图斑线批量改为另一个代码；检查并补全宗地号等宗地属性，"
     "错误写入“错误记录.txt”。图形中未改动的行保持原样。"},
    {"Form25",
     "宗地检查：检查图形中各宗地界址线的重复界址点、相邻宗地共边上的漏点和界址线交叉，写出检查日志和供 AutoCAD "
     "定位用的脚本。"},
    {"单点坐标正反算", "单点坐标正反算：由已知点、距离和方位角计算新点坐标；由两点坐标计算距离和方位角。"},
    {"Form27",
     "大地正反算：在北京54、西安80、WGS84、CGCS2000 椭球上进行高斯-克吕格投影的正算和反算（3°或6°带），可单点计算，"
     "也可对“点号,B,L”文件成批计算；另有 Web 墨卡托坐标与经纬度的互换。"},
    {"Form11", "图幅号计算：由经纬度计算各比例尺的国家基本比例尺图幅号，或由图幅号计算图廓角点。"},
    {"Form10", "带号计算：计算测区两个下角点经度所在的 3°或 6°带号、中央子午线经度，以及点位于中央子午线的哪一侧。"},
    {"角度前方交会", "前方交会：由两个已知点和两个观测角计算交会点，可单点计算，也可对观测文件成批计算。"},
    {"Form3", "后方交会：由三个已知点和测站上观测的两个角计算测站坐标；测站位于危险圆附近时给出提示。"},
    {"测边交会", "测边交会（距离交会）：由两个已知点和两条距离计算交会点，可单点计算，也可成批计算。"},
    {"Form2", "双点后方交会：由两个已知点和两个测站上观测的四个角计算两个测站的坐标。"},
    {"数学工具",
     "数学工具：计算器（加减乘除，结果取 2、3、4 或 15 位小数，并给出平方、开根、倒数、立方、ln、lg），度分秒与"
     "弧度、十进制度的换算，阶乘，度分秒角的三角函数，整数次方，长度、面积、质量、容积、温度的单位换算，二、八、"
     "十、十六进制转换（32 位整数），利息、增长和房贷计算。各项在输入的同时算出，无需按钮。菜单“数学1版”打开"
     "等差数列累加、连乘和排列组合的计算。"},
};

// Windows that are not tools of their own and so have no paragraph: the About and notes windows,
// the message window of the block run and the series window of the math tools.
const char* const kNotTools[] = {"关于Zelkano", "Form8", "form1", "Form9"};

}  // namespace

// A span over the static table, so it stays valid for the whole run. It lists every entry,
// registered or not, in table order.
std::span<const ToolNote> ToolNotes() { return kToolNotes; }

// A linear scan of kNotTools by exact string match. Any name not listed there counts as a tool,
// including a name that is empty or unknown.
bool IsToolWindow(const QString& window) {
    for (const char* name : kNotTools)
        if (window == QString::fromUtf8(name)) return false;
    return true;
}

QString UsageNotesText(const WindowRegistry& registry) {
    QStringList paragraphs{kHeading, kPreface};
    for (const char* note : kNotes) paragraphs << note;
    paragraphs << kToolsHeading;
    // The number goes up only when a paragraph is added, so unregistered tools leave no gaps. For
    // example, if only the first and third table entries are found, they appear as "1." and "2.".
    int number = 0;
    for (const ToolNote& note : kToolNotes)
        if (registry.Find(QString::fromUtf8(note.window)))
            paragraphs << QString("%1.%2").arg(++number).arg(QString::fromUtf8(note.text));
    // The paragraphs are joined with single newlines and no trailing one. A paragraph with
    // embedded "\n", such as the GSI record example, spans several lines of the text.
    return paragraphs.join("\n");
}

}  // namespace zelkano::gui
