#include "core/common/CharTable.hpp"

#include <unicode/utf8.h>

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

constexpr int kFirstCode = 0x8100;

void AppendUtf8(std::string& out, char32_t ch) {
    char bytes[4];
    int32_t length = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(bytes), length, static_cast<UChar32>(ch));
    out.append(bytes, static_cast<std::size_t>(length));
}

}  // namespace

CharTable::CharTable(std::string_view bytes) {
    const std::size_t cells = bytes.size() / 2;
    for (std::size_t k = 0; k < cells; ++k) {
        const auto lead = static_cast<unsigned char>(bytes[2 * k]);
        const auto trail = static_cast<unsigned char>(bytes[2 * k + 1]);
        if (lead == ' ' && trail == ' ') continue;
        const char32_t traditional = CharOfCp936Code(kFirstCode + static_cast<int>(k));
        const char32_t simplified = CharOfCp936Code(lead * 256 + trail);
        if (traditional == 0 || simplified == 0) continue;
        toSimplified_.emplace(traditional, simplified);
        toTraditional_.emplace(simplified, traditional);  // emplace keeps the first (lowest) code
    }
}

std::string MapCharacters(std::string_view utf8, const std::unordered_map<char32_t, char32_t>& map) {
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 ch;
        U8_NEXT(bytes, i, length, ch);
        if (ch >= 0) {
            if (auto found = map.find(static_cast<char32_t>(ch)); found != map.end()) {
                AppendUtf8(out, found->second);
                continue;
            }
        }
        out.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return out;
}

std::string CharTable::TraditionalToSimplified(std::string_view utf8) const {
    return MapCharacters(utf8, toSimplified_);
}
std::string CharTable::SimplifiedToTraditional(std::string_view utf8) const {
    return MapCharacters(utf8, toTraditional_);
}

std::optional<CharTable> LoadF2JTable(const std::filesystem::path& file) {
    try {
        const std::string bytes = ReadFileBytes(file);
        if (bytes.empty()) return std::nullopt;
        return CharTable(bytes);
    } catch (const InputError&) {
        return std::nullopt;
    }
}

std::string TraditionalToSimplified(const CharTable& table, std::string_view utf8) {
    return table.TraditionalToSimplified(utf8);
}
std::string SimplifiedToTraditional(const CharTable& table, std::string_view utf8) {
    return table.SimplifiedToTraditional(utf8);
}

}  // namespace zelkano
