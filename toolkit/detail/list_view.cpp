#include "toolkit/detail/list_view.h"

#include "toolkit/detail/flat_style.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

#include <utility>

namespace tk {

namespace {

// Qt's drop-down builds its whole pop-up list the moment its font changes, as it does when the
// control is placed and styled. This one hands a font change on only when the pop-up is about to
// open, so a drop-down the user never opens never builds one.
class DropDown : public QComboBox {
public:
  void showPopup() override {
    popupBuilt_ = true;
    if (std::exchange(fontChangeHeld_, false)) {
      QEvent fontChange(QEvent::FontChange);
      QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
  }

protected:
  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::FontChange && !popupBuilt_) {
      fontChangeHeld_ = true;
      QWidget::changeEvent(event);
      return;
    }
    QComboBox::changeEvent(event);
  }

private:
  bool fontChangeHeld_ = false;
  bool popupBuilt_ = false;
};

// A list that shows it has the focus, whoever gave it (a click, Tab, the program): a dotted frame
// in the text colour around its current row, or around the first row's place when none is
// current, as the desktop the program was made for draws it.
class FocusShowingList : public QListWidget {
protected:
  void paintEvent(QPaintEvent *event) override {
    QListWidget::paintEvent(event);
    if (!hasFocus()) {
      return;
    }
    QRect row = currentRow() >= 0 ? visualItemRect(currentItem())
                                  : (count() > 0 ? visualItemRect(item(0)) : QRect());
    if (!row.isValid()) {
      row = QRect(0, 0, viewport()->width(), fontMetrics().height());
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(row.adjusted(0, 0, -1, -1));
  }
  void focusInEvent(QFocusEvent *event) override {
    QListWidget::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent *event) override {
    QListWidget::focusOutEvent(event);
    viewport()->update();
  }
};

} // namespace

QWidget *ListView::MakeWidget(Kind kind) {
  if (kind == Kind::DropDown) {
    auto *dropDown = new DropDown;
    dropDown->setStyle(FlatStyle());
    return dropDown;
  }
  auto *list = new FocusShowingList;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

ListView::ListView(QWidget &widget, std::function<void(int)> selected,
                   std::function<void(int)> opened)
    : list_(qobject_cast<QListWidget *>(&widget)), widget_(widget),
      combo_(qobject_cast<QComboBox *>(&widget)) {
  widget.setFocusPolicy(Qt::StrongFocus);
  if (list_ != nullptr) {
    QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this, selected](int row) {
      if (!updating_) {
        selected(row);
      }
    });
    QObject::connect(list_, &QListWidget::itemActivated, list_,
                     [this, opened](QListWidgetItem *item) { opened(list_->row(item)); });
  } else {
    QObject::connect(combo_, &QComboBox::activated, combo_, [this, selected](int row) {
      if (!updating_) {
        selected(row);
      }
    });
  }
}

void ListView::setItems(const QStringList &items) {
  if (!Current()) {
    return;
  }
  updating_ = true;
  if (list_ != nullptr) {
    const QSignalBlocker block(list_);
    list_->clear();
    list_->addItems(items);
  } else {
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(items);
  }
  updating_ = false;
}

void ListView::insert(int row, const QString &item) {
  if (!Current()) {
    return;
  }
  updating_ = true;
  if (list_ != nullptr) {
    const QSignalBlocker block(list_);
    list_->insertItem(row, item);
  } else {
    const QSignalBlocker block(combo_);
    combo_->insertItem(row, item);
  }
  updating_ = false;
}

void ListView::remove(int row) {
  if (!Current()) {
    return;
  }
  updating_ = true;
  if (list_ != nullptr) {
    const QSignalBlocker block(list_);
    delete list_->takeItem(row);
  } else {
    const QSignalBlocker block(combo_);
    combo_->removeItem(row);
  }
  updating_ = false;
}

void ListView::setText(int row, const QString &item) {
  if (!Current()) {
    return;
  }
  if (list_ != nullptr) {
    list_->item(row)->setText(item);
  } else {
    combo_->setItemText(row, item);
  }
}

void ListView::setCurrent(int row) {
  if (!Current()) {
    return;
  }
  updating_ = true;
  if (list_ != nullptr) {
    const QSignalBlocker block(list_);
    list_->setCurrentRow(row);
    if (row < 0) {
      list_->clearSelection();
    }
  } else {
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(row);
  }
  updating_ = false;
}

bool ListView::Current() {
  if (!widget_.isVisible()) {
    outOfDate_ = true;
  }
  return !outOfDate_;
}

void ListView::Showing(const QStringList &items, int current) {
  if (outOfDate_) {
    outOfDate_ = false;
    setItems(items);
    setCurrent(current);
  }
}

void ListView::setPrompt(const QString &prompt) {
  if (combo_ != nullptr) {
    combo_->setPlaceholderText(prompt);
  }
}

QWidget &ListView::mouseWidget() const {
  return list_ != nullptr ? *list_->viewport() : static_cast<QWidget &>(*combo_);
}

} // namespace tk
