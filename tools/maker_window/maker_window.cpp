// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker_window.h"

#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include "base/screen_place.h"
#include "cut_view.h"
#include "make_job.h"
#include "maker_services.h"
#include "maker_texts.h"
#include "opened_picture.h"
#include "puzzle_maker.h"

namespace {

// The width of the controls alone; the scroll area around them adds the width of its scroll bar.
constexpr int kPanelWidth = 320;
// The size the window was designed at.
constexpr QSize kDesignedSize{1100, 640};

constexpr qint64 kRoomToSpare = 1024 * 1024;
// The second entry, Medium with 4 x 4. Reordering kPiecesPresets changes what the window starts
// with.
const PiecesPreset& kStartPreset = kPiecesPresets[1];

// The first local file among the dropped things.
std::optional<QString> DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    // Web links are passed over, so a drop that mixes links and files still works. Files after the
    // first local one are ignored.
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return std::nullopt;
}

// The whole picture and its pieces as JPEG files, with plenty to spare, and
// the same again for the copy being moved into place.
qint64 RoomNeeded(const BoardPlan& plan) {
  const QSize board = plan.Board();
  // One byte per pixel of the board, doubled for the copy, plus the spare megabyte: a 4000 x 3000
  // board asks for 24,000,000 + 1,048,576 bytes. The cast comes before the multiplications, so a
  // large board cannot overflow an int.
  return 2 * static_cast<qint64>(board.width()) * board.height() + kRoomToSpare;
}

// What the maker agrees to replace: a puzzle folder or an empty folder.
bool Replaceable(const QString& target) {
  const QFileInfo info(target);
  // isDir() follows links, so a link to a folder would pass if it were not refused first.
  if (info.isSymLink() || !info.isDir()) return false;
  // puzzle.ini is enough here, whatever lies beside it; the job may still refuse later. Hidden and
  // system entries count as content, or a folder with nothing but dot files would pass as empty.
  return QFileInfo::exists(target + QStringLiteral("/puzzle.ini")) ||
         QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

QPushButton* BigButton(const QString& text, const char* objectName, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setMinimumHeight(36);
  return button;
}

}  // namespace

QRect MakerWindowPlace(const QRect& available, const QMargins& frame) {
  return PlaceInside(available, frame, kDesignedSize);
}

