// The command table: every `zelkano` command, in the order `zelkano list` shows them, with the
// window it mirrors (its object name, then the caption it opens under). Each area's commands are
// defined in the file named in its heading.
#include "cli/CliSupport.hpp"
#include "cli/Commands.hpp"

namespace zelkano::cli {

const std::vector<CommandSpec>& CommandTable() {
    static const std::vector<CommandSpec> table = {
        // ---- angle and number helpers (ShellCommands.cpp)
        {"angle", nullptr, "角度换算", "度分秒、弧度、十进制度之间的换算", DefineAngle},
        {"fanjian", nullptr, "繁简转换", "按 F2J.txt 对照表进行繁简转换", DefineFanjian},

        // ---- field data conversion (ConvertCommands.cpp)
        {"gsi2dat", "GSI16转DAT", "1.1 GSI16->DAT", "徕卡 GSI 坐标文件转为 DAT 文件", DefineGsi2Dat},
        {"topcon2dat", "Form18", "1.2 拓普康->DAT", "拓普康 GTS-100 坐标下载文件转为 DAT 文件", DefineTopcon2Dat},
        {"nts2dat", "Form17", "1.3 南方->DAT", "南方 NTS-960 坐标下载文件转为 DAT 文件", DefineNts2Dat},
        {"nts305b-tidy", "Form17", "1.3 南方->DAT", "整理南方 NTS305B 原始下载文件，每行一条记录", DefineNts305bTidy},
        {"nts305b2dat", "Form17", "1.3 南方->DAT", "整理后的 NTS305B 记录转为 DAT 文件", DefineNts305b2Dat},
        {"pa2dat", "Form17", "1.3 南方->DAT", "PA2004 正算成果文件转为 DAT 文件", DefinePa2Dat},
        {"dat2pa", "Form17", "1.3 南方->DAT", "DAT 文件转为 PA2004 反算输入数据块（追加）", DefineDat2Pa},
        // (PointFileConvertCommands.cpp)
        {"pentax2dat", "Form16", "1.4 宾得->DAT", "宾得坐标文件转为 DAT 文件，点号重编", DefinePentaxToDat},
        {"not2dat", "Form21", "1.5 NOT->DAT", "NOT 高程注记文件转为 DAT 文件，重复点只写一次", DefineNotToDat},
        {"dat-correct", "坐标修正", "1.7 坐标修正", "DAT 文件的 Y、X、Z 加常数并改写编码", DefineDatCorrect},
#ifdef ZELKANO_SERIAL_PORT
        // (SerialCommands.cpp)
        {"serial-download", "全站仪数据下载", "1.6 全站仪数据下载", "从串口接收全站仪数据，原样保存",
         DefineSerialDownload},
#endif

        // ---- engineering (EngineeringCommands.cpp)
        {"station-forward", "测站计算", "2.1 测站计算", "由测站、后视点和观测值推算前视点坐标与高程",
         DefineStationForward},
        {"station-inverse", "测站计算", "2.1 测站计算", "测站到已知点的平距、斜距、高差、竖角与方位角",
         DefineStationInverse},
        {"circle-complement", "测站计算", "2.1 测站计算", "水平角的圆周补角与倒镜读数", DefineCircleComplement},
        {"two-point-correction", "坐标纠正", "2.2 坐标纠正", "由两个公共点作平面相似变换纠正 DAT 坐标",
         DefineTwoPointCorrection},
        {"mirror-correction", "坐标纠正", "2.2 坐标纠正", "按一对对称点镜像纠正 DAT 坐标", DefineMirrorCorrection},
        {"curve-point", "平曲线计算", "2.4 平曲线计算", "附有缓和曲线的圆曲线上一点的坐标", DefineCurvePoint},
        {"curve-points", "平曲线计算", "2.4 平曲线计算", "ZH 至 HZ 的整桩号桩点坐标批量输出", DefineCurvePoints},
        // (EngineeringFileCommands.cpp)
        {"cross-sections", "断面处理", "2.5 断面处理", "横断面点与中线断面数据转为标准横断面文件", DefineCrossSections},
        {"profile-chainages", "断面处理", "2.5 断面处理", "纵断面点按中桩推算里程，转为纵断面文件",
         DefineProfileChainages},
        {"gps-search", "Form24", "2.8 GPS验算项数据搜索", "从 GPS 基线处理报告中搜索闭合环、重复基线等验算项",
         DefineGpsSearch},
        {"traverse2pa", "附合导线计算", "附合导线计算(数据格式转换 For PA2004)",
         "已知点与拓普康 GTS 原始观测转为南方平差易数据（追加）", DefineTraverse2Pa},

        // ---- cadastral point and line files (CadastreCommands.cpp)
        {"block-process", "街坊点线文件处理", "3.2 街坊点线文件处理",
         "lab 与 line 文件生成 xy 与 lin 文件，并检查街坊数据", DefineBlockProcess},
        {"lin-reclass", "lin文件地类转换", "3.5 lin文件地类转换", "lin 文件旧地类转为第二次土地调查地类",
         DefineLinReclass},
        {"lin-classes", "lin文件地类分析", "3.6 lin文件地类分析", "列出 lin 文件中出现的地类", DefineLinClasses},
        {"lin-sort", "lin文件排序", "3.7 lin文件排序", "lin 文件按宗地顺序号排序", DefineLinSort},
        {"xy-sort", "XY文件排序", "3.8 XY文件排序", "xy 文件按点号排序", DefineXySort},
        {"lab-duplicates", "查lab文件重复点", "3.3 查lab文件重复点", "查找 X、Y 差值在限差内的 lab 点对",
         DefineLabDuplicates},
        {"dat-duplicates", "查重复点", "3.4 查DAT文件重复点", "按半径或坐标增量查找 DAT 重复点对", DefineDatDuplicates},
        {"dat-dedupe", "查重复点", "3.4 查DAT文件重复点", "剔除 DAT 文件中每对近点的后一点", DefineDatDedupe},
        {"dat-elevation-range", "查重复点", "3.4 查DAT文件重复点", "提取高程在区间内的 DAT 点",
         DefineDatElevationRange},

        // ---- DXF tools (DrawingCommands.cpp)
        {"parcel-check", "Form25", "3.10 宗地检查", "宗地重复点、共边漏点与交叉检查", DefineParcelCheck},
        {"dxf-landclass", "Form22", "3.9 统改属性", "批量修改 CASS 图形中图斑线的地类代码", DefineDxfLandClass},
        {"dxf-parcel-attrs", "Form22", "3.9 统改属性", "检查并补全 CASS 图形中的宗地属性", DefineDxfParcelAttrs},

        // ---- DXF tools: map-spot marks and drawing checks (DrawingCheckCommands.cpp)
        {"tuban-log", "图斑错误文件转换", "3.1 图斑错误文件转换", "图斑叠盖检查日志中的错误位置转为交换文件",
         DefineTubanLog},
        {"tuban-dxf", "图斑错误文件转换", "3.1 图斑错误文件转换", "图中地类界线的中点转为交换文件", DefineTubanDxf},
        {"tuban-lisp", "图斑错误文件转换", "3.1 图斑错误文件转换", "生成按交换文件画圆的 AutoLISP 程序",
         DefineTubanLisp},
        {"backtrack-check", "Form23", "2.7 DXF处理", "查找多段线上的回头线", DefineBacktrackCheck},
        {"dangling-check", "Form23", "2.7 DXF处理", "查找一层上不与其他线相接的线端（悬挂点）", DefineDanglingCheck},
        {"village-check", "Form23", "2.7 DXF处理", "提取村组名并找出不在正确名称中的", DefineVillageCheck},
        {"boundary-table", "Form4", "8.1 测试页", "CASS 界址点成果表转为 DAT 展点文件", DefineBoundaryTable},
        {"testpage-sections", "Form4", "8.1 测试页", "断面数据“距离,高程”转为断面格式", DefineTestpageSections},
        {"testpage-contract", "Form4", "8.1 测试页", "承包地表取第 1、2、13 个字段", DefineTestpageContract},
        {"testpage-excel", "Form4", "8.1 测试页", "写出 A1:E7 为“四川”的工作簿", DefineTestpageExcel},
        {"testpage-doc", "Form4", "8.1 测试页", "写出一行文字的电子文档", DefineTestpageDoc},

        // ---- DXF tools: point files from drawings (DrawingPointCommands.cpp)
        {"dxf-mtext2dat", "Form23", "2.7 DXF处理", "多行文字高程注记的定位点提取为 DAT 文件", DefineDxfMtext2Dat},
        {"dxf-points2dat", "Form23", "2.7 DXF处理", "点图元的坐标提取为 DAT 文件", DefineDxfPoints2Dat},
        {"dxf-plot2dat", "Form23", "2.7 DXF处理", "由图中展点点位与点号重新生成 DAT 文件", DefineDxfPlot2Dat},
        {"elevation-merge", "Form23", "2.7 DXF处理", "高程点符号按距离配上高程注记的高程", DefineElevationMerge},

        // ---- DXF tools: homestead and contracted-land tables (DrawingTableCommands.cpp)
        {"homestead-table", "Form20", "2.9 宅基地", "户主名与面积注记配对，写出宅基地面积与人均面积表",
         DefineHomesteadTable},
        {"survey-form-data", "Form20", "2.9 宅基地", "由宗地图的扩展数据与界址点写出调查表基础信息（追加）",
         DefineSurveyFormData},
        {"dxf-textstyle", "Form20", "2.9 宅基地", "文件夹中每个 DXF 图形的文字样式名批量替换", DefineDxfTextstyle},
        {"plot-numbers", "Form26", "2.6 承包地", "地块号查重复、加前缀或删前缀", DefinePlotNumbers},
        {"coowners-rows", "Form26", "2.6 承包地", "每户一行的共有人表转为每人一行", DefineCoownersRows},
        {"coowners-join", "Form26", "2.6 承包地", "共有人行并到户主行，每户一行", DefineCoownersJoin},
        {"info-table-merge", "Form26", "2.6 承包地", "信息表多行合并：相邻相同编号合为一行", DefineInfoTableMerge},

        // ---- coordinates and intersection (GeodesyCommands.cpp)
        {"zone", "Form10", "4.4 带号计算", "两角点经度所在的 3° 或 6° 带号、中央子午线及位置", DefineZone},
        {"polar-to-point", "单点坐标正反算", "4.1 单点坐标正反算", "由已知点、距离和方位角计算新点",
         DefinePolarToPoint},
        {"points-to-polar", "单点坐标正反算", "4.1 单点坐标正反算", "两点间的距离与方位角", DefinePointsToPolar},
        {"gauss-forward", "Form27", "4.2 大地正反算", "经纬度 → 高斯-克吕格 x、y", DefineGaussForward},
        {"gauss-inverse", "Form27", "4.2 大地正反算", "高斯-克吕格 x、y → 经纬度", DefineGaussInverse},
        {"gauss-file", "Form27", "4.2 大地正反算", "“点号,B,L”文件 → x、y 坐标文件", DefineGaussFile},
        {"webmercator", "Form27", "4.2 大地正反算", "Web 墨卡托 X、Y 与 WGS84 经纬度互换", DefineWebMercator},
        {"sheet-number", "Form11", "4.3 图幅号计算", "点在某比例尺下的图幅号", DefineSheetNumber},
        {"sheet-corners", "Form11", "4.3 图幅号计算", "图幅号的比例尺与图廓角点", DefineSheetCorners},
        {"intersect-angles", "角度前方交会", "5.1 角度前方交会", "单点角度前方交会（A→B 左右两侧）",
         DefineIntersectAngles},
        {"intersect-file", "角度前方交会", "5.1 角度前方交会", "观测文件的角度前方交会", DefineIntersectFile},
        {"resect", "Form3", "5.2 后方交会", "由三个已知点和两个角计算测站", DefineResect},
        {"intersect-distances", "测边交会", "5.3 测边交会", "单点或文件的测边交会", DefineIntersectDistances},
        {"resect-two-points", "Form2", "5.4 双点后方交会", "由两个已知点和四个角计算两测站", DefineResectTwoPoints},

        // ---- system and utility (SystemCommands.cpp)
        // (FolderCommands.cpp)
        {"folders-create", "Form13", "7.1 文件夹操作", "按文本清单在上层文件夹下批量创建文件夹", DefineFoldersCreate},

        // ---- math (MathCommands.cpp)
        {"calc", "数学工具", "7.7 数学工具", "四则运算，及结果的平方、开根、倒数、立方、ln、lg", DefineCalc},
        {"calc-angle", "数学工具", "7.7 数学工具", "度分秒值、弧度与十进制度的换算", DefineCalcAngle},
        {"calc-factorial", "数学工具", "7.7 数学工具", "阶乘", DefineCalcFactorial},
        {"calc-power", "数学工具", "7.7 数学工具", "整数次方", DefineCalcPower},
        {"calc-trig", "数学工具", "7.7 数学工具", "度分秒角的三角函数与反正切", DefineCalcTrig},
        {"calc-units", "数学工具", "7.7 数学工具", "长度、面积、质量、容积、温度的单位换算", DefineCalcUnits},
        {"calc-base", "数学工具", "7.7 数学工具", "二、八、十、十六进制转换（32 位整数）", DefineCalcBase},
        {"calc-interest", "数学工具", "7.7 数学工具", "本金按期计息的本息合计", DefineCalcInterest},
        {"calc-growth", "数学工具", "7.7 数学工具", "按增长率逐期增长的预期数值", DefineCalcGrowth},
        {"calc-loan", "数学工具", "7.7 数学工具", "房贷的总房价、贷款额、总利息、总还款与月支付", DefineCalcLoan},
        {"calc-series", "Form9", "数学1版", "等差数列的累加或连乘", DefineCalcSeries},
        {"calc-comb", "Form9", "数学1版", "组合数 C(m/n)", DefineCalcComb},
        {"calc-perm", "Form9", "数学1版", "排列数 P(m/n)", DefineCalcPerm},

        // ---- text batch processing (TextBatchCommands.cpp)
        {"text-extract", "文本处理工具", "7.5 文本批量处理", "提取奇数行、偶数行、间隔行或连续行", DefineTextExtract},
        {"text-replace-char", "文本处理工具", "7.5 文本批量处理", "把文件中的一个字符全部替换为给定文字",
         DefineTextReplaceChar},
        {"text-replace-line", "文本处理工具", "7.5 文本批量处理", "整行字符串替换", DefineTextReplaceLine},
        {"text-to-simplified", "文本处理工具", "7.5 文本批量处理", "按 FJZH.txt 对照表把繁体字转为简体字",
         DefineTextToSimplified},
        {"text-to-traditional", "文本处理工具", "7.5 文本批量处理", "按 FJZH.txt 对照表把简体字转为繁体字",
         DefineTextToTraditional},
        {"village-names", "文本处理工具", "7.5 文本批量处理", "面积表村组名与全县标准村组名对照查错",
         DefineVillageNames},
        {"sheet-fields", "文本处理工具", "7.5 文本批量处理", "从文件夹中每个调查表文本文件提取图号", DefineSheetFields},

        // ---- batch renaming (RenameCommands.cpp)
        {"rename", "Form7", "6.4 文件改名",
         "批量改名：大小写、自定义文本加流水号、去掉字符、改扩展名、繁简互转；可撤销", DefineRename},
    };
    return table;
}

}  // namespace zelkano::cli
