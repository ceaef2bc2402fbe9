#pragma once
// The program's settings store (the user's configuration folder, through QSettings). Every
// setting is declared here once, with its key and default.
#include <QString>

namespace zelkano::platform {

// The folder that receives the files a tool writes under fixed names (logs, reports, check
// results): one folder that the user chooses, created when missing, so that the files of a job
// stay together wherever the surveyor keeps them. Default: "Zelkano输出" in the documents folder.
QString OutputFolder();
void SetOutputFolder(const QString& folder);

}  // namespace zelkano::platform
