// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/puzzle_chooser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "toolkit/tile_loader.h"

namespace {

// Builds a folder dialog out of a list view, a custom tile painter and a background loader that
// share one item model. ShowFolder fills the model with one row per subfolder and starts a loader
// over the same list, so a loaded tile's index is a row number. ApplyTile then writes each result
// into its row's roles, which the delegate paints and Choose reads to decide between accepting and
// walking in. The rows last only until the next ShowFolder, so whatever is needed from a row has
// to be copied out first.
const char* const kUpOneFolder = QT_TRANSLATE_NOOP("Tessarino", "Up one folder");
const char* const kTilesName = QT_TRANSLATE_NOOP("Tessarino", "Puzzles");

// The constants above are only marked for translation. They are looked up here, at the time of
// use, because static initialisation runs before any translator can be installed.
QString Tr(const char* source) { return QCoreApplication::translate("Tessarino", source); }

constexpr int kFolderRole = Qt::UserRole;
// False until ApplyTile finds a puzzle in the folder, so without a describe function it stays
// false.
constexpr int kPuzzleRole = Qt::UserRole + 1;

// Every tile's picture is as large as the largest, so the tiles line up.
QPixmap OnTile(const QPixmap& picture) {
  // The picture is centred and never enlarged: a 72 by 72 icon on the 200 by 140 tile lands at x
  // 64, y 34, with transparency around it.
  QPixmap tile(PuzzleChooser::kPictureSize);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  const QSize size = picture.size().boundedTo(PuzzleChooser::kPictureSize);
  const QRect place(QPoint((tile.width() - size.width()) / 2, (tile.height() - size.height()) / 2),
                    size);
  painter.drawPixmap(place, picture);
  return tile;
}

// A tile whose picture is not there (yet, or at all): a pale card.
QPixmap PlainPicture() {
  QPixmap card(PuzzleChooser::kPictureSize);
  card.fill(Qt::transparent);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(200, 200, 200));
  painter.setBrush(QColor(238, 238, 238));
  painter.drawRoundedRect(QRectF(card.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
  return card;
}

QPixmap FolderPicture(const QStyle& style) {
  return OnTile(style.standardIcon(QStyle::SP_DirIcon).pixmap(72, 72));
}

constexpr int kTilePadding = 10;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kDetailRole = Qt::UserRole + 3;
// Whether the kind of folder is known yet; until then kPuzzleRole says nothing and Choose must
// wait.
constexpr int kLoadedRole = Qt::UserRole + 4;

// A tile: the picture, below it the name in bold and the detail line, each
// cut short with an ellipsis when too long; the current tile on the
// selection's colour.
class TileDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The three paddings lie above the picture, between picture and name, and below the detail line.
  // With a line of 20 pixels a tile is 220 by 210. The index is ignored, which the view's uniform
  // item sizes rely on.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const int line = QFontMetrics(option.font).height();
    return QSize(PuzzleChooser::kPictureSize.width() + 2 * kTilePadding,
                 PuzzleChooser::kPictureSize.height() + 2 * line + 3 * kTilePadding);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The view paints its tiles with one painter, so pen, brush and font must be put back for the
    // next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool current = option.state & QStyle::State_Selected;
    const QRectF card = QRectF(option.rect).adjusted(2.5, 2.5, -2.5, -2.5);
    if (current) {
      painter->setPen(QPen(option.palette.highlight().color(), 3));
      painter->setBrush(option.palette.highlight().color().lighter(170));
      painter->drawRoundedRect(card, 10, 10);
    }
    const QRect picture(option.rect.topLeft() + QPoint(kTilePadding, kTilePadding),
                        PuzzleChooser::kPictureSize);
    const auto icon = index.data(Qt::DecorationRole).value<QIcon>();
    // Drawing into a rectangle would stretch a smaller pixmap; OnTile and PlainPicture make each
    // icon the full tile picture size, so the proportions hold.
    painter->drawPixmap(picture, icon.pixmap(PuzzleChooser::kPictureSize));

    const int line = QFontMetrics(option.font).height();
    QRect text(option.rect.left() + kTilePadding / 2, picture.bottom() + kTilePadding,
               option.rect.width() - kTilePadding, line);
    QFont nameFont = option.font;
    nameFont.setBold(true);
    painter->setPen(option.palette.text().color());
    painter->setFont(nameFont);
    const QString name = index.data(kNameRole).toString();
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, text.width()));
    text.translate(0, line);
    painter->setFont(option.font);
    const QString detail = index.data(kDetailRole).toString();
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(option.font).elidedText(detail, Qt::ElideRight, text.width()));
    painter->restore();
  }
};

}  // namespace

