// The calculators of the math tools windows. Each command prints its result fields, one
// "Label=value" line each, the value exactly as the window shows it: the number with the field's
// pattern, or the message that the field shows instead (such a message is a result: exit 0).
#include <map>
#include <memory>
#include <regex>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/math/Calculator.hpp"
#include "core/math/Conversions.hpp"
#include "core/math/Series.hpp"

namespace zelkano::cli {
namespace {

// A typed value: wholly a number, or a usage error naming the option (exit 2). A number beyond the
// range of a double has the form of a number but no value: it is refused when read (exit 1).
const CLI::Validator& NumberFormValidator() {
    // Accepts optional surrounding spaces or tabs, an optional sign, digits with an optional point
    // (or a leading point), and an optional exponent marked by e, E, d or D. For example, " 1.5D3
    // ", ".5" and "1." match, while ".", "1e" and the empty string do not.
    static const std::regex form(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)?[ \t]*)");
    // Built once and returned by reference. An empty returned string means the value passes;
    // otherwise the message names the text. The non-const parameter follows the CLI11 validator
    // signature, and this one leaves the text unchanged.
    static const CLI::Validator validator(
        [](std::string& text) -> std::string {
            if (std::regex_match(text, form)) return {};
            return "“" + text + "”不是数字";
        },
        "", "number");
    return validator;
}

// Unlike the typed fields of the other commands, a value in the form of a number but beyond the
// range of a double passes the option check: the window shows the overflow message for it, and
// the command refuses it when it is read.
struct CalcValue {
    std::string text;
    // An empty (omitted) value is 0, as an empty box in the window.
    double Value() const {
        if (text.empty()) return 0;
        // The code falls through to the throw when WholeNumber gives no value, as for
        // number-shaped text beyond the double range. That case becomes an input error at read
        // time (exit 1), not a usage error at parse.
        if (const auto value = WholeNumber(text)) return *value;
        throw InputError("“" + text + "”超出数值范围");
    }
};

CLI::Option* AddCalcValue(CLI::App& command, const std::string& name, CalcValue& field,
                          const std::string& description) {
    // Every calculator value is added through this function, so all of them share the number-form
    // check and the type name shown in help.
    return command.add_option(name, field.text, description)->check(NumberFormValidator())->type_name("数");
}

}  // namespace

