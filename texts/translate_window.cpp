#include "translate_window.h"

#include "translate_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

QString Translated(const QString& text)
{
    return QString::fromStdString(TranslateText(text.toStdString()));
}

void TranslateControl(QWidget& control)
{
    if (!control.toolTip().isEmpty()) control.setToolTip(Translated(control.toolTip()));
    if (!control.accessibleName().isEmpty()) control.setAccessibleName(Translated(control.accessibleName()));
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(Translated(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(Translated(button->text()));
    else if (auto* combo = qobject_cast<QComboBox*>(&control))
        for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, Translated(combo->itemText(i)));
}

} // namespace

void TranslateWindow(QWidget& window)
{
    window.setWindowTitle(Translated(window.windowTitle()));
    for (QWidget* control : window.findChildren<QWidget*>()) TranslateControl(*control);
}