TileView::TileView(QWidget* parent) : QListView(parent) {
  setObjectName(QStringLiteral("tiles"));
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  // Lets the view measure one tile for all, which keeps the layout quick in a folder of many.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(PuzzleChooser::kPictureSize);
  setSpacing(6);
  setItemDelegate(new TileDelegate(this));
}

void TileView::keyPressEvent(QKeyEvent* event) {
  // Enter on the number pad carries the keypad modifier, so it is masked out; with Shift, Ctrl or
  // Alt the key goes to the list as usual.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    // A held key is swallowed without choosing, or one long press would walk down through folder
    // after folder. Accepting the event also keeps it from travelling on to the dialog.
    if (!event->isAutoRepeat() && currentIndex().isValid()) emit Chosen(currentIndex());
    return;
  }
  if (plain && event->key() == Qt::Key_Backspace) {
    event->accept();
    emit UpWanted();
    return;
  }
  QListView::keyPressEvent(event);
}

PuzzleChooser::PuzzleChooser(const DialogRequest& request, QWidget* parent)
    : QDialog(parent),
      describe_(request.describe),
      place_(new QLabel(this)),
      up_(new QPushButton(Tr(kUpOneFolder), this)),
      view_(new TileView(this)),
      model_(new QStandardItemModel(this)) {
  setObjectName(QStringLiteral("dgPuzzleSelect"));
  setWindowTitle(request.settings.title);
  setModal(true);

  up_->setObjectName(QStringLiteral("up"));
  // Push buttons in a dialog are auto-default unless told otherwise, and would become the button
  // that answers Enter on getting the focus.
  up_->setAutoDefault(false);
  place_->setObjectName(QStringLiteral("place"));
  place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  view_->setModel(model_);
  view_->setAccessibleName(Tr(kTilesName));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  for (QAbstractButton* button : buttons->buttons()) {
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(up_);
  top->addWidget(place_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  layout->addWidget(buttons);

  connect(up_, &QPushButton::clicked, this, &PuzzleChooser::Up);
  connect(view_, &TileView::UpWanted, this, &PuzzleChooser::Up);
  connect(view_, &TileView::Chosen, this, &PuzzleChooser::Choose);
  connect(view_, &QAbstractItemView::doubleClicked, this, &PuzzleChooser::Choose);
  connect(buttons, &QDialogButtonBox::accepted, this, &PuzzleChooser::OpenSelected);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Names big enough to read from a child's seat: the game window's letters.
  QFont tileFont = view_->font();
  tileFont.setPixelSize(17);
  view_->setFont(tileFont);
  // Four tiles across and two rows high where the screen has room, never
  // more than the screen.
  QStyleOptionViewItem tileOption;
  tileOption.font = view_->font();
  // The size comes from the delegate with the view's enlarged font, so the font has to be set
  // before this. With a line of 20 pixels the dialog asks for 4 * 232 + 60 = 988 by 2 * 222 + 120
  // = 564.
  const QSize tile = view_->itemDelegate()->sizeHint(tileOption, QModelIndex());
  QSize size(4 * (tile.width() + 12) + 60, 2 * (tile.height() + 12) + 120);
  if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
    size = size.boundedTo(screen->availableSize() - QSize(40, 60));
  }
  resize(size);

  QString start = request.initialDir;
  // A start folder that has gone or is a file falls back to the home folder.
  if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::homePath();
  // Comes after the widgets, model and connections are in place, since it fills them and may start
  // the loader.
  ShowFolder(start);
  view_->setFocus();
}

// Defined here because the header only declares TileLoader, and unique_ptr needs the complete type
// to delete it.
PuzzleChooser::~PuzzleChooser() = default;

void PuzzleChooser::ShowFolder(const QString& folder) {
  // The old loader's results carry row numbers of the old folder, so it goes before the model is
  // refilled; the early choice is a row number too.
  loader_.reset();
  chosenEarly_ = -1;
  model_->clear();
  folder_ = QDir::toNativeSeparators(QDir::cleanPath(folder));
  place_->setText(folder_);
  up_->setEnabled(!QDir(folder_).isRoot());

  // Hidden folders are not listed. The order of these entries fixes both the rows and the loader's
  // indices, so no entry may be skipped in only one of them.
  const QFileInfoList entries = QDir(folder_).entryInfoList(
      QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  const QPixmap waiting = PlainPicture();
  QStringList folders;
  for (const QFileInfo& entry : entries) {
    const QString path = QDir::toNativeSeparators(QDir(folder_).filePath(entry.fileName()));
    auto* item = new QStandardItem(waiting, entry.fileName());
    item->setData(path, kFolderRole);
    item->setData(false, kPuzzleRole);
    // With no describe function there is nothing to wait for, so a tile can be walked into at
    // once.
    item->setData(!describe_, kLoadedRole);
    item->setData(entry.fileName(), kNameRole);
    item->setData(entry.fileName(), Qt::AccessibleTextRole);
    item->setToolTip(path);
    item->setEditable(false);
    model_->appendRow(item);
    folders << path;
  }
  if (model_->rowCount() > 0) view_->setCurrentIndex(model_->index(0, 0));
  // Set before the loader is made, because ApplyTile counts it down once per result.
  loading_ = describe_ ? static_cast<int>(folders.size()) : 0;
  if (!describe_) {
    for (int row = 0; row < model_->rowCount(); ++row) {
      model_->item(row)->setIcon(FolderPicture(*style()));
    }
    return;
  }
  loader_ = std::make_unique<TileLoader>(*this, folders, describe_, kPictureSize,
                                         [this](LoadedTile loaded) { ApplyTile(loaded); });
}

void PuzzleChooser::ApplyTile(const LoadedTile& loaded) {
  --loading_;
  QStandardItem* item = model_->item(loaded.index);
  if (item == nullptr) return;
  // Must be set before Choose is called below, or Choose would only note the row as an early
  // choice again and nothing would follow.
  item->setData(true, kLoadedRole);
  // A tile chosen before it was read is taken now that it is known.
  const bool wasChosen = chosenEarly_ == loaded.index;
  if (wasChosen) chosenEarly_ = -1;
  // No tile means the folder is no puzzle: it keeps its own name, and an early choice walks into
  // it.
  if (!loaded.tile) {
    item->setIcon(FolderPicture(*style()));
    if (wasChosen) Choose(item->index());
    return;
  }
  const FolderTile& tile = *loaded.tile;
  item->setData(true, kPuzzleRole);
  // The delegate draws kNameRole; the item's text is what the list's type-ahead search matches.
  item->setText(tile.name);
  item->setData(tile.name, kNameRole);
  item->setData(tile.detail, kDetailRole);
  item->setData(tile.detail.isEmpty() ? tile.name : tile.name + QStringLiteral(", ") + tile.detail,
                Qt::AccessibleTextRole);
  // A puzzle whose picture could not be had keeps the pale card.
  if (!loaded.picture.isNull()) item->setIcon(OnTile(QPixmap::fromImage(loaded.picture)));
  // Stays last: choosing can end the dialog or refill the model, which deletes the item.
  if (wasChosen) Choose(item->index());
}

void PuzzleChooser::Choose(const QModelIndex& index) {
  if (!index.isValid()) return;
  if (!index.data(kLoadedRole).toBool()) {
    // Only the latest early choice is remembered; ApplyTile calls Choose again when this row's
    // result comes.
    chosenEarly_ = index.row();
    return;
  }
  // Taken as a copy, since ShowFolder clears the model that the index points into.
  const QString folder = index.data(kFolderRole).toString();
  // A folder that is no puzzle is walked into.
  if (index.data(kPuzzleRole).toBool()) {
    ChooseFolder(folder);
  } else {
    ShowFolder(folder);
  }
}

void PuzzleChooser::ChooseFolder(const QString& folder) {
  // Stored before accept ends the modal loop, after which the caller reads it.
  chosen_ = folder;
  accept();
}

void PuzzleChooser::Up() {
  QDir parent(folder_);
  // Backspace gets here even at the root, where the button is disabled; there is no parent then
  // and nothing changes.
  if (!parent.cdUp()) return;
  // ShowFolder overwrites folder_, so the old path is kept for the search. Both sides are built
  // the same way: leaving /a/b looks for the row holding /a/b. With no match, as for a hidden
  // folder, the first tile stays current.
  const QString left = folder_;
  ShowFolder(parent.path());
  // The folder just left is the current tile, as a file manager does.
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->item(row)->data(kFolderRole).toString() == left) {
      view_->setCurrentIndex(model_->index(row, 0));
    }
  }
}

void PuzzleChooser::OpenSelected() {
  const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
  // Returns the selected folder whether or not it is a puzzle or has been read yet, unlike Choose,
  // so this is how a plain folder can be picked.
  ChooseFolder(selected.isEmpty() ? folder_ : selected.constFirst().data(kFolderRole).toString());
}

std::optional<QString> ChoosePuzzleFolder(const DialogRequest& request, QWidget* parent) {
  PuzzleChooser chooser(request, parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.ChosenFolder();
}
