#pragma once
// The small jobs of the test page ("8.1 测试页"): a CASS boundary point table (界址点成果表)
// turned into a point file, cross-section records turned into the section format, a
// contracted-land table cut down to three fields, a workbook and a document written for a trial.
// The tables are read one record a line, fields separated by commas.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

constexpr std::size_t kBoundaryTableMaxRecords = 9999;
constexpr std::size_t kCrossSectionMaxRecords = 99999;
constexpr std::size_t kContractTableMaxRecords = 9999;

// A boundary point table as CASS exports it, five fields a line: sequence number, point name,
// X (north), Y (east), side length. A point row carries the first four; the row after it carries
// the length of the side to the next point in the fifth, with the sequence number empty. Every
// point whose side row follows with a length other than 0 becomes a DAT record "n,name,E,N,1000.000"
// (numbered 1, 2, … in order, the table's point name in the code field); a point without its side
// is dropped. Blank lines hold no record. Refuses a line without exactly five fields and a number
// field (0, 2, 3, 4) that is neither empty nor a number, naming the line. Records beyond maxRecords
// are left unread (warning). message: "提取完毕！请检查！".
ToolResult BoundaryTableToDat(const LineList& table, const std::string& fileName,
                              std::size_t maxRecords = kBoundaryTableMaxRecords);

// Records "distance,height" become three lines each: "00000", the distance with one decimal, the
// height with two. Refuses a line without exactly two fields, or with one that is not a number.
// message: "转换完成！".
ToolResult ConvertCrossSections(const LineList& sections, const std::string& fileName,
                                std::size_t maxRecords = kCrossSectionMaxRecords);

// Records of 32 fields become their fields 1, 2 and 13 (counted from 0), joined by commas.
// Refuses a line without exactly 32 fields. message: "完毕！".
ToolResult ConvertContractTable(const LineList& table, const std::string& fileName,
                                std::size_t maxRecords = kContractTableMaxRecords);

// The document line: the file name and its one line.
inline constexpr const char* kTestPageDocumentName = "QX生成电子文档.doc";
std::vector<std::string> TestPageDocument();

// The workbook: the cells A1:E7 of its first worksheet hold "四川". The bytes of the .xlsx file.
inline constexpr const char* kTestPageWorkbookName = "工作簿1.xlsx";
std::string TestPageWorkbook();

}  // namespace zelkano
