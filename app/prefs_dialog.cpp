/*
 * Edits the preferences through process-wide pending values. Opening reads the settings file and
 * writes each number into its box; the box's change handler then parses the text and sets the
 * pending value, just as it does for typing. OK stores the sound and the aid rows here, while set,
 * background and speed stay pending for the Preferences command to compare and store after the
 * dialog closes. The previews are painted from the pending set and the preview colour on a layer
 * above the controls.
 */
#include "app/prefs_dialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

#include "app/aids/aid_rows.h"
#include "app/dialog_units.h"
#include "app/settings.h"
#include "game/rules/state.h"
#include "platform/shell/message_box.h"
#include "platform/shell/profile.h"
#include "platform/shell/profile_text.h"

// These outlive the dialog: OnPreferences reads them after the dialog object is gone. Cancel does
// not put them back, but the next dialog loads set, background and speed from the file again.
int g_pendingBackground = 0;
int g_pendingDominoSet = 0;
double g_pendingSpeed = 0.0;
PreviewColor g_previewColor{0, 0, 0};

const char* const PREVIEW_BITMAP_137 = ":/preview/bitmap-137.bmp";

namespace {

// One picture is 20 by 41 pixels and the six are stacked downwards, so the whole bitmap is 20 by
// 246.
constexpr int PREVIEW_WIDTH = 20;
constexpr int PREVIEW_HEIGHT = 41;
constexpr int PREVIEW_SETS = 6;

constexpr int BACKGROUND_COUNT = 5;
constexpr PreviewColor PREVIEW_COLORS[BACKGROUND_COUNT] = {
    {0, 0, 0}, {206, 222, 239}, {198, 222, 198}, {0, 128, 128}, {255, 228, 228}};

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

// The resources of this library are compiled into it; naming them keeps the linker from
// dropping them from a static link.
static void InitDialogResources() {
  // Q_INIT_RESOURCE must not be expanded inside a namespace, so this function is static at file
  // level instead of joining the helpers above.
  Q_INIT_RESOURCE(pivra_dialogs);
}

// Choice 4 reads entry 3, {0, 128, 128}; a choice outside 1 to 5 gets the first entry, black.
PreviewColor BackgroundPreviewColor(int choice) {
  return PREVIEW_COLORS[InRange(choice, 1, BACKGROUND_COUNT) ? choice - 1 : 0];
}

QImage LoadPreviewBitmap(const QString& path) {
  // The static's initialiser runs once, before the first image is loaded, because a ":/" path
  // resolves only when its resource is registered.
  static const bool initialised = (InitDialogResources(), true);
  (void)initialised;
  QImage bitmap(path);
  // An image that failed to load has width 0, so this one test covers both a missing file and a
  // wrong size.
  if (bitmap.width() != PREVIEW_WIDTH || bitmap.height() != PREVIEW_HEIGHT * PREVIEW_SETS) {
    return QImage();
  }
  return bitmap;
}

CNumberBox::CNumberBox(QWidget* parent) : QSpinBox(parent) {
  setWrapping(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(lineEdit(), &QLineEdit::textChanged, this, &CNumberBox::TextMayHaveChanged);
  connect(this, &QSpinBox::textChanged, this, &CNumberBox::TextMayHaveChanged);
}

void CNumberBox::TextMayHaveChanged() {
  const QString text = lineEdit()->text();
  if (text == notifiedText) return;
  // Stored before the handler runs, so the second signal for the same text, or one raised from
  // inside the handler, stops at the test above.
  notifiedText = text;
  if (onChange) onChange();
}

void CNumberBox::SetPosition(int position) {
  // The range must be set beforehand: with 1 to 10, a position of 15 becomes 10 and 0 becomes 1.
  setValue(std::clamp(position, minimum(), maximum()));
  // The box may hold other text at the same position.
  lineEdit()->setText(textFromValue(value()));
}

// Reads the text and not value(), which is held to the range: a typed "12" gives 12 here even in a
// box that ends at 10.
int CNumberBox::IntegerValue() const {
  return profile::LeadingInteger(lineEdit()->text().toStdString());
}

QValidator::State CNumberBox::validate(QString&, int&) const {
  return QValidator::Acceptable;
}

// Lets the arrows step from text that is not a plain number: "7abc" counts as 7, so one step up
// shows 8.
int CNumberBox::valueFromText(const QString& text) const {
  return profile::LeadingInteger(text.toStdString());
}

// Digits only, whatever the user's locale: no group separators.
QString CNumberBox::textFromValue(int value) const {
  return QString::number(value);
}

void CNumberBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // An ignored key event goes on to the parent, where QDialog presses its default button, OK.
    event->ignore();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

// The previews are drawn above the group boxes, whose frames some styles fill with a tint; the
// layer covers the dialog and lets every click through.
class CPreviewLayer : public QWidget {
 public:
  explicit CPreviewLayer(CPrefsDialog* dialog) : QWidget(dialog), dialog(dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  // The layer passes itself because a painter may open on a widget only during that widget's own
  // paint event.
  void paintEvent(QPaintEvent*) override { dialog->PaintPreviews(this); }

 private:
  CPrefsDialog* dialog;
};

CPrefsDialog::CPrefsDialog(QWidget* parent, const QString& bitmapPath)
    : QDialog(parent), previewBitmap(LoadPreviewBitmap(bitmapPath)) {
  setWindowTitle(QCoreApplication::translate("Preferences", "Pivra Preferences"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // LayOut comes first: OnInitDialog fills the boxes made there and relies on their change
  // handlers being attached.
  LayOut();
  OnInitDialog();
}

// Template 130, in dialog units. Each number box covers its edit box; the up-down arrows sit
// inside its right edge, as an up-down control aligned to its buddy does.
void CPrefsDialog::LayOut() {
  const DialogUnits du(font());

  auto group = [&](const char* title, QRect rect) {
    auto* box = new QGroupBox(QCoreApplication::translate("Preferences", title), this);
    box->setGeometry(rect);
  };
  group(QT_TRANSLATE_NOOP("Preferences", "Sound"), du.Rect(19, 9, 46, 35));
  group(QT_TRANSLATE_NOOP("Preferences", "Domino Set"), du.Rect(21, 52, 92, 109));
  group(QT_TRANSLATE_NOOP("Preferences", "Background Color"), du.Rect(136, 52, 95, 109));

  okButton = new QPushButton(QCoreApplication::translate("Preferences", "OK"), this);
  okButton->setGeometry(du.Rect(141, 20, 42, 18));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QCoreApplication::translate("Preferences", "Cancel"), this);
  cancelButton->setGeometry(du.Rect(189, 20, 42, 18));

  soundOn = new QRadioButton(QCoreApplication::translate("Preferences", "On"), this);
  soundOn->setGeometry(du.Rect(26, 20, 25, 10));
  soundOff = new QRadioButton(QCoreApplication::translate("Preferences", "Off"), this);
  soundOff->setGeometry(du.Rect(26, 31, 25, 10));

  auto* speedLabel = new QLabel(QCoreApplication::translate("Preferences", "Speed:"), this);
  speedLabel->setGeometry(du.Rect(79, 27, 24, 8));

  auto numberBox = [&](QRect rect, void (CPrefsDialog::*changed)()) {
    auto* box = new CNumberBox(this);
    box->setGeometry(rect);
    box->SetChangeHandler([this, changed] { (this->*changed)(); });
    return box;
  };
  speedBox = numberBox(du.Rect(105, 24, 22, 14), &CPrefsDialog::OnSpeedChanged);
  speedLabel->setBuddy(speedBox);
  dominoSetBox = numberBox(du.Rect(89, 99, 22, 14), &CPrefsDialog::OnDominoSetChanged);
  backgroundBox = numberBox(du.Rect(207, 99, 22, 14), &CPrefsDialog::OnBackgroundChanged);

  dominoPreview = du.FromClassicPixels(QRect(70, 150, PREVIEW_WIDTH, PREVIEW_HEIGHT));
  // Built from two corner points, both included, so the area is 71 by 96 before scaling.
  colorPreview = du.FromClassicPixels(QRect(QPoint(230, 120), QPoint(300, 215)));

  // The rows below the other controls grow the dialog to hold them, whatever their texts.
  aidRows = new CAidRows(this);
  const QSize rows = aidRows->sizeHint().expandedTo(QSize(du.X(210), 0));
  aidRows->setGeometry(du.X(21), du.Y(165), rows.width(), rows.height());
  // Width is the larger of 254 units and the rows with a 21 unit margin on each side. The rows
  // start at 165 units, so 171 plus their height leaves about 6 units below them.
  setFixedSize(std::max(du.X(254), du.X(21) * 2 + rows.width()), du.Y(171) + rows.height());

  auto* layer = new CPreviewLayer(this);
  // Needs the final size, so it follows setFixedSize; raise() then puts the layer above the
  // controls made before it.
  layer->setGeometry(rect());
  layer->raise();

  connect(okButton, &QPushButton::clicked, this, &CPrefsDialog::OnOK);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CPrefsDialog::OnInitDialog() {
  const std::string file = profile::SettingsPath();
  g_pendingBackground =
      profile::GetProfileInt(file, SETTINGS_SECTION, "bkcolor", DEFAULT_BACKGROUND);
  // A bad number in the file falls back to 4, whereas a bad number typed in the box counts as 1.
  if (!InRange(g_pendingBackground, 1, 5)) g_pendingBackground = 4;
  g_pendingDominoSet = profile::GetProfileInt(file, SETTINGS_SECTION, "domset", 1);
  if (!InRange(g_pendingDominoSet, 1, 6)) g_pendingDominoSet = 1;
  // Local copies are needed because setRange already fires the change handler. With set 4 in the
  // file, the box goes from 0 to 1 and the pending set becomes 1; SetPosition(4) then restores it
  // from the copy.
  const int background = g_pendingBackground;
  const int dominoSet = g_pendingDominoSet;
  // The file keeps the speed as text at ten times the factor: "5.0" gives position 5, and
  // OnSpeedChanged turns that into 0.5.
  const int step =
      profile::LeadingInteger(profile::GetProfileString(file, SETTINGS_SECTION, "speed", "5.0"));

  // Each position is written into its box, and the change handlers then set the pending
  // values and the preview colour from the numbers shown (a range may show a number first).
  dominoSetBox->setRange(1, 6);
  dominoSetBox->SetPosition(dominoSet);
  backgroundBox->setRange(1, 5);
  backgroundBox->SetPosition(background);
  speedBox->setRange(1, 10);
  speedBox->SetPosition(step);

  (g_soundOn != 0 ? soundOn : soundOff)->setChecked(true);
}

// The sound takes effect here, and a failed write does not keep the dialog open. accept() comes
// last, as it ends the exec() that OnPreferences is waiting in.
void CPrefsDialog::OnOK() {
  g_soundOn = soundOn->isChecked() ? 1 : 0;
  std::string error;
  profile::WriteProfileInt(profile::SettingsPath(), SETTINGS_SECTION, "sound", g_soundOn, error);
  aidRows->Store();
  accept();
}

void CPrefsDialog::OnBackgroundChanged() {
  // An empty, half-typed or out-of-range text counts as choice 1, while the box keeps what was
  // typed.
  g_pendingBackground = backgroundBox->IntegerValue();
  if (!InRange(g_pendingBackground, 1, 5)) g_pendingBackground = 1;
  g_previewColor = BackgroundPreviewColor(g_pendingBackground);
  RedrawDialog();
}

void CPrefsDialog::OnDominoSetChanged() {
  g_pendingDominoSet = dominoSetBox->IntegerValue();
  // Corrected before the redraw, which paints at once from this value.
  if (!InRange(g_pendingDominoSet, 1, 6)) g_pendingDominoSet = 1;
  RedrawDialog();
}

void CPrefsDialog::OnSpeedChanged() {
  // Takes the decimal text, since the spin box itself holds whole numbers only: "7.5" gives 0.75.
  // No preview depends on the speed, so nothing is redrawn.
  g_pendingSpeed = LeadingDecimal(speedBox->Edit()->text().toStdString()) * 0.1;
}

void CPrefsDialog::RedrawDialog() {
  // Set before repaint(), which paints before it returns and tests this flag. While the
  // constructor fills the boxes the dialog is not visible, and showEvent makes the request
  // instead.
  paintRequested = true;
  if (isVisible()) repaint();
}

void CPrefsDialog::showEvent(QShowEvent* event) {
  paintRequested = true;
  QDialog::showEvent(event);
}

void CPrefsDialog::PaintPreviews(QWidget* layer) {
  if (previewBitmap.isNull()) {
    // The box cannot be opened from inside the paint: it runs after it, once per request.
    if (paintRequested && !reportPending) {
      // Clearing the request keeps repaints under the message box from asking for another. A new
      // request made while a report is pending stays set, and a paint after that report serves it.
      paintRequested = false;
      reportPending = true;
      // The dialog is the timer's context object, so the call is dropped if the dialog is
      // destroyed first.
      QTimer::singleShot(0, this, &CPrefsDialog::ReportMissingBitmap);
    }
    return;
  }
  QPainter painter(layer);
  if (!InRange(g_pendingDominoSet, 1, PREVIEW_SETS)) g_pendingDominoSet = 1;
  // Set 3 starts at row 82, which is 41 times 2.
  const QRect picture(0, PREVIEW_HEIGHT * (g_pendingDominoSet - 1), PREVIEW_WIDTH, PREVIEW_HEIGHT);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(dominoPreview, previewBitmap, picture);
  painter.fillRect(colorPreview,
                   QColor(g_previewColor.red, g_previewColor.green, g_previewColor.blue));
}

void CPrefsDialog::ReportMissingBitmap() {
  shell::MessageBox(NO_BITMAP_MESSAGE, MB_ICONEXCLAMATION);
  // Cleared only after the box returns, so paints that happen while it is open cannot queue a
  // second one.
  reportPending = false;
}
