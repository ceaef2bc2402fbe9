#pragma once
// The program's settings store (the user's configuration folder, through QSettings). Every
// setting is declared here once, with its key and default.
#include <QString>

namespace zelkano::platform {

// The folder that receives the files a tool writes under fixed names (logs, reports, check
// results). The Windows original wrote them to fixed places such as C:\地籍检查; here the user chooses
// one folder, created when missing. Default: "Zelkano输出" in the user's documents folder.
QString OutputFolder();
void SetOutputFolder(const QString& folder);

}  // namespace zelkano::platform
