#pragma once
// With PIVRA_REPORT set, the aids tell the end-to-end test where their controls are and what
// the count panes say, in the report the main frame writes on standard output.
#include <QPoint>
#include <QString>

class QWidget;

// "control NAME X Y": the point `at` of the control in its window, in device pixels (the
// window manager may still move the window).
void ReportControl(const QString& name, const QWidget* control, QPoint at);
// "pane INDEX LEFT TOP RIGHT BOTTOM TEXT".
void ReportPane(int index, const QWidget* pane, const QString& text);
