#pragma once
// Which windows exist, by object name, and how to make one. Each subsystem registers its windows
// in src/gui/<subsystem>/Windows.cpp; a launch entry whose window is not registered does nothing.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace zelkano::gui {

class WindowManager;

using WindowFactory = std::function<QWidget*(WindowManager&)>;

class WindowRegistry {
public:
    void Register(const QString& name, WindowFactory factory) { factories_[name] = std::move(factory); }
    const WindowFactory* Find(const QString& name) const {
        auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : &found->second;
    }
    QStringList Names() const {
        QStringList names;
        for (const auto& entry : factories_) names << entry.first;
        return names;
    }

private:
    std::map<QString, WindowFactory> factories_;
};

// Every window of the program (AllWindows.cpp calls each subsystem's function).
WindowRegistry AllWindows();

void RegisterShellWindows(WindowRegistry& registry);
void RegisterConvertWindows(WindowRegistry& registry);
void RegisterEngineeringWindows(WindowRegistry& registry);
void RegisterCadastreWindows(WindowRegistry& registry);
void RegisterDrawingWindows(WindowRegistry& registry);
void RegisterGeodesyWindows(WindowRegistry& registry);
void RegisterSystemWindows(WindowRegistry& registry);
void RegisterMathWindows(WindowRegistry& registry);

// Registers window class W under its object name (W is constructed from the WindowManager).
template <class W>
void RegisterWindow(WindowRegistry& registry, const QString& name) {
    registry.Register(name, [](WindowManager& windows) -> QWidget* { return new W(windows); });
}

}  // namespace zelkano::gui