Action DefineCalc(CLI::App& command) {
    struct Options {
        // "add" matches the default_str below, which only affects the help text.
        std::string op = "add";
        int decimals = 3;
        CalcValue a, b, value;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--op", o->op, "四则运算：add 加，sub 减，mul 乘，div 除")
        ->check(CLI::IsMember({"add", "sub", "mul", "div"}))
        ->type_name("文本")
        ->default_str("add");
    command.add_option("--decimals", o->decimals, "小数位：2、3、4 或 15")
        ->check(CLI::IsMember({2, 3, 4, 15}))
        ->type_name("整数")
        ->default_str("3");
    auto* a = AddCalcValue(command, "A", o->a, "第一个运算数");
    auto* b = AddCalcValue(command, "B", o->b, "第二个运算数");
    auto* value = AddCalcValue(command, "--value", o->value, "直接输入的结果（代替 A 与 B）");
    // excludes makes --value conflict with either operand at parse time; the case where neither is
    // given is checked in the action.
    a->excludes(value);
    b->excludes(value);
    command.footer(
        "显示结果（按小数位）及其平方、开根、倒数、立方、ln、lg，各项按窗口的格式；"
        "除数为 0 时结果为 0，负数与 0 的开根、ln、lg 为 0，超出数值范围的一项显示“计算结果溢出！”。");
    return [o](const CliContext& context) {
        static const std::map<std::string, Operation> operations = {{"add", Operation::Add},
                                                                    {"sub", Operation::Subtract},
                                                                    {"mul", Operation::Multiply},
                                                                    {"div", Operation::Divide}};
        // Value() would read a missing operand as 0, so this check is what rejects an incomplete
        // pair. For example, giving only A is a usage error.
        if (o->value.text.empty() && (o->a.text.empty() || o->b.text.empty()))
            throw InputError("需要两个运算数 A、B，或 --value", {}, 0, ErrorKind::Usage);
        CalculatorTexts t;
        if (!o->value.text.empty()) {
            // With --value, the result field shows the typed text unchanged, and only the derived
            // functions are computed from its number using the chosen decimals.
            t.result = o->value.text;
            t.functions = ResultFunctions(o->value.Value(), o->decimals);
        } else {
            // operations.at always finds the key, because IsMember limits --op to these four
            // names.
            t = CalculatorFields(o->a.Value(), o->b.Value(), operations.at(o->op), o->decimals);
        }
        PrintField(context.out, "结果", t.result);
        PrintField(context.out, "平方", t.functions.square);
        PrintField(context.out, "开根", t.functions.root);
        PrintField(context.out, "倒数", t.functions.reciprocal);
        PrintField(context.out, "立方", t.functions.cube);
        PrintField(context.out, "ln", t.functions.ln);
        PrintField(context.out, "lg", t.functions.lg);
    };
}

Action DefineCalcAngle(CLI::App& command) {
    struct Options {
        CalcValue dms, radian;
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("换算", "二者选一");
    AddCalcValue(*group, "--dms", o->dms, "度分秒值（30.312345 = 30°31′23.45″）→ 弧度、十进制度");
    AddCalcValue(*group, "--radian", o->radian, "弧度 → 度分秒值、十进制度");
    // Exactly one of --dms or --radian must be given, so the else branch below is the radian case;
    // the two branches also differ in the first label.
    group->require_option(1);
    command.footer("结果均为 14 位小数；十进制度按 π = 3.14159265358979 换算。");
    return [o](const CliContext& context) {
        if (!o->dms.text.empty()) {
            const AngleTexts t = DmsToRadianFields(o->dms.Value());
            PrintField(context.out, "弧度", t.converted);
            PrintField(context.out, "十进制度", t.degrees);
        } else {
            const AngleTexts t = RadianToDmsFields(o->radian.Value());
            PrintField(context.out, "角度", t.converted);
            PrintField(context.out, "十进制度", t.degrees);
        }
    };
}

Action DefineCalcFactorial(CLI::App& command) {
    auto n = std::make_shared<CalcValue>();
    AddCalcValue(command, "N", *n, "取整（.5 取偶）后求阶乘")->required();
    command.footer("N ≤ 0 时为 1；N 大于 170 时显示“结果位数超出限制！”。");
    // No rounding happens here: the raw double from Value() goes to FactorialField.
    return [n](const CliContext& context) { PrintField(context.out, "阶乘", FactorialField(n->Value())); };
}

Action DefineCalcPower(CLI::App& command) {
    struct Options {
        CalcValue x, n;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "X", o->x, "底数")->required();
    AddCalcValue(command, "N", o->n, "幂指数，取整（.5 取偶）；负数为倒数的幂")->required();
    command.footer("幂指数的绝对值达到一千万时显示“幂指数超过一千万！请检查！”。");
    // Both values reach PowerField unrounded, and X and N are required, so neither falls back to
    // 0.
    return [o](const CliContext& context) { PrintField(context.out, "次方", PowerField(o->x.Value(), o->n.Value())); };
}

Action DefineCalcTrig(CLI::App& command) {
    struct Options {
        std::string function = "sin";
        CalcValue angle;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--function", o->function, "三角函数：sin、cos、tan、cot 或 arctan")
        ->check(CLI::IsMember({"sin", "cos", "tan", "cot", "arctan"}))
        ->type_name("文本")
        ->default_str("sin");
    AddCalcValue(command, "ANGLE", o->angle, "角度（度分秒值）；arctan 时为数")->required();
    command.footer(
        "结果为 12 位小数，arctan 的结果为度分秒值。tan 在 90°+k·180°、cot 在 k·180° 处显示"
        "“该角度正切函数值为无穷！”或“该角度余切函数值为无穷！”。");
    return [o](const CliContext& context) {
        static const std::map<std::string, TrigFunction> functions = {{"sin", TrigFunction::Sin},
                                                                      {"cos", TrigFunction::Cos},
                                                                      {"tan", TrigFunction::Tan},
                                                                      {"cot", TrigFunction::Cot},
                                                                      {"arctan", TrigFunction::Arctan}};
        // The printed label is the function name as given, for example "tan"; functions.at always
        // finds it, because IsMember allows only the five keys.
        PrintField(context.out, o->function, TrigField(functions.at(o->function), o->angle.Value()));
    };
}

Action DefineCalcUnits(CLI::App& command) {
    // One option per row of the window's unit frames; exactly one is given.
    auto values = std::make_shared<std::vector<CalcValue>>(UnitRows().size());
    auto* group = command.add_option_group("单位", "选一种单位");
    for (std::size_t i = 0; i < UnitRows().size(); ++i) {
        const UnitRow& row = UnitRows()[i];
        AddCalcValue(*group, std::string("--") + row.option, (*values)[i],
                     std::string(row.input) + " → " + row.first + "、" + row.second);
    }
    group->require_option(1);
    command.footer("温度保留 2 位小数，其余 6 位。");
    return [values](const CliContext& context) {
        for (std::size_t i = 0; i < values->size(); ++i) {
            // An explicitly empty value fails the number-form check, so non-empty text marks the
            // single given option, and only that row's two fields are printed.
            if ((*values)[i].text.empty()) continue;
            const UnitRow& row = UnitRows()[i];
            const UnitTexts t = ConvertUnit(row, (*values)[i].Value());
            PrintField(context.out, row.first, t.first);
            PrintField(context.out, row.second, t.second);
        }
    };
}

Action DefineCalcBase(CLI::App& command) {
    struct Options {
        CalcValue decimal;
        std::string digits[3];  // binary, octal, hexadecimal
        // Keeps the digit options' pointers so the action can test count(); a digit string has no
        // validator, so --binary "" is given yet empty.
        const CLI::Option* given[3] = {};
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("进制", "选一种输入进制");
    AddCalcValue(*group, "--decimal", o->decimal, "十进制数（取整，.5 取偶）");
    o->given[0] = group->add_option("--binary", o->digits[0], "二进制数字")->type_name("文本");
    o->given[1] = group->add_option("--octal", o->digits[1], "八进制数字")->type_name("文本");
    o->given[2] = group->add_option("--hex", o->digits[2], "十六进制数字（大小写均可）")->type_name("文本");
    group->require_option(1);
    command.footer(
        "显示另外三种进制。整数按 32 位处理：负数为 32 位补码（-1 = FFFFFFFF），最高位为 1 的二、八、十六进制数"
        "读作负数；超出 32 位时显示“超出32位整数范围！”。");
    return [o](const CliContext& context) {
        constexpr NumberBase kBases[] = {NumberBase::Binary, NumberBase::Octal, NumberBase::Hexadecimal};
        BaseTexts t;
        NumberBase from = NumberBase::Decimal;
        for (int i = 0; i < 3; ++i)
            if (o->given[i]->count() > 0) from = kBases[i];
        if (from == NumberBase::Decimal)
            t = ConvertFromDecimal(o->decimal.Value());
        else
            t = ConvertFromDigits(from, o->digits[from == NumberBase::Binary ? 0 : from == NumberBase::Octal ? 1 : 2]);
        // Every base except the input base is printed, giving three lines; for example, input in
        // hex prints binary, octal and decimal.
        if (from != NumberBase::Binary) PrintField(context.out, "二进制", t.binary);
        if (from != NumberBase::Octal) PrintField(context.out, "八进制", t.octal);
        if (from != NumberBase::Decimal) PrintField(context.out, "十进制", t.decimal);
        if (from != NumberBase::Hexadecimal) PrintField(context.out, "十六进制", t.hexadecimal);
    };
}

Action DefineCalcInterest(CLI::App& command) {
    struct Options {
        CalcValue principal, rate, periods;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "--principal", o->principal, "本金（省略为 0）");
    AddCalcValue(command, "--rate", o->rate, "每期利率，千分之几（省略为 0）");
    AddCalcValue(command, "--periods", o->periods, "周期数，取整（.5 取偶；省略为 0）");
    command.footer("本息合计 = 本金 × (1 + 利率/1000 × 周期数)，两位小数。");
    return [o](const CliContext& context) {
        // Omitted options read as 0 through CalcValue::Value, so with only --principal given, both
        // the rate and the periods are 0.
        PrintField(context.out, "本息合计", InterestField(o->principal.Value(), o->rate.Value(), o->periods.Value()));
    };
}

Action DefineCalcGrowth(CLI::App& command) {
    struct Options {
        CalcValue base, rate, periods;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "--base", o->base, "基数（省略为 0）");
    AddCalcValue(command, "--rate", o->rate, "每期增长率，百分之几（省略为 0）");
    AddCalcValue(command, "--periods", o->periods, "周期数，取整（.5 取偶；省略为 0）");
    command.footer("预期数值 = 基数 × (1 + 增长率/100)^周期数，两位小数。");
    return [o](const CliContext& context) {
        // As with interest, any omitted value enters GrowthField as 0.
        PrintField(context.out, "预期数值", GrowthField(o->base.Value(), o->rate.Value(), o->periods.Value()));
    };
}

Action DefineCalcLoan(CLI::App& command) {
    struct Options {
        CalcValue price, area, down, monthlyRate, years;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "--price", o->price, "单价（省略为 0）");
    AddCalcValue(command, "--area", o->area, "面积（省略为 0）");
    AddCalcValue(command, "--down", o->down, "首付（省略为 0）");
    AddCalcValue(command, "--monthly-rate", o->monthlyRate, "月利率，千分之几（省略为 0）");
    // --years is not marked required either, so an omitted value also reads as 0 through
    // CalcValue::Value.
    AddCalcValue(command, "--years", o->years, "年限，取整（.5 取偶）");
    command.footer(
        "贷款本金按年等额偿还，利息按每年尚欠的本金计：总利息 = (1+2+…+年限) × 贷款额/年限 × 月利/1000 × 12。"
        "年限不大于 0 时后三项显示“年限必须大于0！”。");
    return [o](const CliContext& context) {
        const LoanTexts t =
            HomeLoan(o->price.Value(), o->area.Value(), o->down.Value(), o->monthlyRate.Value(), o->years.Value());
        PrintField(context.out, "总房价", t.totalPrice);
        PrintField(context.out, "贷款额", t.loan);
        PrintField(context.out, "总利息", t.interest);
        PrintField(context.out, "总还款", t.repaid);
        PrintField(context.out, "月支付", t.monthly);
    };
}

Action DefineCalcSeries(CLI::App& command) {
    struct Options {
        CalcValue lower, upper, step;
        bool sum = false, product = false;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "--lower", o->lower, "下限（省略为 0）");
    AddCalcValue(command, "--upper", o->upper, "上限（省略为 0）");
    AddCalcValue(command, "--step", o->step, "级差（省略为 0）");
    auto* group = command.add_option_group("运算", "二者选一");
    group->add_flag("--sum", o->sum, "累加");
    group->add_flag("--product", o->product, "连乘");
    group->require_option(1);
    command.footer(
        "从下限起按级差逐项取值，不越过上限；没有一项时累加为 0、连乘为 1。级差为 0 时显示“级差不能为0！”，"
        "项数超过一千万时显示“项数超过一千万！请检查！”。");
    return [o](const CliContext& context) {
        // require_option(1) means that when sum is false, --product was given; the label follows
        // the same choice.
        const SeriesKind kind = o->sum ? SeriesKind::Sum : SeriesKind::Product;
        PrintField(context.out, o->sum ? "累加" : "连乘",
                   SeriesField(kind, o->lower.Value(), o->upper.Value(), o->step.Value()));
    };
}

namespace {

// Shared builder for the combinations and permutations commands. The label pointer and the
// function pointer are captured by value in the action, and both m and n are required.
Action DefineCombinatorics(CLI::App& command, const char* label, std::string (*field)(double m, double n)) {
    struct Options {
        CalcValue m, n;
    };
    auto o = std::make_shared<Options>();
    AddCalcValue(command, "--m", o->m, "取出的个数 m")->required();
    AddCalcValue(command, "--n", o->n, "总个数 n")->required();
    command.footer(
        "m、n 须为非负整数（否则显示“m和n必须为非负整数！”）；m 大于 n 时为 0；n 大于 170 时显示“计算结果溢出！”。");
    return [o, label, field](const CliContext& context) {
        PrintField(context.out, label, field(o->m.Value(), o->n.Value()));
    };
}

}  // namespace

// Only the printed label and the core function differ between these two commands.
Action DefineCalcComb(CLI::App& command) { return DefineCombinatorics(command, "组合数", CombinationsField); }
Action DefineCalcPerm(CLI::App& command) { return DefineCombinatorics(command, "排列数", PermutationsField); }

}  // namespace zelkano::cli
