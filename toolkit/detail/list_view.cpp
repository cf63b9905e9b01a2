#include "toolkit/detail/list_view.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace tk {

QWidget *ListView::MakeWidget(Kind kind) {
  if (kind == Kind::DropDown) {
    return new QComboBox;
  }
  auto *list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

ListView::ListView(QWidget &widget, std::function<void(int)> selected,
                   std::function<void(int)> opened)
    : list_(qobject_cast<QListWidget *>(&widget)), combo_(qobject_cast<QComboBox *>(&widget)) {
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
  if (list_ != nullptr) {
    list_->item(row)->setText(item);
  } else {
    combo_->setItemText(row, item);
  }
}

void ListView::setCurrent(int row) {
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

void ListView::setPrompt(const QString &prompt) {
  if (combo_ != nullptr) {
    combo_->setPlaceholderText(prompt);
  }
}

QWidget &ListView::mouseWidget() const {
  return list_ != nullptr ? *list_->viewport() : static_cast<QWidget &>(*combo_);
}

} // namespace tk
