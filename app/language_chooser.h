#pragma once
// The language chooser: a captioned column of radio buttons, one per language
// in the library's order, chosen by row.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

namespace lirvano {

class LanguageChooser : public QGroupBox {
public:
    // rows buttons, the first one chosen; their texts are set by the window.
    LanguageChooser(int rows, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int row) const { return buttons_[static_cast<std::size_t>(row)]; }
    int currentRow() const { return group_.checkedId(); }
    void setCurrentRow(int row);
    // The least height at which every caption still shows whole.
    int leastHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrangeButtons();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace lirvano
