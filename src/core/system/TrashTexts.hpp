#pragma once
// What the trash windows show about the trash: the number of objects and the bytes they take,
// each in one sentence. Counts beyond 2147483647 are said to be "more than" that, as the window's
// boxes have always said, so that the texts keep their length.
#include <cstdint>
#include <string>

namespace zelkano {

inline constexpr std::int64_t kTrashShownMaximum = 2147483647;

// "回收站中包含 5个对象".
std::string TrashObjectsText(std::int64_t objects);
// "回收站已用空间 1024个字节".
std::string TrashBytesText(std::int64_t bytes);

}  // namespace zelkano
