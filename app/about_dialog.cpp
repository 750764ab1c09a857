/*
 * Lays out a fixed-size box by hand from positions in dialog units, which DialogUnits turns into
 * pixels from the dialog's font, so the whole box scales with that font. The constructor places
 * the controls without a layout object. OnAbout runs the box modally from the stack, so the dialog
 * and its child controls are gone when it returns.
 */
#include "app/about_dialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "app/dialog_units.h"
#include "platform/shell/art.h"
#include "platform/shell/dialog_owner.h"

// Template 100, in dialog units.
CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("About", "About pivra"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const DialogUnits du(font());
  setFixedSize(du.X(217), du.Y(55));

  icon = new QLabel(this);
  const QRect iconRect = du.Rect(11, 17, 18, 20);
  icon->setGeometry(iconRect);
  // The area need not be square once converted to pixels, so the shorter side sets the icon's size
  // and nothing is clipped.
  const int side = std::min(iconRect.width(), iconRect.height());
  icon->setPixmap(shell::AppIcon().pixmap(QSize(side, side), devicePixelRatioF()));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  text = new QLabel(QCoreApplication::translate("About", ABOUT_TEXT).arg(QLatin1String(VERSION)),
                    this);
  text->setTextFormat(Qt::PlainText);
  QRect textRect = du.Rect(55, 13, 71, 8);
  // The line is never cut off, whatever the font's widths.
  textRect.setWidth(
      std::max(textRect.width(), text->fontMetrics().horizontalAdvance(text->text())));
  textRect.setHeight(std::max(textRect.height(), text->fontMetrics().height()));
  text->setGeometry(textRect);

  okButton = new QPushButton(QCoreApplication::translate("About", "OK"), this);
  okButton->setGeometry(du.Rect(178, 7, 32, 14));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void OnAbout(QWidget* parent) {
  CAboutDialog dialog(parent);
  // This has to come before exec(), which returns only after the box is closed.
  shell::PrepareModal(dialog);
  dialog.exec();
}
