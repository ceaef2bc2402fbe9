#pragma once
// What every file tool hands back to its two faces (window and command): the lines of its main
// output, files of its own with fixed names (reports, logs), the text of its closing message and
// the warnings that did not stop it. The faces write the files through one all-or-nothing commit
// (OutputSet) and show the message; the core never writes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelkano {

// A file with a fixed name (a report, a log) and its lines, written into the output folder.
struct NamedOutput {
    std::string name;
    std::vector<std::string> lines;
};

struct ToolResult {
    std::vector<std::string> lines;     // the main output file, one entry a line, without line ends
    std::string message;                // the closing message, CR LF between its lines
    std::vector<std::string> warnings;  // what did not stop the tool, one sentence each
    std::vector<NamedOutput> reports;   // files with fixed names, in the order the tool made them
    // Input beyond a capacity was left unread: the result is complete for what was read, but not
    // for the whole file (the command exits 3 so that scripts notice).
    bool inputLeftUnread = false;

    // Records a capacity cut: the one warning for lines left unread, and the flag.
    void NoteUnread(const std::string& file, std::size_t capacity, std::size_t left, std::string_view unit = "行");
};

// "文件“a.dat”只读入前 1000000 行，其后 5 行未读入": the one wording of a capacity cut.
std::string UnreadLinesWarning(const std::string& file, std::size_t capacity, std::size_t linesLeft,
                               std::string_view unit = "行");

// The decimal text of a count or running number, as messages show it.
std::string CountText(std::size_t n);

// "第 3、7、12 行": the line numbers of the lines a tool skipped, the first twenty of a long list
// followed by "等".
std::string LineNumberList(const std::vector<std::size_t>& numbers);

}  // namespace zelkano
