#include "core/common/Encoding.hpp"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

// "windows-936-2000" is ICU's table for the code page that Chinese Windows writes (GBK plus the
// euro sign at 0x80).
constexpr const char* kCp936 = "windows-936-2000";

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter OpenConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU converter missing: ") + name);
    return converter;
}

// Converts between two ICU converters in one pass, growing the output until it fits.
std::string Convert(UConverter* to, UConverter* from, std::string_view in, UErrorCode& status) {
    std::string out;
    out.resize(in.size() * 2 + 16);
    while (true) {
        status = U_ZERO_ERROR;
        ucnv_resetToUnicode(from);
        ucnv_resetFromUnicode(to);
        char* target = out.data();
        const char* source = in.data();
        ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, in.data() + in.size(), nullptr, nullptr,
                       nullptr, nullptr, true, true, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        out.resize(static_cast<std::size_t>(target - out.data()));
        return out;
    }
}

std::string CharacterForMessage(char32_t ch) {
    std::string text(4, '\0');
    int32_t length = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(text.data()), length, static_cast<UChar32>(ch));
    text.resize(static_cast<std::size_t>(length));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    return "“" + text + "”（" + code + "）";
}

// Finds the first character of valid UTF-8 text that code page 936 cannot represent.
[[noreturn]] void ThrowUnmappable(std::string_view utf8, const std::string& file) {
    int32_t i = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    while (i < length) {
        UChar32 ch;
        U8_NEXT(bytes, i, length, ch);
        if (ch < 0) throw InputError("输出文本含有无效的 UTF-8 字节", file);
        if (Cp936CodeOf(static_cast<char32_t>(ch)) < 0)
            throw InputError(
                "字符" + CharacterForMessage(static_cast<char32_t>(ch)) + "无法以 GBK（代码页 936）编码写出", file);
    }
    throw InputError("输出文本无法以 GBK（代码页 936）编码写出", file);
}

}  // namespace

bool IsAscii(std::string_view bytes) {
    // Eight bytes at a time: ASCII is every byte below 0x80.
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        high |= word;
    }
    if (high & 0x8080808080808080ULL) return false;
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    return true;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 || IsAscii(bytes)) return std::string(bytes);
    auto from = OpenConverter(kCp936);
    auto to = OpenConverter("UTF-8");
    UErrorCode status = U_ZERO_ERROR;
    std::string out = Convert(to.get(), from.get(), bytes, status);
    if (U_FAILURE(status)) throw std::runtime_error("code page 936 decoding failed");
    return out;
}

namespace {

// The 1-based line of a byte offset; CR LF, LF and a lone CR each end a line.
std::size_t LineOfOffset(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line;
        else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
            ++line;
    }
    return line;
}

// Offset of the first byte that does not start a well-formed UTF-8 character, or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const int32_t start = i;
        UChar32 ch;
        U8_NEXT(bytes, i, length, ch);
        if (ch < 0) return static_cast<std::size_t>(start);
    }
    return std::string_view::npos;
}

}  // namespace

std::string DecodeInputText(std::string&& bytes, TextEncoding encoding, const std::string& file) {
    // A NUL byte is never text: a number read up to it would be cut short without a word.
    if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()))
        throw InputError("含有空字节（NUL），不是文本文件", file,
                         LineOfOffset(bytes, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data())));
    if (IsAscii(bytes)) return std::move(bytes);
    if (encoding == TextEncoding::Utf8) {
        const std::size_t bad = FirstInvalidUtf8(bytes);
        if (bad != std::string_view::npos)
            throw InputError(
                "含有不是有效 UTF-8 的字节；文件若是 GBK（代码页 936）编码，请以 GBK 读入（命令行：--encoding cp936）",
                file, LineOfOffset(bytes, bad));
        return std::move(bytes);
    }
    std::string text = DecodeText(bytes, encoding);
    // Code page 936 has no code for U+FFFD, so every replacement character marks a byte sequence
    // that is not code page 936.
    const std::size_t bad = text.find("\xEF\xBF\xBD");
    if (bad != std::string::npos)
        throw InputError(
            "含有不属于 GBK（代码页 936）的字节；文件若是 UTF-8 编码，请以 UTF-8 读入（命令行：--encoding utf-8）",
            file, LineOfOffset(text, bad));
    return text;
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding, const std::string& fileForErrors) {
    if (encoding == TextEncoding::Utf8 || IsAscii(utf8)) return std::string(utf8);
    auto from = OpenConverter("UTF-8");
    auto to = OpenConverter(kCp936);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    std::string out = Convert(to.get(), from.get(), utf8, status);
    if (U_FAILURE(status)) ThrowUnmappable(utf8, fileForErrors);
    return out;
}

int Cp936CodeOf(char32_t ch) {
    if (ch < 0x80) return static_cast<int>(ch);
    auto converter = OpenConverter(kCp936);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    UChar units[2];
    int32_t count = 0;
    U16_APPEND_UNSAFE(units, count, static_cast<UChar32>(ch));
    char bytes[8];
    int32_t written = ucnv_fromUChars(converter.get(), bytes, sizeof bytes, units, count, &status);
    if (U_FAILURE(status) || written < 1 || written > 2) return -1;
    if (written == 1) return static_cast<unsigned char>(bytes[0]);
    return static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
}

char32_t CharOfCp936Code(int code) {
    if (code < 0x8140 || code > 0xFFFF) return 0;
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    auto converter = OpenConverter(kCp936);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    UChar units[4];
    int32_t count = ucnv_toUChars(converter.get(), units, 4, bytes, 2, &status);
    if (U_FAILURE(status) || count < 1) return 0;
    UChar32 ch;
    int32_t i = 0;
    U16_NEXT(units, i, count, ch);
    return i == count ? static_cast<char32_t>(ch) : 0;
}

}  // namespace zelkano
