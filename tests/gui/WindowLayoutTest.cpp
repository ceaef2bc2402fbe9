// Every window's layout holds together as the user sees it: no two visible controls overlap, no
// control runs over the edge of its frame or the window, and every caption fits its control. The
// windows are laid out in fixed pixel positions, so a caption that grows with the font (a larger
// font, another scale factor) is cut or covers its neighbour without anything else noticing. The
// test runs at 100 % and again at 150 % (QT_SCALE_FACTOR, as a desktop scaled to 150 % gives).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "gui/shell/MainWindow.hpp"

namespace zelkano::gui {
namespace {

// The widgets a user reads or operates. Containers (frames, pages) hold controls and may overlap
// them; the parts of a composite control (a combo box's edit, a list's scroll bars) are its own. A
// picture is a background that buttons may stand on.
bool IsControl(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QProgressBar*>(widget);
}

bool InsideAnotherControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (IsControl(w)) return true;
    return false;
}

std::vector<QWidget*> VisibleControls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (IsControl(widget) && widget->isVisibleTo(window) && !InsideAnotherControl(widget, window))
            controls.push_back(widget);
    return controls;
}

QRect InWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

QString Describe(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    return widget->objectName() + (text.isEmpty() ? QString() : "“" + text.simplified() + "”");
}

// The widest line of a caption, in the control's font.
int CaptionWidth(const QWidget* widget, const QString& caption) {
    int widest = 0;
    for (const QString& line : caption.split('\n'))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Where a control's caption would be cut, or empty when it fits.
QString CaptionFault(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        QString text = label->text();
        if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QString("needs height %1, has %2").arg(needed).arg(label->height())
                                            : QString();
        }
        const int width = CaptionWidth(label, text);
        const int height = label->fontMetrics().lineSpacing() * int(text.count('\n') + 1);
        if (width > room.width()) return QString("needs width %1, has %2").arg(width).arg(room.width());
        if (height > room.height() + label->fontMetrics().leading() + 2)
            return QString("needs height %1, has %2").arg(height).arg(room.height());
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) return {};
        QString caption = button->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        const int needed = CaptionWidth(button, caption);
        int room = button->width();
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool radio = qobject_cast<const QRadioButton*>(button);
            room = button->style()
                       ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                        button)
                       .width();
        } else {
            room -= 4;  // the button's frame
        }
        return needed > room ? QString("needs width %1, has %2").arg(needed).arg(room) : QString();
    }
    return {};
}

// The area of a frame that its controls may use: inside its border and below its title.
QRect FrameInterior(const QGroupBox* frame, const QWidget* window) {
    const QRect box = InWindow(frame, window);
    const int top = frame->title().isEmpty() ? 1 : frame->fontMetrics().height() / 2 + 1;
    QRect interior = box.adjusted(1, top, -1, -1);
    if (!frame->title().isEmpty()) {
        // The title itself, at the top left, is not room for a control either.
        const QRect title(box.x(), box.y(), frame->fontMetrics().horizontalAdvance(frame->title()) + 16,
                          frame->fontMetrics().height());
        interior.setTop(std::max(interior.top(), title.bottom() + 1));
    }
    return interior;
}

QStringList LayoutFaults(QWidget* window) {
    QStringList faults;
    const std::vector<QWidget*> controls = VisibleControls(window);
    for (size_t i = 0; i < controls.size(); ++i) {
        const QRect a = InWindow(controls[i], window);
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (a.intersects(InWindow(controls[j], window)))
                faults << "overlap: " + Describe(controls[i]) + " / " + Describe(controls[j]);
        }
        if (!window->rect().contains(a)) faults << "outside the window: " + Describe(controls[i]);
        for (const QWidget* w = controls[i]->parentWidget(); w && w != window; w = w->parentWidget()) {
            if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
                if (!FrameInterior(frame, window).contains(a))
                    faults << "over the edge of " + frame->objectName() + ": " + Describe(controls[i]);
                break;
            }
        }
        if (const QString fault = CaptionFault(controls[i]); !fault.isEmpty())
            faults << "caption cut: " + Describe(controls[i]) + " " + fault;
    }
    return faults;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseAllWindows(); }

    void noControlOverlapsAnotherOrIsCut() {
        Program program;
        QStringList faults;
        for (const QString& message : LayoutFaults(program.main)) faults << "主窗口: " + message;
        for (const QString& name : AllWindows().Names()) {
            QWidget* window = program.windows->Open(name);
            QVERIFY2(window, qPrintable(name));
            for (const QString& message : LayoutFaults(window)) faults << name + ": " + message;
        }
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), "see the faults above");
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::WindowLayoutTest)
#include "WindowLayoutTest.moc"
