#include <gtest/gtest.h>

#include "core/common/InputError.hpp"
#include "core/drawing/LandClassChange.hpp"

namespace zelkano {
namespace {

struct Changed {
    std::string out;
    LandClassChangeResult result;
};

Changed Change(const std::string& dxf, const std::string& oldCode = "114", const std::string& newCode = "013",
               std::size_t maxLines = kLandClassMaxLines) {
    Changed c;
    c.result = ChangeLandClass(
        dxf, oldCode, newCode, TextEncoding::Cp936, [&](std::string_view bytes) { c.out.append(bytes); }, maxLines);
    return c;
}

struct LandClassCase {
    const char* name;
    std::string input, oldCode, newCode, expected;
    std::size_t count;
};

class LandClassChange : public testing::TestWithParam<LandClassCase> {};

TEST_P(LandClassChange, ChangesOnlyValuesAfterDldmAnd1000) {
    const auto& c = GetParam();
    const Changed changed = Change(c.input, c.oldCode, c.newCode);
    EXPECT_EQ(changed.out, c.expected);
    EXPECT_EQ(changed.result.changed, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LandClassChange,
    testing::Values(
        LandClassCase{"Changed", "  8\r\nTB\r\nDLDM\r\n1000\r\n114\r\n", "114", "013",
                      "  8\r\nTB\r\nDLDM\r\n1000\r\n013\r\n", 1},
        LandClassCase{"NotAfterDldm", "DLMC\r\n1000\r\n114\r\n114\r\n", "114", "013", "DLMC\r\n1000\r\n114\r\n114\r\n",
                      0},
        LandClassCase{"NotAfter1000", "DLDM\r\n 1000\r\n114\r\n", "114", "013", "DLDM\r\n 1000\r\n114\r\n", 0},
        LandClassCase{"WholeLineOnly", "DLDM\r\n1000\r\n114 \r\n", "114", "013", "DLDM\r\n1000\r\n114 \r\n", 0},
        LandClassCase{"EmptyOldCodeMatchesEmptyValues", "DLDM\r\n1000\r\n\r\nDLDM\r\n1000\r\n011\r\n", "", "013",
                      "DLDM\r\n1000\r\n013\r\nDLDM\r\n1000\r\n011\r\n", 1},
        // A value just changed is what the next lines see: with the new code "DLDM" the changed
        // line becomes the key of the following pair.
        LandClassCase{"SeesItsOwnChanges", "DLDM\r\n1000\r\nX\r\n1000\r\nX\r\n", "X", "DLDM",
                      "DLDM\r\n1000\r\nDLDM\r\n1000\r\nDLDM\r\n", 2},
        LandClassCase{"ChineseCodes", "DLDM\r\n1000\r\n\xB8\xFB\r\n", "耕", "林", "DLDM\r\n1000\r\n\xC1\xD6\r\n", 1},
        LandClassCase{"EndsBecomeCrLf", "DLDM\n1000\n114\n\xFF\rend", "114", "013",
                      "DLDM\r\n1000\r\n013\r\n\xFF\r\nend\r\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LandClassChangeMessage, CountsThePatches) {
    EXPECT_EQ(Change("DLDM\r\n1000\r\n114\r\n").result.Message(), "修改完毕！共修改图斑 1 个，请检查！");
}

TEST(LandClassChangeCapacity, CopiesTheLinesBeyondItUnchangedAndWarns) {
    const Changed changed = Change("DLDM\r\n1000\r\n114\r\nDLDM\r\n1000\r\n114\n", "114", "013", 4);
    EXPECT_EQ(changed.out, "DLDM\r\n1000\r\n013\r\nDLDM\r\n1000\r\n114\r\n");
    EXPECT_EQ(changed.result.changed, 1u);
    ASSERT_EQ(changed.result.warnings.size(), 1u);
    EXPECT_NE(changed.result.warnings[0].find("其后的 2 行未检查"), std::string::npos) << changed.result.warnings[0];
}

TEST(LandClassChangeCodes, ThatTheFileCannotHoldAreRefused) {
    EXPECT_THROW(Change("DLDM\r\n1000\r\n114\r\n", "114", "😀"), InputError);
    // A line break in a typed code would write lines (here a LINE entity) into the drawing.
    EXPECT_THROW(Change("DLDM\r\n1000\r\n114\r\n", "114", "012\r\n  0\r\nLINE"), InputError);
    EXPECT_THROW(Change("DLDM\r\n1000\r\n114\r\n", "114\n", "012"), InputError);
}

}  // namespace
}  // namespace zelkano
