#pragma once
#include <QPixmap>
#include <QString>

namespace zelkano::gui {

inline constexpr int kBackgroundWidth = 670;
inline constexpr int kBackgroundHeight = 503;

// The main window's background: terraced fields on a hillside with a total station set up over a
// control point, drawn by the program itself.
QPixmap MakeBackgroundPicture();

// The sentence under the picture that names what it shows.
inline const QString kBackgroundSentence = QStringLiteral("背景：丘陵梯田间架设全站仪的图根控制点（程序绘制）");

}  // namespace zelkano::gui
