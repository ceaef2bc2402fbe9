#pragma once
// How the calculators read the boxes that their results follow at every keystroke. A result
// stays blank while nothing has been typed into its inputs or while one of them holds text that is
// not a number (no message box at every keystroke); an input left empty beside others reads as 0.
#include <QLineEdit>

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/common/NumberText.hpp"

namespace zelkano::gui {

inline std::optional<std::vector<double>> TypedInputs(std::initializer_list<const QLineEdit*> boxes) {
    std::vector<double> values;
    bool anyTyped = false;
    for (const QLineEdit* box : boxes) {
        const QString text = box->text().trimmed();
        if (text.isEmpty()) {
            values.push_back(0);
            continue;
        }
        const std::optional<double> value = WholeNumber(text.toStdString());
        if (!value) return std::nullopt;
        values.push_back(*value);
        anyTyped = true;
    }
    if (!anyTyped) return std::nullopt;
    return values;
}

}  // namespace zelkano::gui
