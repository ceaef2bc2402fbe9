#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/Nts960ToDat.hpp"

namespace zelkano {
namespace {

using namespace testing_support;

TEST(Nts960ToDat, MovesTheCodeInFrontOfTheCoordinates) {
    const std::string text = "12,250741.458,239194.660,453.214,DX,\r\n13,1,2,3,,\n  K1 , 5 ,6,7 ,JD ,\r\n";
    const ConvertResult kept = Nts960ToDat(text, Nts960Options{}, "n.txt");
    EXPECT_EQ(kept.lines, (std::vector<std::string>{"12,DX,250741.458,239194.660,453.214", "13,,1.000,2.000,3.000",
                                                    "K1,JD,5.000,6.000,7.000"}));
    EXPECT_EQ(kept.message, "转换完毕！共转换点3个，请检查转换数据是否正确！");
    const ConvertResult numbered = Nts960ToDat(text, Nts960Options{false, false}, "n.txt");
    EXPECT_EQ(numbered.lines[0], "1,,250741.458,239194.660,453.214");
    EXPECT_EQ(numbered.lines[2], "3,,5.000,6.000,7.000");
}

TEST(Nts960ToDat, RefusesFieldsThatAreNotNumbersAndShiftedRecords) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"1,1,2,3,A,\r\n2,1,2,x,B,\r\n", 2},
        {"1,1,2,3,A,\r\n2,1,2,3,B\r\n3,1,2,3,C,\r\n", 3},  // a missing trailing comma leaves items over
        {"1,1,2,3,A,\r\n2,1,,3,B,\r\n", 2},
    };
    for (const auto& [text, line] : cases) {
        try {
            Nts960ToDat(text, Nts960Options{}, "n.txt");
            ADD_FAILURE() << text << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << text << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace zelkano
