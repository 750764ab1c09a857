#pragma once
// The Preferences dialog: sound, speed step, domino set and background colour, with a preview of
// the chosen set (a picture from bitmap 137) and of the chosen colour. The dialog keeps no values
// of its own: it edits the process-wide pending values below, which the Preferences command
// reads back after OK.
#include <QDialog>
#include <QImage>
#include <QSpinBox>
#include <QString>

#include <functional>
#include <string>

class CAidRows;
class QRadioButton;

// The background colour chosen in the dialog, 1 to 5.
extern int g_pendingBackground;
// The domino set chosen in the dialog, 1 to 6.
extern int g_pendingDominoSet;
// The speed chosen in the dialog as a factor: the step shown times 0.1, not limited while the
// dialog is open.
extern double g_pendingSpeed;

struct PreviewColor {
  int red, green, blue;  // 0 to 255
};
// The colour of the background preview.
extern PreviewColor g_previewColor;

// The preview colour of background choices 1 to 5.
PreviewColor BackgroundPreviewColor(int choice);

// Where bitmap 137 is compiled in.
extern const char* const PREVIEW_BITMAP_137;
// Bitmap 137 from a path (a resource path or a file); a null image when it cannot be loaded or
// does not hold the six pictures.
QImage LoadPreviewBitmap(const QString& path);

// A number box: an edit box with its up-down arrows. It takes any text, as the edit boxes of the
// dialog do, and the handlers read the text itself; the arrows and the arrow keys step the number
// in the text and wrap around at both ends of the range. Enter is left to the dialog, so the text
// stays as typed when it presses OK.
class CNumberBox : public QSpinBox {
 public:
  explicit CNumberBox(QWidget* parent);

  QLineEdit* Edit() const { return lineEdit(); }
  // Called whenever the text changes, by typing, by the arrows or by SetPosition.
  void SetChangeHandler(std::function<void()> handler) { onChange = std::move(handler); }
  // Sets the position as UDM_SETPOS does: a number outside the range goes to the nearer end.
  void SetPosition(int position);
  // The text as GetDlgItemInt reads it: its leading integer, 0 when it starts with no number.
  int IntegerValue() const;

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The spin box writes its own steps into the edit without the edit's signal, and typing
  // comes only through the edit's: both end here, once for each new text.
  void TextMayHaveChanged();

  std::function<void()> onChange;
  QString notifiedText;
};

class CPrefsDialog : public QDialog {
 public:
  // The message shown when bitmap 137 cannot be loaded.
  static constexpr const char* NO_BITMAP_MESSAGE = "Can't get memory....can't load dominoes";

  // The dialog as it opens: controls laid out and the settings read (OnInitDialog). The preview
  // pictures come from `bitmapPath`.
  explicit CPrefsDialog(QWidget* parent = nullptr,
                        const QString& bitmapPath = QString::fromLatin1(PREVIEW_BITMAP_137));

  CNumberBox* SpeedBox() const { return speedBox; }
  CNumberBox* DominoSetBox() const { return dominoSetBox; }
  CNumberBox* BackgroundBox() const { return backgroundBox; }
  QRadioButton* SoundOnButton() const { return soundOn; }
  QRadioButton* SoundOffButton() const { return soundOff; }
  // Puter's level and the aids, below the other controls; OK stores and applies them.
  CAidRows* AidRows() const { return aidRows; }
  QPushButton* OkButton() const { return okButton; }
  QPushButton* CancelButton() const { return cancelButton; }
  // Where the previews are drawn, in client pixels.
  QRect DominoPreviewRect() const { return dominoPreview; }
  QRect ColorPreviewRect() const { return colorPreview; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class CPreviewLayer;
  // The paint handler: the two previews, or the message when bitmap 137 is missing.
  void PaintPreviews(QWidget* layer);
  void LayOut();
  void OnInitDialog();
  void OnOK();
  void OnBackgroundChanged();
  void OnDominoSetChanged();
  void OnSpeedChanged();
  // The handlers' "redraw the whole dialog at once", which also counts as a new paint request
  // for the missing-bitmap message.
  void RedrawDialog();
  void ReportMissingBitmap();

  QImage previewBitmap;
  CNumberBox* speedBox = nullptr;
  CNumberBox* dominoSetBox = nullptr;
  CNumberBox* backgroundBox = nullptr;
  QRadioButton* soundOn = nullptr;
  QRadioButton* soundOff = nullptr;
  CAidRows* aidRows = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QRect dominoPreview, colorPreview;
  // A missing bitmap is reported once for each paint the dialog asks for (opening, a new set or
  // colour), not again for the repaints the message box itself causes.
  bool paintRequested = false;
  bool reportPending = false;
};
