#pragma once
// The message window form1 ("消息提示"): a plain window on which the block processing run prints
// lines of text one below the other, below whatever an earlier run printed. What is printed stays
// until the window is closed.
#include <QStringList>
#include <QWidget>

namespace zelkano::gui {

class WindowManager;

class MessageWindow : public QWidget {
    Q_OBJECT
public:
    explicit MessageWindow(WindowManager& windows);

    void PrintLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};

}  // namespace zelkano::gui
