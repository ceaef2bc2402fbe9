// Generates the two traditional → simplified tables from ICU's Traditional-Simplified
// transliterator (which follows the published Unihan and OpenCC character mappings).
//
// "F2J.txt" (file names): one two-byte cell for every double-byte code c of code page 936 from
// 0x8100 to 0xFFFF, at offset 2·(c − 0x8100): the lead and trail byte of the simplified character
// that c converts to, or two spaces when c is not converted (not a character, already simplified,
// or its simplified form is not a single code page 936 character). 32512 cells, 65024 bytes.
//
// "FJZH.txt" (text files, --pairs): one pair a line in code page 936, CR LF after each, the
// simplified character first, a comma, then the traditional character it stands for ("国,國"),
// for every converted character, in the order of the traditional character's code.
//
//     make_f2j > data/F2J.txt
//     make_f2j --pairs > data/FJZH.txt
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

int main(int argc, char** argv) {
    const bool pairs = argc == 2 && std::string(argv[1]) == "--pairs";
    if (argc > 2 || (argc == 2 && !pairs)) {
        std::fprintf(stderr, "usage: make_f2j [--pairs]\n");
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> toSimplified(
        icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
    auto cp936 = OpenCp936();
    if (U_FAILURE(status) || !toSimplified || !cp936) {
        std::fprintf(stderr, "make_f2j: ICU transliterator or converter missing\n");
        return 1;
    }
    std::string table;
    table.reserve(65024);
    for (int code = 0x8100; code <= 0xFFFF; ++code) {
        int target = -1;
        icu::UnicodeString traditional = Decode(cp936.get(), code);
        if (!traditional.isEmpty()) {
            icu::UnicodeString simplified(traditional);
            toSimplified->transliterate(simplified);
            target = simplified == traditional ? -1 : Encode(cp936.get(), simplified);
        }
        if (pairs) {
            if (target < 0) continue;
            const char pair[] = {static_cast<char>(target >> 8),
                                 static_cast<char>(target & 0xFF),
                                 ',',
                                 static_cast<char>(code >> 8),
                                 static_cast<char>(code & 0xFF),
                                 '\r',
                                 '\n'};
            table.append(pair, sizeof pair);
        } else if (target >= 0) {
            table += static_cast<char>(target >> 8);
            table += static_cast<char>(target & 0xFF);
        } else {
            table += "  ";
        }
    }
    std::fwrite(table.data(), 1, table.size(), stdout);
    return 0;
}
