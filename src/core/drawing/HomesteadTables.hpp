#pragma once
// Homestead (宅基地) tables from the parcel drawings made in CASS:
//  - the homestead table: each owner's name label paired with the area labels near it, one CSV row
//    per pair with the area and each household member's share of it;
//  - the survey form data: the parcel attributes that CASS keeps as extended data (owner, identity
//    number, family, dates, areas, addresses, neighbours …) and the parcel's area from its boundary,
//    one row per parcel for the basic information table from which the survey forms are made;
//  - the text style replacement: one text style name replaced by another in every drawing of a
//    folder (a font missing on the plotting machine).
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// ---- homestead table

constexpr std::size_t kHomesteadMaxLines = 9999999;  // drawing lines read; the rest is left unread
constexpr std::size_t kHomesteadMaxRows = 9999;      // rows of the table; more are refused

struct HomesteadOptions {
    std::string ownerLayer = "户主名";  // 权利人图层名
    double radius = 2;                  // 识别半径实地, metres
};

// The people of a household as its owner label tells them: the label names the members one after
// another, so up to 4 characters is 1 person, 5 to 7 is 2, 8 to 11 is 3, more is 4.
int HouseholdPeople(std::size_t characters);

// Area labels: a line "MJZJ" (the area layer) with "AcDbText" 4, 6, 8 or 10 lines below it followed
// by " 10" (each distance that fits adds a label), the area at marker + 10 (its leading number).
// Owner labels: a line equal to the owner layer with "AcDbText" (text at marker + 10) or
// "AcDbMText" (text at marker + 16) 4, 6, 8 or 10 lines below it followed by " 10". Positions at
// marker + 2 and + 4. For each owner label, each area label closer than the radius gives the row
// "owner,area,share,flag": area to two decimals, share = area / people to two decimals, both in
// their shortest form, flag "否" when share × people is not the area at two decimals; then one
// row per owner label without an area label, holding its text alone. message: "处理完毕！共提取有效
// 面积 A 个，有效权利人 O 个，有效输出 M 个，请检查提取的CSV文件！". Refuses a radius not above 0,
// a position that is not a number, an owner text holding a comma, more than maxRows rows, and a
// drawing without any label.
ToolResult HomesteadTable(const DxfLineList& drawing, const HomesteadOptions& options, TextEncoding encoding,
                          const std::string& fileName, std::size_t maxRows = kHomesteadMaxRows);

// ---- survey form data

constexpr std::size_t kSurveyFormMaxLines = 49999999;  // drawing lines read; the rest is left unread
constexpr std::size_t kSurveyFormMaxParcels = 99999;   // parcels; more are refused
constexpr std::size_t kSurveyFormMaxVertices = 99;     // boundary vertices of one parcel; more are refused

// The header line of the table: the 18 column titles joined by commas.
std::string SurveyFormHeader();

// One row per "QLR" entry (a parcel): the values of the keys QLR, SFZHM, JTCYXM, JTRKS, XJRQ, SYQMJ,
// the area, QSXZ, SYQLX, PZTDYT, TXDZ, 300000, TUFU, TDZL, DONGZHI, NANZHI, XIZHI, BEIZHI, each read
// as a key line, "1000", value, and taken from the entity (from one "  0" line to the next) that
// holds the parcel's "QLR": a key that the parcel lacks leaves its field empty instead of taking the
// next parcel's value. JTRKS "", "*", "**" become "1", "1*1", "1*1*1"; XJRQ the same with 2009. The
// area comes from the vertices (lines equal to the vertex marker followed by " 10", X, " 20", Y)
// after the parcel's "QLR" and before the next: half the sum of Y(u)·(X(u+1) − X(u−1)), to two
// decimals in shortest form, positive when the boundary runs clockwise. lines: the header, then
// the rows. message: "处理完毕！共处理含共有宗宗地 N 宗，请检查提取的TXT文件！". Refuses a vertex
// position that is not a number, a value holding a comma, more than kSurveyFormMaxParcels parcels
// or kSurveyFormMaxVertices vertices of a parcel, and a drawing without any parcel.
ToolResult SurveyFormData(const DxfLineList& drawing, const std::string& vertexMarker, TextEncoding encoding,
                          const std::string& fileName);

// ---- text style replacement

constexpr std::size_t kTextStyleMaxLines = 9999999;  // lines rewritten; the lines after them are copied unchanged

// The edits of one drawing: every line from 4 on equal to the old name whose line above is "  7"
// (the group of a text style) and whose line three above is " 41" (the width factor) becomes the
// new name (both in the file's encoding).
std::vector<DxfLineEdit> TextStyleEdits(const DxfLineList& drawing, const std::string& oldName,
                                        const std::string& newName);

// The drawings of a folder that the replacement rewrites: the files whose name ends in ".dxf" in
// any letter case, in name order.
std::vector<std::filesystem::path> DrawingsOfFolder(const std::filesystem::path& folder);

// "完毕！共处理DXF文件 N 个，请检查处理后的文件！"
std::string TextStyleMessage(std::size_t files);

}  // namespace zelkano
