#pragma once
// Files on disk are code page 936 (GBK as Windows writes it); inside the program text is UTF-8.
// Every byte string read from a file passes through DecodeText once, every text written through
// EncodeText once. Searching raw 936 bytes for ASCII punctuation is wrong: '\\', '|', '@' and the
// letters also occur as trail bytes of Chinese characters.
#include <string>
#include <string_view>

namespace zelkano {

enum class TextEncoding { Cp936, Utf8 };

// Decodes file bytes to UTF-8. Bytes that are not valid code page 936 become U+FFFD.
std::string DecodeText(std::string_view bytes, TextEncoding encoding = TextEncoding::Cp936);
// The text of an input file, which must be valid text in its encoding: bytes that are not (a UTF-8
// file read as code page 936, a binary file, broken UTF-8, a NUL) are refused with InputError
// naming the file and the line, rather than read as U+FFFD and carried into the output. ASCII and
// UTF-8 input is moved, not copied (large downloads are mostly ASCII).
std::string DecodeInputText(std::string&& bytes, TextEncoding encoding, const std::string& file);

// Encodes UTF-8 text for a file. A character that code page 936 cannot represent is an error
// (InputError naming the character and, when given, the file), never a silent '?'.
std::string EncodeText(std::string_view utf8, TextEncoding encoding = TextEncoding::Cp936,
                       const std::string& fileForErrors = {});

// The code page 936 code of one character: one byte (0x00-0x80) or lead*256+trail, or -1 when
// the character has no code. Used by rules that work on the 936 code itself (the character table).
int Cp936CodeOf(char32_t ch);

// The character with a code page 936 double-byte code, or 0 when the code is not a character.
char32_t CharOfCp936Code(int code);

bool IsAscii(std::string_view bytes);

}  // namespace zelkano
