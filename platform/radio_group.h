#pragma once
// A captioned group of radio buttons in one column, chosen by index.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

namespace platform {

class RadioGroup : public QGroupBox {
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void AddItem(const QString& caption);
    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Item(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    int ItemIndex() const { return group_.checkedId(); }
    void SetItemIndex(int i);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace platform
