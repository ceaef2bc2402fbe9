#include "gui/shell/LaunchTable.hpp"

namespace zelkano::gui {
namespace {

constexpr bool kSub = true, kItem = false, kCloses = true, kStays = false;

// name, caption, parent submenu, window, submenu?, closes the main window?
constexpr MenuEntry kMenu[] = {
    {"sjcl", "1.数据处理", nullptr, nullptr, kSub, kStays},
    {"gsizh", "1.1 GSI->DAT", "sjcl", "GSI16转DAT", kItem, kCloses},
    {"tpkzdat", "1.2 拓普康->DAT", "sjcl", "Form18", kItem, kStays},
    {"nfzdat", "1.3 南方->DAT", "sjcl", "Form17", kItem, kStays},
    {"bdzdat", "1.4 宾得->DAT", "sjcl", "Form16", kItem, kStays},
    {"notdat", "1.5 NOT->DAT", "sjcl", nullptr, kItem, kStays},
    {"qzysjxz", "1.6 全站仪数据下载", "sjcl", "全站仪数据下载", kItem, kStays},
    {"zbxz", "1.7 坐标修正", "sjcl", "坐标修正", kItem, kCloses},
    {"gcyy", "2.工程应用", nullptr, nullptr, kSub, kStays},
    {"czjs", "2.1 测站计算", "gcyy", "测站计算", kItem, kCloses},
    {"zbjz", "2.2 坐标纠正", "gcyy", "坐标纠正", kItem, kCloses},
    {"fhdxjs", "2.3 附合导线计算", "gcyy", "附合导线计算", kItem, kStays},
    {"pqxjs", "2.4 平曲线计算", "gcyy", "平曲线计算", kItem, kCloses},
    {"dmcl", "2.5 断面处理", "gcyy", "断面处理", kItem, kCloses},
    {"cbd", "2.6 承包地", "gcyy", "Form26", kItem, kStays},
    {"dxfcl", "2.7 DXF处理", "gcyy", "Form23", kItem, kStays},
    {"gpszh", "2.8 GPS转换", "gcyy", "Form24", kItem, kStays},
    {"zhaijidi", "2.9 宅基地", "gcyy", "Form20", kItem, kCloses},
    {"Cadastral", "3.地籍应用", nullptr, nullptr, kSub, kStays},
    {"tbcw", "3.1 图斑错误文件转换", "Cadastral", "图斑错误文件转换", kItem, kCloses},
    {"dxcl", "3.2 街坊点线文件处理", "Cadastral", "街坊点线文件处理", kItem, kCloses},
    {"czcf", "3.3 查lab文件重复点", "Cadastral", "查lab文件重复点", kItem, kCloses},
    {"cdcf", "3.4 查dat文件重复点", "Cadastral", "查重复点", kItem, kCloses},
    {"lindlzh", "3.5 lin文件地类转换", "Cadastral", "lin文件地类转换", kItem, kCloses},
    {"lindlfx", "3.6 lin文件地类分析", "Cadastral", "lin文件地类分析", kItem, kCloses},
    {"linpx", "3.7 lin文件排序", "Cadastral", "lin文件排序", kItem, kCloses},
    {"xypx", "3.8 xy文件排序", "Cadastral", "XY文件排序", kItem, kCloses},
    {"tgsx", "3.9 统改属性", "Cadastral", "Form22", kItem, kStays},
    {"zdjc", "3.10 宗地检查", "Cadastral", "Form25", kItem, kStays},
    {"Cordinate", "4.坐标计算", nullptr, nullptr, kSub, kStays},
    {"DDZBZFS", "4.1 单点坐标正反算", "Cordinate", "单点坐标正反算", kItem, kCloses},
    {"DDZFS", "4.2 大地正反算", "Cordinate", "Form27", kItem, kCloses},
    {"tfhjs", "4.3 图幅号计算", "Cordinate", "Form11", kItem, kCloses},
    {"daihao", "4.4 带号计算", "Cordinate", "Form10", kItem, kCloses},
    {"huandai", "4.5 换带计算", "Cordinate", nullptr, kItem, kStays},
    {"Cross", "5.交会定点", nullptr, nullptr, kSub, kStays},
    {"qianjiao", "5.1 前方交会", "Cross", "角度前方交会", kItem, kCloses},
    {"houjiao", "5.2 后方交会", "Cross", "Form3", kItem, kStays},
    {"cebian", "5.3 测边交会（距离交会）", "Cross", "测边交会", kItem, kCloses},
    {"shuanghou", "5.4 双点后方交会", "Cross", "Form2", kItem, kStays},
    {"xitong", "6.系统工具", nullptr, nullptr, kSub, kStays},
    {"xtyy", "6.1 系统应用", "xitong", "系统应用", kItem, kCloses},
    {"wlyy", "6.2 网络应用", "xitong", "Form12", kItem, kStays},
    {"xyrwt", "6.3 显示/隐藏任务条", "xitong", "Form5", kItem, kStays},
    {"wjplgm", "6.4 文件改名", "xitong", "Form7", kItem, kStays},
    {"shiyong", "7.实用工具", nullptr, nullptr, kSub, kStays},
    {"wjjcz", "7.1 文件夹操作", "shiyong", "Form13", kItem, kStays},
    {"wenjiancaozuo", "7.2 文件操作", "shiyong", nullptr, kSub, kStays},
    {"huishouzhan1", "7.2.1 删除到回收站/清空回收站", "wenjiancaozuo", "Form14", kItem, kStays},
    {"huishouzhan2", "7.2.2 查询回收站信息", "wenjiancaozuo", "Form15", kItem, kStays},
    {"qqjietu", "7.3 QQ截图", "shiyong", "Form19", kItem, kStays},
    {"pmjt", "7.4 屏幕截图", "shiyong", "Form6", kItem, kStays},
    {"wbcl", "7.5 文本批量处理", "shiyong", "文本处理工具", kItem, kStays},
    {"wbpp", "7.6 文本匹配", "shiyong", nullptr, kItem, kStays},
    {"sxgj", "7.7 数学工具", "shiyong", "数学工具", kItem, kCloses},
    {"qtyy", "8.其他应用", nullptr, nullptr, kSub, kStays},
    {"ceshiye", "8.1 测试页", "qtyy", "Form4", kItem, kStays},
    {"guanyu", "关于", nullptr, nullptr, kSub, kStays},
    {"banben", "版本说明", "guanyu", "关于Zelkano", kItem, kStays},
    {"sysm", "使用说明", "guanyu", "Form8", kItem, kStays},
};

// name, caption, left, top, width, height (twips), window
constexpr ButtonEntry kButtons[] = {
    {"Command1", "图斑错误文件转换", 4788, 120, 1200, 700, "图斑错误文件转换"},
    {"Command2", "街坊点线文件处理", 1811, 120, 1275, 700, "街坊点线文件处理"},
    {"Command3", "文本批量处理", 6240, 120, 960, 700, "文本处理工具"},
    {"Command4", "查dat文件重复点", 3337, 120, 1200, 700, "查重复点"},
    {"Command5", "单点坐标正反算", 360, 120, 1200, 675, "单点坐标正反算"},
    {"Command6", "宾得->DAT", 4800, 960, 1200, 525, "Form16"},
    {"Command7", "拓普康->DAT", 7680, 960, 1440, 525, "Form18"},
    {"Command8", "GSI->DAT", 1800, 975, 1200, 525, "GSI16转DAT"},
    {"Command9", "坐标纠正", 6120, 4560, 1125, 525, "坐标纠正"},
    {"Command10", "测边交会", 8400, 120, 720, 700, "测边交会"},
    {"Command11", "断面处理", 7440, 4560, 1125, 525, "断面处理"},
    {"Command12", "图号计算", 4800, 4560, 1125, 525, "Form11"},
    {"Command13", "坐标修正", 6120, 5235, 1125, 525, "坐标修正"},
    {"Command14", "带号计算", 4800, 5235, 1125, 525, "Form10"},
    {"Command15", "数学工具", 7440, 5235, 1125, 525, "数学工具"},
    {"Command16", "", 8760, 5235, 1125, 525, nullptr},
    {"Command17", "系统应用", 8760, 4560, 1125, 525, "系统应用"},
    {"Command18", "南方->DAT", 3360, 960, 1275, 525, "Form17"},
    {"Command19", "文件改名", 7440, 120, 720, 700, "Form7"},
    // The button says 屏幕截图 but opens the QQ screenshot window, not "7.4 屏幕截图".
    {"Command20", "屏幕截图", 6960, 1680, 1200, 525, "Form19"},
    {"Command21", "统改属性", 360, 960, 1200, 525, "Form22"},
    // The only way to open the NOT converter: its menu item does nothing.
    {"Command22", "NOT->DAT", 6240, 975, 1200, 525, "Form21"},
    {"Command23", "DXF处理", 360, 1680, 1200, 525, "Form23"},
    {"Command24", "GPS转换", 3480, 4560, 1125, 525, "Form24"},
    {"Command25", "宗地检查", 3480, 5235, 1125, 525, "Form25"},
    {"Command26", "承包地", 2280, 4560, 975, 525, "Form26"},
    {"Command27", "宅基地", 2280, 5280, 975, 525, "Form20"},
};

}  // namespace

std::span<const MenuEntry> MenuEntries() { return kMenu; }
std::span<const ButtonEntry> QuickLaunchButtons() { return kButtons; }

}  // namespace zelkano::gui
