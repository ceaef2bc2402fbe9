// Generates the traditional → simplified pair table "FJZH.txt" from ICU's Traditional-Simplified
// transliterator (which follows the published Unihan and OpenCC character mappings).
//
// Layout: one pair a line in code page 936, CR LF after each, the simplified character first, a
// comma, then the traditional character it stands for ("国,國"). A pair is listed for every
// double-byte character of code page 936 whose simplified form is one different code page 936
// character, in the order of the traditional character's code.
//
//     make_fjzh > data/FJZH.txt
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

std::unique_ptr<UConverter, ConverterCloser> OpenCp936() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> c(ucnv_open("windows-936-2000", &status));
    if (U_FAILURE(status)) return nullptr;
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return c;
}

// The character of a double-byte code, or an empty string.
icu::UnicodeString Decode(UConverter* c, int code) {
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(c);
    UChar units[4];
    const int32_t n = ucnv_toUChars(c, units, 4, bytes, 2, &status);
    if (U_FAILURE(status) || n < 1 || n > 2) return {};
    icu::UnicodeString s(units, n);
    return s.countChar32() == 1 && s.char32At(0) >= 0x80 ? s : icu::UnicodeString();
}

// The double-byte code of a single character, or −1.
int Encode(UConverter* c, const icu::UnicodeString& s) {
    if (s.countChar32() != 1) return -1;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(c);
    char bytes[8];
    const int32_t n = ucnv_fromUChars(c, bytes, sizeof bytes, s.getBuffer(), s.length(), &status);
    if (U_FAILURE(status) || n != 2) return -1;
    return static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
}

}  // namespace

int main() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> toSimplified(
        icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
    auto cp936 = OpenCp936();
    if (U_FAILURE(status) || !toSimplified || !cp936) {
        std::fprintf(stderr, "make_fjzh: ICU transliterator or converter missing\n");
        return 1;
    }
    std::string table;
    for (int code = 0x8100; code <= 0xFFFF; ++code) {
        icu::UnicodeString traditional = Decode(cp936.get(), code);
        if (traditional.isEmpty()) continue;
        icu::UnicodeString simplified(traditional);
        toSimplified->transliterate(simplified);
        const int target = simplified == traditional ? -1 : Encode(cp936.get(), simplified);
        if (target < 0) continue;
        table += static_cast<char>(target >> 8);
        table += static_cast<char>(target & 0xFF);
        table += ',';
        table += static_cast<char>(code >> 8);
        table += static_cast<char>(code & 0xFF);
        table += "\r\n";
    }
    std::fwrite(table.data(), 1, table.size(), stdout);
    return 0;
}
