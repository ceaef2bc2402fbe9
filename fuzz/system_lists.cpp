// The folder list of "7.1 文件夹操作" (planned, never made) and the shutdown autostart entry read
// back by "定时关机提示": every name that passes is one folder, every time read is a time of day.
#include "FuzzSupport.hpp"

#include "core/system/FolderList.hpp"
#include "core/system/ShutdownTime.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (const auto time = ShutdownTimeOfEntry(text)) {
        fuzz::Require(time->hour >= 0 && time->hour < 24 && time->minute >= 0 && time->minute < 60, "a time of day");
        fuzz::Require(ShutdownTimeOfEntry(ShutdownEntryText(*time)) == time, "the entry reads back");
    }
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const FolderPlan plan = PlanFolders(fuzz::FileLines(data, encoding), fuzz::kFileName);
        for (const std::string& name : plan.names)
            fuzz::Require(!FolderNameFault(name), "a planned name is one folder");
    });
    return 0;
}
