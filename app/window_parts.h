#pragma once
// The main window's parts, for tests and benchmarks: found by their object
// names, as Qt's own tests reach a widget's children; the window keeps them
// private.

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "language_chooser.h"
#include "main_window.h"
#include "run_list.h"
#include "run_model.h"

namespace lirvano {

struct WindowParts {
    explicit WindowParts(const MainWindow& window)
        : fromEdit(find<QLineEdit>(window, "fromEdit")),
          toEdit(find<QLineEdit>(window, "toEdit")),
          showButton(find<QPushButton>(window, "showButton")),
          languageChooser(find<LanguageChooser>(window, "languageChooser")),
          wordsList(find<RunList>(window, "wordsList")),
          digitsList(find<RunList>(window, "digitsList")),
          fromLabel(find<QLabel>(window, "fromLabel")),
          toLabel(find<QLabel>(window, "toLabel")),
          noticeLabel(find<QLabel>(window, "noticeLabel")),
          timeLabel(find<QLabel>(window, "timeLabel")),
          run(find<RunModel>(window, "run")),
          selection(find<QItemSelectionModel>(window, "selection")) {}

    QLineEdit* fromEdit;
    QLineEdit* toEdit;
    QPushButton* showButton;
    LanguageChooser* languageChooser;
    RunList* wordsList;   // the numbers in words
    RunList* digitsList;  // the numbers in digits
    QLabel* fromLabel;
    QLabel* toLabel;
    QLabel* noticeLabel;             // the range's limits
    QLabel* timeLabel;               // the time of the last run
    RunModel* run;                   // what both lists show
    QItemSelectionModel* selection;  // what both lists select

private:
    // Non-widget parts (the model) are found with QObject's own lookup; a
    // qobject_cast needs Q_OBJECT, which these classes do without.
    template <class Part>
    static Part* find(const MainWindow& window, const char* name) {
        for (QObject* child : window.findChildren<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            if (auto* part = dynamic_cast<Part*>(child)) return part;
        return nullptr;
    }
};

inline WindowParts parts(const MainWindow& window) { return WindowParts(window); }
inline WindowParts parts(const MainWindow* window) { return WindowParts(*window); }
inline WindowParts parts(const std::unique_ptr<MainWindow>& window) { return WindowParts(*window); }

}  // namespace lirvano