QIcon MakerWindowIcon() {
  QIcon icon;
  // Each size has a file of its own in the resources, so a size added here needs its image there.
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/maker_icon/tessarino-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

// The services are kept as a reference and must outlive the window. No picture is open yet, so the
// make button starts disabled.
MakerWindow::MakerWindow(MakerServices& services, const QString& puzzlesFolder, QWidget* parent)
    : QWidget(parent),
      services_(services),
      puzzlesFolder_(puzzlesFolder),
      job_(new MakeJob(this)),
      lastFolder_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {
  setObjectName(QStringLiteral("fMaker"));
  setWindowTitle(MakerText(MakerTexts::kTitle));
  setWindowIcon(MakerWindowIcon());
  setAcceptDrops(true);
  // Has to come before ChoosePreset() and ShowNames(), which use the controls it creates.
  BuildLayout();
  connect(job_, &MakeJob::Progress, this, [this](int done, int steps) {
    // The maximum goes first, because QProgressBar ignores a value outside its range.
    pbMaking->setMaximum(steps);
    pbMaking->setValue(done);
  });
  connect(job_, &MakeJob::Finished, this, &MakerWindow::MakeDone);
  ChoosePreset(kStartPreset);
  ShowNames();
}

MakerWindow::~MakerWindow() = default;

// Called once, from the constructor. Qt's parent and child ownership deletes the widgets, so the
// pointers kept in the window are never deleted by hand.
void MakerWindow::BuildLayout() {
  cutView = new CutView(this);
  cutView->setObjectName(QStringLiteral("cutView"));
  cutView->SetHint(MakerText(MakerTexts::kEmptyView));

  auto* pictureGroup = new QGroupBox(MakerText(MakerTexts::kPictureGroup), this);
  btOpen = BigButton(MakerText(MakerTexts::kOpenPicture), "btOpen", pictureGroup);
  auto* dropHint = new QLabel(MakerText(MakerTexts::kDropHint), pictureGroup);
  auto* pictureLayout = new QVBoxLayout(pictureGroup);
  pictureLayout->addWidget(btOpen);
  pictureLayout->addWidget(dropHint);

  auto* piecesGroup = new QGroupBox(MakerText(MakerTexts::kPiecesGroup), this);
  presetGroup_ = new QButtonGroup(this);
  auto* presetRow = new QHBoxLayout;
  for (std::size_t i = 0; i < kPiecesPresets.size(); ++i) {
    const PiecesPreset& preset = kPiecesPresets[i];
    auto* button = BigButton(QStringLiteral("%1\n%2 \u00d7 %3")
                                 .arg(MakerText(preset.label))
                                 .arg(preset.rows)
                                 .arg(preset.cols),
                             preset.objectName, piecesGroup);
    button->setCheckable(true);
    button->setMinimumHeight(48);
    presetGroup_->addButton(button);
    presetRow->addWidget(button);
    // The preset can be captured by reference because the array lives as long as the program.
    // clicked comes only from a push, not from the setChecked() calls in ShowCut(), so the two
    // cannot call each other in a loop.
    connect(button, &QPushButton::clicked, this, [this, &preset] { ChoosePreset(preset); });
    btPresets[i] = button;
  }
  sbRows = new QSpinBox(piecesGroup);
  sbRows->setObjectName(QStringLiteral("sbRows"));
  sbRows->setRange(1, kMaxPieceRows);
  sbCols = new QSpinBox(piecesGroup);
  sbCols->setObjectName(QStringLiteral("sbCols"));
  sbCols->setRange(1, kMaxPieceCols);
  lbPlan = new QLabel(piecesGroup);
  lbPlan->setObjectName(QStringLiteral("lbPlan"));
  lbPlan->setWordWrap(true);
  lbPlan->setTextFormat(Qt::PlainText);
  // Its place is kept while it is hidden, so the fields below never move.
  lbCutAway = new QLabel(MakerText(MakerTexts::kCutAwayNote), piecesGroup);
  lbCutAway->setObjectName(QStringLiteral("lbCutAway"));
  lbCutAway->setWordWrap(true);
  QSizePolicy keepPlace = lbCutAway->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  lbCutAway->setSizePolicy(keepPlace);
  lbCutAway->hide();
  auto* counts = new QFormLayout;
  counts->addRow(MakerText(MakerTexts::kRows), sbRows);
  counts->addRow(MakerText(MakerTexts::kColumns), sbCols);
  auto* piecesLayout = new QVBoxLayout(piecesGroup);
  piecesLayout->addLayout(presetRow);
  piecesLayout->addLayout(counts);
  piecesLayout->addWidget(lbPlan);
  piecesLayout->addWidget(lbCutAway);
  // Connected only after setRange(): raising the minimum to 1 moves the value up from 0, and
  // ShowCut() would then run before edName and lbFolder exist.
  connect(sbRows, &QSpinBox::valueChanged, this, &MakerWindow::ShowCut);
  connect(sbCols, &QSpinBox::valueChanged, this, &MakerWindow::ShowCut);

  auto* nameGroup = new QGroupBox(MakerText(MakerTexts::kNameGroup), this);
  edName = new QLineEdit(nameGroup);
  edName->setObjectName(QStringLiteral("edName"));
  edName->setMaxLength(kMaxTitleLength);
  lbFolder = new QLabel(nameGroup);
  lbFolder->setObjectName(QStringLiteral("lbFolder"));
  lbFolder->setWordWrap(true);
  // The folder and puzzle names are the parent's typing: shown as typed.
  lbFolder->setTextFormat(Qt::PlainText);
  auto* nameLayout = new QVBoxLayout(nameGroup);
  nameLayout->addWidget(edName);
  nameLayout->addWidget(lbFolder);
  connect(edName, &QLineEdit::textChanged, this, &MakerWindow::ShowNames);

  btMake = BigButton(MakerText(MakerTexts::kMake), "btMake", this);
  pbMaking = new QProgressBar(this);
  pbMaking->setObjectName(QStringLiteral("pbMaking"));
  pbMaking->setTextVisible(false);
  pbMaking->hide();
  lbStatus = new QLabel(this);
  lbStatus->setObjectName(QStringLiteral("lbStatus"));
  lbStatus->setWordWrap(true);
  lbStatus->setTextFormat(Qt::PlainText);
  btPlay = BigButton(MakerText(MakerTexts::kPlay), "btPlay", this);
  btPlay->setEnabled(false);

  auto* panel = new QVBoxLayout;
  panel->addWidget(pictureGroup);
  panel->addWidget(piecesGroup);
  panel->addWidget(nameGroup);
  panel->addSpacing(8);
  panel->addWidget(btMake);
  panel->addWidget(pbMaking);
  panel->addWidget(lbStatus);
  panel->addStretch(1);
  panel->addWidget(btPlay);
  // Made without a parent; setWidget() below hands it to the scroll area.
  auto* panelWidget = new QWidget;
  panelWidget->setLayout(panel);
  panelWidget->setFixedWidth(kPanelWidth);
  panel->setContentsMargins(0, 0, 0, 0);
  // On a screen too low for the whole column, it scrolls.
  auto* panelScroll = new QScrollArea(this);
  panelScroll->setObjectName(QStringLiteral("panelScroll"));
  panelScroll->setWidget(panelWidget);
  panelScroll->setWidgetResizable(true);
  panelScroll->setFrameShape(QFrame::NoFrame);
  panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the scroll bar is added beside the controls, so it does not cover them when it
  // appears. With a bar 16 pixels wide the area is 336 wide. There is no horizontal bar to reach
  // anything cut off.
  panelScroll->setFixedWidth(kPanelWidth +
                             panelScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

  auto* layout = new QHBoxLayout(this);
  // The stretch of 1 gives all spare width to the picture, as the column has a fixed one.
  layout->addWidget(cutView, 1);
  layout->addWidget(panelScroll);

  connect(btOpen, &QPushButton::clicked, this, &MakerWindow::ChooseFile);
  connect(btMake, &QPushButton::clicked, this, &MakerWindow::Make);
  connect(btPlay, &QPushButton::clicked, this, &MakerWindow::Play);
}

void MakerWindow::PlaceOn(const QRect& available) {
  setGeometry(MakerWindowPlace(available, kWindowFrameAllowance));
}

void MakerWindow::ChooseFile() {
  // No path means nothing was chosen, and the picture on show stays.
  const std::optional<QString> path = services_.ChoosePicture(this, lastFolder_);
  if (path) OpenPicture(*path);
}

// The dialog and the drop both end here. The file is read and checked before any member changes,
// so a file that fails leaves the earlier picture, name and plan as they were.
void MakerWindow::OpenPicture(const QString& path) {
  // The running job was started for the present picture, and MakeDone() still asks Plan() about
  // it.
  if (Making()) return;
  // The leading :: picks the free function; the method of the same name would hide it.
  const OpenedPicture opened = ::OpenPicture(path);
  if (opened.problem != PictureProblem::None) {
    services_.Tell(this, BoxKind::Warning, MakerText(MakerTexts::kTitle),
                   ProblemText(opened.problem, path));
    return;
  }
  picturePath_ = QFileInfo(path).absoluteFilePath();
  lastFolder_ = QFileInfo(path).absolutePath();
  picture_ = opened.image;
  // An empty size is how Plan() and ShowNames() know that no picture is open.
  pictureSize_ = opened.image.size();
  cutView->SetPicture(opened.image);
  lbStatus->clear();
  // "Play it now" belongs to the puzzle made from the picture before.
  madeFolder_.clear();
  btPlay->setEnabled(false);
  // If the title is the same as before, the line edit sends no textChanged. ShowCut() below
  // refreshes the name line and the make button in any case, and it needs the new picture size.
  edName->setText(TitleFromFileName(path).left(kMaxTitleLength));
  ShowCut();
}

bool MakerWindow::Making() const { return job_->Running(); }

void MakerWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here brings no drop, so the pointer already shows that the window
  // takes nothing while a puzzle is being made.
  if (!Making() && DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MakerWindow::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  OpenPicture(*path);
}

void MakerWindow::ChoosePreset(const PiecesPreset& preset) {
  // With the signals on, going from 4 x 4 to 2 x 3 would run ShowCut() for a passing 2 x 4.
  // Blocked, it runs once, for the final pair.
  const QSignalBlocker rows(sbRows);
  const QSignalBlocker cols(sbCols);
  sbRows->setValue(preset.rows);
  sbCols->setValue(preset.cols);
  ShowCut();
}

// Gives nothing until a picture is open. Only the two counts of the request are filled in, as no
// files are involved yet.
std::optional<BoardPlan> MakerWindow::Plan() const {
  if (pictureSize_.isEmpty()) return std::nullopt;
  MakeRequest request;
  request.rows = sbRows->value();
  request.cols = sbCols->value();
  return PlanForRequest(pictureSize_, request);
}

std::optional<PuzzleNames> MakerWindow::Names() const {
  // The number in the folder's name is the count of pieces, as with the
  // puzzles that come with the game, unless the parent typed one.
  const std::optional<PuzzleNames> asTyped = NamesFor(edName->text(), std::nullopt);
  // A folder name that already differs from the title stands as it is. Otherwise the name is built
  // again with the count, 16 for 4 x 4.
  if (asTyped && asTyped->folder != asTyped->title) return asTyped;
  return NamesFor(edName->text(), sbRows->value() * sbCols->value());
}

// Brings everything that depends on the counts or the picture up to date, so each change to either
// has to end here.
void MakerWindow::ShowCut() {
  // The preset that matches the counts stays lit; free counts light none.
  presetGroup_->setExclusive(false);
  for (std::size_t i = 0; i < kPiecesPresets.size(); ++i) {
    btPresets[i]->setChecked(kPiecesPresets[i].rows == sbRows->value() &&
                             kPiecesPresets[i].cols == sbCols->value());
  }
  presetGroup_->setExclusive(true);

  const QString plan = PlanText(sbRows->value(), sbCols->value());
  const std::optional<BoardPlan> board = Plan();
  // Without a picture there is no plan, and the note stays hidden.
  lbCutAway->setVisible(board && VisiblyCut(pictureSize_, board->Board()));
  lbPlan->setText(plan);
  cutView->SetPlan(board);
  // The count of pieces can be part of the folder's name, so new counts may change the name line
  // too.
  ShowNames();
}

void MakerWindow::ShowNames() {
  const std::optional<PuzzleNames> names = Names();
  lbFolder->setText(names ? MakerText(MakerTexts::kFolder).arg(names->folder)
                          : MakerText(MakerTexts::kNoName));
  // A puzzle needs an idle job, an open picture and a usable name. Make() tests the same again
  // before it starts.
  btMake->setEnabled(!Making() && !pictureSize_.isEmpty() && names.has_value());
}

bool MakerWindow::EnoughRoom(const BoardPlan& plan) {
  const std::optional<qint64> free = services_.FreeBytes(puzzlesFolder_);
  // Free space that cannot be told counts as enough; a disk that is full after all is reported by
  // MakeDone().
  return !free || *free >= RoomNeeded(plan);
}

// Each check that fails returns before the window's state changes, so the parent can correct one
// thing and push the button again. The job starts only after the last check.
void MakerWindow::Make() {
  const std::optional<PuzzleNames> names = Names();
  const std::optional<BoardPlan> plan = Plan();
  if (Making() || !names || !plan) return;
  if (puzzlesFolder_.isEmpty()) {
    services_.Tell(this, BoxKind::Error, MakerText(MakerTexts::kTitle),
                   MakerText(MakerTexts::kNoDataFolder));
    return;
  }

  MakeRequest request;
  request.picturePath = picturePath_;
  // Made from the picture on show: a file replaced since changes nothing.
  request.picture = picture_;
  request.rows = plan->rows;
  request.cols = plan->cols;
  request.names = *names;
  request.outputDir = puzzlesFolder_;
  request.update = QDate::currentDate().toString(Qt::ISODate);

  const QString target = puzzlesFolder_ + u'/' + names->folder;
  // exists() follows links and says no for a link whose target is gone, so the link itself is
  // looked for as well.
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
    // Asked before Replaceable(), which refuses links too and would lead to the message that this
    // is not a puzzle.
    if (IsLinkedPuzzle(target)) {
      services_.Tell(this, BoxKind::Warning, MakerText(MakerTexts::kTitle),
                     MakerText(MakerTexts::kShippedPuzzle).arg(names->folder));
      return;
    }
    if (!Replaceable(target)) {
      services_.Tell(this, BoxKind::Warning, MakerText(MakerTexts::kTitle),
                     MakerText(MakerTexts::kNotAPuzzle).arg(names->folder));
      return;
    }
    // Replacing is requested only after a yes; any other answer leaves the old puzzle and the
    // window untouched.
    if (!services_.Ask(this, MakerText(MakerTexts::kReplaceTitle),
                       MakerText(MakerTexts::kReplace).arg(names->title)))
      return;
    request.replace = true;
  }
  if (!EnoughRoom(*plan)) {
    services_.Tell(this, BoxKind::Error, MakerText(MakerTexts::kTitle),
                   MakerText(MakerTexts::kNoRoom));
    return;
  }

  // Kept for MakeDone(), which names this folder if the job refuses to replace it.
  makingFolder_ = names->folder;
  SetBusy(true);
  lbStatus->setText(MakerText(MakerTexts::kMaking));
  // A starting range, 0 to 6 for 4 rows; each progress report then sets the job's own number of
  // steps as the maximum.
  pbMaking->setRange(0, plan->rows + 2);
  pbMaking->setValue(0);
  pbMaking->show();
  // Comes last, with the controls locked and the bar shown before the first report can arrive.
  job_->Start(request);
}

void MakerWindow::MakeDone(const MakeOutcome& outcome) {
  // Unlocks the controls first. ShowNames(), called from there, keeps the make button off while
  // Making() holds, so the job must no longer count as running when it reports its end.
  SetBusy(false);
  pbMaking->hide();
  if (outcome.made) {
    madeFolder_ = outcome.puzzle.folder;
    // The name field was locked during the job, so Names() still gives this puzzle's title; the
    // folder's name is the fallback.
    lbStatus->setText(MakerText(MakerTexts::kMade)
                          .arg(Names() ? Names()->title : QFileInfo(madeFolder_).fileName()));
    // SetBusy(false) ran before madeFolder_ was set, so for a first puzzle it left this button
    // off. After a failure, a puzzle made earlier stays playable.
    btPlay->setEnabled(true);
  } else {
    lbStatus->clear();
    const std::optional<BoardPlan> plan = Plan();
    // A full disk shows itself as a file that could not be written; the
    // free space afterwards tells it from other failures.
    if (outcome.diskFull || (plan && !EnoughRoom(*plan))) {
      services_.Tell(this, BoxKind::Error, MakerText(MakerTexts::kTitle),
                     MakerText(MakerTexts::kNoRoom));
    } else if (outcome.refusedToReplace) {
      // The maker looks closer than the window: a folder with files of the
      // parent's own beside the puzzle's is never replaced.
      services_.Tell(this, BoxKind::Warning, MakerText(MakerTexts::kTitle),
                     MakerText(MakerTexts::kNotReplaced).arg(makingFolder_));
    } else {
      services_.Tell(this, BoxKind::Error, MakerText(MakerTexts::kTitle),
                     MakerText(MakerTexts::kNotMade).arg(outcome.error));
    }
  }
  // Sent last, when madeFolder_ and the controls already show the result.
  emit MakingFinished(outcome.made);
}

void MakerWindow::Play() {
  if (madeFolder_.isEmpty()) return;
  // The callback holds its own copy of the folder, because opening another picture clears
  // madeFolder_ before a late failure is told. It also uses the window, which must still exist
  // when it is called.
  services_.PlayPuzzle(madeFolder_, [this, folder = madeFolder_] {
    services_.Tell(this, BoxKind::Error, MakerText(MakerTexts::kTitle),
                   MakerText(MakerTexts::kGameNotStarted).arg(folder));
  });
}

// Locks everything that could change the request while the job runs. Play comes back only if there
// is a finished puzzle.
void MakerWindow::SetBusy(bool busy) {
  btOpen->setEnabled(!busy);
  for (QPushButton* button : btPresets) button->setEnabled(!busy);
  sbRows->setEnabled(!busy);
  sbCols->setEnabled(!busy);
  edName->setEnabled(!busy);
  btPlay->setEnabled(!busy && !madeFolder_.isEmpty());
  btMake->setEnabled(!busy);
  // Has to follow the line above, which enables the make button without looking; ShowNames() turns
  // it off again if the picture or the name is lacking.
  if (!busy) ShowNames();
}
