#pragma once
// Shared pieces of the fuzz targets. Each target feeds one reader or file tool of the core with the
// bytes libFuzzer makes up, the way the command and the window would: the file's bytes decoded
// (or, for drawings, kept as bytes), the window's choices taken from the last bytes of the input.
//
// A refusal (InputError) and a stop (Cancelled) are answers, not faults. Everything else is a
// fault: a crash, a sanitizer report, any other exception (it escapes the target, and libFuzzer
// reports the abort with the input), a run that does not end, and a broken invariant (Require).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/common/Progress.hpp"

namespace zelkano::fuzz {

// The name that messages give the fuzzed file.
inline const std::string kFileName = "fuzz.txt";

// Runs one tool call; a refusal or a stop ends it quietly.
template <class Call>
void Run(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const InputError&) {
    } catch (const Cancelled&) {
    }
}

// A property that must hold for every input; a broken one is reported as a crash with the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
    std::abort();
}

// The file encoding a run reads with: code page 936 mostly, UTF-8 (the command's --encoding) too.
inline TextEncoding PickEncoding(FuzzedDataProvider& data) {
    return data.ConsumeIntegralInRange<int>(0, 3) == 0 ? TextEncoding::Utf8 : TextEncoding::Cp936;
}

// A typed number (a tolerance, a radius, a constant): the usual values and the extremes that a
// number box lets through (typed numbers are finite: overflow is refused where they are read).
inline double PickTypedNumber(FuzzedDataProvider& data) {
    static constexpr double kValues[] = {0,
                                         0.001,
                                         0.05,
                                         0.5,
                                         1,
                                         3,
                                         50,
                                         150,
                                         1000,
                                         400000,
                                         3000000,
                                         1e15,
                                         1e300,
                                         -1,
                                         -1e300,
                                         5e-324,
                                         1.7976931348623157e308};
    constexpr std::size_t n = sizeof kValues / sizeof kValues[0];
    const auto i = data.ConsumeIntegralInRange<std::size_t>(0, n);
    return i < n ? kValues[i] : data.ConsumeFloatingPoint<double>();
}

// The rest of the input as a file's bytes.
inline std::string FileBytes(FuzzedDataProvider& data) { return data.ConsumeRemainingBytesAsString(); }

// The rest of the input as a text file read in the chosen encoding: decoded as the faces decode
// an input file (bytes that are not text in the encoding are refused with InputError).
inline std::string FileText(FuzzedDataProvider& data, TextEncoding encoding) {
    return DecodeInputText(data.ConsumeRemainingBytesAsString(), encoding, kFileName);
}

inline LineList FileLines(FuzzedDataProvider& data, TextEncoding encoding) {
    return LineList(FileText(data, encoding));
}

}  // namespace zelkano::fuzz
