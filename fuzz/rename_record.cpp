// The record of the last renaming (read back by `rename --undo`): any record is read or refused,
// every rename read stays within one folder with absolute paths, and writing the renames read
// gives a record that reads back to the same renames.
#include "FuzzSupport.hpp"

#include "core/system/BatchRename.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    fuzz::Run([&] {
        const std::vector<Rename> undo = ParseRenameRecord(text, "rename-undo.txt");
        for (const Rename& r : undo)
            fuzz::Require(r.from.is_absolute() && r.to.is_absolute() && r.from.parent_path() == r.to.parent_path(),
                          "a recorded rename stays in its folder");
        // The record stores present → before; RenameRecordText writes batch.to → batch.from.
        std::vector<Rename> batch;
        for (const Rename& r : undo) batch.push_back({r.to, r.from});
        const std::vector<Rename> again = ParseRenameRecord(RenameRecordText(batch), "again");
        fuzz::Require(again.size() == undo.size(), "a written record reads back whole");
        for (std::size_t i = 0; i < undo.size(); ++i)
            fuzz::Require(again[i].from == undo[i].from && again[i].to == undo[i].to,
                          "a written record reads back the same");
    });
    return 0;
}
